#pragma once
// Selection codes as the set-up screens store them: two-digit numbers from 11.

enum kLevelId : int { kLevelEasy = 11, kLevelNormal, kLevelHard, kLevelLunatic };

enum kStageId : int {
    kStage01 = 11, kStage02, kStage03, kStage04, kStage05,
    kStage06, kStage07, kStage08, kStage09, kStage10,
    kStageEx = 21,
    kStagePh = 22,
};

// Character n (1..13) flies shot type A as 9 + 2n and shot type B as 10 + 2n.
enum kCharaId : int {
    kCharaTolvieA = 11, kCharaTolvieB, kCharaGrendaA, kCharaGrendaB, kCharaOvlinA, kCharaOvlinB,
    kCharaDelpheA, kCharaDelpheB, kCharaQuillaA, kCharaQuillaB, kCharaBastreA, kCharaBastreB,
    kCharaNerthA, kCharaNerthB, kCharaValkoA, kCharaValkoB, kCharaHimbelA, kCharaHimbelB,
    kCharaOstridA, kCharaOstridB, kCharaMurrowA, kCharaMurrowB, kCharaPellaneA, kCharaPellaneB,
    kCharaDrossaA, kCharaDrossaB,  // 36
};

enum kBossRushMode : int { kBossRushModeAll = 11, kBossRushModeInf = 12 };

// The character number 1..13 of a character code.
inline int charaNumber(int chara) { return (chara - 9) / 2; }
