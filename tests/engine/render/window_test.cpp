// The window runner on SDL's dummy video driver, and the mouse as the finger.
#include <cstdlib>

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

// A window's renderer keeps SDL's copy of a picture and lets the decoded
// pixels go; they come back, the same, when something else asks for them.
TEST_F(WindowTest, WindowKeepsOnlyItsOwnCopyOfAPicture) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    FileUtils::shared().setSearchPaths({rendertest::assetDir()});
    RefPtr<Sprite> s = Sprite::create("particle_dot.png");
    ASSERT_TRUE(s);
    Texture2D* t = s->getTexture();
    const std::vector<uint8_t> pixels = t->getImage()->rgba;
    scene->addChild(s);
    SdlWindowRunner runner;
    std::string error;
    WindowConfig config;
    config.maxFrames = 2;
    config.forceSoftware = true;
    ASSERT_TRUE(runner.open(config, error)) << error;
    runner.run();
    EXPECT_FALSE(t->hasDecodedImage()) << "drawn in the window: the pixels live in SDL's copy";
    ASSERT_TRUE(t->getImage());
    EXPECT_EQ(t->getImage()->rgba, pixels);
    runner.close();
    TextureCache::shared().removeAllTextures();
}

}  // namespace
