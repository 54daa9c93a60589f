#pragma once
// The options screen. For now only its header and the way back to the title.
#include "screens/stand_in_screen.h"

class ConfigLayer : public StandInScreen {
public:
    static eng::RefPtr<eng::Scene> scene();
    virtual bool init();
};
