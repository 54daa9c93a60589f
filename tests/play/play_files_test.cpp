// The launch check of a pack goes through play/play_files, and that list must
// hold exactly the files the play scene and its pause menu open. Every file a
// fight opens must be on it (a loose picture, a frame list and its texture,
// the font and its page, a particle definition and its picture, a sound), or
// a pack could lack it and still pass; and every file on it must be one some
// fight opens, or a pack without it would be refused though the game plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/built_pack.h"
#include "engine/director/director.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/simple_audio.h"
#include "engine/render/render_test_util.h"
#include "engine/resources/asset_file.h"
#include "engine/resources/bmfont.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/load_report.h"
#include "engine/resources/particle_config.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/sprite_sheet.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "play/game_layer.h"
#include "play/play_assets.h"
#include "play/play_files.h"
#include "play/selection.h"
#include "play/stage_codes.h"
#include "screens/pause_menu.h"
#include "sim/sim_run.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

const std::string kPack = VELMORA_BINARY_DIR "/assets";

// "SystemLangVal" of each language.
constexpr int kJapanese = 1, kChinese = 3, kRussian = 4, kSpanish = 5;

// A file of the pack by its name in the pack; "" for a file elsewhere (the
// system's fonts).
std::string inPack(const std::string& path) {
    const fs::path rel = fs::path(path).lexically_normal().lexically_relative(fs::path(kPack).lexically_normal());
    return rel.empty() || *rel.begin() == ".." ? std::string() : rel.string();
}

// The files the launch check reads, by their name in the pack: the list's
// own and those they name (the frame lists' textures, the font's page, the
// particles' picture).
std::set<std::string> checkedFiles(const playfiles::Files& files) {
    std::set<std::string> out;
    for (const auto* names : {&files.pictures, &files.particleDefinitions}) out.insert(names->begin(), names->end());
    for (const playfiles::FrameList& list : files.frameLists) {
        out.insert(list.file);
        if (auto sheet = eng::loadSpriteSheet(kPack + "/" + list.file))
            out.insert(eng::sheetTextureFile(list.file, *sheet));
    }
    for (const playfiles::BitmapFont& font : files.bitmapFonts) {
        out.insert(font.file);
        if (auto f = eng::loadBMFont(kPack + "/" + font.file)) out.insert(eng::bitmapFontPicture(font.file, *f));
    }
    for (const std::string& definition : files.particleDefinitions)
        if (auto p = eng::loadParticleConfig(kPack + "/" + definition)) out.insert(p->textureFileName);
    return out;
}

// Keeps the name of every sound asked for, by either player.
class SoundLog : public eng::RecordingAudioEngine {
public:
    explicit SoundLog(std::set<std::string>& played) : played_(played) {}
    int play(const std::string& file, bool loop, float volume) override {
        played_.insert(file);
        return RecordingAudioEngine::play(file, loop, volume);
    }

private:
    std::set<std::string>& played_;
};

// Opens the pause menu over the game, moves one of its arrows and goes back.
void pauseOnce(GameLayer& game, uint64_t frame) {
    if (frame == 300) game.menuChangeScene(nullptr);
    if (frame != 302) return;
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    PauseMenu* menu = nullptr;
    if (scene) scene->forEachChild([&](eng::Node* n) { menu = menu ? menu : dynamic_cast<PauseMenu*>(n); });
    ASSERT_NE(menu, nullptr) << "the pause menu is open";
    menu->slideValuePlus(nullptr);
    menu->gameBackCallback(nullptr);
}

struct Fight {
    std::string what;
    sim::RunOptions o;
};

sim::RunOptions practice(int stage, int boss, int phase, uint64_t frames, int chara = kCharaTolvieA) {
    sim::RunOptions o;
    o.mode = sim::Mode::SpellPractice;
    o.stage = stage;
    o.boss = boss;
    o.phase = phase;
    o.chara = chara;
    o.maxFrames = frames;
    return o;
}

sim::RunOptions rush(int mode, int language, uint64_t frames, int chara = kCharaTolvieA) {
    sim::RunOptions o;
    o.mode = sim::Mode::BossRush;
    o.rushMode = mode;
    o.chara = chara;
    o.maxFrames = frames;
    o.storeValues = {{"SystemLangVal", language}};
    return o;
}

sim::RunOptions stage(int code, int language, uint64_t frames) {
    sim::RunOptions o;
    o.mode = sim::Mode::Stage;
    o.stage = code;
    o.maxFrames = frames;
    o.shootFirst = sim::familiarsToShootFirst(code);
    o.storeValues = {{"SystemLangVal", language}};
    return o;
}

// Fights that between them open every file of the list: the pictures and
// music of every boss, every character's sheet, bomb and cut-in, the
// captions and logos of every language, the pause menu, the deaths, the
// results, and the cards and stages whose effects and sounds come late.
std::vector<Fight> fights() {
    std::vector<Fight> out;
    std::set<std::pair<int, int>> bosses;
    for (const sim::Card& c : sim::allSpellCards())
        if (bosses.insert({c.stage, c.boss}).second)
            out.push_back({"the first card of boss " + std::to_string(c.boss) + " of stage " + std::to_string(c.stage),
                           practice(c.stage, c.boss, c.phase, 120)});
    out.push_back({"stage 3's fourth boss for the other group", practice(kStage03, 14, 12, 120, kCharaGrendaA)});
    for (int chara = kCharaTolvieA; chara <= kCharaDrossaB; ++chara) {
        // Long enough for Bastre A's first slashes.
        sim::RunOptions o = stage(kStage01, kJapanese, 400);
        o.chara = chara;
        o.bombEvery = 60;
        o.storeValues.push_back({"BombCutInValidVal", 1});
        out.push_back({"character " + std::to_string(chara) + " bombing", o});
    }
    // Cards whose effects, results and sounds come some way in.
    const struct {
        int stage, boss, phase;
        uint64_t frames;
    } late[] = {
        {kStage01, 12, 12, 300}, {kStage01, 13, 15, 300}, {kStage01, 15, 16, 300}, {kStage03, 12, 14, 300},
        {kStage03, 14, 15, 400}, {kStage03, 17, 16, 300}, {kStage04, 14, 15, 950}, {kStage05, 17, 14, 300},
        {kStage05, 17, 17, 900}, {kStage06, 15, 17, 300}, {kStage08, 13, 14, 400}, {kStage08, 16, 14, 300},
        {kStage08, 16, 17, 300}, {kStage08, 17, 16, 300}, {kStage10, 13, 12, 800},
    };
    for (const auto& c : late)
        out.push_back({"card " + std::to_string(c.phase) + " of boss " + std::to_string(c.boss) + " of stage " +
                           std::to_string(c.stage),
                       practice(c.stage, c.boss, c.phase, c.frames)});
    {
        sim::RunOptions o = rush(kBossRushModeAll, kRussian, 1200);
        o.bombEvery = 240;
        o.storeValues.push_back({"BombCutInValidVal", 1});
        out.push_back({"a boss rush of every fight in Russian, bombing", o});
    }
    out.push_back({"a boss rush by a character of the other group", rush(kBossRushModeAll, kJapanese, 60, kCharaGrendaA)});
    out.push_back({"an endless boss rush", rush(kBossRushModeInf, kJapanese, 60)});
    out.push_back({"an endless boss rush in Russian", rush(kBossRushModeInf, kRussian, 60)});
    {
        sim::RunOptions o = stage(kStage01, kJapanese, 9000);
        o.bombEvery = 240;
        o.afterFrame = pauseOnce;
        out.push_back({"the first stage, bombing, paused", o});
    }
    {
        sim::RunOptions o = stage(kStage01, kRussian, 9000);
        o.bombEvery = 240;
        o.afterFrame = pauseOnce;
        out.push_back({"the first stage in Russian, bombing, paused", o});
    }
    {
        sim::RunOptions o = practice(kStage10, 13, 12, 800);
        o.storeValues = {{"SystemLangVal", kRussian}};
        out.push_back({"a card captured in Russian", o});
    }
    for (int language : {kJapanese, kRussian}) {
        sim::RunOptions o = stage(kStage01, language, 1500);
        o.noHit = false;
        out.push_back({"the first stage in language " + std::to_string(language) + ", hit to the continue menu", o});
    }
    for (int code : {kStageEx, kStagePh})
        for (int language : {kJapanese, kChinese, kRussian, kSpanish})
            out.push_back({"road stage " + std::to_string(code) + " in language " + std::to_string(language),
                           stage(code, language, 900)});
    out.push_back({"the seventh stage to its second boss", stage(kStage07, kJapanese, 4300)});
    out.push_back({"the phantasm stage to its second boss", stage(kStagePh, kJapanese, 28700)});
    return out;
}

TEST(PlayFiles, TheListHoldsExactlyTheFilesThePlaySceneOpens) {
    const playfiles::Files files = playfiles::everyFile();
    const std::set<std::string> checked = checkedFiles(files);
    ASSERT_GT(checked.size(), 100u);

    std::set<std::string> opened, played, framesDrawn, framesUnlisted, framesMissing;
    PlayAssets::setFrameAskListener([&](const std::string& name, bool found) {
        const std::vector<std::string> lists = playfiles::frameListsOf(name);
        const bool listLoaded = std::any_of(lists.begin(), lists.end(), [](const std::string& list) {
            return eng::SpriteFrameCache::shared().isSpriteFramesWithFileLoaded(list);
        });
        if (found) framesDrawn.insert(name);
        if (found && !listLoaded) framesUnlisted.insert(name);
        if (!found && listLoaded) framesMissing.insert(name);
    });
    rendertest::resetResources();
    eng::Label::forgetBitmapFonts();
    eng::setAssetOpenListener([&](const std::string& path) {
        if (std::string name = inPack(path); !name.empty()) opened.insert(name);
    });
    eng::SimpleAudio::setShared(std::make_unique<eng::SimpleAudio>(std::make_unique<SoundLog>(played)));
    for (Fight& f : fights()) {
        SCOPED_TRACE(f.what);
        f.o.assetDir = kPack;
        f.o.keepTrace = false;
        f.o.audio = [&] { return std::make_unique<SoundLog>(played); };
        sim::run(f.o);
        // Every fight starts from the disk, not from what the last one kept.
        rendertest::resetResources();
        eng::Label::forgetBitmapFonts();
    }
    eng::SimpleAudio::setShared(std::make_unique<eng::SimpleAudio>(nullptr));
    eng::setAssetOpenListener(nullptr);
    PlayAssets::setFrameAskListener(nullptr);

    for (const std::string& name : opened)
        EXPECT_TRUE(checked.count(name)) << name << " is opened by the play scene but not checked at launch";
    std::set<std::string> sounds(files.soundEffects.begin(), files.soundEffects.end());
    sounds.insert(files.music.begin(), files.music.end());
    for (const std::string& name : played)
        EXPECT_TRUE(sounds.count(name)) << name << " is played by the play scene but not checked at launch";

    for (const std::string& name : checked)
        EXPECT_TRUE(opened.count(name)) << name << " is checked at launch but no fight opens it";

    // The frames: every one a fight draws is asked at launch of a list the
    // fight loaded, and the built pack holds every one asked.
    ASSERT_GT(framesDrawn.size(), 300u);
    for (const std::string& name : framesUnlisted)
        ADD_FAILURE() << name << " is drawn by the play scene but not asked of a frame list it loads";
    for (const std::string& name : framesMissing) ADD_FAILURE() << name << " is asked of a list that lacks it";
    // And every frame asked of the lists whose every frame some fight above
    // draws (not those of the bullet and enemy sheets: each pattern picks a
    // few of their kinds and colours) is drawn.
    for (const playfiles::FrameList& list : files.frameLists) {
        if (list.file.rfind("ply_", 0) != 0 && list.file != "bulletvanish.plist") continue;
        for (const std::string& name : list.frames)
            EXPECT_TRUE(framesDrawn.count(name)) << name << " is asked of " << list.file << " but no fight draws it";
    }
    for (const std::string& name : sounds)
        EXPECT_TRUE(played.count(name)) << name << " is checked at launch but no fight plays it";
}

}  // namespace

namespace {

// A frame a fight draws that its list lacks: the shot is never made, and that
// is said once, as the launch check says it, however often the ship fires.
TEST(PlayFiles, AFrameItsListLacksIsSaidOnce) {
    TempDir dir;
    const fs::path pack = fs::path(dir.path()) / "pack";
    testing_support::linkPack(pack);
    std::string list = testing_support::builtFile("ply_shot_01.plist");
    const std::string key = "<key>myshot_tolvieA_11.png</key>";
    ASSERT_NE(list.find(key), std::string::npos);
    testing_support::replace(pack / "ply_shot_01.plist", list.replace(list.find(key), key.size(), "<key>x.png</key>"));

    rendertest::resetResources();
    eng::FileUtils::shared().setSearchPaths({pack.string()});
    eng::resetLoadFailureReports();
    testing::internal::CaptureStderr();
    sim::RunOptions o = stage(kStage01, kJapanese, 400);
    o.assetDir = pack.string();
    o.keepTrace = false;
    sim::run(o);
    const std::string said = testing::internal::GetCapturedStderr();
    PlayAssets::setAssetDirectory("");
    rendertest::resetResources();
    eng::Label::forgetBitmapFonts();
    EXPECT_EQ(said, "assets: cannot use " + (pack / "ply_shot_01.plist").string() +
                        ": the frame list holds no frame myshot_tolvieA_11.png\n");
}

}  // namespace
