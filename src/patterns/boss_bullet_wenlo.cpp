// The character-dependent spell cards of stage 1's fourth boss: five bodies,
// of which the player's character meets three, one per spell phase.
#include "catalogue/wenlo_spell_set.h"
#include "enemies/enemy.h"
#include "patterns/pattern_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// Body 1: two rotating streams, rice fans turning both ways and flame rings.
void spell1(PatternCall& c) {
    // In each row n times s and n2 times s2 make 360 (6 x 60 and 5 x 72 in the first), so the arms
    // close a full circle; change such a pair together. The fields ending in 2 belong to the flame
    // ring, and m is the turn in degrees from one fan to the next.
    struct Row { int P; int n; float s, m, speed; int volleys; int n2; float s2, speed2; int volleys2; float step2; };
    static constexpr Row kRows[4] = {
        {30, 6, 60, 21, 1.6f, 3, 5, 72, 1.2f, 1, -0.3f},
        {30, 8, 45, 21, 2.4f, 4, 5, 72, 1.4f, 1, -0.3f},
        {20, 10, 36, 11, 2.5f, 5, 8, 45, 1.8f, 2, -0.6f},
        {16, 12, 30, 11, 3.0f, 6, 10, 36, 2.0f, 2, -0.6f},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->P)) {
        c.sound(kSeShot2);
        const int v = c.word(0);
        for (int k = 0; k < p->n; ++k) {
            // In the first row, volley 1 puts arm 0 at 21 + 90 = 111 degrees and arm 1 at 171.
            const float a = p->m * static_cast<float>(v) + 90.0f + p->s * static_cast<float>(k);
            BulletRecord r = singleShot(kEnemyBulletRiceRed, p->speed);
            c.placeAt(r, 20, a);
            // Even volleys leave 45 degrees to one side of their radius and odd ones 45 to the
            // other, so successive fans cross.
            r.moveAngle = (v % 2 != 0) ? a + 45 : a - 45;
            r.outCheckDelay = 60;
            r.volleyCount = static_cast<int16_t>(p->volleys);
            r.volleyInterval = 2;
            r.volleySpeedStep = -0.1f;
            c.fire(r);
        }
        c.word(0) = v + 1;
    }
    if (everyFrom(c.f, 8, p->P)) {
        c.sound(kSeShot2);
        for (int k = 0; k < p->n2; ++k) {
            // Reads the fans' counter without advancing it, so the ring turns 17 degrees for each
            // fan fired, against the fans' own turn: a count of 1 puts its first bullet at 73.
            const float b = 90.0f + p->s2 * static_cast<float>(k) - static_cast<float>(17 * c.word(0));
            BulletRecord r = singleShot(kEnemyBulletFlameRed, p->speed2, 1);
            c.placeAt(r, 10, b);
            r.moveAngle = b;
            r.volleyCount = static_cast<int16_t>(p->volleys2);
            r.volleyInterval = 8;
            r.volleySpeedStep = p->step2;
            c.fire(r);
        }
    }
}

// Body 2: laser rings and small-ball rings from alternating sides.
void spell2(PatternCall& c) {
    // The row holds the laser's length before its speed, while standardLaser is given the speed
    // first.
    struct Row { int P; float lengthTarget, laserSpeed; int laserWay; int ringWay; float ringSpeed; };
    static constexpr Row kRows[4] = {
        {40, 8, 2, 6, 10, 1.5f}, {30, 8, 2, 6, 15, 1.5f}, {22, 9, 3, 8, 20, 1.6f}, {16, 9, 3, 8, 24, 1.8f},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->P)) {
        c.soundFile(playfiles::Sound::Laser1);
        LaserRecord r = standardLaser(kEnemyLaserRiceBlue, p->laserSpeed, p->lengthTarget, p->laserWay);
        // An even count puts the laser 100 to the left of the boss, an odd one 100 to the right.
        // The ring below counts in word 1, so neither disturbs the other's alternation.
        r.x = c.odd(0) ? c.x + 100 : c.x - 100;
        r.moveAngle = randomAngle();
        c.fire(r);
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 1, p->P)) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletSmallBallCyan, p->ringSpeed, p->ringWay);
        r.x = c.odd(1) ? c.x + 100 : c.x - 100;
        r.moveAngle = randomAngle();
        c.fire(r);
        c.word(1) += 1;
    }
}

// Body 3: two spiralling flower streams in bursts, each on its own cycle.
struct FlowerRow {
    // C and G are the cycle length and firing window of the first stream, C2 and G2 those of the
    // second; n is the number of bullets in a volley of either.
    int C, G, C2, G2, n;
    float v;
    int t;  // angle slice; 0 for Lunatic's own rule
    float baseA; int lowA, topA;
    float baseB; int lowB, topB;
};
constexpr FlowerRow kFlowers[4] = {
    {200, 17, 200, 23, 5, 0.15f, 72, 0.6f, 0, 4, 0.8f, 0, 4},
    {200, 29, 200, 41, 6, 0.2f, 60, 1.6f, 0, 4, 1.2f, 0, 4},
    {120, 29, 150, 41, 9, 0.3f, 40, 1.6f, 0, 6, 1.4f, 1, 6},
    {100, 29, 100, 41, 10, 0.3f, 0, 1.8f, 1, 8, 1.2f, 1, 8},
};

// Gives each bullet a random place inside its own slice, so a volley stays spread around the
// circle. On Easy, volley 1 and bullet 2 give 3 x 72 = 216 plus 1 to 72. Lunatic spaces its
// bullets by 36 but jitters over 30 only, and turns 30 per volley.
float flowerAngle(const FlowerRow& p, int volley, int k) {
    if (p.t == 0) {
        const int jitter = MyMathUtil::random(1, 30);
        return static_cast<float>(30 * volley + jitter + 36 * k);
    }
    const int jitter = MyMathUtil::random(1, p.t);
    return static_cast<float>((volley + k) * p.t + jitter);
}

// Fires one volley and counts it. The record is a copy, so what is set on it here does not reach
// the caller's.
void flowerBurst(PatternCall& c, const FlowerRow& p, BulletRecord r, int volleyWord, int cycleWord,
                 float radiusStep, float sign, float base, int low, int top) {
    const int v = c.word(volleyWord);
    // Turn speed and turn range both take this sign, so the whole curve reverses on odd cycles.
    const float turn = c.odd(cycleWord) ? -sign : sign;
    for (int k = 0; k < p.n; ++k) {
        const float a = flowerAngle(p, v, k);
        // Later volleys start closer in: with a step of 10, volley 0 is placed at radius 60 and
        // volley 4 at 20.
        c.placeAt(r, 60.0f - radiusStep * static_cast<float>(v), a);
        r.moveAngle = a;
        r.angleSpeed = turn * p.v;
        r.angleRange = turn * 180.0f;
        r.speedLimit = randomStep(base, 0.1f, low, top);
        c.fire(r);
    }
    c.word(volleyWord) = v + 1;
}

void spell3(PatternCall& c) {
    const FlowerRow* p = levelRow(kFlowers, c.level());
    if (!p) return;
    BulletRecord r = singleShot(kEnemyBulletBigBallGreen, 0, 1);
    // The record's speed is 0, so the bullets need this acceleration to get moving; flowerBurst
    // draws a speedLimit for each.
    r.accel = 0.05f;
    c.periodStart(every(c.f, p->C), 0, 1);
    if (burst(c.f, p->C, p->G, 6)) {
        c.sound(kSeShot3);
        flowerBurst(c, *p, r, 0, 1, 10, 1, p->baseA, p->lowA, p->topA);
    }
    // Runs the second stream three frames behind, which puts its volleys between those of the
    // first.
    const int g = c.f - 3;
    c.periodStart(g >= 0 && every(g, p->C2), 2, 3);
    if (g >= 0 && every(g, 6) && shotRemainder(g, p->C2) <= p->G2) {
        c.sound(kSeShot2);
        // Reuses the record after the first stream has fired and keeps its acceleration. Set any
        // earlier, these values would also change the first stream.
        r.bulletType = kEnemyBulletMidBallGreen;
        r.blend = 0;
        r.waitFrames = 60;
        flowerBurst(c, *p, r, 2, 3, 8, -1, p->baseB, p->lowB, p->topB);
    }
}

// Body 4: widening rings of two colours.
void spell4(PatternCall& c) {
    struct Row { int P, n; float s; int J; float q, base; int u; };
    static constexpr Row kRows[4] = {
        {15, 8, 45, 45, 12, 1.0f, 10}, {10, 12, 30, 30, 10, 1.2f, 12}, {6, 15, 24, 24, 6, 1.5f, 15}, {6, 20, 18, 17, 6, 2.0f, 20},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Has to come before the early return and before word 0 is read as the volley number.
    c.periodStart(every(c.f, 200), 0, 1);
    if (!burst(c.f, 200, 149, p->P)) return;
    c.sound(kSeShot2);
    const int v = c.word(0);
    // Drawn once per volley to turn the whole ring, while j shifts each bullet by no more than its
    // own slice, so neighbours keep their order.
    const int R = MyMathUtil::random(1, 360);
    for (int k = 0; k < p->n; ++k) {
        const int j = MyMathUtil::random(1, p->J);
        const float a = static_cast<float>(R + j) + p->s * static_cast<float>(k);
        BulletRecord r = singleShot(byParity(v, kEnemyBulletRingAmber, kEnemyBulletRingYellow), 0);
        c.placeAt(r, p->q * static_cast<float>(v), a);
        r.moveAngle = a;
        r.speed = randomStep(p->base, 0.1f, 0, p->u);
        c.fire(r);
    }
    c.word(0) = v + 1;
}

// Body 5: scattered purple fans and a periodic bean burst.
void spell5(PatternCall& c) {
    struct Row { int P, count, u; float burstSpeed; int burstWay, volleys; float step; };
    static constexpr Row kRows[4] = {
        {18, 1, 6, 2.5f, 12, 6, -0.3f}, {12, 1, 8, 2.5f, 18, 6, -0.3f}, {9, 2, 10, 4, 20, 8, -0.4f}, {6, 2, 12, 5, 25, 10, -0.45f},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->P)) {
        c.sound(kSeShot2);
        for (int i = 0; i < p->count; ++i) {
            BulletRecord r = ringShot(kEnemyBulletMidBallPurple, 0, 4, 1);
            r.moveAngle = randomAngle();
            // Replaces the 0 passed to ringShot; one angle and one speed serve the whole ring of
            // four.
            r.speed = randomStep(1, 0.1f, 0, p->u);
            c.fire(r);
        }
    }
    // Frames 91, 241, 391 and so on, whatever the level; the row changes only the size and speed
    // of the burst.
    if (everyFrom(c.f, 91, 150)) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletBeanPurple, p->burstSpeed, p->burstWay);
        r.moveAngle = 90;
        r.volleyCount = static_cast<int16_t>(p->volleys);
        r.volleyInterval = 4;
        r.volleySpeedStep = p->step;
        c.fire(r);
    }
}

}  // namespace

void Enemy::setBossBulletWenlo() {
    PatternCall c(*this);
    const int body = wenloSpellSet(bossPhase, selectCharaNum);
    // Bodies 2 and 3 get no wander here. The call comes before the body looks up its level row, so
    // the boss still drifts when there is none.
    if (body == kWenloSpell1 || body == kWenloSpell4 || body == kWenloSpell5) c.wander();
    switch (body) {
    case kWenloSpell1: spell1(c); break;
    case kWenloSpell2: spell2(c); break;
    case kWenloSpell3: spell3(c); break;
    case kWenloSpell4: spell4(c); break;
    case kWenloSpell5: spell5(c); break;
    default: break;
    }
}
