// Stage 6, first boss: purple wedge pairs from points that step outward,
// curling rice rings that turn into coins, coin triplets and sweeping beams.
#include "patterns/stage06_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using namespace stage06;

// The wedge volleys of phases 11 and 13: a cycle of `period` frames whose
// first 32 frames fire every `cadence` frames.
struct WedgeRow { int period, cadence; float speed, limit; };
constexpr WedgeRow kWedgeRows[4] = {{200, 6, 3.5f, 1.5f}, {150, 4, 3.5f, 2}, {100, 3, 4.5f, 2.5f}, {100, 2, 5.5f, 3}};

BulletRecord wedgePair(const WedgeRow& p) {
    BulletRecord r = ringShot(kEnemyBulletWedgePurple, p.speed, 2);
    r.accel = -0.05f;
    r.speedLimit = p.limit;
    r.waitFrames = 10;
    return r;
}

// Starts the cycle and says whether a volley fires on this call.
bool wedgeVolley(PatternCall& c, const WedgeRow& p) {
    c.periodStart(every(c.f, p.period), 0);
    if (!burst(c.f, p.period, 31, p.cadence)) return false;
    c.sound(kSeShot3);
    return true;
}

void phase11(PatternCall& c) {
    static constexpr int kStep[4] = {48, 32, 24, 16};
    c.wander(kOverlappingWander);
    const WedgeRow* p = levelRow(kWedgeRows, c.level());
    if (!p || !wedgeVolley(c, *p)) return;
    const int reach = 10 + kStep[c.level() - 11] * c.word(0);
    for (const int side : {1, -1}) {
        for (const int delay : {0, 20, 40}) {
            BulletRecord r = wedgePair(*p);
            // A point that lands on exactly -1 fires from the boss's own x.
            const float jx = randomF(-10, 10);
            r.x = c.x + fl(side * reach) + jx;
            const float jy = randomF(-20, 20);
            r.y = c.y + jy;
            r.volleyWait = static_cast<int16_t>(delay);
            c.fire(r);
        }
    }
    c.word(0) += 1;
}

void phase12(PatternCall& c) {
    // Rings of rice that curl half a turn, one way in odd cycles and the
    // other way in even ones, and become coins at a random age.
    struct Row { int cadence, ageLow, ageHigh, directions, step; float fast, slow, curl; };
    static constexpr Row kRows[4] = {{18, 100, 130, 10, 36, 1, 0, 0.2f},
                                     {12, 70, 100, 18, 20, 1.5f, 0, 0.2f},
                                     {10, 90, 120, 10, 24, 1.8f, 1, 0.3f},
                                     {9, 70, 100, 12, 30, 2, 1.2f, 0.3f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 300), -1, 1);
    if (!burst(c.f, 300, 239, p->cadence)) return;
    c.sound(kSeJingle);
    const int age = MyMathUtil::random(p->ageLow, p->ageHigh);
    const int base = MyMathUtil::random(1, 360);
    const float sense = c.odd(1) ? -1.0f : 1.0f;
    for (int i = 0; i < p->directions; ++i) {
        for (const float speed : {p->fast, p->slow}) {
            if (speed == 0) continue;
            BulletRecord r = singleShot(kEnemyBulletRiceYellow, speed);
            r.outCheckDelay = 60;
            r.funcNo = 31;
            r.funcParam1 = 9;
            r.funcParam2 = static_cast<int16_t>(age);
            const int jitter = MyMathUtil::random(1, p->step);
            r.moveAngle = fl(base + p->step * i + jitter);
            r.angleSpeed = sense * p->curl;
            r.angleRange = sense * 180;
            c.fire(r);
        }
    }
}

void phase13(PatternCall& c) {
    static constexpr int kStep[4] = {60, 50, 40, 30};
    c.wander(kQuickWideWander);
    const WedgeRow* p = levelRow(kWedgeRows, c.level());
    if (!p || !wedgeVolley(c, *p)) return;
    const float reach = fl(10 + kStep[c.level() - 11] * c.word(0));
    for (const float arm : {325.0f, 215.0f}) {
        for (const int delay : {0, 20, 40, 60}) {
            BulletRecord r = wedgePair(*p);
            // As in phase 11, a point on exactly -1 reads as the boss's own.
            const float jx = randomF(-10, 10);
            r.x = c.polarX(reach, arm) + jx;
            const float jy = randomF(-20, 20);
            r.y = c.polarY(reach, arm) + jy;
            r.volleyWait = static_cast<int16_t>(delay);
            c.fire(r);
        }
    }
    c.word(0) += 1;
}

void phase14(PatternCall& c) {
    struct Row { int cadence, records, beamPeriod; float speed, limit, curl, turn, range; };
    static constexpr Row kRows[4] = {{18, 3, 400, 4, 1.2f, 0.2f, 0.8f, 140},
                                     {12, 4, 400, 4, 1.4f, 0.2f, 0.8f, 140},
                                     {6, 4, 350, 5, 1.6f, 0.3f, 1.2f, 145},
                                     {6, 5, 300, 6, 1.8f, 0.3f, 1.2f, 145}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 300), 0);
    if (every(c.f, p->cadence)) {
        c.sound(kSeShot2);
        const int pick = MyMathUtil::random(0, 1);
        const int kind = pick == 0 ? kEnemyBulletCoinYellow : kEnemyBulletCoinWhite;
        const int a = MyMathUtil::random(1, 360);
        const float sense = c.odd(0) ? -1.0f : 1.0f;
        for (int k = 0; k < p->records; ++k) {
            const float ak = fl(a + k * 360 / p->records);
            BulletRecord r = singleShot(kind, p->speed);
            r.accel = -0.2f;
            r.speedLimit = p->limit;
            r.wayCount = 3;
            r.waySpread = 3;
            r.waitFrames = 10;
            r.moveAngle = ak;
            c.placeAt(r, 20, ak);
            r.angleSpeed = sense * p->curl;
            r.angleRange = sense * 180;
            c.fire(r);
        }
        c.word(0) += 1;
    }
    if (every(c.f, p->beamPeriod)) {
        // Two beams that sweep towards each other from either side.
        c.sound(kSeLaser1);
        const int r = MyMathUtil::random(-40, 40);
        BeamRecord left = standardBeam(kEnemyBeamPurple, 30, 30, 120, 1, 40);
        BeamRecord right = left;
        left.aimAngle = fl(430 + r);
        left.aimAngleSpeed = -p->turn;
        left.aimAngleRange = -p->range;
        right.aimAngle = fl(110 + r);
        right.aimAngleSpeed = p->turn;
        right.aimAngleRange = p->range;
        c.fire(left);
        c.fire(right);
    }
}

}  // namespace

void stage06Boss1(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
