#pragma once
// What the stage-2 bodies need beyond the shared pattern kit: a straight
// (uneased) move, the life quotient as the boss reads it, and the bodies
// themselves, one file per boss.
#include "patterns/pattern_kit.h"

// A move at constant speed (no easing) by (dx, dy) over the given frames.
inline void moveStraight(PatternCall& c, float dx, float dy, int frames) {
    MoveRecord m{};
    m.dx = dx;
    m.dy = dy;
    m.duration = frames;
    c.boss.moveCommandList.push_back(m);
}

// The boss's remaining life as a single-precision quotient; bosses compare it
// with double constants, so 7000 / 10000 reads as just below 0.7.
inline float lifeQuotient(const PatternCall& c) {
    return static_cast<float>(c.boss.vitality) / static_cast<float>(c.boss.vitalityIni);
}

// A float from an int computation, for angles and offsets.
inline float fl(int v) { return static_cast<float>(v); }

void stage02Boss1(PatternCall& c);
void stage02Boss2(PatternCall& c);
void stage02Boss3(PatternCall& c);
void stage02Boss4(PatternCall& c);
void stage02Boss5(PatternCall& c);
void stage02Boss6(PatternCall& c);
void stage02Boss7(PatternCall& c);
void stage02Boss8(PatternCall& c);
