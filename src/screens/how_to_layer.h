#pragma once
// The how-to-play manual. For now only its header and the way back to the title.
#include "screens/stand_in_screen.h"

class HowToLayer : public StandInScreen {
public:
    static eng::RefPtr<eng::Scene> scene();
    virtual bool init();
};
