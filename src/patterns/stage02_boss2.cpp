// Stage 2, second boss: curling arms, opening fans and turning wheels, ring
// pairs, and a dash from side to side with a spinning sprite.
#include "patterns/stage02_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// Arms fly out, come to rest together and then leave on a second heading. In each row arms times
// spacing is 360 (10 by 36, 30 by 12), so the arms close a full circle; a change to one needs a
// change to the other.
void phase11(PatternCall& c) {
    struct Row { int arms, perArm; float spacing, angleStep, turnStep; int waitStep; float base2; };
    static constexpr Row kRows[4] = {
        {10, 5, 36, 10, 50, 12, 1.0f},
        {15, 5, 24, 10, 50, 12, 1.6f},
        {24, 8, 15, 6, 30, 8, 2.5f},
        {30, 10, 12, 5, 25, 6, 3.0f},
    };
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, 120)) return;
    c.sound(kSeShot3);
    // Colour and turn hang on the same parity, so a player can read the coming turn from the
    // colour: blue goes with 120, red with -120.
    const int kind = byParity(c.word(0), kEnemyBulletWedgeBlue, kEnemyBulletWedgeRed);
    const float turn = byParity(c.word(0), 120.0f, -120.0f);
    // One random angle for the whole volley turns the figure without breaking its symmetry.
    const float r0 = randomAngle();
    for (int i = 0; i < p->arms; ++i) {
        for (int j = 0; j < p->perArm; ++j) {
            // Bullets further along an arm are slower, 3.6, 3.4, 3.2 and so on. As they all brake
            // over the same time, they stop at different distances, roughly 108 pixels for the
            // first and 84 for the fifth.
            BulletRecord r = singleShot(kind, 3.6f - 0.2f * fl(j));
            r.phaseDelay = 60;
            r.phaseFrames = 15;
            r.outCheckDelay = 200;
            r.moveAngle = r0 + fl(i) * p->spacing + fl(j) * p->angleStep;
            r.accel = -r.speed / 60;  // every bullet stops after a second
            // The extra turn per bullet is added with the same sign for both colours, so the two
            // volleys are not mirror images. With a turnStep of 50 the fifth bullet turns 320
            // degrees in a blue volley and 80 in a red one.
            r.moveAngle2 = r.moveAngle + turn + fl(j) * p->turnStep;
            r.speed2 = p->base2 - 0.1f * fl(j);
            // The wait grows along the arm. The longest is 56 frames (7 by 8, third row), within
            // the 60 frames of the first stage.
            r.volleyWait = static_cast<int16_t>(j * p->waitStep);
            c.fire(r);
        }
    }
    c.word(0) += 1;
}

// Two patterns run on separate clocks and counters: word 0 opens the fans, word 1 flips the
// wheels. Neither block may return early, or the other would lose its frames.
void phase12(PatternCall& c) {
    struct Row {
        int fanPeriod, fanTop; float fanSpeed, fanAccel;
        int wheelPeriod, spokes; float spacing; int counts[3]; int turn; float speed, speedStep;
    };
    static constexpr Row kRows[4] = {
        {24, 4, 4, -0.1f, 300, 8, 45, {2, 6, 4}, 12, 1.2f, -0.1f},
        {16, 8, 4, -0.1f, 240, 12, 30, {2, 8, 4}, 8, 1.5f, -0.1f},
        {12, 8, 6, -0.2f, 180, 18, 20, {6, 10, 8}, 6, 2.5f, -0.22f},
        {8, 8, 6, -0.2f, 120, 24, 15, {6, 10, 8}, 4, 3.0f, -0.25f},
    };
    c.wander({.period = 100});
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->fanPeriod)) {
        c.sound(kSeShot2);
        const float open = fl(16 * c.word(0));
        // The two rings open evenly about 90 degrees. They coincide while word 0 is 0, then stand
        // at 106 and 74, then at 122 and 58.
        for (const float a : {90 + open, 90 - open}) {
            BulletRecord r = ringShot(kEnemyBulletRiceYellow, p->fanSpeed, 4);
            r.accel = p->fanAccel;
            r.moveAngle = a;
            // Drawn inside the loop, so the two rings of a pair can settle at different speeds and
            // drift apart.
            r.speedLimit = randomStep(1.2f, 0.1f, 0, p->fanTop);
            c.fire(r);
        }
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 121, p->wheelPeriod)) {
        c.sound(kSeShot3);
        // Spokes times spacing is 360 in each row, and the random start angle turns the wheel as a
        // whole.
        const float r0 = randomAngle();
        const int turn = c.odd(1) ? -p->turn : p->turn;
        for (int i = 0; i < p->spokes; ++i) {
            BulletRecord r = singleShot(kEnemyBulletWedgeRed, p->speed);
            r.volleyInterval = 4;
            r.volleySpeedStep = p->speedStep;
            r.moveAngle = r0 + fl(i) * p->spacing;
            // The volley count cycles through three values, which gives the wheel long and short
            // spokes. With 12, 18 or 24 spokes the cycle closes evenly; with 8 it ends on 2, 6, so
            // a spoke of 6 stands next to the first one of 2.
            r.volleyCount = static_cast<int16_t>(p->counts[i % 3]);
            r.volleyAngleStep = static_cast<int16_t>(turn);
            c.fire(r);
        }
        c.word(1) += 1;
    }
}

// Rings and pairs keep their own counters, words 0 and 1, so each alternates its colours without
// regard to the other.
void phase13(PatternCall& c) {
    struct Row { float speed; int ways, volleys, angleStep; float speedStep; int pairWays; float speed2; };
    static constexpr Row kRows[4] = {
        {1.5f, 10, 2, 10, -0.3f, 10, 1.8f},
        {2.4f, 20, 3, 8, -0.5f, 12, 2.4f},
        {3.5f, 24, 4, 7, -0.5f, 15, 3.0f},
        {4.0f, 30, 6, 5, -0.3f, 20, 3.5f},
    };
    c.wander({.period = 600, .moveFrames = 100});
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (burst(c.f, 240, 119, 60)) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(byParity(c.word(0), kEnemyBulletRiceBlue, kEnemyBulletRiceRed), p->speed, p->ways);
        r.volleyCount = static_cast<int16_t>(p->volleys);
        r.volleyInterval = 4;
        r.volleyAngleStep = static_cast<int16_t>(p->angleStep);
        r.volleySpeedStep = p->speedStep;
        r.moveAngle = randomAngle();
        c.fire(r);
        c.word(0) += 1;
    }
    if (windowFrom(c.f, 61, 30, 240, 59)) {
        c.sound(kSeShot3);
        struct Half { float speed, accel; int16_t wait; };
        // The two halves differ in speed but stop together: 3.6 over 0.06 and 3.0 over 0.05 both
        // give 60 frames, the phaseDelay set below. The faster half therefore comes to rest
        // further out, and both go on at the same speed2.
        for (const Half h : {Half{3.6f, -0.06f, 0}, Half{3.0f, -0.05f, 4}}) {
            BulletRecord r = ringShot(byParity(c.word(1), kEnemyBulletWedgeBlue, kEnemyBulletWedgeRed), h.speed,
                                      p->pairWays);
            r.phaseDelay = 60;
            r.phaseFrames = 10;
            r.speed2 = p->speed2;
            r.funcNo = 10;  // names no behaviour: the pair just brakes and leaves
            // Drawn for each half, so the gaps of the two rings do not line up.
            r.moveAngle = randomAngle();
            r.accel = h.accel;
            r.volleyWait = h.wait;
            c.fire(r);
        }
        c.word(1) += 1;
    }
}

// Word 11 counts the dashes, word 10 winds the spin.
void dashAndSpin(PatternCall& c) {
    // Frame 120 is not a multiple of 80, so this branch never takes the place of a dash.
    if (c.f == 120) {
        // The spell card starts with its damage cut; here the boss lets it go.
        c.boss.damageCutFlg = false;
    } else if (every(c.f, 80)) {
        c.sound(kSeShot3);
        const int t = c.word(11);
        const float h = randomF(200, 400);
        const float tx = t % 2 == 0 ? 320.0f : 0.0f;
        // The target is turned into an offset from where the boss stands now, so small errors do
        // not add up over the dashes. The 60 frames of movement and the 20 of waiting fill the
        // 80-frame period.
        moveStraight(c, tx - c.x, h - c.y, 60);
        c.wait(20);
        c.word(11) += 1;
    }
    // Word 11 has already been raised on a dash frame, so the spin reverses together with the
    // dash. At 18 degrees a frame a full turn takes 20 frames, and the 80 frames of a dash make
    // four.
    c.word(10) += c.odd(11) ? -1 : 1;
    c.boss.setRotation(fl(540 - 18 * c.word(10)));
}

// The movement is run before the level row is looked up, so the boss dashes and spins even when
// there is nothing to fire.
void phase14(PatternCall& c) {
    struct Row { int period; float spacing; int records; float speed; float fanSpeed; int fanVolleys; };
    static constexpr Row kRows[4] = {
        {30, 45, 5, 0.5f, 0, 0}, {20, 22, 10, 0.6f, 0, 0}, {15, 18, 12, 0.8f, 2, 3}, {10, 15, 15, 1.0f, 2.5f, 4}};
    dashAndSpin(c);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->period)) {
        c.sound(kSeShot2);
        // The bullets do not close a circle: first to last they span 180 to 210 degrees, depending
        // on the row. The random start angle moves the open side from volley to volley.
        const float r0 = randomAngle();
        for (int i = 0; i < p->records; ++i) {
            const float a = r0 + fl(i) * p->spacing;
            BulletRecord r = singleShot(kEnemyBulletWedgeBlue, 0);
            r.volleyInterval = 4;
            r.volleySpeedStep = -0.6f;
            c.placeAt(r, 20, a);
            r.moveAngle = a;
            r.speed = randomStep(p->speed, 0.1f, 0, 8);
            c.fire(r);
        }
    }
    // The first two rows carry zero volleys, which switches the fan off. The period of 80 matches
    // the dashes, so the fan comes at the same point of each.
    if (p->fanVolleys > 0 && everyFrom(c.f, 21, 80)) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletWedgeRed, p->fanSpeed, 9);
        r.volleyCount = static_cast<int16_t>(p->fanVolleys);
        r.volleyInterval = 2;
        // Turned 10 degrees off the aim, so the shot on the base angle passes beside the ship.
        r.moveAngle = c.aim() + 10;
        c.fire(r);
    }
}

}  // namespace

void stage02Boss2(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
