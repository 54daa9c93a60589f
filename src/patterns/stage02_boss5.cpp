// Stage 2, fifth boss: swinging fans, freezing cards (a charge effect holds
// the bullets of phases 12, 14 and 17 at a crawl for a hundred frames of
// every three hundred), sliding aimed fans and crossing beams.
#include "patterns/stage02_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// The freeze: on at f = 100, off at f = 200, every 300 frames.
void freezeStep(PatternCall& c) {
    // Each switch hangs on one exact frame, so the phases call this before any early return; a
    // missed frame would leave the charge effect in its old state until its next turn.
    if (everyFrom(c.f, 100, 300)) c.chargeEffect(8, 1);
    if (everyFrom(c.f, 200, 300)) c.chargeEffect(8, 0);
}

// Bullets that crawl while the freeze holds.
void freezable(BulletRecord& r) {
    // This sets the behaviour alone. The callers also copy speed and heading into speed2 and
    // moveAngle2, so that a change to the second pair leaves the course as it was. Those copies
    // must follow the last change to the first pair.
    r.funcNo = 21;
    r.funcParam1 = 10;
}

// Phases 11 and 15: two fans swinging about the aim stored at the cycle start.
struct SwingRow { int cadence; float swing, radius, shrink, spread, speed; };
// The burst number n drives the whole figure: it swings the two fans apart and together, moves
// their start points and adds one way per burst. The window is a parameter because phase15 runs
// longer than phase11.
void swingingFans(PatternCall& c, const SwingRow (&rows)[4], int window, int firstKind, int secondKind) {
    c.wander({.period = 400, .moveFrames = 100});
    const SwingRow* p = levelRow(rows, c.level());
    if (!p) return;
    // The aim is kept for the cycle, so the fans swing about the place where the ship was and do
    // not follow it.
    if (c.periodStart(every(c.f, 400), 0)) c.wordF(12) = c.aim();
    if (!burst(c.f, 400, window, p->cadence)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    // The sine takes degrees. With a swing of 30, d is 0, 15, about 26 and 30 for n from 0 to 3;
    // it is back at 0 for n = 6 and negative after that, when the two fans change sides.
    const float d = 30 * MyMathUtil::sin(p->swing * fl(n));
    // The radius may go below zero: 70 less 30 a burst gives -20 at n = 3. The start point has
    // then passed through the boss to the far side, while the heading remains the same.
    const float r = p->radius - p->shrink * fl(n);
    const eng::Vec2 ship = c.ship();
    for (int k = 0; k < 2; ++k) {
        const float a = k == 0 ? c.wordF(12) - d : c.wordF(12) + d;
        BulletRecord rec = singleShot(k == 0 ? firstKind : secondKind, p->speed);
        rec.outCheckDelay = 60;
        c.placeAt(rec, r, a);
        rec.moveAngle = a;
        rec.wayCount = static_cast<int16_t>(n + 1);
        rec.waySpread = p->spread;
        // Early fans spare a ship that hugs their start point.
        const float dx = ship.x - rec.x;
        const float dy = ship.y - rec.y;
        // Squares are compared, 1600 standing for 40 pixels. Just the fan that is too close is
        // dropped; the other still fires and the burst still counts, so the swing does not stall.
        // From the eleventh burst on the test no longer applies.
        if (n <= 9 && dx * dx + dy * dy <= 1600) continue;
        c.fire(rec);
    }
    c.word(0) = n + 1;
}

void phase11(PatternCall& c) {
    static constexpr SwingRow kRows[4] = {
        {30, 30, 70, 30, 30, 1.5f}, {15, 20, 100, 25, 20, 1.8f}, {12, 15, 140, 25, 15, 2}, {10, 10, 140, 20, 10, 2}};
    swingingFans(c, kRows, 199, kEnemyBulletSmallBallCyan, kEnemyBulletSmallBallYellow);
}

// The same figure with a window of 259 in place of 199. Each shrink is a fifth smaller than in
// phase11 (24 for 30, 20 for 25, 16 for 20), so the start points travel about as far over the
// longer run.
void phase15(PatternCall& c) {
    static constexpr SwingRow kRows[4] = {
        {30, 30, 70, 24, 30, 1.6f}, {15, 20, 100, 20, 20, 2}, {12, 15, 140, 20, 15, 2.2f}, {10, 10, 140, 16, 10, 2.2f}};
    swingingFans(c, kRows, 259, kEnemyBulletSmallBallRed, kEnemyBulletSmallBallBlue);
}

// Note the order: this function takes the full frames first, while standardBeam wants the grow
// frames first. Both are ints, so a swap would compile. The callers choose an outCheck longer than
// both together, 265 against 200 and 185 against 130.
BeamRecord sideBeam(int fullFrames, int growFrames, int outCheck) {
    BeamRecord r = standardBeam(kEnemyBeamRiceBlue, 45, growFrames, fullFrames, 1, 60);
    r.blend = 3;
    r.outCheckDelay = static_cast<int16_t>(outCheck);
    return r;
}

// Beams come down one side first, then two rows of bullets cross from that same side. Words 2 to 4
// belong to the beams (jitter, index, side) and words 0 and 1 to the bullets.
void phase12(PatternCall& c) {
    struct Row { int beamCadence, beamStep, cadence, rowStep, perRow; float base; int top; };
    static constexpr Row kRows[4] = {
        {6, 80, 15, 66, 1, 0.6f, 6}, {6, 80, 10, 44, 2, 0.8f, 6}, {3, 40, 8, 22, 2, 1.0f, 6}, {3, 40, 5, 22, 3, 1.0f, 8}};
    freezeStep(c);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 300)) {
        const int j = MyMathUtil::random(-20, 20);
        // The beams need a side counter of their own: they begin on frame 0 of the cycle, while
        // word 1 moves 11 frames later. Both go up once per cycle, so beams and bullets agree on
        // the side.
        c.word(4) += 1;
        c.word(2) = j;
        c.word(3) = 0;
    }
    if (burst(c.f, 300, 35, p->beamCadence)) {
        c.sound(kSeLaser1);
        const float k = randomF(-3, 3);
        BeamRecord r = sideBeam(180, 20, 265);
        // Steps of 80 per 6 frames and 40 per 3 descend at the same rate, the second with twice as
        // many beams. From 460 the first goes to 380, 300 and so on, all shifted by the jitter of
        // the cycle.
        r.y = fl(460 + c.word(2) - p->beamStep * c.word(3));
        // Each start lies a full field width of 320 outside its edge, and the angle points back
        // across the field with a tilt of at most 3 degrees.
        r.x = c.odd(4) ? 640.0f : -320.0f;
        r.aimAngle = c.odd(4) ? k + 180 : k;
        c.fire(r);
        c.word(3) += 1;
    }
    c.periodStart(everyFrom(c.f, 11, 300), 0, 1);
    if (!windowFrom(c.f, 11, p->cadence, 300, 99)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    // One row climbs from 40 and the other descends from 480, so they pass each other in
    // mid-field. With a rowStep of 66 they are at 238 and 282 for n = 3, and at 304 and 216 for n
    // = 4.
    for (const float rowY : {40 + fl(p->rowStep * n), 480 - fl(p->rowStep * n)}) {
        for (int k = 0; k < p->perRow; ++k) {
            BulletRecord r = singleShot(kEnemyBulletRiceBlue, 0);
            r.outCheckDelay = 60;
            freezable(r);
            const float turn = randomF(-10, 10);
            r.x = c.odd(1) ? 320.0f : 0.0f;
            r.moveAngle = c.odd(1) ? turn + 180 : turn;
            r.moveAngle2 = r.moveAngle;
            r.y = rowY + randomF(-8, 8);
            r.speed = randomStep(p->base, 0.1f, 0, p->top);
            // Copied after the draw above; set earlier, it would hold the 0 given to singleShot.
            r.speed2 = r.speed;
            c.fire(r);
        }
    }
    c.word(0) = n + 1;
}

void phase13(PatternCall& c) {
    struct Row { int cycle; float speed; int volleys; float speedStep; };
    static constexpr Row kRows[4] = {{240, 1.5f, 2, -0.8f}, {180, 3, 3, -0.8f}, {140, 4, 4, -1}, {100, 4, 4, -1}};
    c.wander({.period = 300, .moveFrames = 100});
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, p->cycle), 0, 1);
    // Remainders 0 to 15 pass, so sixteen frames in a row fire one shot each, whatever the cycle
    // length.
    if (shotRemainder(c.f, p->cycle) > 15) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const bool odd = c.odd(1);
    BulletRecord r = singleShot(odd ? kEnemyBulletWedgeBlue : kEnemyBulletWedgeRed, p->speed);
    r.volleyCount = static_cast<int16_t>(p->volleys);
    r.volleyInterval = 2;
    r.volleySpeedStep = p->speedStep;
    // The start point slides across the boss in steps of 15 pixels, from -120 to 105 in even
    // cycles and the other way in odd ones.
    r.x = odd ? c.x + 120 - fl(15 * n) : c.x - 120 + fl(15 * n);
    r.y = c.y - 20;
    // Aimed from the sliding start point and not from the boss, so the shots converge on the ship.
    r.moveAngle = c.aimFrom(r.x, r.y);
    r.wayCount = odd ? 3 : 4;
    r.waySpread = 30;
    c.fire(r);
    c.word(0) = n + 1;
}

// Pairs of big rings open about the stored aim, and a flower of small bullets is laid over them.
// Words 0 and 1 count the two separately, word 2 gives the flower's direction and word 3 its start
// angle.
void phase14(PatternCall& c) {
    struct Row { int pairCadence, pairStep; float pairSpeed; int ringCadence; float twist, spacing; int count; float base; };
    static constexpr Row kRows[4] = {{40, 24, 1.8f, 18, 13.5f, 45, 8, 1.0f},
                                     {40, 24, 2.2f, 12, 9, 30, 12, 1.2f},
                                     {20, 12, 2.6f, 9, 6.5f, 20, 18, 1.4f},
                                     {20, 12, 2.8f, 6, 4.5f, 15, 24, 1.5f}};
    freezeStep(c);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 300), 0)) c.wordF(12) = c.aim();
    if (burst(c.f, 300, 99, p->pairCadence)) {
        c.sound(kSeShot3);
        // The added 4 keeps the rings of the first pair apart. With a step of 24 they stand at 34
        // and 26 degrees from the aim, then at 58 and 2. Six ways are 60 degrees apart, so the 30
        // centres the pair on the gap beside the aim.
        const float open = fl(p->pairStep * c.word(0) + 4);
        for (const float a : {c.wordF(12) + 30 + open, c.wordF(12) + 30 - open}) {
            BulletRecord r = ringShot(kEnemyBulletBigBallBlue, p->pairSpeed, 6, 1);
            r.outCheckDelay = 120;
            freezable(r);
            r.speed2 = p->pairSpeed;
            r.moveAngle = a;
            r.moveAngle2 = a;
            c.fire(r);
        }
        c.word(0) += 1;
    }
    // The flower's cycle starts one frame after the main one and has its own random start angle,
    // which holds for all rings of that cycle.
    if (c.periodStart(everyFrom(c.f, 1, 300), 1, 2)) c.word(3) = MyMathUtil::random(1, 360);
    // The flower's frames are counted from 91 on its own cadence.
    if (c.f < 1 || shotRemainder(c.f - 1, 300) > 89 || shotRemainder(c.f, p->ringCadence) != 91 % p->ringCadence)
        return;
    // The cadence is measured on the whole frame count and not within the cycle. At cadence 18 the
    // rings of the first cycle fall on frames 1, 19, 37, 55 and 73, but the second cycle begins
    // with frame 307, since 300 is not a multiple of 18.
    c.sound(kSeShot3);
    const int m = c.word(1);
    const float twist = c.odd(2) ? p->twist * fl(m) : -p->twist * fl(m);
    for (int i = 0; i < p->count; ++i) {
        // The ring's angles are whole degrees, cut toward zero.
        const float a = fl(static_cast<int>(twist + fl(c.word(3)) + fl(i) * p->spacing));
        // Each later ring is slower by 0.05, so the rings spread out as they fly. At cadence 6 the
        // fifteenth ring still has 0.8 of the first one's 1.5.
        BulletRecord r = singleShot(kEnemyBulletRiceCyan, p->base - 0.05f * fl(m));
        r.outCheckDelay = 120;
        freezable(r);
        c.placeAt(r, 50, a);
        // Rings lean 30 degrees to one side and the next to the other, so the paths of
        // neighbouring rings cross.
        r.moveAngle = m % 2 != 0 ? a + 30 : a - 30;
        r.moveAngle2 = r.moveAngle;
        r.speed2 = r.speed;
        c.fire(r);
    }
    c.word(1) = m + 1;
}

void phase16(PatternCall& c) {
    struct Row { int cycle, beamCadence, ringPeriod; float spacing; int spokes; float limit; int top; };
    static constexpr Row kRows[4] = {
        {300, 10, 90, 45, 8, 0.8f, 4}, {220, 8, 60, 36, 10, 1.0f, 6}, {180, 5, 44, 30, 12, 1.2f, 8}, {150, 3, 30, 24, 15, 1.2f, 8}};
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cycle)) {
        const eng::Vec2 ship = c.ship();
        // The beams of a cycle close in on the place where the ship was at its start, so moving
        // away early helps.
        c.wordF(12) = ship.x;
        c.wordF(13) = ship.y;
        c.word(0) += 1;
    }
    if (burst(c.f, p->cycle, 59, p->beamCadence)) {
        // Vertical beams from above in odd cycles, horizontal from the right in even ones.
        c.sound(kSeLaser1);
        // The parity read here was changed by the block above on the first frame of the cycle, so
        // all beams of a cycle come from one direction.
        const float a = randomF(-30, 30) + (c.odd(0) ? 90.0f : 0.0f);
        const float jx = randomF(-30, 30);
        const float px = fl(static_cast<int>(c.wordF(12) + jx));
        const float jy = randomF(-30, 30);
        const float py = fl(static_cast<int>(c.wordF(13) + jy));
        BeamRecord r = sideBeam(120, 10, 185);
        // The start lies 480 pixels from the jittered target along a, and the beam points back
        // along the same line. With a at 90 it starts straight above the target and points to 270.
        r.x = px + 480 * MyMathUtil::cos(a);
        r.y = py + 480 * MyMathUtil::sin(a);
        r.aimAngle = a + 180;
        c.fire(r);
    }
    // This clock takes no notice of the cycle. In the first row rings come at 61, 151, 241 and
    // 331, and the last of these falls among the beams of the second cycle.
    if (!everyFrom(c.f, 61, p->ringPeriod)) return;
    c.sound(kSeShot3);
    const float r0 = randomAngle();
    for (int i = 0; i < p->spokes; ++i) {
        BulletRecord r = singleShot(kEnemyBulletMidBallBlue, 6);
        r.accel = -0.2f;
        // Spokes times spacing is 360 in each row, so the ring is closed; the separate speed
        // limits then break it up.
        r.moveAngle = r0 + fl(i) * p->spacing;
        r.speedLimit = randomStep(p->limit, 0.1f, 0, p->top);
        c.fire(r);
    }
}

// Two start points 200 pixels apart rise through the field and scatter white bullets. Step over
// cadence is 12 pixels a frame in each row, so the harder rows climb equally fast with more stops
// on the way.
void phase17(PatternCall& c) {
    struct Group { float base, width; int sectors; };
    struct Row { int cadence, step; Group groups[2]; };
    static constexpr Row kRows[4] = {{4, 48, {{0.6f, 180, 2}, {0.3f, 180, 2}}},
                                     {3, 36, {{0.7f, 120, 4}, {0.4f, 180, 2}}},
                                     {2, 24, {{0.8f, 72, 5}, {0.4f, 120, 3}}},
                                     {2, 24, {{0.9f, 60, 6}, {0.5f, 120, 3}}}};
    freezeStep(c);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 300), 0)) {
        // An angle of 270 leaves no sideways part, so the points move straight up about x = 160.
        // With a step of 48 their height is 20 at first, then 68 and 116; once the radius is
        // negative they go on above 260.
        c.wordF(12) = 270;
        c.wordF(13) = 160;
    }
    if (!burst(c.f, 300, 39, p->cadence)) return;
    c.sound(kSeShot2);
    const float radius = fl(240 - p->step * c.word(0));
    const float px = c.wordF(13) + radius * MyMathUtil::cos(c.wordF(12));
    const float py = 260 + radius * MyMathUtil::sin(c.wordF(12));
    static constexpr int kKinds[2] = {kEnemyBulletWedgeWhite, kEnemyBulletFlameWhite};
    for (int g = 0; g < 2; ++g) {
        const Group& grp = p->groups[g];
        // Drawn once per group, so the bullets of a group keep the same speed and spread as rings.
        const float speed = randomStep(grp.base, 0.1f, 0, 3);
        for (int s = 0; s < grp.sectors; ++s) {
            for (const float x : {px - 100, px + 100}) {
                BulletRecord r = singleShot(kKinds[g], speed, 1);
                freezable(r);
                r.speed2 = speed;
                r.x = x;
                r.y = py;
                // Each bullet gets a random heading within its own sector, which scatters them
                // without leaving a side empty. In the first row one falls between 1 and 180
                // degrees and the next between 181 and 360. The two start points draw separately.
                r.moveAngle = randomF(1, static_cast<int>(grp.width)) + grp.width * fl(s);
                r.moveAngle2 = r.moveAngle;
                c.fire(r);
            }
        }
    }
    c.word(0) += 1;
}

}  // namespace

void stage02Boss5(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
