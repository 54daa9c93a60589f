// The window runner on SDL's dummy video driver, and the mouse as the finger.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backend/mouse_touch.h"
#include "engine/backend/sdl_window.h"
#include "engine/render/render_test_util.h"
#include "engine/ui/menu.h"

using namespace eng;

namespace {

class WindowTest : public rendertest::RenderTest {};

TEST_F(WindowTest, MouseBecomesTouchesInDesignPointsThroughTheLetterbox) {
    int activated = 0;
    RefPtr<MenuItem> item = MenuItem::create([&](MenuItem*) { ++activated; });
    item->setContentSize(Size(40, 40));
    item->setPosition(50, 400);
    RefPtr<Menu> menu = Menu::create({item.get()});
    menu->setPosition(0, 0);
    scene->addChild(menu);
    step();

    MouseTouch mouse;
    mouse.setLetterbox(Letterbox::fit(700, 1000, kDesignSize));  // scale 2, offset (30, 20)
    mouse.motion(10, 10);  // no button: nothing
    mouse.buttonDown(130, 180);  // design (50, 400)
    mouse.buttonUp(131, 181);
    step();
    EXPECT_EQ(activated, 1);
    // Released outside the item (in the bar): no activation.
    mouse.buttonDown(130, 180);
    mouse.motion(5, 5);
    mouse.buttonUp(5, 5);
    step();
    EXPECT_EQ(activated, 1);
}

TEST_F(WindowTest, WindowIsTitledWithTheViewNameAndRunsFrames) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Director::shared().setOpenGLView(GLView::create("VelmoraOskel02"));
    RefPtr<Sprite> s = rendertest::solidSprite(20, 20, {255, 0, 0, 255});
    s->setPosition(160, 240);
    scene->addChild(s);
    SdlWindowRunner runner;
    std::string error;
    WindowConfig config;
    config.width = 400;
    config.height = 500;
    config.maxFrames = 3;
    config.forceSoftware = true;
    ASSERT_TRUE(runner.open(config, error)) << error;
    EXPECT_STREQ(SDL_GetWindowTitle(runner.window()), "VelmoraOskel02");
    const uint64_t before = Director::shared().getFrameCount();
    EXPECT_EQ(runner.run(), 3u);
    EXPECT_EQ(Director::shared().getFrameCount(), before + 3);
    runner.close();
    Director::shared().setOpenGLView(nullptr);
}

// Records every touch it is given, as "began x y" and so on.
class TouchLog : public Layer {
public:
    std::vector<std::string> seen;
    bool onTouchBegan(Touch* t) override { return note("began", t), true; }
    void onTouchMoved(Touch* t) override { note("moved", t); }
    void onTouchEnded(Touch* t) override { note("ended", t); }

private:
    void note(const char* what, Touch* t) {
        seen.push_back(std::string(what) + " " + std::to_string(int(std::lround(t->getLocation().x))) + " " +
                       std::to_string(int(std::lround(t->getLocation().y))));
    }
};

SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A touch screen plays as the mouse does, one finger at a time: the first
// finger down is the touch until it lifts, a second finger meanwhile is
// ignored, and the mouse events SDL makes up from the touches are left out.
TEST_F(WindowTest, FingersBecomeOneTouchAtATimeThroughTheLetterbox) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Director::shared().setOpenGLView(GLView::create("VelmoraFingers"));
    RefPtr<TouchLog> log = makeRef<TouchLog>();
    log->setTouchEnabled(true, true);
    scene->addChild(log);
    SdlWindowRunner runner;
    std::string error;
    WindowConfig config;
    config.width = 400;
    config.height = 500;  // design at scale 1, offset (40, 10)
    config.maxFrames = 2;
    config.forceSoftware = true;
    config.integerScale = true;
    ASSERT_TRUE(runner.open(config, error)) << error;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(runner.window(), &ww, &wh);
    ASSERT_EQ(ww, 400);
    ASSERT_EQ(wh, 500);

    SDL_Event madeUp{};
    madeUp.type = SDL_MOUSEBUTTONDOWN;
    madeUp.button.button = SDL_BUTTON_LEFT;
    madeUp.button.which = SDL_TOUCH_MOUSEID;
    madeUp.button.x = 300;
    madeUp.button.y = 300;
    SDL_Event events[] = {
        fingerEvent(SDL_FINGERDOWN, 7, 0.25f, 0.5f),     // window (100, 250): design (60, 240)
        madeUp,                                          // SDL's copy of a touch: left out
        fingerEvent(SDL_FINGERDOWN, 9, 0.75f, 0.25f),    // a second finger: ignored
        fingerEvent(SDL_FINGERMOTION, 9, 0.7f, 0.2f),
        fingerEvent(SDL_FINGERMOTION, 7, 0.5f, 0.5f),    // window (200, 250): design (160, 240)
        fingerEvent(SDL_FINGERUP, 9, 0.7f, 0.2f),
        fingerEvent(SDL_FINGERUP, 7, 0.5f, 0.6f),        // window (200, 300): design (160, 190)
        fingerEvent(SDL_FINGERMOTION, 9, 0.7f, 0.2f),    // after the touch: nothing
    };
    for (SDL_Event& e : events) ASSERT_EQ(SDL_PushEvent(&e), 1);
    EXPECT_EQ(runner.run(), 2u);
    EXPECT_EQ(log->seen, (std::vector<std::string>{"began 60 240", "moved 160 240", "ended 160 190"}));
    runner.close();
    Director::shared().setOpenGLView(nullptr);
}

}  // namespace
