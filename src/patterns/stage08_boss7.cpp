// Stage 8, last boss: scattered tiny balls thrown up and down, spirals that
// unwind from beside her with laser fans whenever the player climbs above
// her, a cone that follows the player, pulsing rings, four-lobed knife rings,
// a giant who jumps at the player and shakes the ground, and rotating laser
// groups with coloured rings once she is hurt.
#include <algorithm>

#include "patterns/stage08_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using stage08::tenths;

// n tiny balls, each from its own point within 30 units of the boss, around
// `heading` by up to `spread` degrees.
void scatter(PatternCall& c, int kind, int n, float heading, int spread, float V, int M) {
    for (int i = 0; i < n; ++i) {
        BulletRecord b = singleShot(kind, 0);
        b.x = c.x + randomF(-30, 30);
        b.y = c.y + randomF(-30, 30);
        b.moveAngle = heading + randomF(-spread, spread);
        b.speed = tenths(V, M);
        c.fire(b);
    }
}

void phase11(PatternCall& c) {
    struct Row { int M, n; };
    static constexpr Row kRows[4] = {{10, 3}, {14, 8}, {16, 12}, {20, 15}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 300), 0);
    if (!burst(c.f, 300, 199, 6)) return;
    c.sound(kSeShot2);
    const int k = c.word(0);
    scatter(c, kEnemyBulletTinyBallRed, p->n, fl(180 + 10 * k), 20, 0.6f, p->M);
    scatter(c, kEnemyBulletTinyBallBlue, p->n, fl(-10 * k), 20, 0.6f, p->M);
    c.word(0) += 1;
}

void upwardLasers(PatternCall& c) {
    if (!(c.ship().y >= c.y && everyFrom(c.f, 1, 30))) return;
    c.sound(kSeLaser1);
    LaserRecord l = kit::riceLaser(kEnemyLaserRiceBlue);
    l.lengthTarget = 12;
    l.speed = 4;
    l.wayCount = 20;
    l.waySpread = 9;
    l.moveAngle = 90.0f + randomF(-10, 10);
    c.fire(l);
}

void phase12(PatternCall& c) {
    struct Row { int Q, outCheck; float T, W; };
    static constexpr Row kRows[4] = {{6, 600, 9, 0.6f}, {4, 400, 6, 0.7f}, {3, 400, 4.5f, 0.8f}, {2, 400, 3, 0.9f}};
    upwardLasers(c);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 800), 0, 1);
    if (!burst(c.f, 800, 739, p->Q)) return;
    c.sound(kSeShot2);
    const bool odd = c.odd(1);
    for (const int k : {0, 180}) {
        // Behaviour 75 places the bullet on a spiral about (angleRange2,
        // speedLimit2): radius speed2 + accel2 t along moveAngle2 + angleSpeed2 t.
        BulletRecord b = singleShot(kEnemyBulletTinyBallWhite + 4 + MyMathUtil::random(1, 3), 2);
        b.moveAngle = 90;
        b.angleRange2 = c.x + 0.5f * randomF(-12, 12);
        b.speedLimit2 = c.y + 0.5f * randomF(-12, 12);
        b.accel2 = 1.5f + 0.1f * randomF(-2, 2);
        const float turn = p->T * fl(c.word(0));
        b.moveAngle2 = fl(270 + k) + (odd ? -turn : turn);
        b.angleSpeed2 = odd ? p->W : -p->W;
        b.angleRange = odd ? 90.0f : -90.0f;
        b.speed2 = 10;
        b.outCheckDelay = static_cast<int16_t>(p->outCheck);
        b.funcNo = 75;
        c.fire(b);
    }
    c.word(0) += 1;
}

// The cone's heading follows the aim by at most 4 degrees a burst, the short
// way round: the difference is brought into (-180, 180] and clamped.
float trackAim(PatternCall& c) {
    const float aim = c.aim();
    if (c.word(0) == 0) {
        c.wordF(12) = aim;
        c.word(0) = 1;
    }
    float d = aim - c.wordF(12);
    while (d > 180.0f) d -= 360.0f;
    while (d <= -180.0f) d += 360.0f;
    c.wordF(12) += std::clamp(d, -4.0f, 4.0f);
    return c.wordF(12);
}

void phase13(PatternCall& c) {
    struct Row { int Q, n; float V; int M; };
    static constexpr Row kRows[4] = {{12, 3, 0.6f, 8}, {8, 4, 0.8f, 10}, {6, 7, 1, 12}, {4, 9, 1, 15}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->Q)) return;
    c.sound(kSeShot2);
    const float t = trackAim(c);
    scatter(c, kEnemyBulletTinyBallPurple, p->n, t, 80, p->V, p->M);
}

void phase14(PatternCall& c) {
    struct Row { int Q; float speed, D, G; int n; };
    static constexpr Row kRows[4] = {{80, 1, 18, 72, 20}, {60, 1.2f, 15, 60, 24}, {40, 1.6f, 12, 48, 30}, {30, 1.8f, 12, 48, 30}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 300), 0);
    if (!burst(c.f, 300, 239, p->Q)) return;
    c.sound(kSeJingle);
    const bool even = c.word(0) % 2 == 0;
    const float limit = tenths(1.5f, 8);
    const float a = randomAngle();
    for (int i = 0; i < p->n; ++i) {
        BulletRecord b = singleShot(even ? kEnemyBulletMidBallGreen : kEnemyBulletMidBallBlue, p->speed, 1);
        b.moveAngle = even ? a + p->D * fl(i) : a - p->D * fl(i);
        c.placeAt(b, 20, b.moveAngle);
        b.speedLimit = limit;
        // Behaviour 73 pulses the size: 1.5 + sin(phase + 2 t).
        b.moveAngle2 = 1.5f;
        b.angleSpeed2 = 1;
        b.angleRange2 = 2;
        b.speed2 = p->G * fl(i);
        b.funcNo = 73;
        c.fire(b);
    }
    c.word(0) += 1;
}

// The speed step of knife j in a ring of n: climbs over the first quarter,
// falls over the second, and again.
int lobeStep(int j, int n) {
    const int q = n / 4;
    if (j < q) return j;
    if (j < 2 * q) return 2 * q - 1 - j;
    if (j < 3 * q) return j - 2 * q;
    return n - 1 - j;
}

void phase15(PatternCall& c) {
    struct Row { int Q; float R, S, V; int N; };
    static constexpr Row kRows[4] = {{30, 30, 22.5f, 2, 16}, {20, 30, 22.5f, 2, 16}, {15, 15, 11.25f, 4.5f, 32}, {10, 15, 11.25f, 4.5f, 32}};
    c.wander(stage08::shortStepWander());
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->Q)) return;
    c.sound(kSeShot3);
    const int r = MyMathUtil::random(-3, 3);
    for (int j = 0; j < p->N; ++j) {
        BulletRecord b = singleShot(kEnemyBulletKnifeBlue, p->V - 0.2f * fl(lobeStep(j, p->N)));
        b.moveAngle = p->R * fl(c.word(0)) + fl(r) + 5.625f + p->S * fl(j);
        stage08::pairedStart(b, j);
        c.fire(b);
    }
    c.word(0) += 1;
}

// A shake of the play scene: a random offset, or back to (0, 0).
void shake(PatternCall& c, bool last) {
    if (last) {
        c.effectAt({0, 0}, {99});
        return;
    }
    const float dx = randomF(-5, 5);
    const float dy = randomF(-5, 5);
    c.effectAt({dx, dy}, {99});
}

// The giant: grows over frames 40..129, drops to the ground (y 100) over
// frames 120..169 and then jumps every 150 frames from 220 on, in a 100-frame
// arc to where the ship was at the jump's start, shaking the ground on each
// landing.
void giantPrelude(PatternCall& c) {
    if (c.f == 0) {
        c.chargeEffect(1, 0);
        c.wait(180);
    }
    if (c.f == 40) c.soundFile(playfiles::Sound::ScaleUp);
    if (c.f >= 40 && c.f <= 129) {
        const float s = 1.0f + 2.5f * fl(c.word(11)) / 90.0f;
        c.boss.setScale(s);
        c.boss.hitDis = 30.0f * s;
        c.word(11) += 1;
    }
    if (c.f >= 120 && c.f <= 219) {
        const int w = c.word(10);
        if (w <= 49) {
            c.placeBoss(160, 100.0f + 240.0f * MyMathUtil::sin(90.0f + 1.8f * fl(w)));
        } else {
            c.placeBoss(160, 100);
            if (w % 2 == 0 && w <= 70) shake(c, w == 70);
        }
        if (w == 99) c.wordF(18) = 160;
        c.word(10) += 1;
    }
    if (c.f >= 220) {
        if (atFrom(c.f, 220, 150, 0)) {
            c.word(10) = 0;
            c.wordF(19) = c.ship().x;
        }
        const int w = c.word(10);
        const float from = c.wordF(18);
        const float to = c.wordF(19);
        if (w <= 99) {
            c.placeBoss(from + (to - from) / 100.0f * fl(w), 100.0f + 280.0f * MyMathUtil::sin(1.8f * fl(w)));
        } else {
            c.placeBoss(to, 100);
            if (w % 2 == 0 && w <= 120) shake(c, w == 120);
        }
        if (w == 149) c.wordF(18) = c.x;
        c.word(10) += 1;
    }
}

void phase16(PatternCall& c) {
    struct Row { int P; float V; int M, blue, red; };
    static constexpr Row kRows[4] = {{10, 0.8f, 6, 3, 5}, {8, 1, 8, 6, 7}, {5, 1.2f, 10, 8, 10}, {4, 1.5f, 10, 10, 12}};
    giantPrelude(c);
    const Row* p = levelRow(kRows, c.level());
    if (!p || !windowFrom(c.f, 170, p->P, 150, 39)) return;
    c.sound(kSeShot2);
    const bool strong = c.lifeAbove(0.5f);  // more than half the life left, and alive
    const int n = strong ? p->blue : p->red;
    for (int i = 0; i < n; ++i) {
        BulletRecord b = singleShot(strong ? kEnemyBulletRiceBlue : kEnemyBulletRiceRed, 0);
        b.x = randomF(0, 320);
        b.y = 500;
        b.moveAngle = 270.0f + randomF(-6, 6);
        b.speed = tenths(p->V, p->M);
        b.outCheckDelay = 50;
        c.fire(b);
    }
}

void phase17(PatternCall& c) {
    struct Row { int Q, R, E, G, P, U; float S; };
    static constexpr Row kRows[4] = {
        {18, 22, 3, 120, 90, 39, 40}, {12, 14, 5, 72, 50, 26, 36}, {8, 11, 6, 60, 40, 17, 30}, {6, 11, 6, 60, 30, 13, 24}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 300), 0, 1);
    if (burst(c.f, 300, 269, p->Q)) {
        c.sound(kSeLaser1);
        const bool odd = c.odd(1);
        const int a = (odd ? 1 : -1) * p->R * c.word(0);
        for (int m = 0; m < p->E; ++m) {
            const float dir = fl(a + m * p->G);
            LaserRecord l = kit::riceLaser(kEnemyLaserRiceBlue);
            c.placeAt(l, 140, dir + 90.0f);
            l.moveAngle = odd ? dir + 180.0f : dir;
            l.lengthTarget = 4;
            l.wayCount = 3;
            l.waySpread = 110;
            l.funcNo = 5;  // cycles through seven colours
            l.funcParam1 = 7;
            l.funcParam2 = static_cast<int16_t>(c.word(0) + m);
            c.fire(l);
        }
        c.word(0) += 1;
    }
    // The rings join once the boss is down to 60 percent.
    if (c.lifeAbove(0.6f)) return;
    const int since = c.f - 31;
    if (c.f != 31 && since % 300 == 0) {
        c.word(3) += 1;
        c.word(4) = MyMathUtil::random(1, 360);
    }
    // The truncating remainder is meant here: before frame 31 it is negative,
    // and on Lunatic f = 1 passes ((1 - 31) % 30 == 0).
    if (c.f != 31 && since % p->P == 0 && since % 300 <= 269) {
        c.sound(kSeJingle);
        const int kind = kEnemyBulletRingPurple - c.word(2) % 7;
        const int turn = p->U * c.word(2);
        const bool odd = c.odd(3);
        const float base = fl(odd ? c.word(4) + turn : c.word(4) - turn);
        stage08::aroundRing(p->S, [&](float k) {
            BulletRecord b = ringShot(kind, 2, 2, 1);
            c.placeAt(b, 100, base + k);
            b.moveAngle = base + k + (odd ? -70.0f : 70.0f);
            b.accel = -0.05f;
            b.speedLimit = 1.2f;
            b.outCheckDelay = 60;
            c.fire(b);
        });
        c.word(2) += 1;
    }
}

}  // namespace

void stage08Boss7(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
