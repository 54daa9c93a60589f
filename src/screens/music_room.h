#pragma once
// The music room. For now only its header and the way back to the title.
#include "screens/stand_in_screen.h"

class MusicRoom : public StandInScreen {
public:
    static eng::RefPtr<eng::Scene> scene();
    virtual bool init();
};
