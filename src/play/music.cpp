// The looping music of a boss fight or of the road part of the extra and
// phantasm stages.
#include "catalogue/chara_group.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/key_value_store.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "play/stage_codes.h"

namespace {

// Track code ("01_71") of the main stages 11..20 by boss 11..18; null: no
// track. Stage 13's fourth boss is chosen by character group below.
constexpr const char* kStageTracks[10][8] = {
    /* 11 */ {"01_11", "01_21", "01_31", "01_41", "01_51", "01_71", "01_61", nullptr},
    /* 12 */ {"02_11", "02_21", "02_31", "02_41", "02_51", "02_61", "02_71", "02_81"},
    /* 13 */ {"03_11", "03_21", "03_31", "03_42", "03_51", "03_71", "03_61", "03_62"},
    /* 14 */ {"04_11", "04_21", "04_31", "04_41", "04_51", "04_71", "04_61", nullptr},
    /* 15 */ {"05_11", "05_21", "05_31", "05_41", "05_71", "05_51", "05_61", nullptr},
    /* 16 */ {"06_11", "06_21", "06_31", "06_41", "06_71", "06_51", "06_61", nullptr},
    /* 17 */ {"07_11", "07_21", "07_31", "07_41", "07_51", "07_71", "07_61", nullptr},
    /* 18 */ {"08_11", "08_21", "08_31", "08_41", "08_71", "08_51", "08_61", nullptr},
    /* 19 */ {"09_11", "09_21", "09_31", "09_41", "09_51", "09_71", "09_61", nullptr},
    /* 20 */ {"10_11", "10_21", "10_31", "10_41", "10_51", "10_61", "10_71", nullptr},
};

// The road stages: the road track under key 11, the boss tracks from 12.
const char* roadStageTrack(int stage, int key) {
    // A key without a track gives null, such as key 13 on the extra stage, and the caller turns
    // that into an empty file name.
    if (stage == kStageEx) {
        if (key == 11) return "20_11";
        if (key == 12) return "20_21";
    } else if (stage == kStagePh) {
        if (key == 11) return "30_11";
        if (key == 12) return "30_21";
        if (key == 13) return "30_22";
    }
    return nullptr;
}

}  // namespace

const char* bossPictureCode(int stage, int boss, int chara) {
    // Guards the table indexes below: anything outside stages 11 to 20 or bosses 11 to 18 has no
    // code.
    if (stage < kStage01 || stage > kStage10 || boss < 11 || boss > 18) return nullptr;
    // Has to come before the table lookup, whose entry for this boss holds just one of the two
    // codes.
    if (stage == kStage03 && boss == 14) return velmora::isCharaGroupOdd(chara) ? "03_42" : "03_41";
    // Stage 14 with boss 16 reads row 3, column 5, which is "04_71". Boss 18 has an entry only on
    // stages 12 and 13.
    return kStageTracks[stage - kStage01][boss - 11];
}

std::string stageMusicFile(int stage, int boss, int chara, bool spellPractice, bool onWay) {
    const char* code = nullptr;
    if (stage == kStageEx || stage == kStagePh) {
        int key;
        if (spellPractice) {
            // Practice skips the road track: boss 11 of the extra stage becomes key 12, "20_21".
            // On the phantasm stage practice uses key 12 for any boss.
            key = stage == kStageEx ? boss + 1 : 12;
        } else {
            // On the road the boss number itself is the key, so 11 picks the road track. Off the
            // road key 12 is used whatever the boss.
            key = onWay ? boss : 12;
        }
        code = roadStageTrack(stage, key);
    } else {
        code = bossPictureCode(stage, boss, chara);
    }
    // Stage 11 with boss 16 gives "bgm_stage_01_71.m4a". An empty string means there is nothing to
    // play or preload.
    return code ? std::string("bgm_stage_") + code + ".m4a" : std::string();
}

void GameLayer::setGameBGM(int stage, int boss) {
    // Once a boss rush has ended, the music already playing is left alone.
    if (bossRushFlg && gameEndFlg) return;
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    // A spell practice keeps its first attempt's track through every retry.
    if (store.getIntegerForKey("BGMGame", 0) != 0) return;
    eng::AudioEngine& audio = eng::AudioEngine::current();
    // The old track must be stopped before play overwrites bgmAudioId, the id needed to stop it.
    audio.stop(bgmAudioId);
    if (spellPracticeFlg) {
        // From here on the check above returns early, before the stop, so retries don't restart
        // the music. The mark lives in the key-value store and holds until that key is set back to
        // 0.
        store.setIntegerForKey("BGMGame", 1);
        store.flush();
    }
    const std::string file = stageMusicFile(stage, boss, selectCharaNum, spellPracticeFlg, onWayFlg);
    if (!file.empty()) bgmAudioId = audio.play(file, true, bgmVolume);
    store.setIntegerForKey("BGMMenuId", bgmAudioId);
    store.flush();
}

void GameLayer::preloadGameBGM(int stage) {
    eng::AudioEngine& audio = eng::AudioEngine::current();
    for (int s = kStage01; s <= kStagePh; ++s) {
        // A normal game loads only its own stage's music; a boss rush loads that of every stage in
        // the range.
        if (!bossRushFlg && s != stage) continue;
        for (int boss = 11; boss <= 18; ++boss) {
            // Only the road stages give different files for the two values. Main stages ignore
            // onWay, so the same file is requested twice.
            for (bool onWay : {false, true}) {
                const std::string file = stageMusicFile(s, boss, selectCharaNum, false, onWay);
                if (!file.empty()) audio.preload(file);
            }
        }
    }
}
