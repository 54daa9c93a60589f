// The numbered sound effects of a game. Each id has its own file, its own
// least spacing in frames and its own rule for an instance still sounding;
// the bomb sounds share one slot and are never spaced.
#include "engine/platform/audio_engine.h"
#include "play/game_layer.h"
#include "play/sound_effect.h"

namespace {

struct SoundEffectRow {
    const char* file;
    int gap;            // plays only when frameCount > last start + gap; -1: never spaced
    bool stopPrevious;  // stops its own previous instance first
};

constexpr int kUnspaced = -1;

// Indexed by id - 1.
constexpr SoundEffectRow kSoundEffects[GameLayer::kSoundEffectCount] = {
    /*  1 kSeKugiri1  */ {"se_e_kugiri_1.m4a", 5, true},
    /*  2 kSeKugiri2  */ {"se_e_kugiri_2.m4a", 5, true},
    /*  3 kSeKugiri3  */ {"se_e_kugiri_3.m4a", 5, true},
    /*  4 kSeJingle   */ {"se_e_jingle.m4a", 5, true},
    /*  5 kSeLaser1   */ {"se_e_laser_1.m4a", 7, false},
    /*  6 kSeLaser2   */ {"se_e_laser_2.m4a", 5, false},
    /*  7 kSeLaser3   */ {"se_e_laser_3.m4a", 5, false},
    /*  8 kSeShot1    */ {"se_e_shot_01.m4a", 5, false},
    /*  9 kSeShot2    */ {"se_e_shot_02.m4a", 4, false},
    /* 10 kSeShot3    */ {"se_e_shot_03.m4a", 5, true},
    /* 11 kSeCharge   */ {"se_e_charge.m4a", 5, true},
    /* 12 kSeBreak2   */ {"se_e_break_2.m4a", 3, false},
    /* 13 kSeDead     */ {"se_p_dead.m4a", 240, true},
    /* 14 kSeBomb     */ {"se_p_bomb.m4a", kUnspaced, false},
    /* 15 kSeBoon     */ {"se_e_boon.m4a", 20, true},
    /* 16 kSeBomb2    */ {"se_p_bomb_02.m4a", kUnspaced, false},
    /* 17 kSeBomb3    */ {"se_p_bomb_03.m4a", kUnspaced, false},
    /* 18 kSeBomb4    */ {"se_p_bomb_04.m4a", kUnspaced, false},
    /* 19 kSeBomb5    */ {"se_p_bomb_05.m4a", kUnspaced, false},
    /* 20 kSeBombBeam */ {"se_e_zandrel.m4a", kUnspaced, false},
};

}  // namespace

const char* soundEffectFile(int id) {
    return id >= 1 && id <= GameLayer::kSoundEffectCount ? kSoundEffects[id - 1].file : nullptr;
}

void GameLayer::ExeSoundEffect(int id) {
    if (id < 1 || id > kSoundEffectCount) return;
    const SoundEffectRow& row = kSoundEffects[id - 1];
    eng::AudioEngine& audio = eng::AudioEngine::current();
    if (row.gap == kUnspaced) {
        // The bomb sounds all keep their instance in kSeBomb2's slot.
        seAudioId[kSeBomb2 - 1] = audio.play(row.file, false, seVolume);
        return;
    }
    int& last = seLastFrame[id - 1];
    // The first hit of a game always sounds.
    const bool firstDeath = id == kSeDead && last == 0;
    if (!firstDeath && frameCount <= last + row.gap) return;
    if (row.stopPrevious) audio.stop(seAudioId[id - 1]);
    seAudioId[id - 1] = audio.play(row.file, false, seVolume);
    last = frameCount;
}
