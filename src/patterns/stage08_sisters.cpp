// Stage 8, fourth fight: the two sisters, fought together. Both run these
// bodies, each on her own clock, words and position; patternId 0 is the
// elder (red notes, the side rows, the jitter effect), 1 the younger.
// Rings of curling notes, rows of notes from the side edges with stars that
// fall and home, turning stars of notes, alternating flame rings that jitter
// while the effect is on, and notes in every colour.
#include "patterns/stage08_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using stage08::pairedStart;

bool elder(const PatternCall& c) { return c.boss.patternId == 0; }

void phase11(PatternCall& c) {
    struct Row { int P, n; float S; };
    static constexpr Row kRows[4] = {{90, 12, 30}, {60, 18, 20}, {40, 20, 18}, {30, 30, 12}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->P)) return;
    c.sound(kSeJingle);
    const int r1 = MyMathUtil::random(0, 1);
    const int r2 = MyMathUtil::random(0, 8);
    const int jx = MyMathUtil::random(-40, 40);
    const int jy = MyMathUtil::random(-40, 40);
    const float a = randomAngle();
    const float R = randomF(20, 50);
    const float curl = static_cast<float>((r1 == 0 ? 0.03 : -0.03) * r2);
    const float cx = fl(static_cast<int>(c.x + fl(jx)));
    const float cy = fl(static_cast<int>(c.y + fl(jy)));
    for (int i = 0; i < p->n; ++i) {
        const float g = a + p->S * fl(i);
        BulletRecord b = singleShot(elder(c) ? kEnemyBulletNoteRed : kEnemyBulletNoteBlue, 3);
        b.x = cx + R * MyMathUtil::cos(g);
        b.y = cy + R * MyMathUtil::sin(g);
        b.moveAngle = g;
        b.angleSpeed = curl;
        b.accel = -0.02f;
        b.speedLimit = 0.8f;
        b.outCheckDelay = 200;
        pairedStart(b, i);
        c.fire(b);
    }
}

// Rows of blue notes entering from just outside one side edge, 2 to 5 to a
// row, curving down and inward by up to 90 degrees.
void sideRows(PatternCall& c, int rows, float edge, float heading, float curl, float rowGap, int noteGap) {
    for (int k = 0; k < rows; ++k) {
        const int count = MyMathUtil::random(2, 5);
        for (int j = 0; j < count; ++j) {
            BulletRecord b = singleShot(kEnemyBulletNoteBlue, 2);
            const int jx = MyMathUtil::random(-2, 2);
            b.x = edge + fl(jx);
            const int jy = MyMathUtil::random(-2, 2);
            b.y = rowGap * fl(k) + 60.0f + fl(jy);
            b.moveAngle = heading;
            b.angleSpeed = curl;
            b.angleRange = 90;
            b.outCheckDelay = 60;
            b.volleyWait = static_cast<int16_t>(noteGap * j);
            c.fire(b);
        }
    }
}

void phase12(PatternCall& c) {
    struct Row { int P, right, left; float D; int V, Q; };
    static constexpr Row kRows[4] = {
        {96, 5, 5, 120, 16, 180}, {96, 6, 10, 100, 16, 80}, {48, 8, 8, 75, 8, 60}, {48, 10, 10, 60, 8, 30}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (elder(c) && every(c.f, 8)) c.sound(kSeShot2);
    if (elder(c) && every(c.f, p->P)) {
        // Kept as the rows stand: on Normal the top rows of the left side start
        // so high that they leave before they come into view.
        sideRows(c, p->right, 350, 225, -0.15f, p->D, p->V);
        sideRows(c, p->left, -30, 315, 0.15f, p->D, p->V);
    }
    if (everyFrom(c.f, 101, p->Q)) {
        c.sound(kSeJingle);
        BulletRecord b = singleShot(kEnemyBulletMidStarYellow, 4);
        b.x = randomF(0, 320);
        b.y = 500;
        b.moveAngle = 270.0f + randomF(-30, 30);
        b.accel = -0.04f;
        b.phaseDelay = 100;
        b.phaseFrames = 20;
        b.accel2 = 0.02f;
        b.speedLimit2 = 2.5f;
        b.outCheckDelay = 60;
        b.funcNo = 10;  // turns toward the ship when the countdown ends
        c.fire(b);
    }
}

void phase13(PatternCall& c) {
    struct Row { int P; float speed; };
    static constexpr Row kRows[4] = {{40, 2}, {20, 2.4f}, {15, 2.8f}, {10, 3}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->P)) return;
    c.sound(kSeJingle);
    const int sense = elder(c) ? 1 : -1;  // the sisters turn opposite ways
    const int t = sense * 13 * c.word(0);
    for (int a = 90; a <= 405; a += 45) {
        const float g = fl(t + a);
        BulletRecord b = singleShot(elder(c) ? kEnemyBulletNoteRed : kEnemyBulletNoteBlue, p->speed);
        c.placeAt(b, 10, g);
        b.moveAngle = g;
        b.angleSpeed = -0.3f * fl(sense);
        b.outCheckDelay = 200;
        c.fire(b);
    }
    c.word(0) += 1;
}

// The jitter effect: the elder switches game effect 30 on for pattern frames
// 100..219 of every 200; both sisters chime through it.
void jitterPrelude(PatternCall& c) {
    if (elder(c) && atFrom(c.f, 100, 200, 0)) c.chargeEffect(30, 1);
    if (elder(c) && atFrom(c.f, 220, 200, 0)) c.chargeEffect(30, 0);
    const int into = sinceFrom(c.f, 100, 200);
    if (every(c.f, 6) && into >= 0 && into <= 119) c.sound(kSeJingle);
}

void phase14(PatternCall& c) {
    struct Row { int W, P, n; float S; };
    static constexpr Row kRows[4] = {{29, 30, 30, 12}, {29, 10, 30, 12}, {31, 8, 40, 9}, {29, 6, 40, 9}};
    jitterPrelude(c);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 80), -1, 1);
    if (!burst(c.f, 80, p->W, p->P)) return;
    c.sound(kSeShot2);  // both sisters ask; one is heard
    if (c.boss.patternId != c.word(1) % 2) return;  // not her turn
    const int kind = c.odd(1) ? kEnemyBulletNoteRed : kEnemyBulletNoteBlue;
    const float a = randomAngle();
    for (int i = 0; i < p->n; ++i) {
        const float g = a + p->S * fl(i);
        BulletRecord b = singleShot(kind, 3, 1);
        c.placeAt(b, 20, g);
        b.moveAngle = g;
        b.accel = -0.05f;
        b.speedLimit = 1.2f;
        b.funcNo = 71;  // jumps about while the effect is on
        b.funcParam1 = 8;
        b.funcParam2 = 4;
        pairedStart(b, i);
        c.fire(b);
    }
}

void phase15(PatternCall& c) {
    struct Row { int P, n; float S, speed; int sound; };
    static constexpr Row kRows[4] = {
        {18, 5, 72, 2, kSeShot3}, {12, 6, 60, 2.8f, kSeShot3}, {8, 8, 45, 3.2f, kSeShot2}, {6, 10, 36, 3.5f, kSeShot2}};
    static constexpr int kColours[5] = {kEnemyBulletNoteRed, kEnemyBulletNoteYellow, kEnemyBulletNoteGreen,
                                        kEnemyBulletNoteBlue, kEnemyBulletNotePurple};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->P)) return;
    c.sound(p->sound);
    const int kind = kColours[c.word(0) % 5];
    const float a = randomAngle();
    for (int i = 0; i < p->n; ++i) {
        BulletRecord b = singleShot(kind, p->speed);
        b.moveAngle = a + p->S * fl(i);
        c.fire(b);
    }
    c.word(0) += 1;
}

}  // namespace

void stage08Sisters(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
