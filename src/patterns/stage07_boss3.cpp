// Stage 7, third boss: kunai that gather around her, hang and then fall, with
// red triads in every other burst; rising lines of talismans and kunai drawn
// across the screen; a growing box of cyan kunai; columns of purple flames
// rising at the sides; and pillars of still kunai that spare the ship.
#include <algorithm>

#include "patterns/stage07_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// The hanging kunai: barely moving, then after the delay a slow fall.
BulletRecord hangingKunai(int kind, int delay, float limit2) {
    BulletRecord r = singleShot(kind, 0.1f);
    r.phaseDelay = delay;
    r.phaseFrames = 10;
    r.speed2 = 0.1f;
    r.accel2 = 0.01f;
    r.speedLimit2 = limit2;
    return r;
}

// A falling direction: 270 plus up to five degrees either way.
float fallAngle() { return 270 + 0.5f * randomF(-10, 10); }

// The red triads: per group a point around the boss and three directions
// 120 degrees apart.
struct TriadRow { int groups; float limit2; int s; };
constexpr TriadRow kTriads[4] = {{3, 1.3f, 15}, {3, 1.8f, 10}, {4, 2.2f, 8}, {4, 2.6f, 5}};

void triads(PatternCall& c, const TriadRow& p, int k) {
    c.sound(kSeShot2);
    BulletRecord r = hangingKunai(kEnemyBulletKunaiRed, 100, p.limit2);
    for (int g = 0; g < p.groups; ++g) {
        const int a = MyMathUtil::random(1, 360);
        const int m = MyMathUtil::random(1, 360);
        const int j = MyMathUtil::random(-5, 5);
        // A negative radius (j below 0 at k 0) lands on the far side.
        c.placeAt(r, fl(p.s * k + j), fl(a));
        for (int t = 0; t < 3; ++t) {
            r.moveAngle = fl(m + 120 * t);
            r.moveAngle2 = r.moveAngle;
            c.fire(r);
        }
    }
}

// Stream B of phases 11 and 13: triads on the beat P in the first 150
// frames of each period counted from `start`.
void triadStream(PatternCall& c, int start, int period, int P) {
    if (atFrom(c.f, start, period, 0)) c.word(1) = 0;
    if (!windowFrom(c.f, start, P, period, 149)) return;
    triads(c, kTriads[c.level() - 11], c.word(1));
    c.word(1) += 1;
}

void phase11(PatternCall& c) {
    struct Row { int P, records; float limit2; int s; };
    static constexpr Row kRows[4] = {{18, 3, 1.2f, 15}, {12, 4, 1.5f, 10}, {9, 5, 1.8f, 8}, {6, 5, 2, 5}};
    c.wander(stage07::wanderRule(400, 50));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 200)) c.word(0) = 0;
    if (burst(c.f, 200, 149, p->P)) {
        const int k = c.word(0);
        c.sound(kSeShot2);
        const int j = MyMathUtil::random(-5, 5);
        BulletRecord r = hangingKunai(kEnemyBulletKunaiYellow, 120, p->limit2);
        for (int i = 0; i < p->records; ++i) {
            c.placeAt(r, fl(p->s * k + j), randomAngle());
            r.moveAngle = fallAngle();
            r.moveAngle2 = r.moveAngle;
            c.fire(r);
        }
        c.word(0) = k + 1;
    }
    triadStream(c, 200, 400, p->P);
}

void phase12(PatternCall& c) {
    struct Row { int P, c; float limit; float q; };
    static constexpr Row kRows[4] = {{60, 1, 1.5f, 25}, {60, 2, 2, 17.5f}, {45, 3, 2.4f, 15.5f}, {30, 3, 2.8f, 12.5f}};
    c.wander(stage07::wanderRule(400, 100));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 400)) c.word(0) = 0;
    if (atFrom(c.f, 250, 400, 0)) c.sound(kSeJingle);
    if (!burst(c.f, 400, 179, p->P)) return;
    const int k = c.word(0);
    c.sound(kSeShot2);
    const int r0 = MyMathUtil::random(1, 360);
    c.wordF(12) = 0;
    float e = 0;
    BulletRecord r = singleShot(kEnemyBulletKunaiBlue, 0);
    r.accel = 0.015f;
    r.speedLimit = p->limit;
    r.waitFrames = 100;
    r.volleyCount = 2;
    r.volleyInterval = 7;
    // Forty points across the field, from the left edge on even lines and
    // from the right on odd ones; the line climbs faster record by record.
    for (int i = 0; i < 40; ++i) {
        const float px = k % 2 == 0 ? fl(8 * i) : fl(320 - 8 * i);
        for (int t = 0; t < p->c; ++t) {
            e += 0.03f;
            c.wordF(12) += e;
            const float py = fl(200 + 30 * k + i) + c.wordF(12);
            const float a = fl(r0) + p->q * fl(i) + fl(360 / p->c * t);
            r.bulletType = i % 6 == 0 ? kEnemyBulletTalismanPurple : kEnemyBulletKunaiBlue;
            r.x = px + 10 * MyMathUtil::cos(a);
            r.y = py + 10 * MyMathUtil::sin(a);
            r.moveAngle = a;
            r.volleyWait = 2 * i;
            c.fire(r);
        }
    }
    c.word(0) = k + 1;
}

// A random whole number between -u and u, the smaller bound first.
int spread(int u) { return MyMathUtil::random(std::min(-u, u), std::max(-u, u)); }

void phase13(PatternCall& c) {
    struct Row { int P, records; float limit2; int ux, vy; };
    static constexpr Row kRows[4] = {{18, 2, 1.2f, 12, 9}, {12, 3, 1.5f, 8, 6}, {8, 3, 1.8f, 6, 5}, {6, 3, 2, 4, 3}};
    c.wander(stage07::wanderRule(400, 50));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 400)) c.word(0) = 0;
    if (every(c.f, p->P)) {
        const int k = c.word(0);
        c.sound(kSeShot2);
        const int jx = MyMathUtil::random(-5, 5);
        const int jy = MyMathUtil::random(-5, 5);
        const int u = std::min(p->ux * k + jx, 160);
        const int v = std::min(p->vy * k + jy, 120);
        BulletRecord r = hangingKunai(kEnemyBulletKunaiCyan, 90, p->limit2);
        for (int i = 0; i < p->records; ++i) {
            r.x = fl(160 + spread(u));
            r.y = fl(340 + spread(v));
            r.moveAngle = fallAngle();
            r.moveAngle2 = r.moveAngle;
            c.fire(r);
        }
        c.word(0) = k + 1;
    }
    triadStream(c, 1, 300, p->P);
}

void phase14(PatternCall& c) {
    struct Row { int P, n, s, d; };
    static constexpr Row kRows[4] = {{100, 8, 79, 80}, {70, 10, 59, 60}, {50, 12, 49, 50}, {40, 15, 39, 40}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // This card runs on the boss's own age, not on the pattern clock.
    const int a = c.boss.age;
    if (every(a, 6)) c.sound(kSeShot2);
    if (!every(a, p->P)) return;
    BulletRecord r = singleShot(kEnemyBulletFlamePurple, 0, 1);
    r.accel = 0.01f;
    r.speedLimit = 1;
    r.outCheckDelay = 30;
    for (const bool right : {true, false}) {
        const int off = MyMathUtil::random(120, 160);
        const int cx = right ? 160 + off : 160 - off;
        const int r0 = MyMathUtil::random(1, 360);
        r.angleSpeed = right ? -0.3f : 0.3f;
        for (int i = 0; i < p->n; ++i) {
            const float b = fl(r0 + p->s * i);
            r.x = fl(cx) + 20 * MyMathUtil::cos(b);
            r.y = fl(20 + p->d * i) + 20 * MyMathUtil::sin(b);
            r.moveAngle = fl((right ? 250 : 290) + MyMathUtil::random(-10, 10));
            r.volleyWait = 4 * i;
            c.fire(r);
        }
    }
}

void phase15(PatternCall& c) {
    struct Row { int R, L0, R0, g, m; float hail; };
    static constexpr Row kRows[4] = {
        {100, 50, 270, 150, 16, 0.5f}, {100, 20, 300, 100, 12, 0.7f}, {70, 20, 300, 70, 10, 0.9f}, {50, 50, 270, 50, 8, 1}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 500), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    const bool open = shotRemainder(c.f, 500) <= 299;
    if (open && every(c.f, 6)) c.sound(kSeShot2);
    if (!open || !every(c.f, p->R)) return;
    const int k = c.word(0);
    const eng::Vec2 ship = c.ship();
    // On Easy the third pillar stands off the field (x 350 or -30).
    const int cx = c.odd(1) ? p->R0 - p->g * k : p->L0 + p->g * k;
    const int b = c.word(2) + 50 * k;
    BulletRecord kunai = singleShot(kEnemyBulletKunaiPurple, 0);
    kunai.lifeFrames = 300;
    BulletRecord hail = singleShot(kEnemyBulletHailOrange, p->hail);
    hail.waitFrames = 80;
    for (int i = 0; i < 40; ++i) {
        const float ai = fl(b + 10 * i);
        const float px = fl(cx) + 30 * MyMathUtil::cos(ai);
        const float py = fl(20 + 12 * i);
        kunai.bulletType = i % p->m == 0 ? kEnemyBulletRingYellow : kEnemyBulletKunaiPurple;
        kunai.x = px;
        kunai.y = py;
        kunai.moveAngle = ai;
        kunai.volleyWait = 4 * i;
        if (stage07::clearOfShip(ship, px, py)) c.fire(kunai);
        if (i % p->m != 0) continue;
        // The ring throws off a ring of hail; its angle is drawn even when
        // the ship stands on every one of its bullets.
        const int q = MyMathUtil::random(1, 360);
        for (int t = 0; t < 360; t += 30) {
            const float h = fl(q + t);
            hail.x = px + 16 * MyMathUtil::cos(h);
            hail.y = py + 16 * MyMathUtil::sin(h);
            hail.moveAngle = h;
            hail.volleyWait = 4 * i;
            if (stage07::clearOfShip(ship, hail.x, hail.y)) c.fire(hail);
        }
    }
    c.word(0) = k + 1;
}

}  // namespace

void stage07Boss3(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
