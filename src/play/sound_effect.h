#pragma once
// The numbered sound effects of a game, played through GameLayer::ExeSoundEffect.

enum kSoundEffect : int {
    kSeKugiri1 = 1,
    kSeKugiri2,
    kSeKugiri3,
    kSeJingle,
    kSeLaser1,
    kSeLaser2,
    kSeLaser3,
    kSeShot1,
    kSeShot2,
    kSeShot3,
    kSeCharge,
    kSeBreak2,
    kSeDead,
    kSeBomb,
    kSeBoon,
    kSeBomb2,
    kSeBomb3,
    kSeBomb4,
    kSeBomb5,
    kSeBombBeam,  // 20
};

// The file a numbered sound effect plays; null for a number that is none.
const char* soundEffectFile(int id);
