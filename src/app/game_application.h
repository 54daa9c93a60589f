#pragma once
// The game's application object: sets up the view and frame rate at launch,
// resets the per-launch store flags and opens the title screen.
#include "engine/app/application.h"

class GameApplication : public eng::Application {
public:
    GameApplication() = default;
    ~GameApplication() override = default;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    static constexpr const char* kViewName = "VelmoraOskel02";
};
