// Stage 2, fourth fight: three sisters on one body. Each runs it on its own
// clock and scratch words; its patternId (A 0, B 1, C 2) says what it fires.
#include "patterns/stage02_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

constexpr int kSisterA = 0;
constexpr int kSisterB = 1;
constexpr int kSisterC = 2;

// Phases 11, 13 and 15 test for C and then for A, so a patternId other than these plays B's part
// there.
int sister(const PatternCall& c) { return c.boss.patternId; }

// C sprays slow notes about the aim while A and B sweep lasers. C leaves before the cycle counters
// are touched, so words 0 and 1 belong to the sweeps alone.
void phase11(PatternCall& c) {
    struct Row { int sprayPeriod; float offset, spacing; int records; float limit; int laserStep, laserAngle; };
    static constexpr Row kRows[4] = {
        {45, -100, 25, 8, 0.6f, 24, 36},
        {30, -100, 20, 10, 0.8f, 16, 24},
        {20, -84, 12, 15, 1.0f, 12, 18},
        {15, -100, 10, 20, 1.3f, 8, 12},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (sister(c) == kSisterC) {
        if (!every(c.f, p->sprayPeriod)) return;
        c.sound(kSeJingle);
        // Taken once, so the whole spray is laid out about one aim even though it is built bullet
        // by bullet.
        const float aim = c.aim();
        for (int k = 0; k < p->records; ++k) {
            BulletRecord r = singleShot(kEnemyBulletNoteYellow, 4);
            r.accel = -0.1f;
            r.phaseDelay = 0;
            r.phaseFrames = -1;
            r.accel2 = 0.02f;
            r.speedLimit2 = 1;
            const float jitter = randomF(-3, 3);
            // The spray is not always centred: the first row runs from -100 to 75 degrees about
            // the aim, the third from -84 to 84. The jitter of 3 is less than half the closest
            // spacing of 10, so neighbours cannot change places.
            r.moveAngle = aim + p->offset + fl(k) * p->spacing + jitter;
            r.speedLimit = randomStep(p->limit, 0.1f, 0, 4);
            c.fire(r);
        }
        return;
    }
    // A and B sweep in mirror image on the clock g = f - 121, swapping each cycle.
    c.periodStart(everyFrom(c.f, 121, 200), 0, 1);
    if (!windowFrom(c.f, 121, p->laserStep, 200, 119)) return;
    c.sound(kSeLaser1);
    const int n = c.word(0);
    // In an odd cycle A takes the first branch and B the second; in an even one they swap. They
    // stay opposite because both count cycles on the same clock, each in her own word 1.
    const bool fromLeft = c.odd(1) == (sister(c) == kSisterA);
    LaserRecord r = singleLaser(sister(c) == kSisterA ? kEnemyLaserRiceRed : kEnemyLaserRiceBlue, 2, 10);
    r.blend = 0;
    // The starts at 30 and 150 are mirrored about 90, and the angles move apart from there. Step
    // and angle keep 1.5 degrees a frame in each row: at 36 per 24 frames the laser at g = 96 has
    // n = 4 and points to -114 on one side, 294 on the other.
    r.moveAngle = fromLeft ? fl(30 - p->laserAngle * n) : fl(150 + p->laserAngle * n);
    c.fire(r);
    c.word(0) = n + 1;
}

int noteColour(const PatternCall& c) {
    static constexpr int kColour[3] = {kEnemyBulletNoteRed, kEnemyBulletNoteYellow, kEnemyBulletNoteBlue};
    // The range test guards the table: an id outside 0 to 2 would read past its ends, so it gets
    // blue instead.
    return (sister(c) >= 0 && sister(c) <= 2) ? kColour[sister(c)] : kEnemyBulletNoteBlue;
}

// The sisters share this body unchanged; just the note colour tells them apart. Each shot is a
// single record whose ways and volleys make the fan, so jitter and curl are drawn once and the fan
// holds its shape.
void phase12(PatternCall& c) {
    struct Row { int period; float limit; int ways; float spread; int volleys; };
    static constexpr Row kRows[4] = {{90, 1.2f, 3, 70, 3}, {60, 1.5f, 5, 40, 3}, {40, 1.6f, 7, 30, 4}, {30, 1.8f, 7, 30, 4}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->period)) return;
    c.sound(kSeJingle);
    BulletRecord r = singleShot(noteColour(c), 6);
    r.accel = -0.2f;
    r.speedLimit = p->limit;
    r.wayCount = static_cast<int16_t>(p->ways);
    r.waySpread = p->spread;
    r.volleyCount = static_cast<int16_t>(p->volleys);
    r.volleyInterval = 6;
    const float jitter = randomF(-30, 30);
    r.moveAngle = c.aim() + jitter;
    // The curl is drawn around zero in steps of 0.05, so a fan may bend to either side or fly
    // straight.
    r.angleSpeed = randomStep(0, 0.05f, -6, 6);
    c.fire(r);
}

// C turns a three-armed star while A and B send curling rings on a clock that starts at frame 31.
// Just C uses word 0.
void phase13(PatternCall& c) {
    struct Row { int starPeriod; float starSpeed; int starVolleys, step; int ringPeriod; float ringSpeed, limit; };
    static constexpr Row kRows[4] = {
        {30, 1.0f, 1, 33, 50, 3, 1.2f}, {20, 1.6f, 1, 22, 30, 3, 1.8f}, {14, 1.8f, 2, 17, 20, 4, 1.8f}, {10, 2.0f, 2, 11, 15, 4, 1.8f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (sister(c) == kSisterC) {
        if (!every(c.f, p->starPeriod)) return;
        c.sound(kSeShot2);
        // The count is never reset here, so the star keeps turning one way. A step of 33 gives
        // first arms at 0, 33 and 66 degrees, with the other two always 120 and 240 further on.
        const int n = c.word(0);
        for (int k = 0; k < 3; ++k) {
            BulletRecord r = singleShot(kEnemyBulletRiceYellow, p->starSpeed);
            r.wayCount = 3;
            r.waySpread = 1.5f;
            r.volleyCount = static_cast<int16_t>(p->starVolleys);
            r.volleyInterval = 2;
            r.volleySpeedStep = -0.4f;
            r.moveAngle = fl(p->step * n + 120 * k);
            c.fire(r);
        }
        c.word(0) = n + 1;
        return;
    }
    if (!everyFrom(c.f, 31, p->ringPeriod)) return;
    c.sound(kSeShot2);
    BulletRecord r = ringShot(sister(c) == kSisterA ? kEnemyBulletNoteRed : kEnemyBulletNoteBlue, p->ringSpeed, 6);
    r.accel = -0.1f;
    r.speedLimit = p->limit;
    r.volleyCount = 2;
    r.volleyInterval = 2;
    r.volleySpeedStep = -0.4f;
    // Angle and curl are drawn once per ring, so its six ways bend alike and stay evenly placed.
    r.moveAngle = randomAngle();
    r.angleSpeed = randomStep(0, 0.05f, -4, 4);
    c.fire(r);
}

// Just A fires, and her shots start from the corners of the field instead of her body. The other
// two leave here so that the sweeps are not fired three times over.
void phase14(PatternCall& c) {
    struct Row { int cycle, cadence, step; float speed, limit; };
    static constexpr Row kRows[4] = {{200, 12, 18, 0.2f, 0.5f}, {150, 9, 12, 0.2f, 0.6f}, {120, 6, 9, 0.3f, 0.8f}, {100, 6, 9, 0.4f, 1.0f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || sister(c) != kSisterA) return;
    if (every(c.f, p->cycle)) {
        c.word(0) = 0;
        // One draw does two jobs for the whole cycle: it shifts the sweep by up to 10 degrees, and
        // its parity picks the direction below. It must therefore stay fixed until the next cycle.
        c.word(1) = MyMathUtil::random(-10, 10);
    }
    if (!burst(c.f, p->cycle, 59, p->cadence)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const int j = c.word(1);
    // One direction starts near 90 degrees and falls, the other starts near 0 and climbs. With a
    // step of 18 and five bursts in the window, a sweep covers 72 degrees, so it stays close to
    // the quarter circle that each corner faces.
    const float a = byParity(j, fl(90 - p->step * n + j), fl(p->step * n + j));
    // One sweep from each corner, each a quarter turn into the field.
    struct Corner { float x, y; int kind; float turn; };
    static constexpr Corner kCorners[4] = {{0, 480, kEnemyBulletNoteRed, 270},
                                           {0, 40, kEnemyBulletNoteBlue, 0},
                                           {320, 480, kEnemyBulletNoteBlue, 180},
                                           {320, 40, kEnemyBulletNoteRed, 90}};
    for (const Corner& k : kCorners) {
        BulletRecord r = singleShot(k.kind, p->speed);
        // Bullets start almost at rest and gain 0.01 a frame; from 0.2 to a limit of 0.5 takes 30
        // frames.
        r.accel = 0.01f;
        r.speedLimit = p->limit;
        r.x = k.x;
        r.y = k.y;
        // At a = 45 the four headings are 315, 45, 225 and 135, each along the diagonal from its
        // corner into the field.
        r.moveAngle = a + k.turn;
        c.fire(r);
    }
    c.word(0) = n + 1;
}

void phase15(PatternCall& c) {
    struct Row { int period; float speed; int step; int rainPeriod; float rainSpeed; };
    // A rainPeriod of 0 means no rain. It is tested before the value is used as a period, so that
    // order must be kept.
    static constexpr Row kRows[4] = {{35, 1.0f, 32, 0, 0}, {18, 1.2f, 16, 0, 0}, {14, 1.2f, 11, 12, 1.2f}, {10, 1.2f, 9, 8, 1.5f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (sister(c) == kSisterC) {
        // The rain from the top only comes in the harder levels.
        if (p->rainPeriod == 0 || !everyFrom(c.f, 121, p->rainPeriod)) return;
        c.sound(kSeShot2);
        for (int k = 0; k < 2; ++k) {
            BulletRecord r = singleShot(kEnemyBulletRingBlue, 0);
            // Drops may start at up to 520, above the top corners at 480, so the out-of-field
            // check is held back while they fall in.
            r.outCheckDelay = 60;
            r.moveAngle = 270;
            r.x = randomF(0, 320);
            r.y = randomF(420, 520);
            r.speed = randomStep(p->rainSpeed, 0.1f, 0, 6);
            c.fire(r);
        }
        return;
    }
    if (!every(c.f, p->period)) return;
    c.sound(kSeShot2);
    // Word 0 runs on without a reset, so the rings of A and B keep turning for the whole phase.
    const int n = c.word(0);
    const bool a = sister(c) == kSisterA;
    BulletRecord r = ringShot(a ? kEnemyBulletNoteRed : kEnemyBulletNoteYellow, p->speed, 3);
    r.volleyInterval = 2;
    r.volleySpeedStep = -0.2f;
    r.funcNo = 1;
    r.funcParam1 = 1;
    // A and B turn in opposite directions from 90: with a step of 32 the second rings stand at 58
    // and 122.
    r.moveAngle = a ? fl(90 - p->step * n) : fl(90 + p->step * n);
    // The twist between volleys runs against the turn between rings: A's base angle falls while
    // her volleys step by 3, and B's does the reverse.
    r.volleyAngleStep = a ? 3 : -3;
    c.fire(r);
    c.word(0) = n + 1;
}

}  // namespace

void stage02Boss4(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
