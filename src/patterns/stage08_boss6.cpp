// Stage 8, sixth boss: two interleaved series of shrinking, turning rings of
// double rice that brake and kick twice, small wedge rings that back away and
// rush in again, flame rain under a tinted veil while the boss cannot be
// hit, a turning play scene, and a boss that hides above the field until the
// player has stayed near the bottom long enough.
#include <algorithm>

#include "engine/platform/simple_audio.h"
#include "patterns/stage08_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using stage08::aroundRing;
using stage08::tenths;

constexpr float kRingSteps[4] = {36, 20, 15, 12};

// A double-rice bullet that brakes toward 0.5, changes colour and is kicked
// to speed2 after one period, then changes back and is kicked to accel2
// after two.
BulletRecord kickedRice(int kind, float accel, float kick1, float kick2, int period, int variant) {
    BulletRecord b = singleShot(kind, 3);
    b.accel = accel;
    b.speedLimit = 0.5f;
    b.speed2 = kick1;
    b.accel2 = kick2;
    b.funcNo = 65;
    b.funcParam1 = 2;
    b.funcParam2 = static_cast<int16_t>(period);
    b.funcParam3 = static_cast<int16_t>(variant);
    return b;
}

// One series of the ring cards: words count, cycles, start angle (see below).
struct Series {
    int start, period, step, window;  // the clock, from frame `start`
    int count, cycles, angle;         // its three words
    int sense;                        // +1: anticlockwise in odd cycles
    int kind;
    float kick1, kick2;
    int kickPeriod, variant;
};

// A ring on a circle that shrinks by 4.5 per volley of the cycle, turning
// by `turn` degrees per volley.
void seriesRing(PatternCall& c, const Series& s, float accel, int turn, float ringStep) {
    c.sound(kSeShot2);
    const int k = c.word(s.count);
    const float radius = fl(static_cast<int>(60.0f - 4.5f * fl(k)));
    const int t = (c.odd(s.cycles) ? s.sense : -s.sense) * turn * k;
    aroundRing(ringStep, [&](float i) {
        BulletRecord b = kickedRice(s.kind, accel, s.kick1, s.kick2, s.kickPeriod, s.variant);
        b.moveAngle = fl(c.word(s.angle) + t) + i;
        c.placeAt(b, radius, b.moveAngle);
        c.fire(b);
    });
    c.word(s.count) += 1;
}

// The ring cards: the red series on cycles from frame 0, the blue one offset
// by `blueStart`, starting 5 or 6 degrees on from the red cycle's angle.
struct RingCard { int period, redStep, redWindow, blueStart, blueStep, blueWindow, offset, turn; float accel; int kickPeriod, blueKickPeriod; };

void ringCard(PatternCall& c, const RingCard& r) {
    const float* ringStep = levelRow(kRingSteps, c.level());
    if (!ringStep) return;
    const Series red{0, r.period, r.redStep, r.redWindow, 0, 1, 2, -1, kEnemyBulletRice2Red, 3, 3, r.kickPeriod, 0};
    const Series blue{r.blueStart, r.period, r.blueStep, r.blueWindow, 3, 4, 5, 1, kEnemyBulletRice2Blue, 0.5f, 0.5f,
                      r.blueKickPeriod, 1};
    if (c.periodStart(every(c.f, r.period), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (burst(c.f, r.period, r.redWindow, r.redStep)) seriesRing(c, red, r.accel, r.turn, *ringStep);
    if (c.periodStart(atFrom(c.f, r.blueStart, r.period, 0), 3, 4)) c.word(5) = c.word(2) + r.offset;
    if (windowFrom(c.f, r.blueStart, r.blueStep, r.period, r.blueWindow)) {
        seriesRing(c, blue, r.accel, r.turn, *ringStep);
    }
}

void phase11(PatternCall& c) { ringCard(c, {200, 6, 71, 31, 4, 47, 5, 2, -0.05f, 40, 30}); }
void phase13(PatternCall& c) { ringCard(c, {300, 8, 95, 91, 8, 95, 6, 3, -0.08f, 60, 60}); }

void phase12(PatternCall& c) {
    struct Row { int Q; float S, limit2; int sound; };
    static constexpr Row kRows[4] = {
        {18, 90, 2, kSeShot3}, {12, 60, 2.4f, kSeShot3}, {9, 45, 2.8f, kSeShot2}, {6, 40, 3, kSeShot2}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 400), 0);
    if (!burst(c.f, 400, 179, p->Q)) return;
    c.sound(p->sound);
    const float a = randomAngle();
    const float radius = fl(40 - c.word(0));
    aroundRing(p->S, [&](float k) {
        // Faces the boss, backs away from it, then rushes back in.
        BulletRecord b = singleShot(kEnemyBulletWedgeBlue, -4);
        c.placeAt(b, radius, a + k);
        b.moveAngle = a + k + 180.0f;
        b.moveAngle2 = b.moveAngle;
        b.accel = 0.04f;
        b.phaseDelay = 100;
        b.phaseFrames = 50;
        b.accel2 = 0.02f;
        b.speedLimit2 = p->limit2;
        b.outCheckDelay = 300;
        b.funcNo = 31;  // turns red at age 150
        b.funcParam1 = 11;
        b.funcParam2 = 150;
        c.fire(b);
    });
    c.word(0) += 1;
}

// The veil: a tinted overlay faded by removing it and adding it again at the
// next opacity.
void veil(PatternCall& c, int opacity) {
    c.effectAt({c.x, c.y}, {26, 0});
    c.effectAt({c.x, c.y}, {26, 1, opacity});
}

void veilPrelude(PatternCall& c) {
    if (c.f == 0) eng::SimpleAudio::shared().playEffect(playfiles::soundFile(playfiles::Sound::Boon));  // full volume
    if (c.f == 840) {
        c.boss.hitIs = true;
        c.boss.hitByShotIs = true;
        c.boss.hitByBombIs = true;
    }
    if (c.f >= 30 && c.f <= 61) {
        veil(c, std::min(3 * c.word(10), 96));
        c.word(10) += 1;
    }
    if (c.f >= 780 && c.f <= 811) {
        veil(c, std::max(96 - 3 * c.word(11), 0));
        c.word(11) += 1;
    }
    if (c.f == 812) c.effectAt({c.x, c.y}, {26, 0});
}

// Flames falling in a fan from the top edge; x sweeps in steps of X.
void flameFan(PatternCall& c, int kind, int ways, int outCheck, float x, float V, int M) {
    c.sound(kSeShot2);
    BulletRecord b = singleShot(kind, 0, 1);
    b.wayCount = static_cast<int16_t>(ways);
    b.waySpread = 30;
    b.outCheckDelay = static_cast<int16_t>(outCheck);
    b.x = x;
    b.y = 440.0f + randomF(0, 60);
    b.moveAngle = 270.0f + randomF(-8, 8);
    b.speed = tenths(V, M);
    c.fire(b);
}

void phase14(PatternCall& c) {
    struct Row { int Q, purpleWays, redWays, X; float V, V2; int M; };
    static constexpr Row kRows[4] = {
        {18, 2, 1, 16, 0.8f, 0.6f, 5}, {8, 3, 2, 12, 1.2f, 0.8f, 6}, {8, 4, 2, 12, 1.2f, 1, 8}, {6, 4, 3, 12, 1.5f, 1.2f, 8}};
    veilPrelude(c);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->Q)) {
        flameFan(c, kEnemyBulletFlamePurple, p->purpleWays, 50, fl((p->X * c.word(0)) % 320), p->V, p->M);
        c.word(0) += 1;
    }
    // One frame after a purple frame: (f - 1) % Q.
    if (c.f >= 780 && every(c.f - 1, p->Q)) {
        flameFan(c, kEnemyBulletFlameRed, p->redWays, 1, fl(320 - (p->X * c.word(1)) % 320), p->V2, p->M);
        c.word(1) += 1;
    }
}

void phase15(PatternCall& c) {
    static constexpr int kQ[4] = {36, 30, 24, 18};
    const int* Q = levelRow(kQ, c.level());
    if (!Q || !every(c.f, *Q)) return;
    const float S = kRingSteps[c.level() - 11];
    c.sound(kSeShot3);
    for (const int variant : {0, 1}) {
        const float a = randomAngle();
        aroundRing(S, [&](float k) {
            BulletRecord b =
                kickedRice(variant == 0 ? kEnemyBulletRice2Red : kEnemyBulletRice2Blue, -0.06f, 3, 3, 60, variant);
            b.moveAngle = a + k;
            c.placeAt(b, 10, a + k);
            b.volleyWait = static_cast<int16_t>(2 * variant);  // the blue ring two frames later
            c.fire(b);
        });
    }
}

void phase16(PatternCall& c) {
    struct Row { float R; int A, Q, ways; float turn; };
    static constexpr Row kRows[4] = {{0.25f, 89, 45, 5, 0}, {0.3f, 119, 30, 9, 0}, {0.4f, 139, 20, 12, 15}, {0.5f, 149, 15, 15, 0}};
    if (c.f == 0) c.chargeEffect(1, 0);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.f >= 60) {
        PatternEffect turn{25};
        turn.f1 = 360.0f - p->R * c.wordF(19);
        c.effectAt({c.x, c.y}, turn);
        c.wordF(19) += 1.0f;
    }
    if (burst(c.f, 200, p->A, p->Q)) {
        c.sound(kSeShot3);
        BulletRecord b = ringShot(kEnemyBulletMidBallBlue, 2, p->ways);
        b.moveAngle = c.aim() + p->turn;
        b.outCheckDelay = 200;
        c.fire(b);
    }
}

// The hiding boss: it flies up out of the field, and only once the ship has
// spent 300 frames below y 120 does it come down (to y 340 at the lowest)
// while the ship stays there, and rise again (to 580) when it leaves. It can
// be hit only inside the field.
void hidePrelude(PatternCall& c) {
    if (c.f == 0) {
        c.soundFile(playfiles::Sound::MoveEdge);
        c.soundFile(playfiles::Sound::MoveEdge);
        c.move(160.0f - c.x, 580.0f - c.y, 50);
    }
    const bool low = c.ship().y < 120.0f;
    c.word(10) = low ? 1 : 0;
    if (low) c.word(11) += 1;
    if (c.word(11) > 299) {
        if (c.word(10) == 1 && c.y > 340.0f) c.placeBoss(c.x, c.y - 1.0f);
        if (c.word(10) == 0 && c.y < 580.0f) c.placeBoss(c.x, c.y + 1.0f);
    }
    c.boss.hitIs = c.y <= 480.0f;
    c.boss.hitByBombIs = c.y <= 480.0f;
}

void phase17(PatternCall& c) {
    struct Row { int Q; float V; };
    static constexpr Row kRows[4] = {{36, 0.4f}, {24, 0.6f}, {18, 0.8f}, {12, 0.8f}};
    hidePrelude(c);
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->Q)) return;
    c.sound(kSeShot2);
    BulletRecord b = singleShot(kEnemyBulletFlamePurple, 0, 1);
    b.wayCount = 3;
    b.waySpread = 30;
    b.outCheckDelay = 100;
    b.x = randomF(20, 300);
    b.y = 0;
    b.moveAngle = 90.0f + randomF(-8, 8);
    b.speed = tenths(p->V, 4);
    c.fire(b);
}

}  // namespace

void stage08Boss6(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
