// Stage 5, last boss: spokes of yellow balls, drifting suns that curve away,
// braided spirals, suns thrown out and called back, a woven lattice, turning
// beams with slow suns, and the long build-up of the giant sun.
#include "patterns/stage05_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// A sun, the boss's signature shot: always drawn additively.
BulletRecord sun(float speed) { return singleShot(kEnemyBulletSun, speed, 1); }

void phase11(PatternCall& c) {
    struct Row { int cadence; float speed, accel, limit; int ways; bool doubled; };
    static constexpr Row kRows[4] = {
        {12, 1, 0.05f, 3, 16, false}, {8, 1.5f, 0.05f, 4, 24, false}, {6, 2, 0.1f, 5, 30, false}, {4, 2, 0.1f, 6, 24, true}};
    c.wander(roam(300, 250, 50, 20, 0.3, 0.7));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 300)) c.word(2) = MyMathUtil::random(1, 360);
    if (!burst(c.f, 300, 249, p->cadence)) return;
    c.sound(kSeShot2);
    // Every ring of the period on one angle, so the balls line up as spokes.
    BulletRecord r = ringShot(kEnemyBulletMidBallYellow, p->speed, p->ways, 3);
    r.moveAngle = fl(c.word(2));
    r.accel = p->accel;
    r.speedLimit = p->limit;
    r.waitFrames = 1;
    c.fire(r);
    if (!p->doubled) return;
    // Lunatic doubles the spokes half a gap over, laid a frame later.
    r.moveAngle = narrow(c.word(2) + 7.5);
    r.waitFrames = 0;
    r.volleyWait = 1;
    c.fire(r);
}

void phase12(PatternCall& c) {
    struct Row { int period, cadence; float curl, speed, accel, limit; int ways; };
    static constexpr Row kRows[4] = {{400, 60, 0.2f, 4, -0.1f, 1.2f, 8},
                                     {300, 40, 0.2f, 4, -0.1f, 1.5f, 12},
                                     {180, 30, 0.3f, 6, -0.2f, 1.8f, 20},
                                     {140, 20, 0.3f, 6, -0.2f, 2, 24}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->period)) {
        c.sound(kSeShot3);
        const int a = MyMathUtil::random(1, 360);
        const float s = fl(paritySign(c.word(0)));
        // Six suns drift out, and after 90 frames curve away all one way,
        // faster and faster.
        for (int k = 0; k < 6; ++k) {
            const float t = fl(a + 60 * k);
            BulletRecord r = sun(0.2f);
            c.placeAt(r, 80, t);
            r.moveAngle = t;
            r.waySpread = -1;
            r.phaseDelay = 80;
            r.phaseFrames = 10;
            r.moveAngle2 = t;
            r.angleSpeed2 = 0.25f * s;
            r.angleRange2 = 180 * s;
            r.speed2 = 0.2f;
            r.accel2 = 0.03f;
            r.speedLimit2 = 2.5f;
            c.fire(r);
        }
        c.word(0) += 1;
    }
    if (!everyFrom(c.f, 1, p->cadence)) return;
    c.sound(kSeShot3);
    const float t = fl(paritySign(c.word(2)));
    BulletRecord r = ringShot(kEnemyBulletMidBallRed, p->speed, p->ways);
    r.moveAngle = randomAngle();
    r.angleSpeed = p->curl * t;
    r.angleRange = 180 * t;
    r.accel = p->accel;
    r.speedLimit = p->limit;
    r.outCheckDelay = 60;
    c.fire(r);
    c.word(2) += 1;
}

void phase13(PatternCall& c) {
    struct Row { int cadence; float oddBase; double creep; float speed, accel, limit; int ways; };
    static constexpr Row kRows[4] = {{12, 112.5f, 1.2, 1, 0.1f, 3, 8},
                                     {8, 105, 1.2, 2, 0.1f, 4, 12},
                                     {6, 100, 0.8, 3, 0.2f, 6, 15},
                                     {4, 100, 0.5, 3, 0.2f, 6, 18}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 300), 0, 1);
    if (!burst(c.f, 300, 249, p->cadence)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const int s = paritySign(c.word(1));
    const bool even = n % 2 == 0;
    // Two interleaved offsets creeping on together braid the spiral; every
    // ring starts to move one frame after it is fired.
    BulletRecord r = ringShot(kEnemyBulletMidBallYellow, p->speed, p->ways, 1);
    const float creep = narrow(s * n * p->creep);
    r.moveAngle = (even ? 90.0f : p->oddBase) + creep;
    r.accel = p->accel;
    r.speedLimit = p->limit;
    r.waitFrames = even ? 1 : 0;
    r.volleyWait = even ? 0 : 1;
    c.fire(r);
    c.word(0) = n + 1;
}

void phase14(PatternCall& c) {
    struct Rings { float limit; int ways; };
    struct Row { int period, suns, start, evenBack, oddBack; float accel2, limit2; int cadence; Rings first, second; };
    static constexpr Row kRows[4] = {{500, 4, 45, 165, 195, 0.02f, 1.5f, 48, {0.8f, 8}, {0.6f, 5}},
                                     {500, 4, 45, 165, 195, 0.02f, 1.5f, 32, {1, 12}, {0.8f, 8}},
                                     {400, 6, 0, 170, 190, 0.05f, 2.5f, 24, {1.4f, 18}, {1, 12}},
                                     {400, 6, 0, 170, 190, 0.05f, 2.5f, 16, {1.6f, 24}, {1.2f, 15}}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->period)) {
        c.sound(kSeKugiri2);
        const int back = c.odd(0) ? p->oddBack : p->evenBack;
        // Thrown out, braked to rest by frame 100, and 20 frames later sent
        // back nearly the way they came.
        for (int k = 0; k < p->suns; ++k) {
            const int t = p->start + (360 / p->suns) * k;
            BulletRecord r = sun(5);
            r.moveAngle = fl(t);
            r.accel = -0.05f;
            r.phaseDelay = 100;
            r.phaseFrames = 20;
            r.moveAngle2 = fl(t + back);
            r.accel2 = p->accel2;
            r.speedLimit2 = p->limit2;
            r.outCheckDelay = 300;
            c.fire(r);
        }
        c.word(0) += 1;
    }
    const Rings* rings[2] = {everyFrom(c.f, 1, p->cadence) ? &p->first : nullptr,
                             everyFrom(c.f, 3, p->cadence) ? &p->second : nullptr};
    for (const Rings* ring : rings) {
        if (!ring) continue;
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletSmallBallBlue, 4, ring->ways);
        r.moveAngle = randomAngle();
        r.accel = -0.1f;
        r.speedLimit = ring->limit;
        c.fire(r);
    }
}

void phase15(PatternCall& c) {
    struct Row { int cadence, ways; float half, curl, speed, accel, limit; };
    static constexpr Row kRows[4] = {{12, 8, 22.5f, 0.4f, 1, 0.05f, 2},
                                     {8, 12, 15, 0.8f, 1, 0.1f, 4},
                                     {5, 20, 9, 1, 2, 0.1f, 4.5f},
                                     {4, 24, 7.5f, 1.2f, 2, 0.1f, 5}};
    c.wander(roam(300, 250, 50, 25, 0.35, 0.65));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 300)) c.wordF(12) = -4.0f;
    if (!burst(c.f, 300, 249, p->cadence)) return;
    c.sound(kSeShot2);
    // Two rings half a gap apart curving in opposite senses weave a lattice.
    for (const int side : {1, -1}) {
        BulletRecord r = ringShot(kEnemyBulletMidBallYellow, p->speed, p->ways, 1);
        r.moveAngle = side > 0 ? c.wordF(12) : c.wordF(12) + p->half;
        r.angleSpeed = p->curl * fl(side);
        r.angleRange = 180 * fl(side);
        r.accel = p->accel;
        r.speedLimit = p->limit;
        r.waitFrames = side > 0 ? 1 : 0;
        r.volleyWait = side > 0 ? 0 : 1;
        r.outCheckDelay = 30;
        c.fire(r);
    }
}

void phase16(PatternCall& c) {
    struct Row { int period, turn, sunCadence, suns; };
    static constexpr Row kRows[4] = {{30, 18, 600, 2}, {20, 11, 600, 2}, {14, 8, 500, 4}, {10, 6, 400, 4}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->period)) {
        c.sound(kSeLaser1);
        const int phi0 = 90 + p->turn * c.word(0);
        for (int k = 0; k < 3; ++k) {
            const float phi = fl(phi0 + 120 * k);
            BeamRecord r = standardBeam(kEnemyBeamYellow, 30, 30, 60, 1, 40);
            c.placeAt(r, 50, phi);
            r.aimAngle = phi;
            c.fire(r);
        }
        c.word(0) += 1;
    }
    if (!everyFrom(c.f, 151, p->sunCadence)) return;
    c.sound(kSeShot2);
    const float a = c.aim();
    // Slow suns set 40 units behind the boss pass through it on their way.
    for (int k = 0; k < p->suns; ++k) {
        const float t = a + fl((360 / p->suns) * k);
        BulletRecord r = sun(0.6f);
        r.x = c.x - 40 * MyMathUtil::cos(t);
        r.y = c.y - 40 * MyMathUtil::sin(t);
        r.moveAngle = t;
        c.fire(r);
    }
}

// Phase 17's sprays: for each of two opposite sides, `count` records near
// base + side, each drawing its direction before its speed.
void spray(PatternCall& c, int kind, int base, int count, int jitter, float reach, double speed, int top) {
    c.sound(kSeShot2);
    for (const int side : {0, 180}) {
        for (int i = 0; i < count; ++i) {
            const float t = fl(base + side + MyMathUtil::random(-jitter, jitter));
            BulletRecord r = singleShot(kind, 0);
            c.placeAt(r, reach, t);
            r.moveAngle = t;
            r.speed = tenthsUpTo(speed, top);
            r.outCheckDelay = 100;
            c.fire(r);
        }
    }
}

void phase17(PatternCall& c) {
    struct Spray { int from, cadence, turn, count; double speed; int top; };
    struct Row { int period; Spray blue, red, purple; };
    static constexpr Row kRows[4] = {
        {180, {181, 8, 21, 2, 0.8, 5}, {1900, 36, 26, 2, 0.9, 5}, {0, 0, 0, 0, 0, 0}},
        {150, {181, 6, 21, 3, 1, 6}, {1900, 24, 26, 2, 1, 6}, {0, 0, 0, 0, 0, 0}},
        {120, {181, 6, 27, 3, 1.1, 8}, {1200, 18, 36, 3, 1, 8}, {181, 8, 19, 2, 1.1, 8}},
        {90, {181, 6, 19, 4, 1.2, 8}, {1200, 12, 24, 3, 1, 8}, {185, 6, 19, 2, 1.2, 8}},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.f == 0) {
        // A small sun rises from the boss.
        c.soundFile(playfiles::Sound::Boon);
        BulletRecord r = sun(1.5f);
        r.bombNoVanishFlg = true;
        r.moveAngle = 90;
        r.funcNo = 14;
        r.funcParam1 = 4;
        r.funcParam2 = 30;
        r.funcParam3 = 4;
        c.fire(r);
    }
    if (c.f == 120) {
        // The giant sun above the top edge grows to three times its size and
        // stays there for the rest of the card.
        chargeEffectAt(c, {160, 540}, 2, 1, 0, 4.5f, 60);
        c.sound(kSeKugiri2);
        BulletRecord r = sun(0);
        r.x = 160;
        r.y = 540;
        r.bombNoVanishFlg = true;
        r.moveAngle = 270;
        r.outCheckDelay = 9000;
        r.funcNo = 14;
        r.funcParam1 = 10;
        r.funcParam2 = 90;
        r.funcParam3 = 30;
        c.fire(r);
    }
    if (c.f < 240) return;
    if (every(c.f, p->period)) {
        c.sound(kSeKugiri2);
        const int n = c.word(0);
        // Six suns from the giant one, braking to rest and setting off again.
        for (int k = 0; k < 6; ++k) {
            const float t = fl(22 * n + 60 * k);
            BulletRecord r = sun(3.6f);
            r.x = 160;
            r.y = 540;
            r.moveAngle = t;
            r.accel = -0.024f;
            r.phaseDelay = 140;
            r.phaseFrames = 10;
            r.moveAngle2 = t;
            r.accel2 = 0.02f;
            r.speedLimit2 = 2;
            r.outCheckDelay = 60;
            c.fire(r);
        }
        c.word(0) = n + 1;
    }
    const Spray& blue = p->blue;
    if (everyFrom(c.f, blue.from, blue.cadence)) {
        spray(c, kEnemyBulletSmallBallBlue, blue.turn * c.word(1), blue.count, 9, 40, blue.speed, blue.top);
        c.word(1) += 1;
    }
    const Spray& red = p->red;
    if (c.f >= red.from && everyFrom(c.f, 3, red.cadence)) {
        spray(c, kEnemyBulletMidBallRed, red.turn * c.word(2), red.count, 16, 20, red.speed, red.top);
        c.word(2) += 1;
    }
    // The purple sprays (Hard and Lunatic) read the blue sprays' count, as
    // already advanced on this frame.
    const Spray& purple = p->purple;
    if (purple.cadence > 0 && c.f >= 2700 && everyFrom(c.f, purple.from, purple.cadence)) {
        spray(c, kEnemyBulletSmallBallPurple, purple.turn * c.word(1), purple.count, 9, 40, purple.speed, purple.top);
    }
}

}  // namespace

void stage05Boss7(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
