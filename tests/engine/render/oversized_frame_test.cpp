// Sheet frames that do not fit their texture, and quads far larger than the
// screen: reported and skipped at load, and never handed to SDL as a
// destination it cannot draw.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/temp_dir.h"
#include "engine/render/render_test_util.h"

using namespace eng;

namespace {

namespace fs = std::filesystem;

class OversizedFrameTest : public rendertest::RenderTest {};

// The largest single block SDL asks for while one is alive: SDL's own
// allocator (the C library's) is wrapped for the gauge's lifetime.
class SdlAllocationGauge {
public:
    SdlAllocationGauge() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        largest_ = 0;
        SDL_SetMemoryFunctions(&countMalloc, &countCalloc, &countRealloc, free_);
    }
    ~SdlAllocationGauge() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    size_t largest() const { return largest_; }

private:
    static void note(size_t bytes) { largest_ = std::max<size_t>(largest_, bytes); }
    static void* countMalloc(size_t n) { return note(n), malloc_(n); }
    static void* countCalloc(size_t n, size_t size) { return note(n * size), calloc_(n, size); }
    static void* countRealloc(void* p, size_t n) { return note(n), realloc_(p, n); }
    static inline SDL_malloc_func malloc_;
    static inline SDL_calloc_func calloc_;
    static inline SDL_realloc_func realloc_;
    static inline SDL_free_func free_;
    static inline std::atomic<size_t> largest_{0};
};

using testing_support::slurp;

// The pack's "ply_shot_01.plist" (a 1024 x 256 texture) with its first frame
// "mybomb_tolvie_01.png" (upright at {{2,2},{128,128}}) given another place.
std::string sheetWithFirstFrame(const std::string& rect, bool rotated) {
    std::string text = slurp(fs::path(rendertest::assetDir()) / "ply_shot_01.plist");
    const std::string from = "<string>{{2,2},{128,128}}</string>";
    size_t at = text.find(from);
    if (at == std::string::npos) return {};
    text.replace(at, from.size(), "<string>" + rect + "</string>");
    if (rotated) {
        size_t flag = text.find("<false/>", at);
        if (flag != std::string::npos) text.replace(flag, 8, "<true/>");
    }
    return text;
}

TEST_F(OversizedFrameTest, FramesOutsideTheirTextureAreReportedAndSkipped) {
    struct Case {
        const char* what;
        const char* rect;
        bool rotated;
        bool kept;
    };
    const Case cases[] = {
        {"far larger than the texture, turned", "{{132,2},{25000,25000}}", true, false},
        {"far larger than the texture", "{{132,2},{25000,25000}}", false, false},
        {"one pixel past the right edge", "{{1000,2},{25,10}}", false, false},
        {"past the edge upright, inside turned", "{{1010,2},{30,10}}", true, true},
        {"inside upright, past the bottom turned", "{{900,200},{60,40}}", true, false},
        {"touching the far corner", "{{1000,236},{24,20}}", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        fs::copy_file(fs::path(rendertest::assetDir()) / "ply_shot_01.png", dir.file("ply_shot_01.png"));
        std::string sheet = sheetWithFirstFrame(c.rect, c.rotated);
        ASSERT_FALSE(sheet.empty());
        std::ofstream(dir.file("ply_shot_01.plist")) << sheet;
        rendertest::resetResources();
        FileUtils::shared().setSearchPaths({dir.path()});

        testing::internal::CaptureStderr();
        EXPECT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("ply_shot_01.plist"));
        std::string err = testing::internal::GetCapturedStderr();
        SpriteFrame* frame = SpriteFrameCache::shared().getSpriteFrameByName("mybomb_tolvie_01.png");
        EXPECT_EQ(frame != nullptr, c.kept);
        EXPECT_EQ(err.find("mybomb_tolvie_01.png") != std::string::npos, !c.kept) << err;
        EXPECT_NE(SpriteFrameCache::shared().getSpriteFrameByName("myshot_tolvieA_11.png"), nullptr)
            << "the sheet's other frames are there";

        // A sprite asking for the frame draws (or, skipped, shows nothing) without harm.
        RefPtr<Sprite> s = frame ? Sprite::createWithSpriteFrame(frame) : Sprite::create();
        s->setPosition(160, 240);
        scene->addChild(s);
        draw();
        scene->removeAllChildren();
    }
}

// A turned frame of a picture, scaled until its quad is thousands of times
// the screen: drawn as the screen full of the picture's colour.
TEST_F(OversizedFrameTest, HugeTurnedQuadsAreDrawnWithoutAHugeCopy) {
    RefPtr<Texture2D> tex = rendertest::solidTexture(8, 8, {0, 200, 0, 255}, "green");
    RefPtr<SpriteFrame> turned = SpriteFrame::create("green", Rect(0, 0, 4, 2), true, {0, 0}, {4, 2});
    turned->setTexture(tex);
    for (float scale : {10.0f, 6000.0f, 1e7f}) {
        SCOPED_TRACE(scale);
        RefPtr<Sprite> s = Sprite::createWithSpriteFrame(turned);
        s->setPosition(160, 240);
        s->setScale(scale);
        scene->addChild(s);
        draw();
        EXPECT_TRUE(rendertest::near(at(160, 240), {0, 200, 0, 255}));
        if (scale > 100) {
            EXPECT_TRUE(rendertest::near(at(5, 5), {0, 200, 0, 255}));
        }
        scene->removeAllChildren();
    }
}

// An upright sprite scaled until it covers the screen thousands of times (a
// charge effect's ring grows so): the screen is covered in its colour, and
// SDL is never asked for a picture the size of the whole quad, whatever the
// blend (alpha and additive are drawn by hand, a modulating one by SDL).
TEST_F(OversizedFrameTest, HugeUprightQuadsAreDrawnWithoutAHugeCopy) {
    RefPtr<Texture2D> tex = rendertest::solidTexture(8, 8, {0, 200, 0, 255}, "green");
    struct Case {
        BlendFunc blend;
        Color4B below, want;
    };
    const Case cases[] = {
        {BlendFunc::alpha(), {0, 0, 0, 255}, {0, 200, 0, 255}},
        {BlendFunc::additive(), {100, 0, 0, 255}, {100, 200, 0, 255}},
        {BlendFunc{kBlendDstColor, kBlendZero}, {100, 100, 100, 255}, {0, 78, 0, 255}},
    };
    for (const Case& c : cases) {
        for (float scale : {3.0f, 1100.0f, 1e7f}) {
            SCOPED_TRACE(::testing::Message() << "blend " << c.blend.src << "/" << c.blend.dst << " scale " << scale);
            RefPtr<Sprite> back = rendertest::solidSprite(320, 480, c.below);
            back->setPosition(160, 240);
            scene->addChild(back);
            RefPtr<Sprite> s = Sprite::createWithTexture(tex);
            s->setPosition(150, 250);
            s->setScale(scale);
            s->setBlendFunc(c.blend);
            scene->addChild(s);
            SdlAllocationGauge gauge;
            draw();
            EXPECT_LT(gauge.largest(), size_t{32} << 20);
            EXPECT_TRUE(rendertest::near(at(150, 250), c.want, 3));
            if (scale > 100) {
                EXPECT_TRUE(rendertest::near(at(3, 3), c.want, 3));
                EXPECT_TRUE(rendertest::near(at(317, 477), c.want, 3));
            }
            scene->removeAllChildren();
        }
    }
}

}  // namespace
