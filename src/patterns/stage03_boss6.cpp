// Stage 3, sixth boss: bent lines of talisman rings, a beam fan centred on the
// player, talismans that turn into flames, drops on a shrinking circle, and a
// last card of swinging wedge fans and flame emitters with a rain of blue
// flames once the boss is badly hurt.
#include "patterns/stage03_kit.h"
#include "play/selection.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// Phases 11 and 13: five three-way rings stacked into a bent line, later
// rings slower and turned a little further; word 0 counts the figures.
struct FigureRow { int period, turn; double s0, ds; };
void talismanFigure(PatternCall& c, const FigureRow (&rows)[4], int sign, int bend) {
    static constexpr int kKinds[5] = {kEnemyBulletTalismanBlue, kEnemyBulletTalismanPurple, kEnemyBulletTalismanRed,
                                      kEnemyBulletTalismanPurple, kEnemyBulletTalismanBlue};
    c.wander(stage03Wander());
    const FigureRow* p = levelRow(rows, c.level());
    if (!p || !every(c.f, p->period)) return;
    c.sound(kSeShot2);
    const int b = sign * p->turn * c.word(0);
    for (int i = 0; i < 5; ++i) {
        BulletRecord r = ringShot(kKinds[i], narrow(p->s0 - p->ds * i), 3);
        r.moveAngle = fl(b - bend * i);
        c.fire(r);
    }
    c.word(0) += 1;
}

void phase11(PatternCall& c) {
    static constexpr FigureRow kRows[4] = {{18, 24, 1.5, 0.2}, {12, 16, 2.0, 0.2}, {9, 12, 2.5, 0.3}, {6, 8, 2.8, 0.3}};
    talismanFigure(c, kRows, -1, 2);
}

void phase13(PatternCall& c) {
    static constexpr FigureRow kRows[4] = {{24, 63, 1.5, 0.1}, {18, 42, 1.8, 0.2}, {10, 31, 2.4, 0.3}, {6, 21, 3.0, 0.3}};
    talismanFigure(c, kRows, 1, 7);
}

void phase12(PatternCall& c) {
    struct Row { int period, offset, step, beams, beanStep, top; };
    static constexpr Row kRows[4] = {{360, -128, 32, 9, 18, 4}, {240, -135, 27, 11, 12, 6},
                                     {180, -140, 20, 15, 9, 8}, {120, -144, 16, 19, 6, 10}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The middle beam of the fan points at the ship.
    if (every(c.f, p->period)) {
        c.sound(kSeLaser1);
        const float a = c.aim() + fl(p->offset);
        for (int k = 0; k < p->beams; ++k) {
            const float d = a + fl(p->step * k);
            BeamRecord r = standardBeam(kEnemyBeamRiceRed, 30, 15, 60, 2, 40);
            c.placeAt(r, 60, d);
            r.aimAngle = d;
            c.fire(r);
        }
    }
    if (everyFrom(c.f, 1, p->beanStep)) {
        c.sound(kSeShot2);
        for (int k = 0; k < 2; ++k) {
            const int e = MyMathUtil::random(-25, 25);
            const int v = MyMathUtil::random(0, p->top);
            BulletRecord r = singleShot(kEnemyBulletBeanRed, 6);
            r.moveAngle = c.aim() + fl(e);
            r.accel = -0.2f;
            r.speedLimit = narrow(1 + 0.1 * v);
            r.waitFrames = 10;
            c.fire(r);
        }
    }
}

void phase14(PatternCall& c) {
    struct Row { int cadence, step; double v0, dv; };
    static constexpr Row kRows[4] = {{15, 36, 1.5, 0.06}, {10, 18, 2.0, 0.06}, {8, 15, 3.0, 0.12}, {5, 12, 4.0, 0.12}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Word 0 counts the rings of the cycle (later rings slower, changing
    // sooner), word 1 the cycles (red on odd ones, blue on even).
    c.periodStart(every(c.f, 300), 0, 1);
    if (!burst(c.f, 300, 149, p->cadence)) return;
    c.sound(kSeShot2);
    const int r0 = MyMathUtil::random(1, 360);
    const int n = c.word(0);
    const bool odd = c.odd(1);
    const float v = narrow(p->v0 - p->dv * n);
    for (int k = 0; k < 360 / p->step; ++k) {
        const float a = fl(r0 + p->step * k);
        const int s = MyMathUtil::random(-5, 5);
        const int t = MyMathUtil::random(0, 30);
        BulletRecord r = singleShot(odd ? kEnemyBulletTalismanRed : kEnemyBulletTalismanBlue, v);
        r.moveAngle = a;
        r.moveAngle2 = a;
        r.speed2 = narrow(v - 0.3);
        r.angleSpeed2 = narrow(0.06 * s);
        r.angleRange2 = 60 * r.angleSpeed2;
        r.phaseDelay = 100;
        r.phaseFrames = 10;
        // It becomes a flame of its own colour on its (80 - 2n + t)-th frame.
        r.funcNo = 31;
        r.funcParam1 = static_cast<int16_t>(odd ? 7 : 8);
        r.funcParam2 = static_cast<int16_t>(80 - 2 * n + t);
        c.fire(r);
    }
    c.word(0) = n + 1;
}

void phase15(PatternCall& c) {
    struct Row { int period; double speed; int top, ways; };
    static constexpr Row kRows[4] = {{30, 1.0, 5, 15}, {20, 1.4, 8, 20}, {15, 1.6, 10, 30}, {10, 1.5, 15, 20}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->period)) return;
    c.sound(kSeShot3);
    if (c.level() != kLevelLunatic) {
        const int dx = MyMathUtil::random(-60, 60);
        const int dy = MyMathUtil::random(-40, 40);
        const int v = MyMathUtil::random(0, p->top);
        const int a = MyMathUtil::random(1, 360);
        BulletRecord r = ringShot(kEnemyBulletTalismanPurple, narrow(p->speed + 0.1 * v), p->ways);
        r.x = c.x + fl(dx);
        r.y = c.y + fl(dy);
        r.moveAngle = fl(a);
        c.fire(r);
        return;
    }
    // Lunatic: two fans of twenty 9 degrees apart, back to back, a ring of
    // forty whose halves start on the same frame.
    const int a = MyMathUtil::random(1, 360);
    const int dx = MyMathUtil::random(-60, 60);
    const int dy = MyMathUtil::random(-40, 40);
    const int v = MyMathUtil::random(0, p->top);
    for (int half = 0; half < 2; ++half) {
        BulletRecord r = singleShot(kEnemyBulletTalismanPurple, narrow(p->speed + 0.1 * v));
        r.x = c.x + fl(dx);
        r.y = c.y + fl(dy);
        r.moveAngle = fl(a + 180 * half);
        r.wayCount = static_cast<int16_t>(p->ways);
        r.waySpread = 9;
        if (half == 0) r.waitFrames = 1;
        else r.volleyWait = 1;
        c.fire(r);
    }
}

void phase16(PatternCall& c) {
    struct Row { int cadence; double shrink; int sets; };
    static constexpr Row kRows[4] = {{9, 9, 1}, {6, 6, 2}, {4, 4, 3}, {3, 2.5, 4}};
    c.wander(stage03Wander());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Word 0 counts the drops of the cycle (the circle shrinks and turns),
    // word 1 the cycles (its parity turns it one way or the other).
    c.periodStart(every(c.f, 400), 0, 1);
    if (!burst(c.f, 400, 179, p->cadence)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const bool odd = c.odd(1);
    const float radius = narrow(180 - p->shrink * n);
    for (int set = 0; set < p->sets; ++set) {
        for (int j = 0; j < 4; ++j) {
            const int t = MyMathUtil::random(0, 8);
            const int ex = MyMathUtil::random(-3, 3);
            const int ey = MyMathUtil::random(-3, 3);
            const int w = MyMathUtil::random(0, 360);
            const int h = odd ? 90 + 60 * j + 11 * n : 90 - 60 * j - 11 * n;
            const bool talisman = j % 2 == 0;
            BulletRecord r = singleShot(talisman ? kEnemyBulletTalismanPurple : kEnemyBulletTinyBall2Blue, 0.2f);
            r.x = c.polarX(radius, fl(h)) + fl(ex);
            r.y = c.polarY(radius, fl(h)) + fl(ey);
            r.moveAngle = fl(h + w);
            r.moveAngle2 = fl(h + w);
            r.phaseDelay = 200;
            r.phaseFrames = 10;
            r.speed2 = 0.1f;
            r.accel2 = 0.01f;
            r.speedLimit2 = narrow((talisman ? 1.0 : 0.6) + 0.1 * t);
            r.outCheckDelay = 60;
            r.volleyWait = static_cast<int16_t>(8 * j);
            c.fire(r);
        }
    }
    c.word(0) = n + 1;
}

// The last card's rain of blue flames: only while the boss's life is below
// 40 % (or gone), on the phase clock from g = 3 on.
bool rainFalls(const PatternCall& c) {
    return c.boss.vitality < 1 || static_cast<double>(lifeQuotient(c)) < 0.4;
}

void phase17(PatternCall& c) {
    struct Offsets { int n; int at[4]; };
    struct Row { int wedgeStep; float wedgeSpeed; int flameStep; Offsets inner; float innerSpeed; Offsets outer;
                 float outerSpeed; int rainStep, rainTop; };
    static constexpr Row kRows[4] = {
        {8, 2, 18, {2, {0, 40}}, 0.4f, {1, {0}}, 0.6f, 30, 4},
        {8, 2, 12, {2, {0, 40}}, 0.6f, {2, {0, 20}}, 0.8f, 20, 8},
        {4, 4, 9, {3, {0, 30, 60}}, 0.8f, {2, {0, 20}}, 1.0f, 10, 10},
        {4, 4, 6, {4, {0, 20, 40, 60}}, 0.8f, {2, {0, 20}}, 1.2f, 6, 10},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Mirrored wedge fans swinging with a sine; four beats of every sixteen
    // only play the sound.
    if (every(c.f, p->wedgeStep)) {
        c.sound(kSeShot2);
        const int n = c.word(0);
        const float s = MyMathUtil::sin(fl(4 * n));
        if (n % 16 <= 11) {
            for (const float dir : {180 - 40 * s, 40 * s}) {
                BulletRecord r = singleShot(kEnemyBulletWedgeRed, p->wedgeSpeed);
                r.moveAngle = dir;
                r.wayCount = 5;
                r.waySpread = 14;
                c.fire(r);
            }
        }
        c.word(0) = n + 1;
    }
    // Two pairs of flame emitters turning outward from straight above the boss.
    if (everyFrom(c.f, 61, p->flameStep)) {
        c.sound(kSeShot2);
        const int m = c.word(1);
        struct Emitter { float radius; int at, dir, sign; const Offsets* offsets; float speed; };
        const Emitter emitters[4] = {{100, 90 + 16 * m, 90 + 24 * m, 1, &p->inner, p->innerSpeed},
                                     {100, 90 - 16 * m, 90 - 24 * m, -1, &p->inner, p->innerSpeed},
                                     {150, 90 + 28 * m, 90 + 42 * m, 1, &p->outer, p->outerSpeed},
                                     {150, 90 - 28 * m, 90 - 42 * m, -1, &p->outer, p->outerSpeed}};
        for (const Emitter& em : emitters) {
            for (int i = 0; i < em.offsets->n; ++i) {
                const int e = MyMathUtil::random(1, 4);
                const int v = MyMathUtil::random(0, 6);
                BulletRecord r = singleShot(kEnemyBulletFlameRed, narrow(em.speed + 0.1 * v), 1);
                c.placeAt(r, em.radius, fl(em.at));
                r.moveAngle = narrow(static_cast<double>(em.dir + em.sign * em.offsets->at[i]) + e);
                c.fire(r);
            }
        }
        c.word(1) = m + 1;
    }
    const int g = c.boss.phaseFrame;
    if (rainFalls(c) && g >= 3 && (g - 3) % p->rainStep == 0) {
        c.sound(kSeShot2);
        for (int k = 0; k < 2; ++k) {
            const int x = MyMathUtil::random(0, 320);
            const int y = MyMathUtil::random(400, 500);
            const int v = MyMathUtil::random(0, p->rainTop);
            const int e = MyMathUtil::random(-5, 5);
            BulletRecord r = singleShot(kEnemyBulletFlameBlue, narrow(1.2 + 0.1 * v), 1);
            r.x = fl(x);
            r.y = fl(y);
            r.moveAngle = fl(270 + e);
            r.waitFrames = 15;
            r.outCheckDelay = 60;
            c.fire(r);
        }
    }
}

}  // namespace

void stage03Boss6(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
