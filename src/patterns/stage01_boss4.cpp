// Stage 1, fourth boss, its two non-spell phases (the spell cards depend on
// the player's character: boss_bullet_wenlo.cpp). Turning beam crosses.
#include "patterns/pattern_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// Both phases run beamCross first and then add their own bullets from frame 301 on: phase11 fires
// four aimed rings around the boss, phase13 one ring in a random direction. Word 0 holds the
// turning side of the crosses, and the phases leave it to beamCross. The entry point looks up
// kTurn once and gives up if the level has no row. The bodies then use their row pointers
// untested, so the tables here must keep the same length.
struct Row { float A; };
constexpr Row kTurn[4] = {{0.2f}, {0.2f}, {0.3f}, {0.3f}};

// Two diagonal crosses of beams per 400 frames, turning the other way on
// every cross.
void beamCross(PatternCall& c, int beamType) {
    if (!burst(c.f, 400, 239, 120)) return;
    const float turn = levelRow(kTurn, c.level())->A;
    c.soundFile(playfiles::Sound::Laser1);
    // Read once before the loop, so the four beams of a cross turn the same way; the word moves on
    // only after the last of them.
    const bool oddCross = c.odd(0);
    for (int i = 0; i < 4; ++i) {
        BeamRecord r = standardBeam(beamType, 30, 30, 90, 2, 20);
        r.funcNo = 3;
        r.funcParam1 = 160;
        r.funcParam2 = 340;
        r.funcParam3 = 60;
        r.aimAngle = r.moveAngle2 = 45.0f + static_cast<float>(90 * i);
        r.angleSpeed2 = oddCross ? -turn : turn;
        r.angleRange2 = oddCross ? -180.0f : 180.0f;
        c.fire(r);
    }
    c.word(0) += 1;
}

void phase11(PatternCall& c) {
    struct Aimed { int Q; float S; int W; float T; };
    static constexpr Aimed kRows[4] = {{120, 1.5f, 5, -0.5f}, {60, 2.0f, 5, -0.8f}, {45, 2.4f, 7, -0.8f}, {30, 2.8f, 7, -0.8f}};
    const Aimed* p = levelRow(kRows, c.level());
    // Must stay above the return below, which leaves on frames without a ring volley.
    beamCross(c, kEnemyBeamRiceBlue);
    if (!everyFrom(c.f, 301, p->Q)) return;
    c.sound(kSeShot3);
    const float d1 = randomF(30, 80);
    const float e1 = randomF(-40, 40);
    const float d2 = randomF(30, 80);
    const float e2 = randomF(-40, 40);
    const float points[4][2] = {{c.x + d1, c.y + e1}, {c.x - d1, c.y + e1}, {c.x + d2, c.y + e2}, {c.x - d2, c.y + e2}};
    for (const auto& pt : points) {
        BulletRecord r = ringShot(kEnemyBulletSmallBallRed, p->S, p->W);
        r.x = pt[0];
        r.y = pt[1];
        r.volleyCount = 2;
        r.volleyInterval = 6;
        r.volleySpeedStep = p->T;
        // Aimed from the ring's own start point, which lies 30 to 80 to the side of the boss.
        r.moveAngle = c.aimFrom(pt[0], pt[1]);
        c.fire(r);
    }
}

void phase13(PatternCall& c) {
    struct Ring { int Q; float S; int W; float T; };
    static constexpr Ring kRows[4] = {{90, 1.4f, 8, -0.6f}, {60, 1.8f, 10, -0.6f}, {45, 2.0f, 15, -1.0f}, {30, 2.4f, 20, -1.0f}};
    const Ring* p = levelRow(kRows, c.level());
    beamCross(c, kEnemyBeamRiceRed);
    if (!everyFrom(c.f, 301, p->Q)) return;
    c.sound(kSeShot3);
    BulletRecord r = ringShot(kEnemyBulletMidBallBlue, p->S, p->W);
    r.volleyCount = 2;
    r.volleyInterval = 6;
    r.volleySpeedStep = p->T;
    r.moveAngle = randomAngle();
    c.fire(r);
}

}  // namespace

void stage01Boss4(PatternCall& c) {
    // Every body reads its rows unchecked: a level outside the tables stops here.
    if (!levelRow(kTurn, c.level())) return;
    // The null slot keeps phase13 at index 2.
    static constexpr PhaseBody kPhases[] = {phase11, nullptr, phase13};
    runPhase(c, kPhases);
}
