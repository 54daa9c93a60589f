// Stage 10, fourth boss: two fans of talismans curling away from each other,
// snow falling in turning clusters from the top edge, rings of glow over
// hail that turns on the ship, and a last card with two likenesses of her
// circling beside her while talisman rings curl out.
#include "patterns/stage10_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using namespace stage10;

// One emission of a swirl burst: a fan of K turning one way from the burst's
// base and a fan of K turning the other, the second motion swinging 3 degrees
// further at each emission of the burst. The records sit 10 units out, so a
// point of exactly -1 fires from the boss's own coordinate.
void swirl(PatternCall& c, int kind) {
    static constexpr int kPerFan[4] = {6, 12, 15, 18};
    const int count = kPerFan[c.level() - 11];
    c.sound(kSeJingle);
    const int n = c.word(0);
    const int base = c.word(1);
    BulletRecord r = singleShot(kind, 2.5f);
    r.phaseDelay = 40;
    r.phaseFrames = 10;
    r.speed2 = 3;
    for (const int sense : {1, -1}) {
        for (int k = 0; k < count; ++k) {
            const float a = fl(base + sense * (360 / count) * k);
            c.placeAt(r, 10, a);
            r.moveAngle = a;
            alternateBeat(r, k);
            r.angleSpeed = 1.2f * fl(sense);
            r.angleRange = 100.0f * fl(sense);
            r.moveAngle2 = a + fl(sense * (60 + 3 * n));
            c.fire(r);
        }
    }
    c.word(0) = n + 1;
}

void phase11(PatternCall& c) {
    c.wander(kNarrowWander);
    if (!knownLevel(c.level())) return;
    // Three bursts in the first 150 frames of every 200, then a rest.
    if (shotRemainder(c.f, 200) > 149) return;
    if (every(c.f, 50)) {
        c.word(0) = 0;
        c.word(1) = MyMathUtil::random(1, 360);
    }
    if (every(c.f, 6) && shotRemainder(c.f, 50) <= 35) swirl(c, kEnemyBulletTalismanRed);
}

void phase12(PatternCall& c) {
    struct Row { int cadence; double step; int top; };
    static constexpr Row kRows[4] = {{12, 30, 10}, {8, 20, 10}, {6, 15, 12}, {5, 12.5, 15}};
    c.wander(kWideWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 200), 0, 1);
    if (!burst(c.f, 200, 127, p->cadence)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const int cycle = c.word(1);
    const int r = MyMathUtil::random(1, 360);
    // Cycles 1-2, 6-8, 12-14 ... step in from the left edge, the others from
    // the right; the centre is a whole number (Lunatic's half steps are cut
    // toward zero). A centre of -1 is only a point beside the field: the
    // boss's own coordinate stands for -1 in x and y alone.
    const double along = cycle % 6 <= 2 ? p->step * n : 320 - p->step * n;
    const int jitter = MyMathUtil::random(-6, 6);
    const int cx = static_cast<int>(along + jitter);
    const float cy = fl(480 + MyMathUtil::random(-20, 20));
    const float drift = tenthsUpTo(1, p->top);
    const float radius = randomF(12, 18);
    float turn = static_cast<float>(0.1 * MyMathUtil::random(-6, 6));
    if (turn == 0) turn = 0.05f;
    if (cycle % 2 != 0) turn = -turn;
    BulletRecord rec = singleShot(kEnemyBulletTinyBallWhite, 1, 1);
    rec.moveAngle = 90;
    rec.outCheckDelay = 100;
    rec.funcNo = 66;
    rec.volleyCount = 2;
    rec.volleyInterval = 100;
    rec.moveAngle2 = drift;
    rec.angleSpeed2 = 270;
    rec.angleRange2 = fl(cx);
    rec.speedLimit2 = cy;
    rec.speed2 = radius;
    rec.accel2 = turn;
    for (int k = 0; k < 6; ++k) {
        rec.speedLimit = fl(r + 90 + 60 * k);
        c.fire(rec);
    }
    c.word(0) = n + 1;
}

void phase13(PatternCall& c) {
    c.wander(kNarrowWander);
    if (!knownLevel(c.level())) return;
    // A burst every 50 frames, with no rest.
    if (every(c.f, 50)) {
        c.word(0) = 0;
        c.word(1) = MyMathUtil::random(1, 360);
    }
    if (burst(c.f, 50, 35, 6)) swirl(c, kEnemyBulletTalismanPurple);
}

void phase14(PatternCall& c) {
    struct Row { int glowEvery; float glowSpeed; int ways, turn, hailEvery, hail, spread; float speed2; };
    static constexpr Row kRows[4] = {{120, 1.8f, 8, 22, 30, 3, 70, 1.5f},
                                     {90, 2, 12, 15, 20, 5, 45, 1.8f},
                                     {80, 2.2f, 15, 12, 14, 7, 30, 2.2f},
                                     {60, 2.5f, 20, 7, 10, 7, 30, 2.5f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->glowEvery)) {
        // Each ring fires twice, the second turned and slower.
        c.sound(kSeJingle);
        BulletRecord r = ringShot(kEnemyBulletGlowWhite, p->glowSpeed, p->ways, 1);
        r.moveAngle = randomAngle();
        r.volleyCount = 2;
        r.volleyInterval = 8;
        r.volleyAngleStep = static_cast<int16_t>(p->turn);
        r.volleySpeedStep = -0.8f;
        c.fire(r);
    }
    // Hail fans open upward in 200-frame bursts every 300, from f = 61.
    const int g = c.f - 61;
    if (g < 0 || !every(g, p->hailEvery) || shotRemainder(g, 300) > 199) return;
    c.sound(kSeShot3);
    const int r = MyMathUtil::random(-15, 15);
    BulletRecord rec = singleShot(kEnemyBulletHailBlue, 2.5f);
    rec.phaseDelay = 50;
    rec.phaseFrames = 50;
    rec.outCheckDelay = 150;
    rec.funcNo = 10;
    for (int k = 0; k < p->hail; ++k) {
        const float d = fl(r + p->spread * k);
        c.placeAt(rec, 30, d);
        rec.moveAngle = d;
        rec.speed2 = static_cast<float>(p->speed2 + 0.1 * MyMathUtil::random(0, 8));
        c.fire(rec);
    }
}

void phase15(PatternCall& c) {
    struct Row { int cadence, count, step; float curl; int speeds; float speed[10]; };
    static constexpr Row kRows[4] = {
        {90, 30, 12, 0.2f, 6, {1.4f, 1.5f, 1.6f, 1.6f, 1.5f, 1.4f}},
        {30, 60, 12, 0.2f, 6, {1.6f, 1.7f, 1.8f, 1.8f, 1.7f, 1.6f}},
        {45, 60, 6, 0.3f, 10, {1.8f, 1.88f, 1.96f, 2.04f, 2.12f, 2.2f, 2.12f, 2.04f, 1.96f, 1.88f}},
        {30, 60, 6, 0.3f, 10, {1.8f, 1.88f, 1.96f, 2.04f, 2.12f, 2.2f, 2.12f, 2.04f, 1.96f, 1.88f}}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.f == 0) {
        // Two likenesses of her circle beside her until the card ends; the
        // burst they leave at its end belongs to the boss.
        boon(c);
        c.spawnFamiliar(110040501, 270, 300, 0, 14000, 10000, 300, 1, 0, 0, 0, kEnemyBulletBossLook5);
        c.spawnFamiliar(110040502, 50, 300, 0, 14000, 10000, 300, 2, 0, 0, 0, kEnemyBulletBossLook5);
    }
    if (!every(c.f, p->cadence)) return;
    c.sound(kSeShot3);
    const int n = c.word(0);
    const double base = 90 + 22.5 * n;
    const float s = n % 2 == 0 ? 1.0f : -1.0f;
    BulletRecord r = singleShot(kEnemyBulletTalismanBlue, 0);
    r.outCheckDelay = 200;
    r.angleSpeed = s * p->curl;
    r.angleRange = 180 * s;
    // At Normal the ring goes round twice: each direction carries two.
    for (int k = 0; k < p->count; ++k) {
        const float d = fl(static_cast<int>(base + p->step * k));
        c.placeAt(r, 20, d);
        r.moveAngle = d;
        r.speed = p->speed[k % p->speeds];
        alternateBeat(r, k);
        c.fire(r);
    }
    c.word(0) = n + 1;
}

}  // namespace

void stage10Boss4(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
