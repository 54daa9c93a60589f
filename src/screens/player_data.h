#pragma once
// The player's records. For now only its header and the way back to the title;
// it leaves the playing music alone.
#include "screens/stand_in_screen.h"

class PlayerData : public StandInScreen {
public:
    static eng::RefPtr<eng::Scene> scene();
    virtual bool init();
};
