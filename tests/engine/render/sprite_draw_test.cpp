// Headless screenshots: where sprites land, how they blend, how sheet frames
// are cut out, how the design area is letterboxed and how the fades run.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/backend/frame_clock.h"
#include "engine/director/transition.h"
#include "engine/render/render_test_util.h"
#include "engine/resources/image_decode.h"
#include "engine/resources/text_util.h"

using namespace eng;
using rendertest::near;
using rendertest::solidSprite;

namespace {

const Color4B kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class SpriteDrawTest : public rendertest::RenderTest {};

TEST_F(SpriteDrawTest, AnchorDecidesWhereTheSpriteLands) {
    struct Case { Vec2 anchor; Vec2 inside, outside; };
    // A 20 x 10 sprite placed at (100, 200).
    for (auto c : {Case{{0, 0}, {119, 209}, {99, 199}}, Case{{1, 1}, {81, 191}, {101, 201}},
                   Case{{0.5f, 0.5f}, {91, 196}, {111, 206}}}) {
        scene->removeAllChildren();
        RefPtr<Sprite> s = solidSprite(20, 10, kRed);
        s->setAnchorPoint(c.anchor);
        s->setPosition(100, 200);
        scene->addChild(s);
        draw();
        EXPECT_TRUE(near(at(c.inside.x, c.inside.y), kRed)) << c.anchor.x;
        EXPECT_TRUE(near(at(c.outside.x, c.outside.y), kBlack)) << c.anchor.x;
    }
}

TEST_F(SpriteDrawTest, BlendFunctionsMixWithWhatLiesBelow) {
    struct Case { BlendFunc blend; Color4B top; Color4B want; };
    const Color4B under{100, 100, 100, 255};
    for (auto c : {Case{BlendFunc::alpha(), {200, 0, 0, 255}, {200, 0, 0, 255}},
                   Case{BlendFunc::alpha(), {200, 0, 0, 128}, {150, 50, 50, 255}},
                   Case{BlendFunc::additive(), {100, 50, 0, 255}, {200, 150, 100, 255}},
                   Case{BlendFunc::additive(), {100, 50, 0, 128}, {150, 125, 100, 255}},
                   Case{BlendFunc::invert(), {255, 255, 255, 255}, {155, 155, 155, 255}}}) {
        scene->removeAllChildren();
        RefPtr<Sprite> bg = solidSprite(320, 480, under);
        bg->setAnchorPoint({0, 0});
        scene->addChild(bg);
        RefPtr<Sprite> top = solidSprite(50, 50, c.top);
        top->setPosition(160, 240);
        top->setBlendFunc(c.blend);
        scene->addChild(top);
        draw();
        EXPECT_TRUE(near(at(160, 240), c.want, 3)) << c.blend.src << "/" << c.blend.dst << " a=" << int(c.top.a);
        EXPECT_TRUE(near(at(10, 10), under));
    }
}

TEST_F(SpriteDrawTest, OpacityAndColourTintTheSprite) {
    RefPtr<Sprite> s = solidSprite(40, 40, {255, 255, 255, 255});
    s->setPosition(160, 240);
    s->setColor(Color3B(255, 128, 0));
    scene->addChild(s);
    draw();
    EXPECT_TRUE(near(at(160, 240), {255, 128, 0, 255}));
    s->setOpacity(0);
    draw();
    EXPECT_TRUE(near(at(160, 240), kBlack));
}

// A tinted sprite shows its own tint however it is turned, in a screenshot
// and in a GPU window, right after a sprite of another tint from the same
// picture too: a quarter turn is one copy of the picture turned, which takes
// its tint from the picture's state, where the sprite before (stretched past
// the edge, a copy the screenshot draws by hand) may have left its own.
TEST_F(SpriteDrawTest, ATintedSpriteShowsItsOwnTintHoweverItIsTurned) {
    RefPtr<Texture2D> white = rendertest::solidTexture(24, 16, {255, 255, 255, 255});
    rendertest::GpuStandIn gpu;
    ASSERT_TRUE(gpu.ready());
    for (float turn : {0.0f, 90.0f, 180.0f, 270.0f, -90.0f, 30.0f}) {
        scene->removeAllChildren();
        RefPtr<Sprite> before = Sprite::createWithTexture(white);
        before->setPosition(0, 400);
        before->setScale(3);
        before->setColor({0, 255, 0});
        scene->addChild(before);
        RefPtr<Sprite> s = Sprite::createWithTexture(white);
        s->setPosition(160, 240);
        s->setScale(2);
        s->setRotation(turn);
        s->setColor({255, 128, 0});
        scene->addChild(s);
        auto check = [&](auto& renderer, const char* name) {
            renderer.render(scene.get());
            EXPECT_TRUE(near(renderer.designPixel({160, 240}), {255, 128, 0, 255})) << name << ", turned " << turn;
            EXPECT_TRUE(near(renderer.designPixel({10, 400}), {0, 255, 0, 255})) << name << ", turned " << turn;
        };
        check(*out, "screenshot");
        check(gpu, "GPU window");
    }
}

// A 2 x 3 picture with a distinct colour per pixel, stored once as it is and
// once turned a quarter clockwise, as sheet packers store rotated frames.
TEST_F(SpriteDrawTest, RotatedAndTrimmedFramesShowThePictureUpright) {
    const Color4B pic[3][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}},
                               {{0, 0, 255, 255}, {255, 255, 0, 255}},
                               {{0, 255, 255, 255}, {255, 0, 255, 255}}};
    // Texture 8 x 8: upright at (0,0) (2 wide, 3 high), rotated at (4,0) (3 wide, 2 high).
    std::vector<uint8_t> px(8 * 8 * 4, 0);
    auto put = [&](int x, int y, Color4B c) {
        uint8_t* p = &px[(size_t(y) * 8 + size_t(x)) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) {
            put(c, r, pic[r][c]);
            put(4 + (3 - 1 - r), c, pic[r][c]);  // clockwise: row r becomes column 2 - r
        }
    RefPtr<Texture2D> tex = Texture2D::createWithPixels(8, 8, std::move(px), "frames", Sampling::Nearest);
    RefPtr<SpriteFrame> upright = SpriteFrame::create("frames", Rect(0, 0, 2, 3), false, {1, 0}, {4, 3});
    RefPtr<SpriteFrame> rotated = SpriteFrame::create("frames", Rect(4, 0, 2, 3), true, {1, 0}, {4, 3});
    upright->setTexture(tex);
    rotated->setTexture(tex);

    for (bool flip : {false, true}) {
        for (SpriteFrame* f : {upright.get(), rotated.get()}) {
            scene->removeAllChildren();
            RefPtr<Sprite> s = Sprite::createWithSpriteFrame(f);
            EXPECT_EQ(s->getContentSize(), Size(4, 3));
            s->setAnchorPoint({0, 0});
            s->setPosition(100, 100);
            s->setScale(10);  // each picture pixel covers 10 x 10 design points
            s->setFlippedX(flip);
            scene->addChild(s);
            draw();
            // Trimmed to 2 x 3 inside 4 x 3 with offset +1: the picture spans content x 2..4.
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 2; ++c) {
                    float cx = flip ? 100 + (2 - 1 - c) * 10 + 5 : 100 + (2 + c) * 10 + 5;
                    float cy = 100 + (3 - 1 - r) * 10 + 5;
                    EXPECT_TRUE(near(at(cx, cy), pic[r][c]))
                        << (f->isRotated() ? "rotated" : "upright") << " flip " << flip << " r" << r << " c" << c;
                }
            EXPECT_TRUE(near(at(105 + (flip ? 30 : 0), 115), kBlack));  // the trimmed-away margin
        }
    }
}

TEST_F(SpriteDrawTest, ThousandsOfSpritesOfOneTextureAreOneDrawCall) {
    RefPtr<Texture2D> a = rendertest::solidTexture(4, 4, kRed, "a");
    RefPtr<Texture2D> b = rendertest::solidTexture(4, 4, kBlue, "b");
    for (int i = 0; i < 2000; ++i) {
        RefPtr<Sprite> s = Sprite::createWithTexture(a);
        s->setPosition(float(i % 320), float(i % 480));
        scene->addChild(s);
    }
    draw();
    EXPECT_EQ(out->renderer().drawCallsThisFrame(), 1u);
    // Another texture, and then another blend function, each start a new batch.
    RefPtr<Sprite> other = Sprite::createWithTexture(b);
    scene->addChild(other);
    RefPtr<Sprite> additive = Sprite::createWithTexture(b);
    additive->setBlendFunc(BlendFunc::additive());
    scene->addChild(additive);
    draw();
    EXPECT_EQ(out->renderer().drawCallsThisFrame(), 3u);
}

TEST_F(SpriteDrawTest, ASheetTintedPartByPartDrawsEveryPartOfItAsAFreshRendererDoes) {
    // A sheet of 64 different cells; turned sprites of one tint draw from
    // its tinted table, which is made only where a sprite has read. The
    // second frame shows cells no sprite of the first read.
    constexpr int kSide = 256, kCell = 32;
    std::vector<uint8_t> px(size_t(kSide) * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            uint8_t* p = &px[(size_t(y) * kSide + size_t(x)) * 4];
            p[0] = static_cast<uint8_t>(x * 7 + y), p[1] = static_cast<uint8_t>(y * 5 + x / 3);
            p[2] = static_cast<uint8_t>((x ^ y) * 3), p[3] = static_cast<uint8_t>((x + y) % 5 == 0 ? 120 : 255);
        }
    }
    RefPtr<Texture2D> sheet = Texture2D::createWithPixels(kSide, kSide, std::move(px), "sheet");
    std::vector<RefPtr<Sprite>> sprites;
    for (int i = 0; i < 60; ++i) {
        RefPtr<Sprite> s = Sprite::createWithTexture(sheet, Rect(0, 0, kCell, kCell));
        s->setPosition(20.0f + float(i % 10) * 30.0f, 30.0f + float(i / 10) * 75.0f);
        s->setRotation(17.0f + float(i) * 11.0f);
        s->setScale(1.7f);
        s->setColor({255, 170, 90});
        scene->addChild(s);
        sprites.push_back(s);
    }
    auto showCells = [&](int firstColumn) {
        for (size_t i = 0; i < sprites.size(); ++i) {
            const int cell = int(i) % 32;
            sprites[i]->setTextureRect(Rect(float((firstColumn + cell % 4) * kCell), float(cell / 4 * kCell), kCell, kCell));
        }
    };
    auto samePicture = [](const OffscreenRenderer& a, const OffscreenRenderer& b) {
        const size_t bytes = size_t(a.surface()->pitch) * size_t(a.surface()->h);
        return std::memcmp(a.surface()->pixels, b.surface()->pixels, bytes) == 0;
    };
    for (int firstColumn : {0, 4}) {  // the left half of the sheet, then the right
        SCOPED_TRACE(firstColumn);
        showCells(firstColumn);
        draw();
        auto fresh = OffscreenRenderer::create();
        ASSERT_TRUE(fresh);
        fresh->render(scene.get());
        EXPECT_TRUE(samePicture(*out, *fresh));
        EXPECT_GT(out->renderer().tintedTablesHeld(), 0u) << "the sprites are drawn from the tinted table";
    }
}

TEST_F(SpriteDrawTest, LetterboxKeepsTheDesignAreaWholeAndMapsClicksBack) {
    struct Case { int w, h; bool integer; float scale, offX, offY; };
    for (auto c : {Case{320, 480, true, 1, 0, 0}, Case{800, 600, true, 1, 240, 60},
                   Case{700, 1000, true, 2, 30, 20}, Case{400, 500, false, 500.0f / 480, 33, 0},
                   Case{160, 480, true, 0.5f, 0, 120}}) {
        Letterbox lb = Letterbox::fit(c.w, c.h, kDesignSize, c.integer);
        EXPECT_FLOAT_EQ(lb.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(lb.offsetX, c.offX) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(lb.offsetY, c.offY) << c.w << "x" << c.h;
        Vec2 back = lb.toDesign(lb.toPixels({37, 411}).x, lb.toPixels({37, 411}).y);
        EXPECT_NEAR(back.x, 37, 1e-3);
        EXPECT_NEAR(back.y, 411, 1e-3);
    }
    // Drawn into a 700 x 1000 window: the click on a sprite's pixel maps to a
    // design point inside it; the bars stay black; a click in a bar maps outside the area.
    out = OffscreenRenderer::create(700, 1000);
    RefPtr<Sprite> s = solidSprite(10, 10, kRed);
    s->setPosition(50, 400);
    scene->addChild(s);
    RefPtr<Sprite> edge = solidSprite(20, 480, kBlue);  // reaches past the left edge
    edge->setPosition(0, 240);
    scene->addChild(edge);
    draw();
    // Design (50,400) at scale 2, offset (30,20): pixel (130, 180).
    EXPECT_TRUE(near(out->pixel(130, 180), kRed));
    Vec2 click = out->letterbox().toDesign(131, 181);
    EXPECT_TRUE(s->getBoundingBox().containsPoint(click));
    EXPECT_TRUE(near(out->pixel(31, 500), kBlue));
    EXPECT_TRUE(near(out->pixel(25, 500), kBlack));  // clipped in the bar
    Vec2 inBar = out->letterbox().toDesign(10, 10);
    EXPECT_LT(inBar.x, 0);
    EXPECT_GT(inBar.y, 480);
}

// A full-screen scene of one colour, running or to come.
RefPtr<Scene> solidScene(Color4B c) {
    RefPtr<Scene> s = Scene::create();
    RefPtr<Sprite> fill = solidSprite(320, 480, c);
    fill->setAnchorPoint({0, 0});
    s->addChild(fill);
    return s;
}

TEST_F(SpriteDrawTest, TiledFadeFrontSweepsFromItsCornerToTheOpposite) {
    for (FadeCorner from : {FadeCorner::TopRight, FadeCorner::BottomLeft}) {
        SCOPED_TRACE(from == FadeCorner::TopRight ? "from the top right" : "from the bottom left");
        Director::shared().replaceScene(solidScene(kRed));
        step();
        RefPtr<Scene> blue = solidScene(kBlue);
        Director::shared().replaceScene(TransitionTiledFade::create(1.0f, blue, from));
        step();
        const Vec2 topRight{300, 460}, middle{160, 240}, bottomLeft{20, 20};
        std::vector<int> blueAt[3];
        for (int f = 0; f < 62; f += 2) {
            out->renderRunningScene();
            int i = 0;
            for (Vec2 p : {topRight, middle, bottomLeft}) blueAt[i++].push_back(out->designPixel(p).b);
            step(2);
        }
        // Each point turns from red to blue for good, the corner's first.
        auto firstBlue = [](const std::vector<int>& v) {
            for (size_t i = 0; i < v.size(); ++i)
                if (v[i] > 250) return int(i);
            return -1;
        };
        for (auto& v : blueAt) {
            EXPECT_LT(v.front(), 64);  // one frame into the fade
            EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
        }
        const int first = from == FadeCorner::TopRight ? 0 : 2, last = 2 - first;
        EXPECT_GT(firstBlue(blueAt[first]), 0);
        EXPECT_LT(firstBlue(blueAt[first]), firstBlue(blueAt[1]));
        EXPECT_LT(firstBlue(blueAt[1]), firstBlue(blueAt[last]));
        EXPECT_EQ(Director::shared().getRunningScene(), blue.get());
    }
}

// Half-way through, a tiled fade's front runs straight from its corner, in a
// screenshot and in a GPU window: each tile shows one mix of the old scene
// and the new, the tiles as many steps from the corner show the same, and the
// nearer the corner a tile is, the more of the new scene it shows, from the
// new scene alone at the corner to the old one alone across from it.
TEST_F(SpriteDrawTest, TiledFadeFrontRunsStraightFromItsCorner) {
    using T = TransitionTiledFade;
    rendertest::GpuStandIn gpu;
    ASSERT_TRUE(gpu.ready());
    for (FadeCorner from : {FadeCorner::TopRight, FadeCorner::BottomLeft}) {
        SCOPED_TRACE(from == FadeCorner::TopRight ? "from the top right" : "from the bottom left");
        Director::shared().replaceScene(solidScene(kRed));
        step();
        Director::shared().replaceScene(T::create(1.0f, solidScene(kBlue), from));
        ASSERT_TRUE(rendertest::stepIntoFade(*runner, 0.5f));
        auto check = [&](auto& renderer, const char* name) {
            SCOPED_TRACE(name);
            renderer.renderRunningScene();
            const float side = kDesignSize.width / T::kColumns;
            // The tiles' colour by their steps from the corner.
            std::vector<Color4B> bySteps(T::kColumns + T::kRows - 1);
            std::vector<bool> seen(bySteps.size(), false);
            int mixed = 0;
            for (int row = 0; row < T::kRows; ++row) {
                for (int col = 0; col < T::kColumns; ++col) {
                    const int steps = from == FadeCorner::TopRight ? T::kColumns - 1 - col + T::kRows - 1 - row
                                                                   : col + row;
                    const Color4B tile = renderer.designPixel({col * side + 0.5f, row * side + 0.5f});
                    if (!seen[size_t(steps)]) bySteps[size_t(steps)] = tile, seen[size_t(steps)] = true;
                    const Color4B& want = bySteps[size_t(steps)];
                    int off = 0;
                    for (float y = 0.5f; y < side; ++y) {
                        for (float x = 0.5f; x < side; ++x) {
                            const Color4B c = renderer.designPixel({col * side + x, row * side + y});
                            off += c.r != want.r || c.g != want.g || c.b != want.b;
                        }
                    }
                    EXPECT_EQ(off, 0) << "tile " << col << "," << row << " (" << steps << " steps from the corner)";
                    mixed += tile.r > 0 && tile.b > 0;
                }
            }
            for (size_t i = 1; i < bySteps.size(); ++i) {
                EXPECT_LE(bySteps[i].b, bySteps[i - 1].b) << i << " steps from the corner";
                EXPECT_GE(bySteps[i].r, bySteps[i - 1].r) << i << " steps from the corner";
            }
            EXPECT_TRUE(near(bySteps.front(), kBlue));
            EXPECT_TRUE(near(bySteps.back(), kRed));
            EXPECT_GT(mixed, 0) << "the front is on the screen";
        };
        check(*out, "screenshot");
        check(gpu, "GPU window");
    }
}

// A quarter of the way through a plain fade the old scene is darkened alike
// from corner to corner, and half-way the whole screen is black, in a
// screenshot and in a GPU window.
TEST_F(SpriteDrawTest, PlainFadeDarkensTheWholeScreenAlike) {
    Director::shared().replaceScene(solidScene({255, 255, 255, 255}));
    step();
    Director::shared().replaceScene(TransitionFade::create(1.0f, solidScene(kBlue)));
    rendertest::GpuStandIn gpu;
    ASSERT_TRUE(gpu.ready());
    for (auto [progress, grey] : {std::pair{0.25f, 128}, std::pair{0.5f, 0}}) {
        SCOPED_TRACE(progress);
        ASSERT_TRUE(rendertest::stepIntoFade(*runner, progress));
        auto check = [&](auto& renderer, const char* name) {
            renderer.renderRunningScene();
            const Color4B middle = renderer.designPixel({160, 240});
            EXPECT_TRUE(near(middle, {uint8_t(grey), uint8_t(grey), uint8_t(grey), 255}, 3)) << name;
            int off = 0;
            for (float y = 0.5f; y < kDesignSize.height; ++y) {
                for (float x = 0.5f; x < kDesignSize.width; ++x) {
                    const Color4B c = renderer.designPixel({x, y});
                    off += c.r != middle.r || c.g != middle.g || c.b != middle.b;
                }
            }
            EXPECT_EQ(off, 0) << name << ": pixels darkened otherwise than the middle";
        };
        check(*out, "screenshot");
        check(gpu, "GPU window");
    }
}

// A plain fade darkens the old scene to black by half way, then brings the
// new one up out of black.
TEST_F(SpriteDrawTest, PlainFadeGoesThroughBlack) {
    Director::shared().replaceScene(solidScene(kRed));
    step();
    RefPtr<Scene> blue = solidScene(kBlue);
    Director::shared().replaceScene(TransitionFade::create(1.0f, blue));
    step();
    std::vector<Color4B> seen;
    for (int f = 0; f < 60; f += 15) {
        out->renderRunningScene();
        seen.push_back(out->designPixel({160, 240}));
        step(15);
    }
    out->renderRunningScene();
    seen.push_back(out->designPixel({160, 240}));
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_GT(seen[0].r, 240);                          // the old scene, barely darkened
    EXPECT_TRUE(near(seen[1], {128, 0, 0, 255}, 12));   // a quarter in: half dark
    EXPECT_TRUE(near(seen[2], {0, 0, 0, 255}, 12));     // half way: black
    EXPECT_TRUE(near(seen[3], {0, 0, 128, 255}, 12));   // the new scene coming up
    EXPECT_EQ(Director::shared().getRunningScene(), blue.get());
    EXPECT_TRUE(near(seen[4], kBlue));
}

TEST_F(SpriteDrawTest, ScreenshotOfTheRunningSceneIsAPngOfTheDesignSize) {
    RefPtr<Sprite> s = solidSprite(10, 10, kRed);
    s->setPosition(5, 475);
    scene->addChild(s);
    std::string path = std::string(VELMORA_BINARY_DIR) + "/screenshot_test.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(saveScreenshot(path, 2));
    auto text = readFileText(path);
    ASSERT_TRUE(text);
    auto img = decodeImage(std::vector<uint8_t>(text->begin(), text->end()));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 640);
    EXPECT_EQ(img->height, 960);
    EXPECT_EQ(img->rgba[0], 255);  // the top-left corner is the red sprite
    EXPECT_EQ(img->rgba[1], 0);
}

TEST(FrameClockTest, SixtyFramesASecondWhateverThePollingRate) {
    for (double poll : {0.001, 1.0 / 144, 1.0 / 60, 1.0 / 59}) {
        FrameClock clock;
        int frames = 0;
        for (double t = 0; t < 10.0; t += poll) frames += clock.beginFrame(t);
        EXPECT_LE(frames, 601) << poll;
        EXPECT_GE(frames, poll > 1.0 / 60 ? 590 : 599) << poll;
    }
}

TEST(FrameClockTest, AStallIsNotCaughtUpWithABurst) {
    FrameClock clock;
    double t = 0;
    for (; t < 1.0; t += 0.001) clock.beginFrame(t);
    t += 0.5;  // half a second without polling
    int burst = 0;
    for (double end = t + 0.05; t < end; t += 0.0005) burst += clock.beginFrame(t);
    EXPECT_LE(burst, 4);
    EXPECT_GE(burst, 3);
    while (!clock.beginFrame(t)) t += 0.0005;
    EXPECT_GT(clock.secondsUntilDue(t), 0);
    EXPECT_LE(clock.secondsUntilDue(t), 1.0 / 60);
}

}  // namespace
