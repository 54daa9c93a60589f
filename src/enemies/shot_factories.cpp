#include "enemies/shot_factories.h"

#include "shots/enemy_beam.h"
#include "shots/enemy_bullet.h"
#include "shots/enemy_delay.h"
#include "shots/enemy_laser.h"
#include "shots/game_item.h"

namespace {

EnemyShotFactories::Made makeBullet(int kind, int blend, float x, float y, bool bombNoVanishFlg, float moveAngle,
                                    float angleSpeed, float angleRange, float speed, float accel, float speedLimit,
                                    int waitFrames, int phaseDelay, int phaseFrames, float moveAngle2,
                                    float angleSpeed2, float angleRange2, float speed2, float accel2,
                                    float speedLimit2, int lifeFrames, int outCheckDelay, int funcNo,
                                    int funcParam1, int funcParam2, int funcParam3) {
    return EnemyBullet::spriteWithFile(static_cast<kEnemyBullet>(kind), blend, x, y, bombNoVanishFlg, moveAngle,
                                       angleSpeed, angleRange, speed, accel, speedLimit, waitFrames, phaseDelay,
                                       phaseFrames, moveAngle2, angleSpeed2, angleRange2, speed2, accel2,
                                       speedLimit2, lifeFrames, outCheckDelay, funcNo, funcParam1, funcParam2,
                                       funcParam3);
}

EnemyShotFactories::Made makeLaser(int kind, int blend, float x, float y, float moveAngle, int scaleStartAge,
                                   float widthScale, int widthFrames, float widthTarget, float lengthScale,
                                   int lengthFrames, float lengthTarget, float speed, float accel, float speedLimit,
                                   int waitFrames, int phaseDelay, int phaseFrames, float moveAngle2,
                                   float widthScale2, int widthFrames2, float widthTarget2, float lengthScale2,
                                   int lengthFrames2, float lengthTarget2, float speed2, float accel2,
                                   float speedLimit2, int lifeFrames, int outCheckDelay, int funcNo, int funcParam1,
                                   int funcParam2, int funcParam3) {
    return EnemyLaser::spriteWithFile(static_cast<kEnemyLaser>(kind), blend, x, y, moveAngle, scaleStartAge,
                                      widthScale, widthFrames, widthTarget, lengthScale, lengthFrames, lengthTarget,
                                      speed, accel, speedLimit, waitFrames, phaseDelay, phaseFrames, moveAngle2,
                                      widthScale2, widthFrames2, widthTarget2, lengthScale2, lengthFrames2,
                                      lengthTarget2, speed2, accel2, speedLimit2, lifeFrames, outCheckDelay, funcNo,
                                      funcParam1, funcParam2, funcParam3);
}

EnemyShotFactories::Made makeBeam(int kind, int blend, float x, float y, float moveAngle, float angleSpeed,
                                  float angleRange, float speed, float accel, float speedLimit, float aimAngle,
                                  float aimAngleSpeed, float aimAngleRange, int startDelay, int growFrames,
                                  int fullFrames, float widthFull, float beamLength, int waitFrames, int phaseDelay,
                                  int phaseFrames, float moveAngle2, float angleSpeed2, float angleRange2,
                                  float speed2, float accel2, float speedLimit2, float aimAngle2,
                                  float aimAngleSpeed2, float aimAngleRange2, float width2, float spareFloat2,
                                  float widthFull2, float beamLength2, int lifeFrames, int outCheckDelay, int funcNo,
                                  int funcParam1, int funcParam2, int funcParam3) {
    return EnemyBeam::spriteWithFile(static_cast<kEnemyBeam>(kind), blend, x, y, moveAngle, angleSpeed, angleRange,
                                     speed, accel, speedLimit, aimAngle, aimAngleSpeed, aimAngleRange, startDelay,
                                     growFrames, fullFrames, widthFull, beamLength, waitFrames, phaseDelay,
                                     phaseFrames, moveAngle2, angleSpeed2, angleRange2, speed2, accel2, speedLimit2,
                                     aimAngle2, aimAngleSpeed2, aimAngleRange2, width2, spareFloat2, widthFull2,
                                     beamLength2, lifeFrames, outCheckDelay, funcNo, funcParam1, funcParam2,
                                     funcParam3);
}

// A warning marker: the colour is one of the nine marker colours (0..8).
EnemyShotFactories::Made makeDelay(int colour, int mode, int blend, float x, float y, float moveAngle,
                                   float angleSpeed, float angleRange, float speed, float accel, float speedLimit,
                                   int scaleDelay, int scaleFrames, float scaleStart, float scaleEnd, int waitFrames,
                                   int phaseDelay, int phaseFrames, float moveAngle2, float angleSpeed2,
                                   float angleRange2, float speed2, float accel2, float speedLimit2, int lifeFrames,
                                   int outCheckDelay, int funcNo, int funcParam1, int funcParam2, int funcParam3) {
    return EnemyDelay::spriteWithFile(static_cast<kEnemyDelay>(colour), mode, blend, x, y, moveAngle, angleSpeed,
                                      angleRange, speed, accel, speedLimit, scaleDelay, scaleFrames, scaleStart,
                                      scaleEnd, waitFrames, phaseDelay, phaseFrames, moveAngle2, angleSpeed2,
                                      angleRange2, speed2, accel2, speedLimit2, lifeFrames, outCheckDelay, funcNo,
                                      funcParam1, funcParam2, funcParam3);
}

EnemyShotFactories::Made makeItem(int kind, float x, float y, float moveAngle, float angleSpeed, float angleRange,
                                  float speed, float accel, float speedLimit, int waitFrames, int phaseDelay,
                                  int lifeFrames, int outCheckDelay, int funcNo, int funcParam1, int funcParam2,
                                  int funcParam3) {
    return GameItem::spriteWithFile(static_cast<kGameItem>(kind), x, y, moveAngle, angleSpeed, angleRange, speed,
                                    accel, speedLimit, waitFrames, phaseDelay, lifeFrames, outCheckDelay, funcNo,
                                    funcParam1, funcParam2, funcParam3);
}

}  // namespace

EnemyShotFactories EnemyShotFactories::real() { return {makeBullet, makeLaser, makeBeam, makeDelay, makeItem}; }

EnemyShotFactories& EnemyShotFactories::current() {
    static EnemyShotFactories table = real();
    return table;
}
