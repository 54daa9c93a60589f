// Screenshots: the PNG on disk holds exactly the pixels drawn, and a series of
// shots through one renderer, written behind the frames, shows each frame as
// it was.
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "render_test_util.h"
#include "engine/platform/temp_dir.h"

using namespace eng;
using rendertest::RenderTest;

namespace {

std::string tempPng(const char* name) {
    // The process id keeps two test runs at once (two build trees) off each other's files.
    return (std::filesystem::temp_directory_path() /
            ("velmora-" + std::to_string(::getpid()) + "-" + name + ".png")).string();
}

// Every pixel of the PNG at `path` against the offscreen output.
::testing::AssertionResult samePixels(const std::string& path, const OffscreenRenderer& out) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return ::testing::AssertionFailure() << "cannot read " << path;
    SDL_Surface* png = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    const int w = out.surface()->w, h = out.surface()->h;
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    if (png->w != w || png->h != h) {
        result = ::testing::AssertionFailure() << "size " << png->w << "x" << png->h;
    } else {
        for (int y = 0; y < h && result; ++y) {
            const auto* row = static_cast<const uint8_t*>(png->pixels) + size_t(y) * size_t(png->pitch);
            for (int x = 0; x < w; ++x) {
                const Color4B want = out.pixel(x, y);
                const uint8_t* p = row + size_t(x) * 4;
                if (p[0] != want.r || p[1] != want.g || p[2] != want.b || p[3] != want.a) {
                    result = ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << int(p[0]) << ","
                                                           << int(p[1]) << "," << int(p[2]) << "," << int(p[3]);
                    break;
                }
            }
        }
    }
    SDL_FreeSurface(png);
    return result;
}

}  // namespace

class ScreenshotTest : public RenderTest {};

TEST_F(ScreenshotTest, ThePngHoldsThePixelsAsDrawn) {
    // Opaque, half-covered and blended colours over the black field, with
    // edges that fall between pixels.
    struct Patch { float x, y, w, h; Color4B c; };
    for (Patch p : {Patch{40, 60, 101, 57, {255, 0, 0, 255}}, {90.5f, 100.5f, 80, 80, {0, 128, 255, 128}},
                    {200, 300, 33, 91, {255, 255, 0, 200}}, {10, 400, 300, 20, {17, 200, 93, 255}}}) {
        auto s = rendertest::solidSprite(p.w, p.h, p.c);
        s->setPosition(p.x, p.y);
        scene->addChild(s);
    }
    draw();
    const std::string path = tempPng("shot-pixels");
    ASSERT_TRUE(out->savePng(path));
    EXPECT_TRUE(samePixels(path, *out));
    std::remove(path.c_str());
}

TEST_F(ScreenshotTest, EveryShotOfASeriesShowsItsOwnFrame) {
    auto s = rendertest::solidSprite(60, 60, {255, 255, 255, 255});
    scene->addChild(s);
    step();
    ScreenshotSeries series;
    const std::string first = tempPng("series-1"), second = tempPng("series-2");
    s->setPosition(50, 50);
    ASSERT_TRUE(series.save(first));
    s->setPosition(250, 400);
    s->setColor({0, 255, 0});
    ASSERT_TRUE(series.save(second));
    ASSERT_TRUE(series.finish());  // the files are written behind the frames
    // The series' pictures against single shots of the same frames.
    out->render(Director::shared().getRunningScene());
    EXPECT_TRUE(samePixels(second, *out));
    s->setPosition(50, 50);
    s->setColor({255, 255, 255});
    out->render(Director::shared().getRunningScene());
    EXPECT_TRUE(samePixels(first, *out));
    EXPECT_FALSE(samePixels(second, *out));
    std::remove(first.c_str());
    std::remove(second.c_str());
}

TEST_F(ScreenshotTest, AShotIsDrawnAtTheScaleAskedAndAtLeastAtOne) {
    auto s = rendertest::solidSprite(60, 60, {255, 255, 255, 255});
    scene->addChild(s);
    step();
    for (auto [scale, width] : {std::pair{1, 320}, {2, 640}, {0, 320}, {-3, 320}}) {
        SCOPED_TRACE(scale);
        const std::string path = tempPng("scaled");
        std::string error;
        ASSERT_TRUE(saveScreenshot(path, scale, &error)) << error;
        SDL_Surface* png = IMG_Load(path.c_str());
        ASSERT_TRUE(png);
        EXPECT_EQ(png->w, width);
        EXPECT_EQ(png->h, width * 3 / 2);
        SDL_FreeSurface(png);
        std::remove(path.c_str());
    }
}

namespace {

using testing_support::slurp;

}  // namespace

TEST_F(ScreenshotTest, ASeriesWrittenBehindTheFramesMatchesShotsTakenOnTheSpot) {
    auto s = rendertest::solidSprite(60, 60, {255, 255, 255, 255});
    scene->addChild(s);
    step();
    // One buffer: every shot waits for the one before it to be written. Three:
    // shots queue up behind a writer that is still busy.
    for (int buffers : {1, 3}) {
        SCOPED_TRACE(buffers);
        std::vector<std::string> behind, onTheSpot;
        {
            ScreenshotSeries series(1, buffers);
            for (int i = 0; i < 6; ++i) {
                s->setPosition(40.0f + 45.0f * static_cast<float>(i), 60.0f + 70.0f * static_cast<float>(i));
                s->setColor({255, static_cast<uint8_t>(40 * i), 0});
                const std::string tag = std::to_string(buffers) + "-" + std::to_string(i);
                behind.push_back(tempPng(("behind-" + tag).c_str()));
                onTheSpot.push_back(tempPng(("spot-" + tag).c_str()));
                std::remove(behind.back().c_str());
                ASSERT_TRUE(series.save(behind.back()));
                ASSERT_TRUE(saveScreenshot(onTheSpot.back()));
            }
            // With three the series' end is left to its destructor, which
            // writes what is still queued.
            if (buffers == 1) {
                EXPECT_TRUE(series.finish());
            }
        }
        for (size_t i = 0; i < behind.size(); ++i) {
            const std::string got = slurp(behind[i]);
            EXPECT_GT(got.size(), 320u * 480u * 4u) << behind[i];
            EXPECT_EQ(got, slurp(onTheSpot[i])) << behind[i] << " is not the frame it was taken on";
            if (i > 0) {
                EXPECT_NE(got, slurp(behind[i - 1])) << "the frames differ";
            }
        }
        out->render(Director::shared().getRunningScene());
        EXPECT_TRUE(samePixels(behind.back(), *out));
        for (const auto& p : behind) std::remove(p.c_str());
        for (const auto& p : onTheSpot) std::remove(p.c_str());
    }
}

TEST_F(ScreenshotTest, AFileOfASeriesThatFailsIsSaidOnLaterShotsAndAtTheEnd) {
    step();
    const auto missing = std::filesystem::temp_directory_path() / "velmora-no-such-folder";
    std::filesystem::remove_all(missing);
    const std::string lost = (missing / "lost.png").string(), kept = tempPng("after-a-failure");
    std::remove(kept.c_str());
    ScreenshotSeries series;
    series.save(lost);  // the writer may or may not have failed by the time this returns
    series.save(kept);
    std::string why;
    EXPECT_FALSE(series.finish(&why));
    EXPECT_NE(why.find(lost), std::string::npos) << why;
    EXPECT_NE(why.find("No such file or directory"), std::string::npos) << why;
    // The failure does not stop the series: the next file is written, and
    // every later shot still says the series has lost one.
    EXPECT_EQ(slurp(kept).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::string later;
    EXPECT_FALSE(series.save(kept, &later));
    EXPECT_EQ(later, why);
    EXPECT_FALSE(series.finish());
    std::remove(kept.c_str());
}

TEST_F(ScreenshotTest, APreparedSeriesHasEveryLoadedPictureReadyAndShotsAsBefore) {
    // One portrait on the field, another loaded but only put on it later (a
    // boss that comes in after the first shot).
    Texture2D* shown = TextureCache::shared().addImage("boss_07_11.png");
    Texture2D* later = TextureCache::shared().addImage("boss_08_21.png");
    ASSERT_TRUE(shown && later);
    auto first = Sprite::createWithTexture(shown);
    first->setPosition(100, 200);
    scene->addChild(first);
    step();
    ASSERT_FALSE(shown->hasDecodedImage());
    ASSERT_FALSE(later->hasDecodedImage());
    std::vector<std::string> behind, onTheSpot;
    {
        ScreenshotSeries series;
        ASSERT_TRUE(series.prepare());
        // Decoded before any shot, so the first shot of each does not pay.
        EXPECT_TRUE(shown->hasDecodedImage());
        EXPECT_TRUE(later->hasDecodedImage());
        EXPECT_TRUE(series.prepare());  // once is enough; a second call does nothing
        for (int i = 0; i < 3; ++i) {
            if (i == 1) {
                auto second = Sprite::createWithTexture(later);
                second->setPosition(220, 300);
                second->setColor({255, 160, 60});
                scene->addChild(second);
            }
            first->setPosition(100.0f + 30.0f * static_cast<float>(i), 200.0f);
            const std::string tag = std::to_string(i);
            behind.push_back(tempPng(("prepared-" + tag).c_str()));
            onTheSpot.push_back(tempPng(("prepared-spot-" + tag).c_str()));
            ASSERT_TRUE(series.save(behind.back()));
            ASSERT_TRUE(saveScreenshot(onTheSpot.back()));
        }
        ASSERT_TRUE(series.finish());
    }
    for (size_t i = 0; i < behind.size(); ++i) {
        EXPECT_EQ(slurp(behind[i]), slurp(onTheSpot[i])) << behind[i] << " is not the frame it was taken on";
        if (i > 0) {
            EXPECT_NE(slurp(behind[i]), slurp(behind[i - 1])) << "the frames differ";
        }
    }
    for (const auto& p : behind) std::remove(p.c_str());
    for (const auto& p : onTheSpot) std::remove(p.c_str());
}

TEST_F(ScreenshotTest, PicturesLoadedWhileASeriesRunsAreDecodedBehindItForTheNextShot) {
    step();
    ScreenshotSeries series;
    ASSERT_TRUE(series.prepare());
    // A boss's portrait loaded mid-run and not on the field yet, one loaded
    // and let go again before the next shot, and one whose bytes are not the
    // picture their header promises.
    Texture2D* portrait = TextureCache::shared().addImage("boss_07_21.png");
    ASSERT_TRUE(portrait);
    Texture2D* gone = TextureCache::shared().addImage("boss_07_31.png");
    ASSERT_TRUE(gone);
    const std::string whole = slurp(rendertest::assetDir() + "/boss_07_41.png");
    std::vector<uint8_t> broken(whole.begin(), whole.end());
    ASSERT_GT(broken.size(), 100u);
    broken.resize(broken.size() / 2);
    Texture2D* cut = TextureCache::shared().addImageData(broken, "cut-short");
    ASSERT_TRUE(cut);
    TextureCache::shared().removeTexture(gone);  // nothing else holds it: it goes
    const std::string first = tempPng("decoded-behind-1"), second = tempPng("decoded-behind-2");
    ASSERT_TRUE(series.finish());  // the writer is idle: the pictures are decoded
    EXPECT_FALSE(portrait->hasDecodedImage()) << "decoded on the frame's thread";
    ASSERT_TRUE(series.save(first));
    // The shot took the pixels, though it did not draw the portrait.
    EXPECT_TRUE(portrait->hasDecodedImage());
    EXPECT_FALSE(cut->hasDecodedImage());
    // The portrait comes in; the shot shows it as a single shot does.
    auto boss = Sprite::createWithTexture(portrait);
    boss->setPosition(160, 300);
    scene->addChild(boss);
    auto bad = Sprite::createWithTexture(cut);
    bad->setPosition(80, 100);
    scene->addChild(bad);
    ASSERT_TRUE(series.save(second));
    ASSERT_TRUE(series.finish());
    out->render(Director::shared().getRunningScene());
    EXPECT_TRUE(samePixels(second, *out));
    EXPECT_NE(out->designPixel({160, 300}).a, 0);  // the portrait is drawn
    std::remove(first.c_str());
    std::remove(second.c_str());
}
