#pragma once
// The rules of a spell card's result, apart from the scene's pictures.

// True when the card counts as captured: no bomb and no life lost on it, and
// beaten in time (gameMode 0) or survived to the end (gameMode 1).
bool spellCaptured(int gameMode, bool usedBomb, bool usedLife, int limitTime);

// The capture bonus: 110 a frame left, 300000 a boss number, 1100 a graze,
// less 2000000.
int spellCaptureBonus(int limitTime, int bossId, int spellGrazeCount);
