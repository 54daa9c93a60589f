#include "enemies/shot_factories.h"

#include "shots/enemy_bullet.h"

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

// Lasers, beams, warning markers and items are not built yet: their volleys
// fire nothing until their factories arrive.
EnemyShotFactories::Made noLaser(int, int, float, float, float, int, float, int, float, float, int, float, float,
                                 float, float, int, int, int, float, float, int, float, float, int, float, float,
                                 float, float, int, int, int, int, int, int) {
    return nullptr;
}
EnemyShotFactories::Made noBeam(int, int, float, float, float, float, float, float, float, float, float, float,
                                float, int, int, int, float, float, int, int, int, float, float, float, float,
                                float, float, float, float, float, float, float, float, float, int, int, int, int,
                                int, int) {
    return nullptr;
}
EnemyShotFactories::Made noDelay(int, int, int, float, float, float, float, float, float, float, float, int, int,
                                 float, float, int, int, int, float, float, float, float, float, float, int, int,
                                 int, int, int, int) {
    return nullptr;
}
EnemyShotFactories::Made noItem(int, float, float, float, float, float, float, float, float, int, int, int, int,
                                int, int, int, int) {
    return nullptr;
}

}  // namespace

EnemyShotFactories EnemyShotFactories::real() { return {makeBullet, noLaser, noBeam, noDelay, noItem}; }

EnemyShotFactories& EnemyShotFactories::current() {
    static EnemyShotFactories table = real();
    return table;
}
