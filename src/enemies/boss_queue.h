#pragma once
// Which boss (or bosses) a stage sends at each boss id.
#include <vector>

struct QueuedBoss {
    int kind;
    int patternId;  // the member number within a group, 0 for a single boss
    float x;        // the spawn x; a single boss draws it at random
    bool randomX;
};

// The bosses queued for a stage id and boss id with the player's character;
// empty when the stage has no boss there (or none for that character).
// Covers the main stages and the first boss of the extra and phantasm stages.
std::vector<QueuedBoss> bossQueueFor(int stage, int boss, int chara);
