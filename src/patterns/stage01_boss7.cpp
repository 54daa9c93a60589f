// Stage 1, seventh boss: counter-spinning fans, twin knife fans, an oval of
// beams, a flame ring that densens with lost life and the five streams.
#include <cmath>

#include "patterns/pattern_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// Most patterns here turn by a counter kept in one of the boss's numbered words: a volley
// multiplies the counter by a step to get its angle and then raises it, so the next one carries on
// from there. Other words hold a parity that swaps sides, and in phase17 word 12 holds an aim that
// several patterns share. Each body looks up its level row and does not fire without one. Volleys
// must therefore read their words before raising them, and patterns running side by side need
// separate words.
const WanderRule kSlowWander{.period = 600, .moveFrames = 100};

// A ring turned by step x the word, then the word goes up by one.
void turningRing(PatternCall& c, BulletRecord r, float step, int wordIndex) {
    c.sound(kSeShot2);
    // The caller names the word, so two rings can turn at once without disturbing each other. A
    // step of -33 with the word at 3 gives -99 degrees.
    r.moveAngle = step * static_cast<float>(c.word(wordIndex));
    c.word(wordIndex) += 1;
    c.fire(r);
}

void phase11(PatternCall& c) {
    struct Row { int P; float bigSpeed; int bigWay; float bigStep, midSpeed, midStep; };
    static constexpr Row kRows[4] = {
        {30, 2, 4, 34, 1.5f, -33}, {20, 2.4f, 6, 26, 1.8f, -17}, {15, 2.8f, 6, 24, 2.2f, -16}, {10, 3, 6, 18, 2.5f, -11},
    };
    c.wander(kSlowWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->P)) turningRing(c, ringShot(kEnemyBulletBigBallRed, p->bigSpeed, p->bigWay, 1), p->bigStep, 0);
    // Steps of opposite sign on separate words make the two rings counter-rotate; this one runs 3
    // frames behind the first.
    if (everyFrom(c.f, 3, p->P)) turningRing(c, ringShot(kEnemyBulletMidBallBlue, p->midSpeed, 8, 1), p->midStep, 1);
}

void phase12(PatternCall& c) {
    struct Row { int S; float accel, limit; int way; float spread; float bigSpeed, bigStep; };
    // Way count times spread is 144 on all rows (4 x 36, 6 x 24, 8 x 18), so higher levels make
    // the fans denser, not wider.
    static constexpr Row kRows[4] = {
        {18, -0.05f, 0.8f, 4, 36, 0, 0}, {12, -0.05f, 1, 4, 36, 0, 0},
        {9, -0.1f, 1.2f, 6, 24, 1.6f, -0.5f}, {6, -0.1f, 1.5f, 8, 18, 2, -0.8f},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 250), 0);
    if (burst(c.f, 250, 89, p->S)) {
        c.sound(kSeShot2);
        BulletRecord r = singleShot(kEnemyBulletKnifeRed, 3.5f);
        r.accel = p->accel;
        r.speedLimit = p->limit;
        r.wayCount = static_cast<int16_t>(p->way);
        r.waySpread = p->spread;
        r.funcNo = 1;
        r.funcParam1 = 1;
        // S is both the frames between volleys and the degrees per volley, so the fans open by one
        // degree per frame on every row. With S = 18 and word 0 = 2 they are centred on 4 and 176
        // before jitter.
        const float open = static_cast<float>(p->S * c.word(0));
        r.moveAngle = 40.0f - open + randomF(-4, 4);
        c.fire(r);
        // The mirror image of the first fan about straight up, except that its jitter is drawn
        // separately.
        r.moveAngle = 140.0f + open + randomF(-4, 4);
        c.fire(r);
        c.word(0) += 1;
    }
    // A big-ball speed of 0 in the first two rows switches this aimed fan off.
    if (p->bigSpeed > 0 && everyFrom(c.f, 183, 250)) {
        c.sound(kSeJingle);
        BulletRecord r = singleShot(kEnemyBulletBigBallRed, p->bigSpeed, 1);
        r.wayCount = 7;
        r.waySpread = 45;
        r.volleyCount = 2;
        r.volleyInterval = 2;
        r.volleySpeedStep = p->bigStep;
        r.moveAngle = c.aim();
        c.fire(r);
    }
}

void phase13(PatternCall& c) {
    struct Row { int P; float speed; int way; float step; };
    static constexpr Row kRows[4] = {{12, 2, 6, 22}, {8, 2.5f, 8, 16}, {4, 3, 10, 13}, {4, 3.5f, 12, 11}};
    c.wander(kSlowWander);
    const Row* p = levelRow(kRows, c.level());
    if (p && every(c.f, p->P)) turningRing(c, ringShot(kEnemyBulletKnifeRed, p->speed, p->way), p->step, 0);
}

void phase14(PatternCall& c) {
    struct Row { int beams; float beamStep; int P, n; float step, base; int top; };
    // Both rings close exactly: beams times beamStep is 360 (15 x 24, 20 x 18), and so is n times
    // step (3 x 120, 10 x 36).
    static constexpr Row kRows[4] = {
        {15, 24, 18, 3, 120, 0.5f, 6}, {20, 18, 12, 5, 72, 0.6f, 8}, {20, 18, 9, 8, 45, 0.8f, 10}, {20, 18, 6, 10, 36, 0.8f, 10},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 300)) {
        c.sound(kSeLaser1);
        // Taken once, so the beams are evenly spaced in angle, beginning with the direction of the
        // aim.
        const float aim = c.aim();
        for (int i = 0; i < p->beams; ++i) {
            const float a = aim + p->beamStep * static_cast<float>(i);
            BeamRecord r = standardBeam(kEnemyBeamRiceRed, 30, 30, 120, 1, 20);
            // The oval is twice as high as it is wide, yet the beam points along a itself. At a =
            // 45 it starts about 49 right and 99 up, so it does not point straight away from the
            // boss.
            r.x = c.x + 70 * MyMathUtil::cos(a);
            r.y = c.y + 140 * MyMathUtil::sin(a);
            r.aimAngle = a;
            c.fire(r);
        }
    }
    if (everyFrom(c.f, 61, p->P)) {
        c.sound(kSeShot2);
        BulletRecord r = singleShot(kEnemyBulletSmallBallRed, 3.2f);
        r.accel = -0.1f;
        // From 3.2 to 0.8 is 24 steps of 0.1, well within the 60-frame delay, and the second speed
        // is also 0.8, so the change of phase brings no jump.
        r.speedLimit = 0.8f;
        r.phaseDelay = 60;
        r.phaseFrames = 40;
        r.speed2 = 0.8f;
        r.accel2 = 0.01f;
        const int b = MyMathUtil::random(0, 360);
        for (int i = 0; i < p->n; ++i) {
            // Both directions are set alike, so the bullet keeps its heading in the second phase;
            // only its final speed is drawn per bullet.
            r.moveAngle = r.moveAngle2 = static_cast<float>(b) + p->step * static_cast<float>(i);
            r.speedLimit2 = randomStep(p->base, 0.1f, 0, p->top);
            c.fire(r);
        }
    }
}

// One spray of phase 15: n records around 45 (even cycle word) or 135 (odd),
// turning by step x the counter word, jittered by +-jitter; direction drawn
// before speed.
void spray(PatternCall& c, int kind, int n, int counter, int parityWord, int step, int jitter, float base, int top) {
    c.sound(kSeShot2);
    // Side and counter are read once for the whole spray, and the counter is raised after the
    // loop. At step 60 and k = 2 the centre is 255 on the odd side and -75 on the even side,
    // mirror images about straight up.
    const bool odd = c.odd(parityWord);
    const int k = c.word(counter);
    for (int i = 0; i < n; ++i) {
        BulletRecord r = singleShot(kind, 0);
        const float d = static_cast<float>(MyMathUtil::random(-jitter, jitter));
        r.moveAngle = odd ? 135.0f + static_cast<float>(step * k) + d : 45.0f - static_cast<float>(step * k) + d;
        r.speed = randomStep(base, 0.1f, 0, top);
        c.fire(r);
    }
    c.word(counter) = k + 1;
}

void phase15(PatternCall& c) {
    // The counter field names the word a spray counts in. The two sprays must differ where both
    // are active: the last two rows give word 2 to mid and word 4 to ring.
    struct Spray { int P, window, n, counter, step, jitter; float base; int top; };
    struct Row { float bigSpeed; int bigVolleys; Spray mid; Spray ring; };
    static constexpr Row kRows[4] = {
        {2, 3, {0, 0, 0, 0, 0, 0, 0, 0}, {30, 89, 8, 2, 120, 120, 1, 3}},
        {3, 3, {0, 0, 0, 0, 0, 0, 0, 0}, {20, 79, 10, 2, 36, 90, 1, 5}},
        {4, 4, {15, 79, 15, 2, 60, 40, 2.5f, 8}, {15, 79, 20, 4, 60, 60, 1, 8}},
        {4, 4, {10, 79, 15, 2, 45, 40, 3, 8}, {10, 79, 20, 4, 45, 45, 1, 10}},
    };
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The even words count volleys and start again with each cycle, while the odd words are raised
    // to swap sides. This must precede the volleys below, since the big balls can fire on the same
    // frame. The three parities move together.
    if (every(c.f, 200)) {
        for (int k : {0, 2, 4}) c.word(k) = 0;
        for (int k : {1, 3, 5}) c.word(k) += 1;
    }
    if (burst(c.f, 200, 79, 10)) {
        c.sound(kSeShot3);
        BulletRecord r = singleShot(kEnemyBulletBigBallRed, p->bigSpeed, 1);
        r.volleyCount = static_cast<int16_t>(p->bigVolleys);
        r.volleyInterval = 14;
        r.volleySpeedStep = -0.4f;
        const float k = static_cast<float>(45 * c.word(0));
        r.moveAngle = c.odd(1) ? 135.0f + k : 45.0f - k;
        c.word(0) += 1;
        c.fire(r);
    }
    const Spray& m = p->mid;
    // A zero P marks a row without this spray. It is tested first, so the window check does not
    // receive a step of 0.
    if (m.P > 0 && windowFrom(c.f, 3, m.P, 200, m.window))
        spray(c, kEnemyBulletMidBallRed, m.n, m.counter, 3, m.step, m.jitter, m.base, m.top);
    const Spray& g = p->ring;
    // The big balls, middle balls and rings start at frames 0, 3 and 5 of the cycle, so the
    // streams leave one behind the other.
    if (windowFrom(c.f, 5, g.P, 200, g.window))
        spray(c, kEnemyBulletRingRed, g.n, g.counter, 5, g.step, g.jitter, g.base, g.top);
}

void phase16(PatternCall& c) {
    // Stages run from high life to low, and count times step is 360 in each (8 x 45, 24 x 15).
    // Rows with fewer than four leave zero-filled entries behind, which n keeps out of reach.
    struct Stage { float above; int P, count; float step, startStep, radius, limit; };
    struct Row { Stage stages[4]; int n; };
    static constexpr Row kRows[4] = {
        {{{0.5f, 20, 8, 45, 23, 40, 2}, {0, 14, 12, 30, 16, 30, 2}}, 2},
        {{{0.65f, 10, 12, 30, 16, 40, 2}, {0.35f, 10, 16, 22.5f, 11, 30, 2}, {0, 8, 20, 18, 7, 20, 2}}, 3},
        {{{0.8f, 10, 12, 30, 16, 30, 2.8f}, {0.5f, 10, 16, 22.5f, 11, 20, 2.8f}, {0.3f, 8, 20, 18, 7, 10, 2.8f},
          {0, 6, 24, 15, 5.5f, 5, 3.5f}}, 4},
        {{{0.8f, 10, 12, 30, 16, 30, 3}, {0.5f, 10, 16, 22.5f, 11, 20, 3}, {0.3f, 8, 20, 18, 7, 10, 3.5f},
          {0, 6, 24, 15, 5.5f, 5, 4}}, 4},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The life stage is taken again on every call; the last one also covers
    // a vitality of 0 or below.
    int s = 0;
    while (s < p->n - 1 && !c.lifeAbove(p->stages[s].above)) ++s;
    // On the third row at 40 percent life, the tests for 0.8 and 0.5 fail and the one for 0.3
    // holds, so stage 2 is used.
    const Stage& st = p->stages[s];
    if (!every(c.f, st.P)) return;
    c.sound(kSeShot2);
    const int w = c.word(0);
    // The start is cut to whole degrees towards zero: a startStep of 5.5 at w = 3 gives -16.5 and
    // thus -16.
    const double start = std::trunc(-static_cast<double>(st.startStep) * w);
    for (int i = 0; i < st.count; ++i) {
        // One place in four stays empty: i = 3, 7, 11 when w is even and i = 1, 5, 9 when it is
        // odd, so the gaps shift by two places. The counts are multiples of 4, which keeps the
        // pattern even where the ring closes.
        if ((i + 2 * w) % 4 == 3) continue;
        const float a = static_cast<float>(start) + st.step * static_cast<float>(i);
        BulletRecord r = singleShot(kEnemyBulletFlameRed, 1, 1);
        c.placeAt(r, st.radius, a);
        r.moveAngle = a;
        r.accel = 0.02f;
        r.speedLimit = st.limit;
        c.fire(r);
    }
    // The counter runs on through a change of stage; the new stage just applies its own startStep
    // to it.
    c.word(0) = w + 1;
}

void phase17(PatternCall& c) {
    struct Row { int aimP, pairP; float pairSpeed; int pairVolleys; float pairStepSpeed; float pairTurn;
                 int bigQ; float bigSpeed; int bigWay, bigVolleys;
                 float ringSpeed; int ringWay; float ringStepSpeed; int ringTurn; };
    static constexpr Row kRows[4] = {
        {120, 9, 2, 2, -0.6f, 27, 240, 1.2f, 10, 1, 1.6f, 10, -0.5f, 19},
        {40, 6, 2.5f, 3, -0.6f, 14, 160, 1.5f, 12, 1, 2, 12, -0.8f, 16},
        {40, 5, 3.5f, 4, -0.8f, 12, 120, 2, 10, 2, 2, 18, -0.8f, 11},
        {40, 3, 4, 4, -1, 9, 80, 2, 12, 2, 2.5f, 20, -0.8f, 10},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Must come before the knives, which can be due on the same frame. Between updates the pairs
    // and the beam sweeps keep using the stored value, even if the ship moves.
    if (every(c.f, p->aimP)) c.wordF(12) = c.aim();
    if (every(c.f, p->pairP)) {
        c.sound(kSeShot2);
        BulletRecord r = singleShot(kEnemyBulletKnifeRed, p->pairSpeed);
        r.volleyCount = static_cast<int16_t>(p->pairVolleys);
        r.volleyInterval = 1;
        r.volleySpeedStep = p->pairStepSpeed;
        // The two knives swing apart evenly from the stored aim: a pairTurn of 27 at word 0 = 2
        // puts them 54 degrees to either side.
        const float turn = p->pairTurn * static_cast<float>(c.word(0));
        r.moveAngle = c.wordF(12) + turn;
        c.fire(r);
        r.moveAngle = c.wordF(12) - turn;
        c.fire(r);
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 153, p->bigQ)) {
        c.sound(kSeJingle);
        BulletRecord r = ringShot(kEnemyBulletBigBallRed, p->bigSpeed, p->bigWay, 1);
        r.outCheckDelay = 100;
        r.volleyCount = static_cast<int16_t>(p->bigVolleys);
        r.volleyInterval = 20;
        r.volleySpeedStep = -0.6f;
        r.moveAngle = randomAngle();
        // Word 1 only supplies the side here, so successive rings take +90 and -90 in turn.
        r.angleRange = static_cast<float>(90 * paritySign(c.word(1)));
        c.word(1) += 1;
        c.fire(r);
    }
    if (everyFrom(c.f, 250, 30)) {
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletKnifeRed, p->ringSpeed, p->ringWay);
        r.volleyCount = 2;
        r.volleyInterval = 10;
        r.volleySpeedStep = p->ringStepSpeed;
        r.moveAngle = randomAngle();
        // The second volley of a ring is turned by ringTurn, and word 2 swaps the side from ring
        // to ring without affecting the big balls.
        r.volleyAngleStep = static_cast<int16_t>(p->ringTurn * paritySign(c.word(2)));
        c.word(2) += 1;
        c.fire(r);
    }
    if (everyFrom(c.f, 61, 280)) {
        c.soundFile(playfiles::Sound::Boon);
        BeamRecord r = standardBeam(kEnemyBeamRiceRed, 60, 30, 120, 2, 20);
        // Offset by half a turn: with a stored aim of 270 the sweeps start at 285 and at 615,
        // which is 255, and run away from the aim on both sides.
        const float toward = c.wordF(12) + 180.0f;
        // Two sweeps of 15 beams, 15 degrees either side of the stored aim,
        // each beam turned further from its radius than the last.
        for (int sweep = 0; sweep < 2; ++sweep) {
            for (int j = 0; j <= 140; j += 10) {
                const float fj = static_cast<float>(j);
                const float a = sweep == 0 ? std::trunc(toward - 165.0f + fj) : std::trunc(toward + 165.0f - fj);
                c.placeAt(r, 90, a);
                // At j = 0 the beam points straight out, at 90 it lies across its radius and at
                // 140 it leans back inward. The second sweep turns the other way, which mirrors
                // the first.
                r.aimAngle = sweep == 0 ? a + fj : a - fj;
                c.fire(r);
            }
        }
    }
}

}  // namespace

void stage01Boss7(PatternCall& c) {
    // The position in this list selects the body, so the order must follow the phases.
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
