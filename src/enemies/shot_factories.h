/*
 * Describes, as plain function pointers, how the executors create bullets, lasers, beams, markers
 * and items. Calls go through the one table that current() returns; it is filled from real() on
 * first use and shared by the whole program. The reference is mutable, so a swapped entry stays in
 * force for later callers until it is put back.
 */
#pragma once
// The shot and item factories the volley executors call, in their parameter
// order, behind one small table so the executors do not depend on how the
// shots are built. The table starts out pointing at the real factories; tests
// may swap an entry to see exactly what an executor passes.
#include "engine/base/ref.h"
#include "engine/scene/node.h"

// real() fills the members by position, so their order here must match its initialiser. Each
// signature also fixes the parameters deduced for the adapter behind it, so it has to agree with
// the sprite factory's own.
struct EnemyShotFactories {
    using Made = eng::RefPtr<eng::Node>;

    // The kind is a plain int that the adapter casts to the bullet enumeration without a range
    // check. Many neighbours share a type, so the compiler will not notice two swapped arguments.
    Made (*bullet)(int kind, int blend, float x, float y, bool bombNoVanishFlg, float moveAngle, float angleSpeed,
                   float angleRange, float speed, float accel, float speedLimit, int waitFrames, int phaseDelay,
                   int phaseFrames, float moveAngle2, float angleSpeed2, float angleRange2, float speed2,
                   float accel2, float speedLimit2, int lifeFrames, int outCheckDelay, int funcNo, int funcParam1,
                   int funcParam2, int funcParam3);

    Made (*laser)(int kind, int blend, float x, float y, float moveAngle, int scaleStartAge, float widthScale,
                  int widthFrames, float widthTarget, float lengthScale, int lengthFrames, float lengthTarget,
                  float speed, float accel, float speedLimit, int waitFrames, int phaseDelay, int phaseFrames,
                  float moveAngle2, float widthScale2, int widthFrames2, float widthTarget2, float lengthScale2,
                  int lengthFrames2, float lengthTarget2, float speed2, float accel2, float speedLimit2,
                  int lifeFrames, int outCheckDelay, int funcNo, int funcParam1, int funcParam2, int funcParam3);

    // Takes separate angles for movement and aim, each with its own speed and range, and a second
    // set of both for the later phase.
    Made (*beam)(int kind, int blend, float x, float y, float moveAngle, float angleSpeed, float angleRange,
                 float speed, float accel, float speedLimit, float aimAngle, float aimAngleSpeed,
                 float aimAngleRange, int startDelay, int growFrames, int fullFrames, float widthFull,
                 float beamLength, int waitFrames, int phaseDelay, int phaseFrames, float moveAngle2,
                 float angleSpeed2, float angleRange2, float speed2, float accel2, float speedLimit2,
                 float aimAngle2, float aimAngleSpeed2, float aimAngleRange2, float width2, float spareFloat2,
                 float widthFull2, float beamLength2, int lifeFrames, int outCheckDelay, int funcNo, int funcParam1,
                 int funcParam2, int funcParam3);

    // The colour stands where the other entries have their kind and is cast to the marker
    // enumeration; mode is handed on unchanged.
    Made (*delay)(int colour, int mode, int blend, float x, float y, float moveAngle, float angleSpeed,
                  float angleRange, float speed, float accel, float speedLimit, int scaleDelay, int scaleFrames,
                  float scaleStart, float scaleEnd, int waitFrames, int phaseDelay, int phaseFrames,
                  float moveAngle2, float angleSpeed2, float angleRange2, float speed2, float accel2,
                  float speedLimit2, int lifeFrames, int outCheckDelay, int funcNo, int funcParam1, int funcParam2,
                  int funcParam3);

    // Shorter than the others: it has no blend and no second set of movement values.
    Made (*item)(int kind, float x, float y, float moveAngle, float angleSpeed, float angleRange, float speed,
                 float accel, float speedLimit, int waitFrames, int phaseDelay, int lifeFrames, int outCheckDelay,
                 int funcNo, int funcParam1, int funcParam2, int funcParam3);

    // The table in force.
    static EnemyShotFactories& current();
    // The real factories.
    static EnemyShotFactories real();
};
