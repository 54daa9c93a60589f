// File lookup, texture and sprite-frame caches and sprite creation against
// the generated asset pack and the sprite sheet made by another tool.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "assets/asset_pack.h"
#include "engine/actions/actions.h"
#include "engine/render/render_test_util.h"
#include "engine/resources/load_report.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/ui/label.h"

using namespace eng;
using rendertest::assetDir;

namespace {

// Runs file lookup and the texture, sprite-frame and animation caches through their shared
// instances. A name is resolved along FileUtils' search paths, a cache loads what is found, and
// sprites, labels and animations are built from that. Because the tests share those instances, the
// fixture empties the caches and points the search path back at the asset pack before and after
// each test. A sheet has to be added before a frame in it can be asked for by name. Checks compare
// pointers where sharing matters and content sizes where a frame or picture is taken up.
class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override { rendertest::resetResources(); }
    // Also puts back the search path, which some tests point at folders of their own and one of
    // them deletes.
    void TearDown() override { rendertest::resetResources(); }
};

// "both.txt" lies in both folders with different contents, so the path returned shows which folder
// won; "only_b.txt" shows that a miss in the first folder goes on to the second.
TEST_F(ResourceTest, SearchPathsAreTriedInOrderAndMissesGiveEmpty) {
    namespace fs = std::filesystem;
    fs::path a = fs::path(VELMORA_BINARY_DIR) / "fu_test_a", b = fs::path(VELMORA_BINARY_DIR) / "fu_test_b";
    fs::create_directories(a);
    fs::create_directories(b);
    std::ofstream(b / "only_b.txt") << "b";
    std::ofstream(a / "both.txt") << "a";
    std::ofstream(b / "both.txt") << "b";
    auto& fu = FileUtils::shared();
    // The first path has no closing slash and the second has one. Both must give the same plain
    // joined path, so a slash is added only where it is lacking.
    fu.setSearchPaths({a.string(), b.string() + "/"});
    EXPECT_EQ(fu.fullPathForFilename("both.txt"), (a / "both.txt").string());
    EXPECT_EQ(fu.fullPathForFilename("only_b.txt"), (b / "only_b.txt").string());
    EXPECT_EQ(fu.fullPathForFilename("nowhere.txt"), "");
    EXPECT_EQ(fu.getStringFromFile("only_b.txt").value_or(""), "b");
    // A file that appears later is found: misses are not remembered.
    std::ofstream(a / "late.txt") << "x";
    EXPECT_TRUE(fu.isFileExist("late.txt"));

    // A missing asset is never taken from the current folder instead.
    fs::path here = fs::current_path();
    // The working folder belongs to the whole process, so it is put back below. The checks in
    // between are EXPECTs, which do not leave the test, so a failing one still reaches the
    // restore.
    fs::current_path(b);
    fu.setSearchPaths({a.string()});
    EXPECT_EQ(fu.fullPathForFilename("only_b.txt"), "") << "found beside the working folder";
    EXPECT_FALSE(fu.getStringFromFile("only_b.txt"));
    fs::current_path(here);

    // Only a dot after the last slash starts an extension: "a.b/c" becomes "a.b/c.png" and not
    // "a.png", and a name without an extension gains one.
    struct Case { const char *path, *ext, *want; };
    for (auto c : {Case{"a/b.plist", ".png", "a/b.png"}, Case{"a.b/c", ".png", "a.b/c.png"},
                   Case{"x", ".png", "x.png"}}) {
        EXPECT_EQ(FileUtils::replaceExtension(c.path, c.ext), c.want) << c.path;
    }
    // The folder keeps its closing slash, so it can be handed to joinPath as it is. An absolute
    // second part replaces the folder altogether.
    EXPECT_EQ(FileUtils::directoryOf("fonts/ascii01.fnt"), "fonts/");
    EXPECT_EQ(FileUtils::joinPath("fonts/", "ascii01.png"), "fonts/ascii01.png");
    EXPECT_EQ(FileUtils::joinPath("fonts/", "/abs.png"), "/abs.png");
}

TEST_F(ResourceTest, TextureCacheLoadsOncePerFileAndRefusesWhatIsNoPicture) {
    auto& tc = TextureCache::shared();
    Texture2D* t = tc.addImage("particle_dot.png");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->getPixelsWide(), 32);
    EXPECT_EQ(t->getPixelsHigh(), 32);
    EXPECT_EQ(tc.addImage(assetDir() + "/particle_dot.png"), t);  // full path: same texture
    EXPECT_EQ(tc.getTextureForKey("particle_dot.png"), t);
    EXPECT_EQ(tc.addImage("no_such_picture.png"), nullptr);
    EXPECT_EQ(tc.addImage("fonts/ascii01.fnt"), nullptr);  // exists, but is text
    // The two refused files leave no entry behind, and the short name and the full path share one.
    EXPECT_EQ(tc.textureCount(), 1u);
    ASSERT_TRUE(t->getImage());
    EXPECT_EQ(t->getImage()->rgba.size(), 32u * 32u * 4u);

    // Nearest sampling is a texture of its own: asking for it never changes
    // how the sprites of the smooth one draw, whichever is asked for first.
    Texture2D* nearest = tc.addImage("particle_dot.png", Sampling::Nearest);
    ASSERT_TRUE(nearest);
    EXPECT_NE(nearest, t);
    EXPECT_EQ(nearest->getSampling(), Sampling::Nearest);
    EXPECT_EQ(t->getSampling(), Sampling::Smooth);
    EXPECT_EQ(tc.addImage(assetDir() + "/particle_dot.png", Sampling::Nearest), nearest);
    // A lookup that names no sampling means the smooth texture, even after the nearest one of the
    // same file has been loaded.
    EXPECT_EQ(tc.getTextureForKey("particle_dot.png"), t);
    EXPECT_EQ(Sprite::create("particle_dot.png")->getTexture(), t);
    EXPECT_EQ(Sprite::create("particle_dot.png", Sampling::Nearest)->getTexture(), nearest);
}

// A picture, frame list or font that cannot be used is said once on stderr,
// with the reason, however often it is asked for; the game goes on without it.
TEST_F(ResourceTest, FilesThatCannotBeUsedAreSaidOnceWithTheReason) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "load_report_test";
    // Clears what a broken-off run left behind: copy_file below throws when its target already
    // exists.
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "ebullet_1.png");  // empty
    std::ofstream(dir / "notes.png") << "not a picture at all";
    std::ofstream(dir / "empty.fnt");
    std::ofstream(dir / "notes.ttf") << "not a font at all";
    std::ofstream(dir / "enemylist01.plist");  // empty
    std::ofstream(dir / "garbled.plist") << "<plist><dict><key>frames</key><dict>";
    // Folders and pipes where a picture, a font and a frame list should be.
    for (const char* folder : {"folder.png", "folder.fnt", "folder.plist"}) fs::create_directories(dir / folder);
    // Opening a pipe to read waits until someone writes to it, and nobody does here. A loader has
    // to look at the kind of file before it opens it, or this test would hang.
    for (const char* pipe : {"pipe.png", "pipe.fnt", "pipe.plist"}) ::mkfifo((dir / pipe).c_str(), 0644);
    {
        // Nested deeper than any frame list, each level well formed.
        std::ofstream deep(dir / "ply_shot_01.plist");
        // Each array is closed again, so the file is not refused for unbalanced tags as
        // garbled.plist can be. The block ends the stream's life, which flushes the text to disk
        // before it is read.
        deep << "<plist>";
        for (int i = 0; i < 300; ++i) deep << "<array>";
        for (int i = 0; i < 300; ++i) deep << "</array>";
        deep << "</plist>";
    }
    {
        // The font's header and its first character: the rest was cut off.
        std::ifstream in(fs::path(assetDir()) / "fonts/ascii01.fnt");
        std::ofstream cut(dir / "cut.fnt");
        std::string line;
        for (int i = 0; i < 5 && std::getline(in, line); ++i) cut << line << "\n";
    }
    // The font's picture stands beside the cut list, so the missing characters are what is left to
    // complain about.
    fs::copy_file(fs::path(assetDir()) / "fonts/ascii01.png", dir / "ascii01.png");
    {
        // A PNG header that promises pixels, then nothing to decode.
        std::ifstream in(fs::path(assetDir()) / "particle_dot.png", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 40u);
        // A PNG opens with an 8-byte signature and a 25-byte header chunk that holds width and
        // height. 40 bytes therefore keep the size and stop 7 bytes into the next chunk, before
        // any whole one follows.
        std::ofstream(dir / "cut.png", std::ios::binary) << bytes.substr(0, 40);
    }
    // The test's folder comes first, so its ply_shot_01.plist hides the pack's sheet of that name,
    // while particle_dot.png is still found in the pack.
    FileUtils::shared().setSearchPaths({dir.string(), assetDir()});
    // resetResources does not call this, so it is done here: a failure that counts as already said
    // would leave its line out of the text compared below.
    resetLoadFailureReports();
    testing::internal::CaptureStderr();
    // The first round may print and the other two must stay silent. The order of the calls is the
    // order of the lines expected below, so a new case needs its line at the same place.
    for (int round = 0; round < 3; ++round) {
        EXPECT_FALSE(TextureCache::shared().addImage("ebullet_1.png"));
        EXPECT_FALSE(TextureCache::shared().addImage("notes.png"));
        EXPECT_FALSE(TextureCache::shared().addImage("nowhere.png"));
        EXPECT_FALSE(TextureCache::shared().addImage("folder.png"));
        EXPECT_FALSE(TextureCache::shared().addImage("pipe.png"));
        // The header is enough for addImage to hand out a texture; the missing pixels show only as
        // a null image.
        Texture2D* cut = TextureCache::shared().addImage("cut.png");
        ASSERT_TRUE(cut) << "its size is known from its header";
        EXPECT_FALSE(cut->getImage());
        EXPECT_FALSE(Label::createWithBMFont("empty.fnt", "123"));
        EXPECT_FALSE(Label::createWithBMFont("cut.fnt", "123"));
        EXPECT_FALSE(Label::createWithBMFont("nowhere.fnt", "123"));
        EXPECT_FALSE(Label::createWithBMFont("folder.fnt", "123"));
        EXPECT_FALSE(Label::createWithBMFont("pipe.fnt", "123"));
        EXPECT_FALSE(Label::createWithTTF("Life:", "nowhere.ttf", 18));
        EXPECT_FALSE(Label::createWithTTF("Life:", "notes.ttf", 18));
        for (const char* sheet :
             {"enemylist01.plist", "garbled.plist", "ply_shot_01.plist", "nowhere.plist", "folder.plist", "pipe.plist"})
            EXPECT_FALSE(SpriteFrameCache::shared().addSpriteFramesWithFile(sheet)) << sheet;
    }
    // The capture is still running, so this also shows that a good picture loads after all the
    // failures and adds no line.
    EXPECT_TRUE(TextureCache::shared().addImage("particle_dot.png")->getImage());
    // The game's lines, and no word of the PNG library's own.
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string at = "assets: cannot use " + dir.string() + "/";
    // Files that were found are named by their full path, those that were not by the name asked
    // for. The text stops at the bracket because what follows is the font library's own wording;
    // hence the comparison by beginning here and by end for the sheets.
    const std::string want = at + "ebullet_1.png: the file is empty\n" + at +
                             "notes.png: the file is not a picture that can be decoded\n"
                             "assets: cannot use nowhere.png: no such picture in the asset folders\n" +
                             at + "folder.png: it is a folder, not a picture\n" +
                             at + "pipe.png: it is a pipe, not a picture\n" +
                             at + "cut.png: the picture is cut short: it ends after 40 bytes\n" +
                             at + "empty.fnt: the file is empty\n" +
                             at + "cut.fnt: the font lists 96 characters but holds only 1\n"
                             "assets: cannot use nowhere.fnt: no such font in the asset folders\n" +
                             at + "folder.fnt: it is a folder, not a font\n" +
                             at + "pipe.fnt: it is a pipe, not a font\n"
                             "assets: cannot use nowhere.ttf: no such font in the asset folders\n" +
                             at + "notes.ttf: the font does not open (";
    EXPECT_EQ(said.substr(0, want.size()), want);
    const std::string sheets = at + "enemylist01.plist: the file is empty\n" + at +
                               "garbled.plist: the file is not a sprite-sheet frame list\n" + at +
                               "ply_shot_01.plist: the file is not a sprite-sheet frame list\n"
                               "assets: cannot use nowhere.plist: no such frame list in the asset folders\n" +
                               at + "folder.plist: it is a folder, not a frame list\n" +
                               at + "pipe.plist: it is a pipe, not a frame list\n";
    // Keeps the subtraction below from wrapping round, and makes sure the two compared parts do
    // not overlap.
    ASSERT_GE(said.size(), want.size() + sheets.size());
    EXPECT_EQ(said.substr(said.size() - sheets.size()), sheets);
    // One line for each unusable file: 6 pictures, 7 fonts and 6 frame lists make 19. This also
    // covers the stretch between the two compared parts.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 19) << said;
    fs::remove_all(dir);
}

// Pictures nothing holds any more are let go, the longest unasked-for first
// and only beyond the budget; pictures a sprite shows always stay.
TEST_F(ResourceTest, UnusedPicturesAreLetGoBeyondTheBudgetOldestFirst) {
    // The returned pointers are not kept, so only the cache holds these pictures until a sprite
    // takes one.
    auto& tc = TextureCache::shared();
    const char* names[] = {"boss_all_02.png", "boss_all_03.png", "boss_all_04.png", "particle_dot.png"};
    for (const char* n : names) ASSERT_TRUE(tc.addImage(n)) << n;
    RefPtr<Sprite> shown = Sprite::create("boss_all_02.png");  // asks again and holds it
    ASSERT_TRUE(shown);
    tc.addImage("boss_all_03.png");  // asked for after 04: 04 is the oldest unused
    constexpr size_t kLarge = 1024 * 1024 * 4;

    // The unused pictures are 03, 04 and the dot: 2 x 4194304 + 4096 = 8392704 bytes against a
    // budget of 4198400. Letting 04 go leaves exactly the budget, so trimming stops there. The
    // picture on the sprite is not charged; if it were, the dot and 03 would have to go too.
    tc.trimUnusedTextures(kLarge + 32 * 32 * 4);  // room for one large picture and the dot
    EXPECT_TRUE(tc.getTextureForKey("boss_all_02.png")) << "shown by a sprite";
    EXPECT_TRUE(tc.getTextureForKey("boss_all_03.png")) << "asked for most recently";
    EXPECT_FALSE(tc.getTextureForKey("boss_all_04.png")) << "the oldest unused goes first";
    EXPECT_TRUE(tc.getTextureForKey("particle_dot.png")) << "within the budget";
    EXPECT_EQ(tc.textureCount(), 3u);

    // No budget applies here: whatever is not held goes, which leaves the sprite's picture alone.
    tc.removeUnusedTextures();
    EXPECT_EQ(tc.textureCount(), 1u);
    EXPECT_EQ(tc.getTextureForKey("boss_all_02.png"), shown->getTexture());
    // A picture let go comes back when asked for.
    EXPECT_TRUE(tc.addImage("boss_all_04.png"));
}

// Every frame and picture of the pack gives the size its index lists,
// without anything being drawn.
TEST_F(ResourceTest, EveryPackedFrameAndImageHasItsListedContentSize) {
    auto& sfc = SpriteFrameCache::shared();
    int frames = 0, images = 0;
    for (const auto& e : asset_pack::index()) {
        // All sheets are added in a pass of their own, so the second pass finds each frame
        // wherever its sheet stands in the index.
        if (e.kind == "sheet") {
            ASSERT_TRUE(sfc.addSpriteFramesWithFile(e.name)) << e.name;
        }
    }
    for (const auto& e : asset_pack::index()) {
        RefPtr<Sprite> s;
        if (e.kind == "frame") {
            s = Sprite::createWithSpriteFrameName(e.name);
            ++frames;
        } else if (e.kind == "image") {
            s = Sprite::create(e.name);
            ++images;
        } else {
            continue;
        }
        ASSERT_TRUE(s) << e.name;
        EXPECT_EQ(s->getContentSize(), Size(float(e.width), float(e.height))) << e.name;
        EXPECT_TRUE(s->getTexture()) << e.name;
    }
    // Without these floors an empty or misread index would pass, since the loop would check
    // nothing.
    EXPECT_GT(frames, 100);
    EXPECT_GT(images, 100);
}

// Adding the sheet succeeds although its picture cannot be had. The 40 x 40 size comes from the
// frame list's untrimmed size, so layout works with a null texture and for a frame stored turned.
TEST_F(ResourceTest, FixtureSheetGivesUntrimmedSizesEvenWithoutItsTexture) {
    auto& sfc = SpriteFrameCache::shared();
    ASSERT_TRUE(sfc.addSpriteFramesWithFile(rendertest::fixture("spritesheet-format2-crystals.plist")));
    SpriteFrame* f = sfc.getSpriteFrameByName("crystals/1.png");
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isRotated());
    EXPECT_EQ(f->getOriginalSize(), Size(40, 40));
    EXPECT_EQ(f->getTexture(), nullptr);
    RefPtr<Sprite> s = Sprite::createWithSpriteFrameName("crystals/1.png");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getContentSize(), Size(40, 40));
    EXPECT_FALSE(sfc.addSpriteFramesWithFile("no_such_sheet.plist"));
}

TEST_F(ResourceTest, MissingFramesAndFilesGiveNullAndLeaveSpritesAlone) {
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    EXPECT_EQ(Sprite::create("no_such_picture.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);

    RefPtr<Sprite> s = Sprite::create("bar_config.png");
    ASSERT_TRUE(s);
    // A failed change must be refused before the sprite is touched: it keeps the 240 x 40 of the
    // picture it was made from.
    EXPECT_FALSE(s->initWithFile("no_such_picture.png"));
    EXPECT_FALSE(s->setSpriteFrame(std::string("no_such_frame.png")));
    EXPECT_EQ(s->getContentSize(), Size(240, 40));
}

// Follows one sprite through 240 x 40, 32 x 32, 6 x 12 and 3 x 5: each new source replaces the
// size outright, and nothing of the former one remains.
TEST_F(ResourceTest, ReinitialisingFromAnotherFileTakesItsSize) {
    RefPtr<Sprite> s = Sprite::create("bar_config.png");
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->initWithFile("particle_dot.png"));
    EXPECT_EQ(s->getContentSize(), Size(32, 32));
    EXPECT_EQ(s->getTexture(), TextureCache::shared().getTextureForKey("particle_dot.png"));

    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("bulletlist01.plist"));
    ASSERT_TRUE(s->setSpriteFrame(std::string("arrow_01.png")));
    EXPECT_EQ(s->getContentSize(), Size(6, 12));
    // Cutting out a part changes both the content size and the rectangle of the frame the sprite
    // reports, which have to stay in step.
    s->setTextureRect(Rect(0, 0, 3, 5));
    EXPECT_EQ(s->getContentSize(), Size(3, 5));
    EXPECT_EQ(s->getSpriteFrame()->getRect(), Rect(0, 0, 3, 5));
}

TEST_F(ResourceTest, AnimationsSkipMissingFramesAndAFreshCacheReplacesTheShared) {
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("bulletlist01.plist"));
    AnimationCache* cache = AnimationCache::getInstance();
    // Of three names one is unknown; it is left out and the animation is still made, with 2
    // frames.
    Animation* a = cache->addAnimationWithFrameNames("blink", {"arrow_01.png", "missing.png", "arrow_02.png"}, 0.4f);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getFrames().size(), 2u);
    EXPECT_EQ(cache->getAnimation("blink"), a);
    EXPECT_EQ(cache->getAnimation("nothing"), nullptr);

    // Takes a reference before the cache goes, since the cache's own may be the last one. The old
    // cache pointer must not be used after destroyInstance, so the instance is fetched anew.
    RefPtr<Animation> held = a;
    AnimationCache::destroyInstance();
    AnimationCache* fresh = AnimationCache::getInstance();
    EXPECT_EQ(fresh->getAnimation("blink"), nullptr);
    EXPECT_EQ(held->getFrames().size(), 2u);  // what was handed out lives on

    // The animation plays on a sprite: after its two frames the second shows.
    HeadlessRunner runner(1);
    RefPtr<Scene> scene = Scene::create();
    Director::shared().runWithScene(scene);
    runner.step();
    // Starts on a frame that is not in the animation, so that arrow_02 can only have come from
    // playing it.
    RefPtr<Sprite> s = Sprite::createWithSpriteFrameName("arrow_03.png");
    scene->addChild(s);
    s->runAction(Animate::create(held));
    // 60 steps are one second, longer than the two frames of 0.4 seconds; the last frame stays
    // once the animation has ended.
    runner.step(60);
    EXPECT_TRUE(s->isFrameDisplayed(SpriteFrameCache::shared().getSpriteFrameByName("arrow_02.png")));
    // The fixture's TearDown resets only resources, so the shared director has to let go of the
    // scene here.
    Director::shared().reset();
}

}  // namespace
