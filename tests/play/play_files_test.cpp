// The launch check of a pack goes through play/play_files: every picture a
// play scene loads must be one that list holds (a loose picture, a frame
// list's texture or a font's page), or a pack could lack it and still pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/render/texture.h"
#include "engine/resources/bmfont.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/particle_config.h"
#include "engine/resources/sprite_sheet.h"
#include "engine/resources/texture_cache.h"
#include "engine/render/render_test_util.h"
#include "play/play_files.h"
#include "play/selection.h"
#include "play/stage_codes.h"
#include "sim/sim_run.h"

namespace {

namespace fs = std::filesystem;

const std::string kPack = VELMORA_BINARY_DIR "/assets";

// A file of the pack by its name in the pack.
std::string inPack(const std::string& file) {
    const fs::path rel = fs::path(file).lexically_relative(fs::path(kPack).lexically_normal());
    return rel.empty() || *rel.begin() == ".." ? file : rel.string();
}

// The pictures the launch check reads: the loose ones, the frame lists'
// textures and the fonts' pages.
std::set<std::string> checkedPictures() {
    const playfiles::Files files = playfiles::everyFile();
    std::set<std::string> out(files.pictures.begin(), files.pictures.end());
    for (const std::string& list : files.frameLists)
        if (auto sheet = eng::loadSpriteSheet(kPack + "/" + list)) out.insert(eng::sheetTextureFile(list, *sheet));
    for (const std::string& font : files.bitmapFonts)
        if (auto f = eng::loadBMFont(kPack + "/" + font))
            for (const std::string& page : f->pageFiles) out.insert(eng::FileUtils::joinPath(eng::FileUtils::directoryOf(font), page));
    return out;
}

// The pictures of the pack's particle definitions: the explosions' and
// charges' dots are effects the game goes on without, not checked at launch.
std::set<std::string> particlePictures() {
    std::set<std::string> out;
    for (const fs::directory_entry& e : fs::directory_iterator(kPack))
        if (e.path().extension() == ".plist")
            if (auto p = eng::loadParticleConfig(e.path().string()); p && !p->textureFileName.empty())
                out.insert(p->textureFileName);
    return out;
}

TEST(PlayFiles, EveryPictureAPlaySceneLoadsIsOneTheLaunchCheckReads) {
    struct Fight {
        const char* what;
        sim::Mode mode;
        int stage, boss, phase;
        int language;  // "SystemLangVal": 3 Chinese, 4 Russian
        uint64_t frames;
    };
    const Fight fights[] = {
        {"a boss rush, which keeps every fight's portraits and backgrounds", sim::Mode::BossRush, kStage01, 11, 12, 4,
         1200},
        {"the first stage in Russian, bombing", sim::Mode::Stage, kStage01, 11, 12, 4, 9000},
        {"the extra stage in Chinese", sim::Mode::Stage, kStageEx, 11, 12, 3, 1200},
        {"a card with the caution signs", sim::Mode::SpellPractice, kStage05, 17, 17, 2, 900},
    };
    const std::set<std::string> checked = checkedPictures(), particles = particlePictures();
    ASSERT_GT(checked.size(), 100u);
    rendertest::resetResources();
    std::set<std::string> loaded;
    eng::TextureCache::shared().setAddedListener([&](eng::Texture2D* t) { loaded.insert(inPack(t->getName())); });
    for (const Fight& f : fights) {
        SCOPED_TRACE(f.what);
        sim::RunOptions o;
        o.mode = f.mode;
        o.stage = f.stage;
        o.boss = f.boss;
        o.phase = f.phase;
        o.rushMode = kBossRushModeAll;
        o.maxFrames = f.frames;
        o.bombEvery = 240;
        o.assetDir = kPack;
        o.keepTrace = false;
        o.storeValues = {{"SystemLangVal", f.language}, {"BombCutInValidVal", 1}};
        sim::run(o);
    }
    eng::TextureCache::shared().setAddedListener(nullptr);
    rendertest::resetResources();

    size_t pictures = 0;
    for (const std::string& name : loaded) {
        if (particles.count(fs::path(name).filename().string())) continue;
        ++pictures;
        EXPECT_TRUE(checked.count(name)) << name << " is loaded by the play scene but not checked at launch";
    }
    EXPECT_GT(pictures, 60u) << "the fights loaded few pictures: the list above says little";
}

}  // namespace
