// Stage 10, fifth fight: a pair fought together. The first of them throws
// rings of curving talismans, the second rings of zigzagging ones; they bob
// on the sides over staircases of stars, trade places under spokes of
// stars, rain stars and lasers down, and end standing behind swaying beams.
// Both kinds run this body and each keeps its own clock and words; the body
// tells them apart by the member number.
#include "patterns/stage10_kit.h"
#include "play/game_layer.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using namespace stage10;

bool secondMember(const PatternCall& c) { return c.boss.patternId == 1; }

// A ring of talismans from a0 in whole-degree steps, each 15 units out along
// its own direction and remembering that direction for its turns.
void talismanRing(PatternCall& c, BulletRecord rec, int a0, int step, int count) {
    for (int k = 0; k < count; ++k) {
        const int a = a0 + step * k;
        rec.funcParam3 = static_cast<int16_t>(a);
        c.placeAt(rec, 15, fl(a));
        rec.moveAngle = fl(a);
        c.fire(rec);
    }
}

// The paired rings of phases 11, 13 and 15. The second member's cycle is 300
// frames from f = 0 (words 0..2), the first member's 280 frames from f = 1
// (words 3..5); each cycle draws its base and turns its rings the other way
// from the last.
struct Rings { int window; int turnFirst, turnSecond; int sound; };
void pairedRings(PatternCall& c, const Rings& r) {
    static constexpr int kCadence[4] = {30, 30, 20, 18};
    static constexpr int kCount[4] = {8, 12, 20, 24};
    const int cadence = kCadence[c.level() - 11];
    const int count = kCount[c.level() - 11];
    const int step = 360 / count;
    if (secondMember(c)) {
        if (c.periodStart(every(c.f, 300), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
        if (!burst(c.f, 300, 179, cadence)) return;
        c.sound(r.sound);
        const int t = c.odd(1) ? r.turnSecond : -r.turnSecond;
        const int a0 = c.word(2) + t * c.word(0);
        BulletRecord rec = singleShot(kEnemyBulletTalismanPurple, 3);
        rec.accel = -0.05f;
        rec.moveAngle2 = 40;
        rec.speed2 = 3;
        rec.accel2 = -0.05f;
        rec.funcNo = 32;
        rec.funcParam1 = 60;
        rec.funcParam2 = static_cast<int16_t>(c.odd(1) ? 0 : 1);
        talismanRing(c, rec, a0, step, count);
        c.word(0) += 1;
        return;
    }
    if (c.periodStart(atFrom(c.f, 1, 280, 0), 3, 4)) c.word(5) = MyMathUtil::random(1, 360);
    if (!burstFrom(c.f, 1, 280, r.window, cadence)) return;
    c.sound(r.sound);
    const bool odd = c.odd(4);
    const int t = odd ? r.turnFirst : -r.turnFirst;
    const int a0 = c.word(5) + t * c.word(3);
    BulletRecord rec = singleShot(kEnemyBulletTalismanGreen, 3);
    rec.angleSpeed = odd ? -0.2f : 0.2f;
    rec.angleRange = odd ? -180.0f : 180.0f;
    talismanRing(c, rec, a0, step, count);
    c.word(3) += 1;
}

// The turn per volley of the rings: wide at Easy and Normal in phases 11 and
// 15, narrow elsewhere.
Rings ringsOf(const PatternCall& c, bool narrowAlways, int window, int sound) {
    const bool wide = !narrowAlways && c.level() <= 12;
    return {window, wide ? 9 : 3, wide ? 6 : 2, sound};
}

void phase11(PatternCall& c) {
    if (knownLevel(c.level())) pairedRings(c, ringsOf(c, false, 179, kSeShot3));
}

void phase12(PatternCall& c) {
    struct Row { int cadence, count, step, offset; float accel2, limit2; };
    static constexpr Row kRows[4] = {{60, 9, 40, 0, 0.01f, 1.2f},
                                     {40, 10, 36, 18, 0.01f, 1.8f},
                                     {30, 15, 24, 0, 0.02f, 2.2f},
                                     {20, 15, 24, 0, 0.02f, 2.5f}};
    // Each bobs on its own side, in opposite phase, 450 frames a period.
    const double t = 0.8 * c.word(11);
    if (secondMember(c))
        c.placeBoss(240, 260 + 120 * MyMathUtil::sin(static_cast<float>(t + 180)));
    else
        c.placeBoss(80, 260 + 120 * MyMathUtil::sin(static_cast<float>(t)));
    c.word(11) += 1;
    if (!secondMember(c) && every(c.f, 6)) {
        // Two staircases of stars from beyond the side edges: the left one
        // low and moving right, the right one high and moving left.
        c.sound(kSeShot2);
        BulletRecord r = singleShot(kEnemyBulletSmallStarCyan, 0);
        r.outCheckDelay = 120;
        for (const bool right : {false, true}) {
            r.moveAngle = right ? 180.0f : 0.0f;
            for (int k = 0; k < 6; ++k) {
                const int dx = MyMathUtil::random(0, 8);
                const int dy = MyMathUtil::random(0, 19);
                r.x = right ? fl(340 + 20 * k - dx) : fl(dx - 20 - 20 * k);
                r.y = right ? fl(480 - 20 * k - dy) : fl(dy + 40 + 20 * k);
                r.speed = tenthsUpTo(2, 8);
                c.fire(r);
            }
        }
    }
    const Row* p = levelRow(kRows, c.level());
    if (!p || !everyFrom(c.f, 1, p->cadence)) return;
    c.sound(kSeShot2);
    // Each answers only a ship within 80 units of its own column.
    const float shipX = c.ship().x;
    if (shipX < c.x - 80 || shipX > c.x + 80) return;
    BulletRecord r = singleShot(secondMember(c) ? kEnemyBulletTalismanPurple : kEnemyBulletTalismanGreen, 1);
    r.phaseDelay = 40;
    r.phaseFrames = 40;
    r.speed2 = 1;
    r.accel2 = p->accel2;
    r.speedLimit2 = p->limit2;
    const int base = MyMathUtil::random(1, 360) + p->offset;
    for (int k = 0; k < p->count; ++k) {
        r.moveAngle = fl(base + p->step * k);
        r.moveAngle2 = r.moveAngle;
        c.fire(r);
    }
}

void phase13(PatternCall& c) {
    struct Row { int cadence, ways; float speed, offset; };
    static constexpr Row kRows[4] = {{60, 8, 2, 22.5f}, {60, 10, 3, 18}, {30, 15, 2.5f, 0}, {30, 20, 3, 9}};
    c.wander(kNarrowWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    pairedRings(c, ringsOf(c, true, 143, kSeShot3));
    // A ring of balls with the ship in a gap (at Hard one ball flies at it).
    const bool second = secondMember(c);
    if (!windowFrom(c.f, second ? 190 : 155, p->cadence, second ? 300 : 280, 59)) return;
    c.sound(kSeShot2);
    BulletRecord r = ringShot(second ? kEnemyBulletMidBallGreen : kEnemyBulletMidBallPurple, p->speed, p->ways);
    r.moveAngle = c.aim() + p->offset;
    c.fire(r);
}

void phase14(PatternCall& c) {
    struct Row { int cadence, spokes, turn; };
    static constexpr Row kRows[4] = {{18, 3, 39}, {12, 4, 26}, {9, 5, 19}, {6, 6, 13}};
    if (every(c.f, 300)) {
        // They trade sides every 300 frames, the first moving right first.
        const bool right = secondMember(c) == c.odd(11);
        c.move((right ? 240.0f : 80.0f) - c.x, 340 - c.y, 60);
        c.wait(240);
        c.word(11) += 1;
    }
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 360)) c.word(1) += 1;
    if (!every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    const int a = (c.odd(1) ? -p->turn : p->turn) * c.word(0);
    BulletRecord r = singleShot(secondMember(c) ? kEnemyBulletSmallStarPurple : kEnemyBulletSmallStarGreen, 2.5f);
    r.phaseDelay = 55;
    r.phaseFrames = 5;
    r.speed2 = 2.5f;
    r.accel2 = -0.05f;
    r.speedLimit2 = 0.5f;
    for (int k = 0; k < p->spokes; ++k) {
        const float d = fl(a + 360 * k / p->spokes);
        c.placeAt(r, 10, d);
        r.moveAngle = d;
        r.moveAngle2 = d;
        c.fire(r);
    }
    c.word(0) += 1;
}

void phase15(PatternCall& c) {
    c.wander(kNarrowWander);
    if (knownLevel(c.level())) pairedRings(c, ringsOf(c, false, 179, kSeShot2));
}

void phase16(PatternCall& c) {
    struct Row { int cadence, count; float limit; int laserEvery; float laserSpeed, length; };
    static constexpr Row kRows[4] = {{18, 4, 1.2f, 45, 2.5f, 18},
                                     {12, 6, 1.5f, 30, 3, 18},
                                     {9, 10, 1.8f, 20, 4, 20},
                                     {6, 12, 1.8f, 18, 4, 20}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (burst(c.f, 300, 89, p->cadence)) {
        // A burst of stars round a random point of the lower field.
        c.sound(kSeShot3);
        const float cx = fl(160 + MyMathUtil::random(-100, 100));
        const float cy = fl(340 + MyMathUtil::random(-80, 80));
        const int r = MyMathUtil::random(1, 360);
        BulletRecord rec = singleShot(kEnemyBulletSmallStarCyan, 3);
        rec.accel = -0.1f;
        rec.speedLimit = p->limit;
        for (int k = 0; k < p->count; ++k) {
            const float a = fl(r + 360 * k / p->count);
            rec.bulletType = k % 2 == 0 ? kEnemyBulletSmallStarCyan : kEnemyBulletMidStarBlue;
            rec.x = cx + 20 * MyMathUtil::cos(a);
            rec.y = cy + 20 * MyMathUtil::sin(a);
            rec.moveAngle = a;
            c.fire(rec);
        }
    }
    if (windowFrom(c.f, 100, p->laserEvery, 300, 179)) {
        // A laser falling from above the top of the field.
        c.sound(kSeLaser1);
        LaserRecord l = kit::riceLaser(kEnemyLaserBeanGreen);
        l.blend = 3;
        l.lengthTarget = p->length;
        l.speed = p->laserSpeed;
        l.outCheckDelay = 200;
        l.x = randomF(0, 320);
        l.y = randomF(600, 700);
        l.moveAngle = static_cast<float>(270 + 0.5 * MyMathUtil::random(-20, 20));
        c.fire(l);
    }
}

// A beam standing on the bottom edge at x, pointing up and swaying.
BeamRecord swayingBeam(float x) {
    BeamRecord b = kit::beam(kEnemyBeamGreen);
    b.blend = 3;
    b.x = x;
    b.y = 0;
    b.aimAngle = 270;
    b.startDelay = 60;
    b.growFrames = 30;
    b.fullFrames = 800;
    b.widthFull = 1;
    b.beamLength = 40;
    b.moveAngle2 = 90;
    b.angleSpeed2 = 10;
    b.angleRange2 = 0.5f;
    b.speed2 = x;
    b.accel2 = 20;
    b.speedLimit2 = 0.8f;
    b.outCheckDelay = 1000;
    b.funcNo = 13;
    return b;
}

void phase17(PatternCall& c) {
    struct Row { int cadence, stars, beams, gap; };
    static constexpr Row kRows[4] = {{18, 1, 4, 100}, {12, 2, 4, 100}, {8, 3, 6, 65}, {6, 4, 8, 50}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // A set of beams only while none stands: each member steps and fires its
    // records before the other is called, so the second of a frame sees the
    // first one's beams and holds its own.
    if (every(c.f, 200) && c.game && c.game->beamSumCount() == 0) {
        boon(c);
        for (int k = 0; k < p->beams; ++k) c.fire(swayingBeam(fl(-15 + p->gap * k)));
    }
    if (!every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    if (secondMember(c)) return;
    BulletRecord r = singleShot(0, 3);
    r.accel = -0.06f;
    r.phaseDelay = 50;
    r.phaseFrames = 20;
    r.accel2 = 0.05f;
    r.speedLimit2 = 2.5f;
    r.outCheckDelay = 60;
    for (int i = 0; i < p->stars; ++i) {
        r.bulletType = MyMathUtil::random(1, 2) == 1 ? kEnemyBulletSmallStarPurple : kEnemyBulletSmallStarGreen;
        r.x = randomF(0, 320);
        r.y = fl(400 + MyMathUtil::random(0, 100));
        r.moveAngle = fl(270 + MyMathUtil::random(-10, 10));
        r.moveAngle2 = r.moveAngle;
        c.fire(r);
    }
}

}  // namespace

void stage10Pair(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
