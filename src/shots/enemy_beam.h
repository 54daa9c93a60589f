#pragma once
// An enemy beam: a ray fixed at an origin and pointing along its aim. It shows
// first as a thin, harmless warning line, widens to full width and hurts,
// stays a while, narrows and goes. Its origin may move, its aim may turn on
// its own, and numbered behaviours swing, orbit, follow, pulse or lie in wait.
// Built only by EnemyBeam::spriteWithFile; the volley adds it under a beam tag.
#include "app/node_kinds.h"
#include "engine/base/ref.h"
#include "shots/shot_motion.h"
#include "shots/stretched_shot.h"

class ShotScene;
struct ShotCommon;

enum kEnemyBeam : int {
    kEnemyBeamPlain = 0,
    kEnemyBeamWhite, kEnemyBeamRed, kEnemyBeamOrange, kEnemyBeamYellow, kEnemyBeamGreen, kEnemyBeamCyan,
    kEnemyBeamBlue, kEnemyBeamPurple, kEnemyBeamPink,
    kEnemyBeamWedgeWhite, kEnemyBeamWedgeRed, kEnemyBeamWedgeOrange, kEnemyBeamWedgeYellow,
    kEnemyBeamWedgeGreen, kEnemyBeamWedgeCyan, kEnemyBeamWedgeBlue, kEnemyBeamWedgePurple,
    kEnemyBeamWedgePink,
    kEnemyBeamRiceWhite, kEnemyBeamRiceRed, kEnemyBeamRiceOrange, kEnemyBeamRiceYellow, kEnemyBeamRiceGreen,
    kEnemyBeamRiceCyan, kEnemyBeamRiceBlue, kEnemyBeamRicePurple, kEnemyBeamRicePink,
    kEnemyBeamGiant,
};

// Colour number 1..9 of a beam kind (plain and giant count as White); 0 for
// an invalid kind.
int enemyBeamColour(int kind);

class EnemyBeam : public StretchedShot, private ShotMotion, private ShotMotion2, private ShotScript {
public:
    static constexpr int kNodeKind = static_cast<int>(NodeKind::EnemyBeam);
    static eng::RefPtr<EnemyBeam> spriteWithFile(
        kEnemyBeam beamType, int blend, float x, float y, float moveAngle, float angleSpeed, float angleRange,
        float speed, float accel, float speedLimit, float aimAngle, float aimAngleSpeed, float aimAngleRange,
        int startDelay, int growFrames, int fullFrames, float widthFull, float beamLength, int waitFrames,
        int phaseDelay, int phaseFrames, float moveAngle2, float angleSpeed2, float angleRange2, float speed2,
        float accel2, float speedLimit2, float aimAngle2, float aimAngleSpeed2, float aimAngleRange2,
        float width2, float spareFloat2, float widthFull2, float beamLength2, int lifeFrames, int outCheckDelay,
        int funcNo, int funcParam1, int funcParam2, int funcParam3);

    EnemyBeam(kEnemyBeam beamType, float x, float y, float moveAngle, float angleSpeed, float angleRange,
              float speed, float accel, float speedLimit, float aimAngle, float aimAngleSpeed, float aimAngleRange,
              int startDelay, int growFrames, int fullFrames, float widthFull, float beamLength, int waitFrames,
              int phaseDelay, int phaseFrames, float moveAngle2, float angleSpeed2, float angleRange2,
              float speed2, float accel2, float speedLimit2, float aimAngle2, float aimAngleSpeed2,
              float aimAngleRange2, float width2, float spareFloat2, float widthFull2, float beamLength2,
              int lifeFrames, int outCheckDelay, int funcNo, int funcParam1, int funcParam2, int funcParam3);
    ~EnemyBeam() override = default;

    // The per-frame step; the frame time is not used.
    void update(float dt) override;

    virtual kEnemyBeam getBeamType() const { return beamType; }

    // Recomputes the hit rectangle for an origin at `position`.
    void beamFunc0(eng::Vec2 position);
    // The numbered behaviours.
    void beamFunc2();
    void beamFunc3();
    void beamFunc4();
    void beamFunc6();
    void beamFunc7();
    void beamFunc8();
    void beamFunc9();
    void beamFunc10();
    void beamFunc11();
    void beamFunc12();
    void beamFunc13();
    void beamFunc14();

    // Read-outs for tests and tools.
    float getAimAngle() const { return aimAngle; }
    float getMoveAngle() const { return moveAngle; }
    float getCurWidthScale() const { return curWidthScale; }
    float getBeamLength() const { return beamLength; }
    int getFuncParam(int i) const { return i == 1 ? funcParam1 : i == 2 ? funcParam2 : funcParam3; }

private:
    friend struct ShotCommon;

    void phaseChange(ShotScene& scene);
    bool behaviourPlacesOrigin() const;
    void behaviourFirstPart();
    void moveOrigin();
    // Runs this frame's width schedule; false when it removed the beam.
    bool widthSchedule();
    // One frame of the ordinary schedule at clock t: 0 at work, 1 past its end.
    bool scheduleFrame(int t);
    void widen();
    void narrow();

    kEnemyBeam beamType;
    eng::Size winSize;
    float aimAngle, baseAimAngle, aimAngleSpeed, aimAngleRange;
    float thinWidthScale = 0.1f;
    int startDelay, growFrames, fullFrames;
    float curWidthScale = 0.1f;
    float widthFull, beamLength;
    eng::Vec2 velocity;
    int waitFrames, phaseDelay, phaseFrames;
    float aimAngle2, aimAngleSpeed2, aimAngleRange2;
    float width2, spareFloat2, widthFull2, beamLength2;
    float baseHalfLength = 0, baseHalfWidth = 0;
    float halfLength = 0, halfWidth = 0;
};
