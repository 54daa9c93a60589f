// The extra boss, phases 23 to 28: fans aimed from scattered points, rings
// hidden near the boss, bean rings under a sweeping laser fan, rows of
// falling hearts, gapped rings on a quickening clock, and the last card's
// waves of four familiars.
#include "patterns/stage21_kit.h"
#include "play/selection.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace stage21 {

void phase23(PatternCall& c) {
    struct Row { int cadence; int points; float accel, limit; int ways; float spread; };
    static constexpr Row kRows[4] = {{24, 2, 0.01f, 2.5f, 3, 24}, {16, 2, 0.02f, 3, 5, 18},
                                     {12, 3, 0.03f, 3.5f, 7, 12}, {8, 3, 0.03f, 4, 7, 12}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !burst(c.f, 300, 283, p->cadence)) return;
    c.sound(kSeShot2);
    for (int i = 0; i < p->points; ++i) {
        const float px = c.x + randomF(-40, 40);
        const float py = c.y + randomF(-20, 20);
        BulletRecord r = singleShot(kEnemyBulletHailPurple, 1);
        r.accel = p->accel;
        r.speedLimit = p->limit;
        r.wayCount = static_cast<int16_t>(p->ways);
        r.waySpread = p->spread;
        // A point on exactly -1 fires from the boss's own coordinate.
        r.x = px;
        r.y = py;
        r.moveAngle = c.aimFrom(px, py);
        c.fire(r);
    }
}

// The squared radius inside which phase 24's rings stay hidden: it widens
// as the boss weakens. The single-precision life ratio is compared with the
// double thresholds; a boss with no life left uses the widest zone.
int hiddenZone(const PatternCall& c) {
    if (c.boss.vitality < 1) return 22500;
    const double ratio = lifeQuotient(c);
    if (ratio > 0.7) return 8100;
    if (ratio > 0.4) return 14400;
    return 22500;
}

void phase24(PatternCall& c) {
    struct Row { int cadence, count, gap; };
    static constexpr Row kRows[4] = {{18, 10, 36}, {12, 15, 24}, {9, 18, 20}, {6, 24, 15}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    const int zone = hiddenZone(c);
    const float s = randomStep(1, 0.1f, 0, 8);
    const int r = MyMathUtil::random(1, 360);
    for (int i = 0; i < p->count; ++i) {
        const float t = fl(r + p->gap * i);
        BulletRecord b = singleShot(kEnemyBulletRiceYellow, s);
        b.funcNo = 84;
        c.placeAt(b, 15, t);
        b.moveAngle = t;
        b.speed2 = c.x;  // the centre of the hidden zone
        b.accel2 = c.y;
        b.funcParam1 = static_cast<int16_t>(zone);
        c.fire(b);
    }
}

void phase25(PatternCall& c) {
    // Bean rings at random turns, and from frame 91 a fan of lasers that
    // sweeps across the aim of its cycle, one way and then the other.
    struct Row { int cadenceA; float beanSpeed, beanLimit; int cycle, cadenceB; float step; float length, laserSpeed; };
    static constexpr Row kRows[4] = {{54, 3, 1.8f, 112, 16, 20, 15, 2.5f}, {36, 3, 2, 112, 16, 20, 15, 2.5f},
                                     {26, 4, 2.2f, 120, 8, 10, 18, 3}, {18, 4, 2.5f, 120, 8, 10, 18, 3}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cadenceA)) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletBeanPurple, p->beanSpeed, 30);
        r.accel = -0.05f;
        r.speedLimit = p->beanLimit;
        r.moveAngle = randomAngle();
        c.fire(r);
    }
    if (c.periodStart(atFrom(c.f, 91, p->cycle, 0), 0, 1)) c.wordF(12) = c.aim();
    if (!everyFrom(c.f, 91, p->cadenceB)) return;
    c.sound(kSeLaser1);
    const float swept = p->step * fl(c.word(0));
    const float a = c.odd(1) ? c.wordF(12) + 75 - swept : c.wordF(12) - 75 + swept;
    LaserRecord l = standardLaser(kEnemyLaserRicePurple, p->laserSpeed, p->length, 1);
    l.waySpread = 0;  // a single way: no spread
    l.widthScale = 1.5f;
    l.widthTarget = 1.5f;
    // A point on exactly -1 fires from the boss's own coordinate.
    c.placeAt(l, 50, a);
    l.moveAngle = a;
    c.fire(l);
    c.word(0) += 1;
}

void phase26(PatternCall& c) {
    // A row of eight hearts rises from below; one of them, purple and
    // weaker, is the one that shoots.
    static constexpr int kCadence[4] = {120, 100, 70, 70};
    const int* cadence = levelRow(kCadence, c.level());
    if (!cadence || !every(c.f, *cadence)) return;
    c.sound(kSeShot3);
    const int chosen = MyMathUtil::random(0, 7);
    for (int i = 0; i < 8; ++i) {
        const bool shooter = i == chosen;
        c.spawnFamiliar(1210116, fl(20 + 40 * i), 400, 270, shooter ? 600 : 2000, 10000, 100, shooter ? 0 : 1, 0, 0,
                        0, shooter ? kEnemyBulletHeartPurple : kEnemyBulletHeartRed);
    }
}

// Phase 27's interval by level, quickening at its clock thresholds.
int ringInterval(int level, int f) {
    switch (level) {
    case kLevelEasy: return f < 1000 ? 240 : 180;
    case kLevelNormal: return f < 1000 ? 180 : 120;
    case kLevelHard: return f <= 599 ? 130 : f <= 1199 ? 110 : 90;
    default: return f <= 599 ? 110 : f <= 1199 ? 90 : 70;
    }
}

void phase27(PatternCall& c) {
    // A slow core and a ring round it with a gap where the core flies; the
    // ring is appended in thirds that leave together, and its marked groups
    // brighten as the player comes close.
    struct Row { float speed; int life; int firstIndex, gapOffset, markPeriod, markCount; };
    static constexpr Row kRows[4] = {{0.3f, 120, 6, 12, 18, 6}, {0.5f, 120, 6, 12, 18, 6},
                                     {0.6f, 90, 3, 4, 10, 3}, {0.7f, 90, 3, 4, 10, 3}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, ringInterval(c.level(), c.f))) return;
    c.sound(kSeJingle);
    const int r = MyMathUtil::random(1, 360);
    BulletRecord core = singleShot(kEnemyBulletTinyBallWhite, p->speed);
    core.lifeFrames = static_cast<int16_t>(p->life);
    core.moveAngle = fl(r);
    c.fire(core);
    for (int k = p->firstIndex; k <= 89; ++k) {
        BulletRecord b = singleShot(kEnemyBulletRingYellow, p->speed);
        b.speed2 = 900;
        b.funcParam2 = 255;
        b.funcParam3 = 8;
        b.moveAngle = fl(r + 4 * k - p->gapOffset);
        b.volleyWait = static_cast<int16_t>(k / 30);
        b.waitFrames = static_cast<int16_t>(2 - k / 30);
        b.funcNo = static_cast<int16_t>(k % p->markPeriod < p->markCount ? 74 : 0);
        c.fire(b);
    }
}

// One familiar of the last card's family m (0..3) for the post `post`, at the boss.
void spawnMember(PatternCall& c, int m, int post) {
    static constexpr int kLooks[4] = {kEnemyBulletFairy4, kEnemyBulletFairy1, kEnemyBulletFairy2, kEnemyBulletFairy3};
    c.spawnFamiliar(12101181 + m, c.x, c.y, 270, 9000, 10000, 100, m, post, 0, 0, kLooks[m]);
}

void phase28(PatternCall& c) {
    // While the boss keeps half its life every wave is four of one family, the
    // families in turn from a random start; below half every wave mixes all
    // four. Word 10 marks the switch, word 11 counts the families.
    const bool firstHalf = c.boss.vitality > 0 && lifeQuotient(c) >= 0.5f;
    if (firstHalf) {
        if (c.f == 0) c.word(11) = MyMathUtil::random(1, 4);
    } else if (c.word(10) == 0) {
        c.sound(kSeShot3);
        c.word(10) = 1;
        c.word(11) = MyMathUtil::random(1, 4);
    }
    if (!every(c.f, 300)) return;
    c.word(11) += 1;
    for (int i = 0; i < 4; ++i) {
        const int m = firstHalf ? c.word(11) % 4 : (c.word(11) + i) % 4;
        spawnMember(c, m, i);
    }
}

}  // namespace stage21
