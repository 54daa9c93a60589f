// Stage 10, first boss: fans of green rice closing in toward the ground with
// blue balls scattered round her, lines of sparks growing out along turning
// arms while she swings across the field, and sweeps of rice that bounce off
// the edges as butterflies.
#include <algorithm>

#include "patterns/stage10_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using namespace stage10;

// The three mirrored pairs of stream directions of emission n: Easy and
// Normal close in by 22, 11 and 5.5 degrees per emission, Hard and Lunatic by
// 16, 8 and 4.
void streamDirections(bool steep, int n, float (&out)[6]) {
    const float k = fl(n);
    if (!steep) {
        const float d[6] = {436 - 22 * k, 354 - 11 * k, 312 - 5.5f * k, 104 + 22 * k, 186 + 11 * k, 228 + 5.5f * k};
        std::copy(d, d + 6, out);
    } else {
        const float d[6] = {439 - 16 * k, 356 - 8 * k, 313 - 4 * k, 101 + 16 * k, 184 + 8 * k, 227 + 4 * k};
        std::copy(d, d + 6, out);
    }
}

// The stream of phases 11 and 13: each 300-frame cycle restarts the closing
// fan; one rice per direction and limit.
struct Stream { int window, cadence; bool steep; float accel; int limits; float limit[4]; };
void stream(PatternCall& c, const Stream& s) {
    c.periodStart(every(c.f, 300), 0);
    if (!burst(c.f, 300, s.window, s.cadence)) return;
    c.sound(kSeShot3);
    float dirs[6];
    streamDirections(s.steep, c.word(0), dirs);
    BulletRecord r = singleShot(kEnemyBulletRiceGreen, 6);
    r.accel = s.accel;
    for (const float d : dirs) {
        for (int i = 0; i < s.limits; ++i) {
            r.moveAngle = d;
            r.speedLimit = s.limit[i];
            c.fire(r);
        }
    }
    c.word(0) += 1;
}

// A point up to 90 units from the boss each way; the x offset is drawn first.
// A point landing on exactly -1 fires from the boss's own coordinate.
eng::Vec2 scatterPoint(const PatternCall& c) {
    const float dx = randomF(-90, 90);
    const float dy = randomF(-90, 90);
    return {c.x + dx, c.y + dy};
}

void phase11(PatternCall& c) {
    static constexpr Stream kStreams[4] = {{139, 20, false, -0.2f, 2, {2.5f, 1.5f}},
                                           {119, 15, false, -0.2f, 2, {2.5f, 1.5f}},
                                           {109, 10, true, -0.2f, 3, {3, 2.5f, 2}},
                                           {109, 10, true, -0.2f, 3, {3, 2.5f, 2}}};
    static constexpr int kScatter[4] = {60, 40, 30, 20};
    c.wander(kCentreWander);
    const Stream* s = levelRow(kStreams, c.level());
    if (!s) return;
    stream(c, *s);
    if (!everyFrom(c.f, 31, kScatter[c.level() - 11])) return;
    c.sound(kSeShot2);
    const eng::Vec2 p = scatterPoint(c);
    BulletRecord r = singleShot(kEnemyBulletSmallBallBlue, 2);
    r.x = p.x;
    r.y = p.y;
    r.moveAngle = 270;
    r.volleyCount = 2;
    r.volleyInterval = 4;
    r.volleySpeedStep = -1;
    c.fire(r);
}

void phase12(PatternCall& c) {
    struct Row { int cadence, arms, delay; };
    static constexpr Row kRows[4] = {{45, 2, 12}, {30, 2, 10}, {25, 3, 8}, {20, 3, 8}};
    // She swings along her figure on the path clock, every call.
    const float t = fl(c.word(11));
    c.placeBoss(160 + 140 * MyMathUtil::sin(t), 340 + 40 * MyMathUtil::sin(static_cast<float>(0.8 * t)));
    c.word(11) += 1;
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    const float a = fl(25 * c.word(0));
    const float arms[3] = {a, a + (p->arms == 2 ? 180.0f : 120.0f), a + 240};
    BulletRecord r = singleShot(kEnemyBulletTinyBallGreen, 0);
    r.lifeFrames = 30;
    // Each line grows out from the boss: the farther the spark, the later.
    for (int i = 0; i < 40; ++i) {
        const float d = fl(20 + 20 * i);
        r.volleyWait = static_cast<int16_t>(p->delay * i);
        for (int b = 0; b < p->arms; ++b) {
            for (int s = 0; s < 4; ++s) {
                const float jx = randomF(-20, 20);
                const float jy = randomF(-20, 20);
                r.moveAngle = randomAngle();
                r.x = c.polarX(d, arms[b]) + jx;
                r.y = c.polarY(d, arms[b]) + jy;
                c.fire(r);
            }
        }
    }
    c.word(0) += 1;
}

void phase13(PatternCall& c) {
    struct Row { Stream stream; int cadence; float speed; int ways; float spread; };
    static constexpr Row kRows[4] = {
        {{139, 20, false, -0.2f, 2, {2.5f, 1.5f}}, 90, 1.8f, 3, 14},
        {{119, 15, false, -0.1f, 4, {3, 2.7f, 2.4f, 2.1f}}, 60, 2, 3, 14},
        {{109, 10, true, -0.1f, 4, {3, 2.7f, 2.4f, 2.1f}}, 40, 2.5f, 5, 9},
        {{109, 10, true, -0.1f, 4, {3, 2.7f, 2.4f, 2.1f}}, 30, 2.5f, 5, 8}};
    c.wander(kCentreWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    stream(c, p->stream);
    if (!everyFrom(c.f, 31, p->cadence)) return;
    c.sound(kSeJingle);
    const eng::Vec2 at = scatterPoint(c);
    BulletRecord r = singleShot(kEnemyBulletSmallBallRed, p->speed);
    r.x = at.x;
    r.y = at.y;
    r.wayCount = static_cast<int16_t>(p->ways);
    r.waySpread = p->spread;
    r.moveAngle = c.aimFrom(at.x, at.y);
    c.fire(r);
}

void phase14(PatternCall& c) {
    // Odd cycles start at aim + `odd` and turn by -turn per emission, even
    // ones start at aim + `even` and turn by +turn.
    struct Row { int cadence; float odd, even, turn; int arms; float speed2; };
    static constexpr Row kRows[4] = {{18, 120, -120, 27, 1, 1.5f},
                                     {12, 120, -120, 18, 1, 1.6f},
                                     {8, 130, 130, 13.5f, 2, 1.8f},
                                     {6, 180, 180, 9, 3, 1.8f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 250), 0, 1)) c.wordF(12) = c.aim();
    if (!burst(c.f, 250, 149, p->cadence)) return;
    c.sound(kSeShot2);
    const float n = fl(c.word(0));
    const float base = c.odd(1) ? c.wordF(12) + p->odd - p->turn * n : c.wordF(12) + p->even + p->turn * n;
    // The rice turns back once off a side or the top edge as a butterfly.
    // Every record carries one way: the stream must show.
    BulletRecord r = singleShot(kEnemyBulletRiceCyan, 0);
    r.speed2 = p->speed2;
    r.funcNo = 70;
    r.funcParam1 = 1;
    r.funcParam3 = 8;
    const float armStep = 360.0f / fl(p->arms);
    for (int arm = 0; arm < p->arms; ++arm) {
        for (const float speed : {3.0f, 2.4f, 1.8f}) {
            r.moveAngle = base + armStep * fl(arm);
            r.speed = speed;
            c.fire(r);
        }
    }
    c.word(0) += 1;
}

}  // namespace

void stage10Boss1(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
