// The window runner on SDL's dummy video driver (and on a bare X server
// where one can be started), and the mouse as the finger.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/frame_trace.h"
#include "catalogue/spell_name_banner.h"
#include "enemies/enemy_kind.h"
#include "enemies/stage_script_kit.h"
#include "engine/backend/letterbox.h"
#include "engine/backend/mouse_touch.h"
#include "engine/backend/offscreen.h"
#include "engine/backend/sdl_renderer.h"
#include "engine/backend/sdl_window.h"
#include "engine/backend/window_system_size.h"
#include "engine/render/render_test_util.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "screens/pause_menu.h"
#include "screens/result_test_util.h"
#include "screens/stage_select.h"
#include "screens/title_layer.h"
#include "test_build.h"

using namespace eng;

namespace {

// A window passes its scale to the labels, and the tests ask SDL for its
// dummy video driver: each test gives back the scale and the driver it found.
class WindowTest : public rendertest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        labelScale_ = Label::getRenderScale();
        if (const char* driver = std::getenv("SDL_VIDEODRIVER")) driverBefore_ = driver;
    }
    void TearDown() override {
        Label::setRenderScale(labelScale_);
        if (driverBefore_)
            setenv("SDL_VIDEODRIVER", driverBefore_->c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        RenderTest::TearDown();
    }

private:
    float labelScale_ = 1;
    std::optional<std::string> driverBefore_;
};

// A window of that size drawn in software, run for that many frames.
WindowConfig softwareWindow(int width, int height, uint64_t frames) {
    WindowConfig config;
    config.width = width;
    config.height = height;
    config.maxFrames = frames;
    config.forceSoftware = true;
    return config;
}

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
    WindowConfig config = softwareWindow(400, 500, 3);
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

// A drag with the mouse reaches the game at the design points under the
// pointer, each axis its own (points off the diagonal tell x from y).
TEST_F(WindowTest, MouseDragKeepsEachAxisThroughTheLetterbox) {
    RefPtr<TouchLog> log = makeRef<TouchLog>();
    log->setTouchEnabled(true, true);
    scene->addChild(log);
    step();
    MouseTouch mouse;
    mouse.setLetterbox(Letterbox::fit(700, 1000, kDesignSize));  // scale 2, offset (30, 20)
    mouse.buttonDown(130, 180);
    mouse.motion(230, 620);
    mouse.motion(690, 40);  // the bar's corner, beyond the design area
    mouse.buttonUp(330, 820);
    step();
    EXPECT_EQ(log->seen, (std::vector<std::string>{"began 50 400", "moved 100 180", "moved 330 470", "ended 150 80"}));
}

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
    WindowConfig config = softwareWindow(400, 500, 2);  // design at scale 1, offset (40, 10)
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

// A GPU window's renderer keeps SDL's copy of a picture and lets the decoded
// pixels go; they come back, the same, when something else asks for them.
// (The dummy driver has no GPU: a renderer given no surface to reach stands
// in for one, see rendertest::GpuStandIn.)
TEST_F(WindowTest, GpuRendererKeepsOnlyItsOwnCopyOfAPicture) {
    FileUtils::shared().setSearchPaths({rendertest::assetDir()});
    RefPtr<Sprite> s = Sprite::create("particle_dot.png");
    ASSERT_TRUE(s);
    Texture2D* t = s->getTexture();
    const std::vector<uint8_t> pixels = t->getImage()->rgba;
    scene->addChild(s);
    {
        rendertest::GpuStandIn gpu;
        ASSERT_TRUE(gpu.ready());
        gpu.render(scene.get());
        EXPECT_FALSE(t->hasDecodedImage()) << "drawn by SDL alone: the pixels live in SDL's copy";
    }
    ASSERT_TRUE(t->getImage());
    EXPECT_EQ(t->getImage()->rgba, pixels);
    TextureCache::shared().removeAllTextures();
}

// A window's renderer lets go of what it made of a picture that something
// still holds but that has not been drawn for a while (a boss rush holds
// every fight's pictures for its whole run), and makes it again when the
// picture comes back; a screenshot series' renderer keeps it.
TEST_F(WindowTest, PicturesNotDrawnForAWhileAreLetGoInAWindow) {
    FileUtils::shared().setSearchPaths({rendertest::assetDir()});
    for (bool window : {true, false}) {
        SCOPED_TRACE(window ? "window" : "screenshots");
        out = OffscreenRenderer::create();
        ASSERT_TRUE(out);
        SdlRenderer& r = out->renderer();
        r.setLetIdlePicturesGo(window);
        RefPtr<Sprite> fight = Sprite::create("particle_dot.png");  // turned, so drawn by hand
        ASSERT_TRUE(fight);
        fight->setPosition(100, 300);
        fight->setScale(4);
        fight->setRotation(30);
        RefPtr<Sprite> always = rendertest::solidSprite(20, 20, {0, 0, 255, 255});
        always->setPosition(250, 100);
        scene->addChild(always);
        scene->addChild(fight);
        draw();
        const Color4B shown = at(100, 300);
        EXPECT_GT(int(shown.r) + shown.g + shown.b, 0);
        EXPECT_TRUE(fight->getTexture()->hasDecodedImage());
        EXPECT_EQ(r.picturesHeld(), 2u);

        fight->removeFromParent();  // held by the test, as the rush holds it
        for (uint64_t f = 0; f < SdlRenderer::kIdleFrames + 60; ++f) draw();
        EXPECT_EQ(r.picturesHeld(), window ? 1u : 2u);
        EXPECT_EQ(fight->getTexture()->hasDecodedImage(), !window);
        EXPECT_TRUE(always->getTexture()->hasDecodedImage()) << "drawn every frame";

        scene->addChild(fight);
        draw();
        EXPECT_EQ(at(100, 300), shown) << "made again as it was";
        EXPECT_EQ(r.picturesHeld(), 2u);
        scene->removeAllChildren();
    }
}

// Without a GPU the window shows exactly what a screenshot of the same frame
// shows, at the window's size, the bars black; after a resize it draws at the
// new size. The turned sprites are drawn as they come; the upright one drawn
// last waits in the frame's last batch, which goes out as the frame ends.
TEST_F(WindowTest, SoftwareWindowShowsWhatAScreenshotShows) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    FileUtils::shared().setSearchPaths({rendertest::assetDir()});
    RefPtr<Sprite> dot = Sprite::create("particle_dot.png");
    ASSERT_TRUE(dot);
    dot->setPosition(100, 300);
    dot->setScale(3);
    dot->setRotation(30);
    dot->setColor({255, 128, 64});
    scene->addChild(dot);
    RefPtr<Sprite> block = rendertest::solidSprite(40, 20, {0, 200, 255, 160});
    block->setPosition(200, 120);
    block->setRotation(-15);
    scene->addChild(block);
    RefPtr<Sprite> last = rendertest::solidSprite(30, 30, {255, 255, 0, 255});
    last->setPosition(250, 380);
    scene->addChild(last);

    SdlWindowRunner runner;
    std::string error;
    WindowConfig config = softwareWindow(400, 500, 1);
    ASSERT_TRUE(runner.open(config, error)) << error;
    EXPECT_TRUE(runner.isSoftware());
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    for (const auto& [w, h] : {std::pair{400, 500}, std::pair{700, 1000}}) {
        SDL_SetWindowSize(runner.window(), w, h);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        // What the window showed before is drawn over, bars and all.
        SDL_Surface* screen = SDL_GetWindowSurface(runner.window());
        ASSERT_TRUE(screen);
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
        SDL_PushEvent(&resized);
        ASSERT_EQ(runner.run(), 1u);
        ASSERT_EQ(SDL_GetWindowSurface(runner.window()), screen);
        ASSERT_EQ(screen->w, w);
        ASSERT_EQ(screen->h, h);
        auto shot = OffscreenRenderer::create(w, h);
        ASSERT_TRUE(shot);
        shot->render(scene.get());
        const rendertest::PictureDifference d = rendertest::differenceBetween(screen, shot->surface());
        EXPECT_EQ(d.differing, 0) << w << " x " << h << ", first at " << d.firstX << "," << d.firstY;
        EXPECT_GT(rendertest::litPixels(screen), 1000) << "the sprites are on the window";
    }
    runner.close();
    TextureCache::shared().removeAllTextures();
}

// Frames of the game, each drawn by the screenshot's renderer and by the GPU
// stand-in, in a fresh game from a store of its own.
class GpuFrames : public resulttest::ResultTest {
protected:
    void SetUp() override {
        ResultTest::SetUp();
        labelScale_ = Label::getRenderScale();
    }
    void TearDown() override {
        Label::setRenderScale(labelScale_);
        ResultTest::TearDown();
    }

public:
    // A game of stage 1 at Lunatic whose ship cannot be hit: the whole stage,
    // or one card of a boss through spell practice.
    GameLayer* playStage1() {
        set("SelectStage", 11);
        set("SelectLevel", 14);
        set("SelectChara", 11);
        set("CheatFlg", 1);
        return startGame();
    }
    GameLayer* practiseStage1Card(int boss, int phase) {
        set("SpellPracticeFlg", 1);
        set("SelectBoss", boss);
        set("SelectPhase", phase);
        return playStage1();
    }
    // The pause menu over a game of stage 1 played for that many frames.
    void pauseStage1(uint64_t played) {
        ASSERT_TRUE(playStage1());
        runner->step(played);
        ASSERT_TRUE(pushOverGame<PauseMenu>());
        runner->step(30);
    }
    // A game of stage 1 left a few seconds in, that far into the fade it leaves under.
    void leaveStage1(void (GameLayer::*leave)(Node*), float progress) {
        GameLayer* game = playStage1();
        ASSERT_TRUE(game);
        runner->step(240);
        (game->*leave)(nullptr);
        ASSERT_TRUE(rendertest::stepIntoFade(*runner, progress));
    }
    static velmora::FrameTraceCounts field() {
        velmora::FrameTraceCounts c;
        velmora::readTraceCounts(c);
        return c;
    }

private:
    float labelScale_ = 1;
};

// What a GPU window shows is what a screenshot of the same frame shows.
// SDL's software renderer says it is one, so the stand-in takes the
// renderer's software branch as the screenshot does, and the screenshot's
// own paths (the tinted tables, the stretched copies, the triangles drawn by
// hand) draw what SDL draws: no pixel may differ. Then the frame is drawn as
// on a GPU, through the batched geometry a player's GPU gets, and held to the
// screenshot within what SDL's rasterizer does apart. The fight's bullets are
// drawn from tinted tables in the screenshot.
TEST_F(GpuFrames, AGpuWindowShowsWhatAScreenshotShows) {
    struct Frame {
        const char* name;
        int scale;  // the output's and the labels'
        bool tintedTables;
        void (*setUp)(GpuFrames&);
    };
    const Frame frames[] = {
        {"the title", 1, false,
         [](GpuFrames& t) {
             t.open<TitleLayer>();
             t.runner->step(60);
         }},
        {"a stage-1 fight with bullets, lasers and a beam", 1, true,
         [](GpuFrames& t) {
             GameLayer* game = t.practiseStage1Card(14, 14);
             ASSERT_TRUE(game);
             ASSERT_TRUE(t.runner->stepUntil([] { return field().lasers >= 20 && field().enemyBullets >= 50; }, 900));
             // The card fires no beam: the boss fires one across it.
             Enemy* boss = nullptr;
             for (Enemy* e : game->getEnemyList()) {
                 if (e && isBossKind(e->enemyType)) boss = e;
             }
             ASSERT_TRUE(boss);
             Enemy::CreateBeamCommand beam = kit::standardBeam(kEnemyBeamRiceRed, 10, 10, 120, 2, 40);
             beam.x = boss->getPositionX();
             beam.y = boss->getPositionY() - 20;
             beam.aimAngle = 250;
             kit::push(*boss, beam);
             ASSERT_TRUE(t.runner->stepUntil([] { return field().beams > 0; }, 30));
             t.runner->step(30);  // grown to its full width
         }},
        {"a spell card's banner and the boss's cut-in", 1, false,
         [](GpuFrames& t) {
             GameLayer* game = t.practiseStage1Card(17, 14);
             ASSERT_TRUE(game);
             ASSERT_TRUE(t.runner->stepUntil([&] { return game->getChildByTag(kSpellBannerLabelTag) != nullptr; }, 600));
             t.runner->step(40);
             ASSERT_TRUE(game->getChildByTag(GameLayer::kTagSpellEffect1)) << "the card's lines are on the field";
         }},
        {"the pause menu over play", 1, false, [](GpuFrames& t) { t.pauseStage1(240); }},
        {"the tiled fade from the top right, half-way", 1, false,
         [](GpuFrames& t) {
             t.open<TitleLayer>();
             t.runner->step(30);
             changeScene(StageSelect::scene().get());
             ASSERT_TRUE(rendertest::stepIntoFade(*t.runner, 0.5f));
         }},
        {"the tiled fade from the bottom left, half-way", 1, false,
         [](GpuFrames& t) { t.leaveStage1(&GameLayer::backToTitle, 0.5f); }},
        {"the plain fade, half dark", 1, false, [](GpuFrames& t) { t.leaveStage1(&GameLayer::resetGame, 0.25f); }},
        {"the pause menu's labels at scale 2", 2, false, [](GpuFrames& t) { t.pauseStage1(0); }},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        Label::setRenderScale(static_cast<float>(f.scale));
        f.setUp(*this);
        if (HasFatalFailure()) return;
        const int w = 320 * f.scale, h = 480 * f.scale;
        auto shot = OffscreenRenderer::create(w, h);
        ASSERT_TRUE(shot);
        shot->renderRunningScene();
        rendertest::GpuStandIn gpu(w, h);
        ASSERT_TRUE(gpu.ready());
        gpu.renderRunningScene();
        const rendertest::PictureDifference d = rendertest::differenceBetween(gpu.surface(), shot->surface());
        // Drawn as on a GPU: SDL's geometry, batched, with none of the
        // software renderer's own paths, and SDL's software rasterizer
        // standing in for the GPU's. It samples the texels of a turned quad
        // a pixel (at scale 2, two) off where a GPU or the screenshot does,
        // and nothing else: each pixel must match one of the screenshot's
        // within that reach (and back), to 8 in each channel, but for at
        // most 1 % of them, none by more than 64.
        rendertest::GpuStandIn onAGpu(w, h, true);
        onAGpu.renderRunningScene();
        const rendertest::PictureDifference g = rendertest::nearDifference(onAGpu.surface(), shot->surface(), f.scale, 8);
        EXPECT_LE(g.differing, w * h / 100) << "drawn as on a GPU: by up to " << g.largest << ", first at " << g.firstX
                                            << "," << g.firstY;
        EXPECT_LE(g.largest, 64) << "drawn as on a GPU: " << g.differing << " pixels, first at " << g.firstX << ","
                                 << g.firstY;
        EXPECT_EQ(d.differing, 0) << "by up to " << d.largest << ", first at " << d.firstX << "," << d.firstY;
        EXPECT_GT(rendertest::litPixels(shot->surface()), w * h / 4) << "the frame shows the scene";
        if (f.tintedTables) {
            EXPECT_GT(shot->renderer().tintedTablesHeld(), 0u) << "the bullets are drawn from tinted tables";
        }
    }
}

}  // namespace

// The window tells the labels its scale, so text in a window at scale 2 is
// drawn at twice the pixels (sharp), and at scale 1 again when it shrinks.
TEST_F(WindowTest, WindowPassesItsScaleToTheLabels) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    RefPtr<Label> label = Label::createWithSystemFont("Sharp", "Arial-BoldMT", 16);
    ASSERT_TRUE(label);
    label->setPosition(160, 240);
    scene->addChild(label);
    SdlWindowRunner runner;
    std::string error;
    WindowConfig config = softwareWindow(640, 960, 1);
    ASSERT_TRUE(runner.open(config, error)) << error;
    EXPECT_EQ(Label::getRenderScale(), 2.0f);
    ASSERT_EQ(runner.run(), 1u);
    ASSERT_TRUE(label->getTexture());
    EXPECT_GE(label->getTexture()->getPixelsWide(), int(2 * label->getContentSize().width) - 1);

    SDL_SetWindowSize(runner.window(), 320, 480);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_PushEvent(&resized);
    ASSERT_EQ(runner.run(), 1u);
    EXPECT_EQ(Label::getRenderScale(), 1.0f);
    EXPECT_LE(label->getTexture()->getPixelsWide(), int(label->getContentSize().width) + 1);
    runner.close();
}

// A window closed at scale 2 gives the text scale back: the screenshots
// taken after it draw their text as those taken before it.
TEST_F(WindowTest, AClosedWindowGivesTheTextScaleBack) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(Label::getRenderScale(), 1.0f);
    {
        SdlWindowRunner runner;
        std::string error;
        ASSERT_TRUE(runner.open(softwareWindow(640, 960, 1), error)) << error;
        ASSERT_EQ(runner.run(), 1u);
        EXPECT_EQ(Label::getRenderScale(), 2.0f);
    }
    EXPECT_EQ(Label::getRenderScale(), 1.0f);
}

// A scale asked for that the screen cannot hold is cut to the largest that
// fits, and the runner says so; one that fits is kept. (The dummy screen is
// 1024 x 768: scale 1.)
TEST_F(WindowTest, AScaleTooLargeForTheScreenIsCutToTheLargestThatFits) {
    EXPECT_EQ(largestScaleThatFits(kDesignSize, 1280, 1024), 2);
    EXPECT_EQ(largestScaleThatFits(kDesignSize, 3840, 2160), 4);
    EXPECT_EQ(largestScaleThatFits(kDesignSize, 1024, 768), 1);
    EXPECT_EQ(largestScaleThatFits(kDesignSize, 200, 200), 1);

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    struct Case {
        int scale;
        bool notice;
    };
    for (const Case c : {Case{3, true}, Case{1, false}, Case{WindowConfig::kLargestScale, false}}) {
        SdlWindowRunner runner;
        std::string error;
        WindowConfig config;
        config.scale = c.scale;
        config.maxFrames = 0;
        config.forceSoftware = true;
        ASSERT_TRUE(runner.open(config, error)) << error;
        int w = 0, h = 0;
        SDL_GetWindowSize(runner.window(), &w, &h);
        EXPECT_EQ(w, 320) << c.scale;
        EXPECT_EQ(h, 480) << c.scale;
        EXPECT_EQ(!runner.notice().empty(), c.notice) << runner.notice();
        if (c.notice) {
            EXPECT_NE(runner.notice().find("scale 1 is used"), std::string::npos) << runner.notice();
        }
        runner.close();
    }
    Label::setRenderScale(1);
}

namespace {

// The letterbox in window points: the same on an ordinary screen, scaled
// down where a window point covers several output pixels.
TEST(WindowPoints, TheLetterboxIsMeasuredInThePointsOfTheWindow) {
    struct Case {
        int outW, outH, winW, winH;
        float scale, offsetX, offsetY;
    } cases[] = {
        {640, 960, 640, 960, 2, 0, 0},      // scale 2, no bars
        {700, 1000, 700, 1000, 2, 30, 20},  // bars of 30 and 20 pixels
        {1400, 2000, 700, 1000, 2, 30, 20}, // two pixels a point: the same in points
        {800, 600, 800, 600, 1, 240, 60},
    };
    for (const Case& c : cases) {
        const Letterbox points = Letterbox::fit(c.outW, c.outH, kDesignSize).inWindowPoints(c.winW, c.winH);
        EXPECT_EQ(points.scale, c.scale) << c.outW << "x" << c.outH;
        EXPECT_EQ(points.offsetX, c.offsetX) << c.outW << "x" << c.outH;
        EXPECT_EQ(points.offsetY, c.offsetY) << c.outW << "x" << c.outH;
        const Vec2 start = points.toDesign(points.toPixels({160, 336}).x, points.toPixels({160, 336}).y);
        EXPECT_EQ(start, Vec2(160, 336)) << c.outW << "x" << c.outH;
    }
}

// An X server of its own, with no window manager, for one test: Xvfb on
// the first free display, gone with the object. DISPLAY and SDL's video
// driver point at it meanwhile and are put back after.
class BareXServer {
public:
    BareXServer(int width, int height) {
        const char* path = std::getenv("PATH");
        std::stringstream dirs(path ? path : "");
        std::string program;
        for (std::string dir; std::getline(dirs, dir, ':');) {
            if (!dir.empty() && ::access((dir + "/Xvfb").c_str(), X_OK) == 0) {
                program = dir + "/Xvfb";
                break;
            }
        }
        int fds[2];
        if (program.empty() || ::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]), screen = std::to_string(width) + "x" +
                                                                 std::to_string(height) + "x24";
            // No reset when the last client goes: the next window finds the server there.
            ::execl(program.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                    "tcp", "-noreset", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // Xvfb writes its display number once it takes clients.
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        char c;
        while (pid_ > 0 && ::poll(&ready, 1, 10000) == 1 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (number.empty()) return;
        keep("DISPLAY", savedDisplay_);
        keep("SDL_VIDEODRIVER", savedDriver_);
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        running_ = true;
    }
    ~BareXServer() {
        if (running_) {
            putBack("DISPLAY", savedDisplay_);
            putBack("SDL_VIDEODRIVER", savedDriver_);
        }
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool running() const { return running_; }

private:
    static void keep(const char* name, std::optional<std::string>& into) {
        if (const char* v = std::getenv(name)) into = v;
    }
    static void putBack(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    pid_t pid_ = -1;
    bool running_ = false;
    std::optional<std::string> savedDisplay_, savedDriver_;
};

// Asked to fill an 800 x 600 screen with no window manager to grant it, a
// 640 x 960 window keeps its size, partly off the screen. The picture is
// drawn for that size (at scale 2) and a press on a point of the picture
// reaches that design point, as after a resize; the runner says why the
// window is not fullscreen. Both renderers.
TEST_F(WindowTest, AFullscreenWindowLeftAtItsOwnSizeDrawsAndTakesTapsAtThatSize) {
#if !VELMORA_HAVE_X11
    GTEST_SKIP() << "built without X11";
#endif
    // The X client and GL driver libraries a real display loads keep memory
    // to the end of the process, which the leak checker would count.
    if (testbuild::kSanitized) GTEST_SKIP() << "the plain build opens the bare X server";
    BareXServer server(800, 600);
    if (!server.running()) GTEST_SKIP() << "no Xvfb to start a bare X server with";
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_VIDEO)) << "SDL's video was left running by an earlier test";
    RefPtr<TouchLog> log = makeRef<TouchLog>();
    log->setTouchEnabled(true, true);
    scene->addChild(log);
    for (bool software : {false, true}) {
        SCOPED_TRACE(software ? "software" : "GPU");
        log->seen.clear();
        SdlWindowRunner runner;
        std::string error;
        WindowConfig config;
        config.width = 640;
        config.height = 960;
        config.fullscreen = true;
        config.forceSoftware = software;
        config.maxFrames = 1;
        ASSERT_TRUE(runner.open(config, error)) << error;
        int w = 0, h = 0;
        SDL_GetWindowSize(runner.window(), &w, &h);
        EXPECT_EQ(w, 640);
        EXPECT_EQ(h, 960);
        int realW = 0, realH = 0;
        ASSERT_TRUE(windowSystemSize(runner.window(), realW, realH));
        EXPECT_EQ(realW, 640) << "the server itself resized the window";
        EXPECT_EQ(realH, 960);
        int out = 0, outH = 0;
        if (SDL_Renderer* r = SDL_GetRenderer(runner.window())) {
            SDL_GetRendererOutputSize(r, &out, &outH);
        } else if (SDL_Surface* surface = SDL_GetWindowSurface(runner.window())) {
            out = surface->w, outH = surface->h;
        }
        EXPECT_EQ(out, 640);
        EXPECT_EQ(outH, 960);
        EXPECT_EQ(Label::getRenderScale(), 2.0f);
        EXPECT_NE(runner.notice().find("640 x 960"), std::string::npos) << runner.notice();

        const Vec2 start = Letterbox::fit(640, 960, kDesignSize).toPixels({160, 336});  // (320, 288)
        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.button = SDL_BUTTON_LEFT;
        press.button.x = static_cast<int>(start.x);
        press.button.y = static_cast<int>(start.y);
        SDL_Event release = press;
        release.type = SDL_MOUSEBUTTONUP;
        ASSERT_EQ(SDL_PushEvent(&press), 1);
        ASSERT_EQ(SDL_PushEvent(&release), 1);
        EXPECT_EQ(runner.run(), 1u);
        EXPECT_EQ(log->seen, (std::vector<std::string>{"began 160 336", "ended 160 336"}));
        runner.close();
    }
    Label::setRenderScale(1);
}

}  // namespace
