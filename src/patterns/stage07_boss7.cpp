// Stage 7, last boss: braking arrow rings followed by blooms of small balls
// where the arrows stopped, slanted beams dropping in with stars scattered
// along them, turning triple rice beams with curling talisman rings, rainbow
// rings of circling pairs, and star rings that turn back under knife rings.
#include "patterns/stage07_kit.h"
#include "play/selection.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace {


// A braking yellow arrow ring; it vanishes at age 120, when the bloom comes.
BulletRecord arrowRing(float speed, int ways, float accel) {
    BulletRecord r = ringShot(kEnemyBulletArrowYellow, speed, ways);
    r.accel = accel;
    r.lifeFrames = 120;
    return r;
}

// The bloom: eight small balls from the point, in the directions
// r + 22.5 + 45 q.
void bloomAt(PatternCall& c, BulletRecord& b, int r, float px, float py, int waitFrames, int wait0, int waitStep) {
    b.x = px;
    b.y = py;
    b.waitFrames = waitFrames;
    for (int q = 0; q < 8; ++q) {
        b.moveAngle = static_cast<float>(r + 22.5 + 45.0 * q);
        b.volleyWait = wait0 + waitStep * q;
        c.fire(b);
    }
}

BulletRecord bloomBall() {
    BulletRecord b = singleShot(kEnemyBulletTinyBall2Blue, 1.2f);
    b.outCheckDelay = 200;
    return b;
}

// Phases 11 and 15: three rings from one point, the later-made ones waiting
// less so all three set off together; the bloom lays three rings of points
// of radius r0 + dr g over where they stop.
struct TripleRow { int C, n; };
struct Triple { float dy, speed, turn; float accel[3]; float r0, dr; double tilt; };

void tripleArrows(PatternCall& c, const TripleRow& p, const Triple& t) {
    const float ox = c.x;
    const float oy = c.y + t.dy;
    if (every(c.f, p.C)) {
        c.word(1) = MyMathUtil::random(1, 360);
        c.sound(kSeShot2);
        for (int j = 0; j < 3; ++j) {
            BulletRecord r = arrowRing(t.speed, p.n, t.accel[j]);
            if (t.dy != 0) {
                r.x = ox;
                r.y = oy;
            }
            r.moveAngle = static_cast<float>(c.word(1) + t.turn + j);
            r.waitFrames = 2 - j;
            r.volleyWait = j;
            c.fire(r);
        }
    }
    if (!everyFrom(c.f, 120, p.C)) return;
    c.sound(kSeShot3);
    const int r = MyMathUtil::random(1, 360);
    BulletRecord b = bloomBall();
    for (int g = 0; g < 3; ++g) {
        const float radius = t.r0 + t.dr * fl(g);
        for (int q = 0; q < p.n; ++q) {
            const double sum = t.tilt * g + c.word(1) + q * 360.0 / p.n;
            const float a = fl(static_cast<int>(sum));  // a whole degree, cut toward zero
            // The outermost ring is made six frames late and moves at once.
            bloomAt(c, b, r, ox + radius * MyMathUtil::cos(a), oy + radius * MyMathUtil::sin(a), 11 - 8 * g, 3 * g, 0);
        }
    }
}

void phase11(PatternCall& c) {
    static constexpr TripleRow kRows[4] = {{300, 10}, {300, 20}, {200, 24}, {200, 30}};
    static constexpr Triple kTriple = {0, 3.4f, 7.5f, {-0.06f, -0.052f, -0.044f}, 100, 20, 7.5};
    if (const TripleRow* p = levelRow(kRows, c.level())) tripleArrows(c, *p, kTriple);
}

void phase15(PatternCall& c) {
    static constexpr TripleRow kRows[4] = {{300, 15}, {250, 20}, {200, 24}, {150, 30}};
    static constexpr Triple kTriple = {40, 4, 5.5f, {-0.35f, -0.12f, -0.055f}, 20, 60, 5.5};
    if (const TripleRow* p = levelRow(kRows, c.level())) tripleArrows(c, *p, kTriple);
}

void phase13(PatternCall& c) {
    struct Row { int C, n; };
    static constexpr Row kRows[4] = {{300, 15}, {200, 20}, {100, 24}, {100, 30}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Two rings from beside the boss, 40 units right and left and 40 up.
    const float sides[2] = {c.x + 40, c.x - 40};
    const float sy = c.y + 40;
    if (every(c.f, p->C)) {
        c.word(1) = MyMathUtil::random(1, 360);
        c.sound(kSeShot2);
        for (int j = 0; j < 2; ++j) {
            BulletRecord r = arrowRing(3.4f, p->n, -0.04f);
            r.x = sides[j];
            r.y = sy;
            r.moveAngle = fl(c.word(1));
            r.waitFrames = 1 - j;
            r.volleyWait = j;
            c.fire(r);
        }
    }
    if (!everyFrom(c.f, 120, p->C)) return;
    c.sound(kSeShot3);
    const int r = MyMathUtil::random(1, 360);
    BulletRecord b = bloomBall();
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < p->n; ++i) {
            const float a = fl(c.word(1) + 360 / p->n * i);
            bloomAt(c, b, r, sides[j] + 150 * MyMathUtil::cos(a), sy + 150 * MyMathUtil::sin(a), 1 - j, j, 2);
        }
    }
}

void phase12(PatternCall& c) {
    struct Row { int P, D, m, V; double B; };
    static constexpr Row kRows[4] = {{40, 140, 20, 4, 0.4}, {30, 105, 30, 6, 0.4}, {20, 70, 50, 8, 0.5},
                                     {20, 70, 60, 10, 0.6}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 350), 0, 1);
    // The beams stand above the top edge, stepping across from the right in
    // odd cycles and from the left in even ones, slanted toward the middle.
    if (burst(c.f, 350, 119, p->P)) {
        const int k = c.word(0);
        c.soundFile(playfiles::Sound::Boon);
        BeamRecord b = standardBeam(kEnemyBeamYellow, 60, 30, 120, 1, 40);
        b.x = fl(c.odd(1) ? 340 - p->D * k : p->D * k - 20);
        b.y = 520;
        b.aimAngle = c.odd(1) ? 260 : 280;
        c.fire(b);
        c.word(0) = k + 1;
    }
    // Fifty frames later the stars appear along that beam's line.
    if (atFrom(c.f, 50, 350, 0)) {
        c.word(2) = 0;
        c.word(3) += 1;
    }
    if (!windowFrom(c.f, 50, p->P, 350, 119)) return;
    const int k = c.word(2);
    c.sound(kSeJingle);
    const bool odd = c.odd(3);
    const float x0 = fl(odd ? 340 - p->D * k : p->D * k - 20);
    const float d = odd ? 260 : 280;
    BulletRecord r = singleShot(kEnemyBulletSmallStarRed, 0, 1);
    r.phaseDelay = 30;
    r.phaseFrames = 30;
    r.accel2 = 0.01f;
    r.outCheckDelay = 200;
    for (const float s : {d + 90, d - 90}) {
        for (int i = 0; i < p->m; ++i) {
            const int L = MyMathUtil::random(0, 550);
            const int v = MyMathUtil::random(0, p->V);
            r.x = x0 + fl(L) * MyMathUtil::cos(d) + 10 * MyMathUtil::cos(s);
            r.y = 520 + fl(L) * MyMathUtil::sin(d) + 10 * MyMathUtil::sin(s);
            r.moveAngle = s;
            r.moveAngle2 = s;
            r.speedLimit2 = dstep(p->B, 0.1, v);
            r.volleyWait = i % 5;
            c.fire(r);
        }
    }
    c.word(2) = k + 1;
}

void phase14(PatternCall& c) {
    struct Row { int P, turn, Q; float speed; int ways; };
    static constexpr Row kRows[4] = {{30, 93, 60, 1, 8}, {20, 52, 40, 1.4f, 15}, {15, 46, 30, 1.6f, 18},
                                     {10, 31, 20, 1.8f, 20}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 300), 0, 1);
    if (burst(c.f, 300, 219, p->P)) {
        const int k = c.word(0);
        c.sound(kSeLaser1);
        const int a = c.odd(1) ? 110 - p->turn * k : 70 + p->turn * k;
        BeamRecord b = standardBeam(kEnemyBeamRiceYellow, 60, 30, 120, 1, 30);
        for (int j = 0; j < 3; ++j) {
            const float angle = fl(a + 120 * j);
            c.placeAt(b, fl(30 + 4 * k), angle);
            b.aimAngle = angle;
            c.fire(b);
        }
        c.word(0) = k + 1;
    }
    if (!everyFrom(c.f, 31, p->Q)) return;
    c.sound(kSeShot2);
    const int r0 = MyMathUtil::random(1, 360);
    const int dx = MyMathUtil::random(40, 80);
    const int dy = MyMathUtil::random(-40, 40);
    // Two rings from either side of the boss, curling in opposite senses.
    BulletRecord r = ringShot(kEnemyBulletTalismanOrange, p->speed, p->ways);
    r.outCheckDelay = 200;
    r.moveAngle = fl(r0);
    r.y = c.y + fl(dy);
    for (const int side : {1, -1}) {
        r.x = c.x + fl(side * dx);
        r.angleSpeed = 0.3f * fl(side);
        r.angleRange = 360 * fl(side);
        r.waitFrames = side > 0 ? 1 : 0;
        r.volleyWait = side > 0 ? 0 : 1;
        c.fire(r);
    }
}

int glowKind(int ring) {
    static constexpr int kKinds[6] = {kEnemyBulletGlowYellow, kEnemyBulletGlowGreen, kEnemyBulletGlowCyan,
                                      kEnemyBulletGlowBlue,   kEnemyBulletGlowPurple, kEnemyBulletGlowRed};
    return kKinds[ring % 6];
}

void phase16(PatternCall& c) {
    struct Row { int P1, P2, arms; float W; };
    static constexpr Row kRows[4] = {{200, 150, 3, 0.15f}, {140, 100, 4, 0.2f}, {100, 70, 6, 0.3f},
                                     {70, 60, 6, 0.3f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The rings come faster from half life on.
    const int period = c.lifeAbove(0.5f) ? p->P1 : p->P2;
    if (!every(c.f, period)) return;
    const int ring = c.word(0);
    c.sound(kSeJingle);
    float a = c.aim();
    if (ring % 2 != 0 && c.level() != kLevelEasy) a += 180;
    a += randomF(-8, 8);
    // Each arm is a circle of radius 100 drifting outward from the boss
    // (behaviour 66), its eight pairs circling it in opposite senses.
    BulletRecord r = singleShot(glowKind(ring), 2.5f, 1);
    r.moveAngle = 90;
    r.outCheckDelay = 300;
    r.funcNo = 66;
    r.moveAngle2 = 1.2f;
    r.angleRange2 = c.x;
    r.speedLimit2 = c.y;
    r.speed2 = 100;
    for (int m = 0; m < p->arms; ++m) {
        const float e = a + fl(360 / p->arms * m);
        r.angleSpeed2 = e;
        r.volleyWait = m % 2 == 0 ? 1 : 0;
        for (int j = 0; j < 360; j += 45) {
            r.speedLimit = e + fl(j);
            r.accel2 = p->W;
            c.fire(r);
            r.accel2 = -p->W;
            c.fire(r);
        }
    }
    c.word(0) = ring + 1;
}

// The star of arm k, point s: pairs of small and mid stars alternate.
int starKind(int k, int s) {
    static constexpr int kSmall[3] = {kEnemyBulletSmallStarGreen, kEnemyBulletSmallStarBlue,
                                      kEnemyBulletSmallStarPurple};
    static constexpr int kMid[3] = {kEnemyBulletMidStarGreen, kEnemyBulletMidStarBlue, kEnemyBulletMidStarPurple};
    return (s & 2) == 0 ? kSmall[k % 3] : kMid[k % 3];
}

void phase17(PatternCall& c) {
    struct Row { int C; float accel2, limit2; int n, S, Q; float knifeLimit2; int m; };
    static constexpr Row kRows[4] = {{300, 0.01f, 1, 12, 30, 60, 1, 10}, {200, 0.01f, 1.2f, 18, 24, 40, 1.5f, 18},
                                     {180, 0.02f, 1.5f, 24, 18, 30, 1.6f, 24}, {120, 0.02f, 1.8f, 30, 12, 20, 1.8f, 30}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->C)) {
        c.word(1) += 1;
        c.word(2) = MyMathUtil::random(1, 360);
        c.sound(kSeJingle);
        // Six rings of radius 100 around points 30 units out; at Normal and
        // Hard a ring runs on past 360 degrees over its own first stars.
        BulletRecord r = singleShot(kEnemyBulletSmallStarGreen, 2.4f, 1);
        r.accel = -0.04f;
        r.phaseDelay = 60;
        r.phaseFrames = 10;
        r.accel2 = p->accel2;
        r.speedLimit2 = p->limit2;
        r.outCheckDelay = 300;
        for (int k = 0; k < 6; ++k) {
            const float t = fl(c.word(2) + 60 * k);
            const float cx = c.polarX(30, t);
            const float cy = c.polarY(30, t);
            r.moveAngle = c.odd(1) ? t - 90 : t + 90;
            r.waitFrames = 5 - k;
            r.volleyWait = k;
            for (int s = 0; s < p->n; ++s) {
                const float u = fl(p->S * s);
                r.bulletType = starKind(k, s);
                r.x = cx + 100 * MyMathUtil::cos(u);
                r.y = cy + 100 * MyMathUtil::sin(u);
                r.moveAngle2 = u + 170;
                c.fire(r);
            }
        }
    }
    if (!everyFrom(c.f, 61, p->Q)) return;
    c.sound(kSeShot3);
    const int r0 = MyMathUtil::random(1, 360);
    BulletRecord r = singleShot(kEnemyBulletKnifeYellow, 3);
    r.accel = -0.05f;
    r.phaseDelay = 60;
    r.phaseFrames = 30;
    r.accel2 = 0.01f;
    r.speedLimit2 = p->knifeLimit2;
    r.outCheckDelay = 200;
    for (int j = 0; j < p->m; ++j) {
        const float b = fl(r0 + 360 / p->m * j);
        r = stage07::outward(c, r, 30, b);
        r.moveAngle2 = c.odd(3) ? b - 45 : b + 45;
        c.fire(r);
    }
    c.word(3) += 1;
}

}  // namespace

void stage07Boss7(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
