// Stage 10, seventh boss, the sixth in her true form: twin hail spirals,
// rows of falling orbs that throw talisman crosses, hail triads, wheeling
// rings of stars that fall as knives, a turning hail ring, beams sliding in
// from beyond the corners over returning beans, and four emitters turning
// round her.
#include <algorithm>

#include "patterns/stage10_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using namespace stage10;

// A record of lines of hail: volleys a frame or two apart, each slower.
BulletRecord hailLine(int kind, float speed, int volleys, int interval, float slower) {
    BulletRecord r = singleShot(kind, speed);
    r.volleyCount = static_cast<int16_t>(volleys);
    r.volleyInterval = static_cast<int16_t>(interval);
    r.volleySpeedStep = slower;
    return r;
}

// One record 15 units out from the boss along its own direction.
void fireOut(PatternCall& c, BulletRecord r, float a) {
    c.placeAt(r, 15, a);
    r.moveAngle = a;
    c.fire(r);
}

void phase11(PatternCall& c) {
    struct Row { int cadence; double p, q; float speed; int volleys; };
    static constexpr Row kRows[4] = {{6, 24, -21, 2, 3}, {4, 16, -14, 3, 4}, {3, 12, -10.5, 4, 5}, {2, 8, -7, 5, 6}};
    c.wander(kGlide200);
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    // Two spirals turning +4 and -3.5 degrees a frame at every level.
    const int n = c.word(0);
    const BulletRecord r = hailLine(kEnemyBulletHailPurple, p->speed, p->volleys, 1, -0.25f);
    fireOut(c, r, static_cast<float>(134 + p->p * n));
    fireOut(c, r, static_cast<float>(46 + p->q * n));
    c.word(0) = n + 1;
}

void phase12(PatternCall& c) {
    if (!knownLevel(c.level())) return;
    if (c.periodStart(every(c.f, 300), 0, 1)) c.word(2) = MyMathUtil::random(-10, 10);
    if (!burst(c.f, 300, 159, 20)) return;
    // A row of eight orbs along the top edge: from the right in odd cycles
    // (blue talismans), from the left in even ones (red).
    boon(c);
    const bool odd = c.odd(1);
    const int k = c.word(0);
    const float x = fl(odd ? 310 - 40 * k + c.word(2) : 10 + 40 * k + c.word(2));
    c.spawnFamiliar(1100702, x, 480, 270, 3000, 10000, 200, odd ? 1 : 0, 0, 0, 0,
                    odd ? kEnemyBulletOrb2 : kEnemyBulletOrb1);
    c.word(0) = k + 1;
}

void phase13(PatternCall& c) {
    struct Row { int cadence; double p, q; float speed; int volleys; float slower; };
    static constexpr Row kRows[4] = {{15, 24, -21, 2, 2, -0.5f},
                                     {10, 16, -14, 3, 2, -0.5f},
                                     {7, 12, -10.5, 4, 3, -0.3f},
                                     {5, 8, -7, 5, 4, -0.3f}};
    c.wander(kGlide200);
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const BulletRecord r = hailLine(kEnemyBulletHailGreen, p->speed, p->volleys, 1, p->slower);
    // Whole degrees, cut toward zero.
    for (const double b : {95 + p->p * n, 85 + p->q * n}) {
        for (int k = 0; k < 3; ++k) fireOut(c, r, fl(static_cast<int>(b + 120 * k)));
    }
    c.word(0) = n + 1;
}

void phase14(PatternCall& c) {
    struct Row { int cadence, count; float limit2; };
    static constexpr Row kRows[4] = {{18, 5, 1}, {12, 8, 1.5f}, {9, 10, 1.8f}, {6, 12, 2}};
    // The four stages of the card: star colour, speed, which records fall
    // as knives, and how.
    struct Stage { int kind; float speed; int every, delay, frames, knife, at; };
    static constexpr Stage kStages[4] = {{kEnemyBulletSmallStarGreen, 2.2f, 4, 40, 30, 15, 70},
                                         {kEnemyBulletSmallStarBlue, 2, 2, 50, 50, 16, 100},
                                         {kEnemyBulletSmallStarRed, 2.8f, 5, 30, 30, 14, 60},
                                         {kEnemyBulletSmallStarYellow, 2.5f, 3, 30, 30, 12, 60}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    const Stage& s = kStages[std::min(c.f / 480, 3)];
    const int n = c.word(0);
    // The ring wheels up to 540 degrees either way of straight up.
    const float base = 90 + 540 * MyMathUtil::sin(fl(2 * n));
    BulletRecord r = singleShot(s.kind, s.speed);
    r.speed2 = 1;
    r.accel2 = 0.05f;
    r.speedLimit2 = p->limit2;
    r.outCheckDelay = 200;
    for (int k = 0; k < p->count; ++k) {
        BulletRecord star = r;
        star.moveAngle = base + fl(360 * k / p->count);
        if ((n + k) % s.every == 0) {
            // It turns into a knife and then falls straight down.
            star.phaseDelay = static_cast<int16_t>(s.delay);
            star.phaseFrames = static_cast<int16_t>(s.frames);
            star.moveAngle2 = 270;
            star.funcNo = 31;
            star.funcParam1 = static_cast<int16_t>(s.knife);
            star.funcParam2 = static_cast<int16_t>(s.at);
        }
        c.fire(star);
    }
    c.word(0) = n + 1;
}

void phase15(PatternCall& c) {
    struct Row { int cadence, count; float speed; };
    static constexpr Row kRows[4] = {{12, 5, 2}, {8, 8, 2.5f}, {6, 10, 2.8f}, {4, 12, 3}};
    c.wander(kGlide200);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.f == 0) c.word(1) = MyMathUtil::random(1, 360);
    if (!every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    // The ring turns 9 degrees clockwise an emission.
    const BulletRecord r = hailLine(kEnemyBulletHailRed, p->speed, 2, 1, -0.2f);
    const int base = c.word(1) - 9 * c.word(0);
    for (int k = 0; k < p->count; ++k) fireOut(c, r, fl(base + 360 * k / p->count));
    c.word(0) += 1;
}

// A beam that slides in along moveAngle from beyond a corner, three from
// each record 21 frames apart.
BeamRecord slidingBeam(float x, float y, float moveAngle, float aimAngle) {
    BeamRecord b = kit::beam(kEnemyBeamYellow);
    b.blend = 3;
    b.x = x;
    b.y = y;
    b.moveAngle = moveAngle;
    b.aimAngle = aimAngle;
    b.speed = 3.4f;
    b.accel = -0.02f;
    b.startDelay = 1;
    b.growFrames = 10;
    b.fullFrames = 150;
    b.widthFull = 1;
    b.beamLength = 40;
    b.lifeFrames = 210;
    b.outCheckDelay = 200;
    b.volleyCount = 3;
    b.volleyInterval = 20;
    return b;
}

void phase16(PatternCall& c) {
    struct Row { int cadence, count, turn; double limit; };
    static constexpr Row kRows[4] = {{18, 4, 33, 1.2}, {12, 6, 22, 1.8}, {8, 8, 17, 2}, {6, 10, 11, 2.5}};
    static constexpr float kCentre[4] = {160, 240, 160, 80};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The beams follow the phase clock, not the pattern clock.
    if (every(c.boss.phaseFrame, 200)) {
        boon(c);
        const float centre = kCentre[c.word(0) % 4];
        c.fire(slidingBeam(centre + 450 * MyMathUtil::cos(45), 260 + 450 * MyMathUtil::sin(45), 180, -90));
        c.fire(slidingBeam(centre + 450 * MyMathUtil::cos(225), 260 + 450 * MyMathUtil::sin(225), 360, 90));
        c.word(0) += 1;
    }
    c.periodStart(atFrom(c.f, 1, 400, 0), 1, 2);
    if (!everyFrom(c.f, 1, p->cadence)) return;
    c.sound(kSeShot2);
    const int jitter = MyMathUtil::random(-4, 4);
    const int turned = p->turn * c.word(1);
    const int base = c.odd(2) ? 180 - turned + jitter : turned + jitter;
    const float limit2 = static_cast<float>(p->limit + 0.1 * MyMathUtil::random(0, 5));
    // Beans fly out, slow, and come back the way they went.
    BulletRecord r = singleShot(kEnemyBulletBeanRed, 4);
    r.accel = -0.1f;
    r.speedLimit = 0.5f;
    r.phaseDelay = 80;
    r.phaseFrames = 20;
    r.speed2 = 0.5f;
    r.accel2 = 0.02f;
    r.speedLimit2 = limit2;
    for (int k = 0; k < p->count; ++k) {
        const float a = fl(base + 360 * k / p->count);
        c.placeAt(r, 10, a);
        r.moveAngle = a;
        r.moveAngle2 = a + 180;
        c.fire(r);
    }
    c.word(1) += 1;
}

void phase17(PatternCall& c) {
    struct Row {
        int riceEvery, riceAt; double turn; float riceAccel, riceLimit;
        int flameEvery; float curl, flameSpeed; int flameWays;
        int ringEvery, ringWays; float ringSpread;
        int hailEvery; double sweep; float hailSpeed; int hailVolleys;
    };
    static constexpr Row kRows[4] = {
        {3, 1, 30, 0.01f, 0.8f, 60, 0.2f, 1.8f, 3, 120, 6, 48, 18, 28.5, 1.7f, 1},
        {2, 1, 22, 0.01f, 1, 40, 0.2f, 2, 5, 120, 8, 35, 12, 19, 1.9f, 1},
        {1, 0, 10.5, 0.02f, 1.2f, 30, 0.25f, 2, 6, 80, 10, 28, 8, 11.5, 2.1f, 2},
        {1, 0, 11, 0.02f, 1.5f, 20, 0.3f, 2, 8, 80, 10, 28, 6, 9.5, 2.1f, 2}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 300)) {
        c.word(0) = 0;
        c.word(3) = 0;
        c.word(2) += 1;
        c.word(11) += 90;
    }
    // Four emitters 100 units out, a quarter turn apart, turning a quarter
    // turn each cycle; each is quiet for the last 60 frames of its clock's
    // 300-frame window.
    const int e = c.word(11);
    auto at = [&](BulletRecord& r, int quarter) { c.placeAt(r, 100, fl(e + 90 * quarter)); };
    if (shotRemainder(c.f, 300) <= 239 && shotRemainder(c.f, p->riceEvery) == p->riceAt) {
        c.sound(kSeShot2);
        BulletRecord r = singleShot(kEnemyBulletRicePink, 0.1f);
        r.accel = p->riceAccel;
        r.speedLimit = p->riceLimit;
        at(r, 0);
        r.moveAngle = static_cast<float>(90 + p->turn * c.word(0));
        c.fire(r);
        c.word(0) += 1;
    }
    if (windowFrom(c.f, 1, p->flameEvery, 300, 239)) {
        c.sound(kSeShot3);
        const bool even = !c.odd(1);
        BulletRecord r = ringShot(kEnemyBulletFlameRed, p->flameSpeed, p->flameWays, 1);
        r.phaseDelay = 0;
        r.outCheckDelay = 100;
        r.volleyCount = 2;
        r.volleyInterval = 4;
        r.volleySpeedStep = -0.5f;
        at(r, 1);
        r.moveAngle = randomAngle();
        r.angleSpeed = even ? p->curl : -p->curl;
        r.angleRange = even ? 180.0f : -180.0f;
        c.fire(r);
        c.word(1) += 1;
    }
    if (windowFrom(c.f, 3, p->ringEvery, 300, 239)) {
        c.sound(kSeJingle);
        BulletRecord r = singleShot(kEnemyBulletRingAmber, 1.8f);
        r.wayCount = static_cast<int16_t>(p->ringWays);
        r.waySpread = p->ringSpread;
        r.funcNo = 1;
        r.funcParam1 = 1;
        r.volleyCount = 3;
        r.volleyInterval = 10;
        at(r, 2);
        r.moveAngle = fl(90 + MyMathUtil::random(-10, 10));
        c.fire(r);
    }
    if (windowFrom(c.f, 5, p->hailEvery, 300, 239)) {
        c.sound(kSeShot2);
        BulletRecord r = hailLine(kEnemyBulletHailBlue, p->hailSpeed, p->hailVolleys, 2, -0.5f);
        r.wayCount = 4;
        r.waySpread = -1;
        at(r, 3);
        const double sweep = p->sweep * c.word(3);
        r.moveAngle = static_cast<float>(c.odd(2) ? e + 270 - sweep : e + 270 + sweep);
        c.fire(r);
        c.word(3) += 1;
    }
}

}  // namespace

void stage10Boss7(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
