// Turning one volley of a command record into shots, warning markers and
// items on the play scene.
#include "enemies/enemy.h"
#include "enemies/enemy_shot_tags.h"
#include "enemies/fan.h"
#include "enemies/shot_factories.h"
#include "play/game_layer.h"
#include "shots/shot_math.h"

namespace {

// The marker mode the enemy always asks for.
constexpr int kMarkerMode = 3;

bool placesMarker(int blend) { return blend == 0 || blend == 1 || blend == 4; }

// A null shot or a negative tag is passed over, so callers need not test what the factory made.
void addTo(GameLayer* game, const EnemyShotFactories::Made& made, ShotPlacement where) {
    if (made && where.tag >= 0) game->addChild(made.get(), where.z, where.tag);
}

// The enemy's coordinate stands in for -1.
float originOr(float value, float own) { return value == -1.0f ? own : value; }

}  // namespace

// Position is read when the volley fires, so later volleys of one record leave from wherever the
// enemy is by then. Each coordinate is replaced on its own: x -1 with y 300 means the enemy's x at
// height 300.
void Enemy::createBullets1(const CreateBulletCommand& c) {
    GameLayer* game = GameLayer::getGameLayer();
    const EnemyShotFactories& make = EnemyShotFactories::current();
    const float x = originOr(c.x, getPositionX());
    const float y = originOr(c.y, getPositionY());
    const ShotPlacement where = bulletPlacement(c.bulletType);
    // The fan turns the first-phase angle; moveAngle2 goes to every shot of the fan unchanged.
    forEachFanDirection(c.wayCount, c.waySpread, c.moveAngle, [&](float direction) {
        addTo(game,
              make.bullet(c.bulletType, c.blend, x, y, c.bombNoVanishFlg, direction, c.angleSpeed, c.angleRange,
                          c.speed, c.accel, c.speedLimit, c.waitFrames, c.phaseDelay, c.phaseFrames, c.moveAngle2,
                          c.angleSpeed2, c.angleRange2, c.speed2, c.accel2, c.speedLimit2, c.lifeFrames,
                          c.outCheckDelay, c.funcNo, c.funcParam1, c.funcParam2, c.funcParam3),
              where);
    });
}

void Enemy::createLasers1(const CreateLaserCommand& c) {
    GameLayer* game = GameLayer::getGameLayer();
    const EnemyShotFactories& make = EnemyShotFactories::current();
    const float x = originOr(c.x, getPositionX());
    const float y = originOr(c.y, getPositionY());
    const BeamPlacement where = laserPlacement(c.laserType);
    // The marker lasts while the laser's head grows out to its full length.
    const float scale = c.widthFrames != 0 ? c.widthTarget : c.widthScale;
    // Length scales are turned into distance by 32 units for kinds 28 to 36 and 16 for the others.
    const float lengthUnit = c.laserType >= 28 && c.laserType <= 36 ? 32.0f : 16.0f;
    const int grown = saturatingToInt((c.lengthTarget - c.lengthScale) * lengthUnit);
    // A growth of 10 at 16 units is 160; at speed 2 that gives 160 / 4 = 40 frames. The division
    // is in double, so speed 0 gives no integer fault, and the result goes through saturatingToInt
    // because a plain cast of an out-of-range value is undefined.
    const int markerLife = saturatingToInt(static_cast<double>(grown) / (2.0 * static_cast<double>(c.speed)));
    forEachFanDirection(c.wayCount, c.waySpread, c.moveAngle, [&](float direction) {
        addTo(game,
              make.laser(c.laserType, c.blend, x, y, direction, c.scaleStartAge, c.widthScale, c.widthFrames,
                         c.widthTarget, c.lengthScale, c.lengthFrames, c.lengthTarget, c.speed, c.accel,
                         c.speedLimit, c.waitFrames, c.phaseDelay, c.phaseFrames, c.moveAngle2, c.widthScale2,
                         c.widthFrames2, c.widthTarget2, c.lengthScale2, c.lengthFrames2, c.lengthTarget2, c.speed2,
                         c.accel2, c.speedLimit2, c.lifeFrames, c.outCheckDelay, c.funcNo, c.funcParam1,
                         c.funcParam2, c.funcParam3),
              where.shot);
        // Leaves this direction only, with its laser already added; the fan goes on.
        if (!placesMarker(c.blend)) return;
        // The marker takes the laser's direction but zero speed and acceleration, so it stays at
        // the origin while the laser flies off.
        addTo(game,
              make.delay(laserWarningColour(c.laserType), kMarkerMode, c.blend, x, y, direction, 0, 0, 0, 0, 0, 1,
                         1, scale, scale, 0, 0, 0, c.moveAngle2, 0, 0, 0, 0, 0, markerLife, c.outCheckDelay,
                         c.funcNo, c.funcParam1, c.funcParam2, c.funcParam3),
              where.marker);
    });
}

// The fan turns aimAngle, where the beam points. moveAngle, the way its origin travels, is the
// same for all beams of the volley.
void Enemy::createBeams1(const CreateBeamCommand& c) {
    GameLayer* game = GameLayer::getGameLayer();
    const EnemyShotFactories& make = EnemyShotFactories::current();
    const float x = originOr(c.x, getPositionX());
    const float y = originOr(c.y, getPositionY());
    const BeamPlacement where = beamPlacement(c.beamType);
    // Half again as wide as the beam, 3 for a width of 2, but 1 for beams thinner than 1.
    const float scale = c.widthFull < 1.0f ? 1.0f : 1.5f * c.widthFull;
    // The marker shows for the beam's whole showing and follows its origin.
    const int life = c.startDelay + 2 * c.growFrames + c.fullFrames;
    forEachFanDirection(c.wayCount, c.waySpread, c.aimAngle, [&](float direction) {
        addTo(game,
              make.beam(c.beamType, c.blend, x, y, c.moveAngle, c.angleSpeed, c.angleRange, c.speed, c.accel,
                        c.speedLimit, direction, c.aimAngleSpeed, c.aimAngleRange, c.startDelay, c.growFrames,
                        c.fullFrames, c.widthFull, c.beamLength, c.waitFrames, c.phaseDelay, c.phaseFrames,
                        c.moveAngle2, c.angleSpeed2, c.angleRange2, c.speed2, c.accel2, c.speedLimit2, c.aimAngle2,
                        c.aimAngleSpeed2, c.aimAngleRange2, c.width2, c.spareFloat2, c.widthFull2, c.beamLength2,
                        c.lifeFrames, c.outCheckDelay, c.funcNo, c.funcParam1, c.funcParam2, c.funcParam3),
              where.shot);
        if (!placesMarker(c.blend)) return;
        // Gets the beam's movement values instead of the fan direction, which keeps it on the
        // moving origin. life is passed a second time in place of outCheckDelay, so the delay of
        // that check covers the marker's whole life.
        addTo(game,
              make.delay(beamWarningColour(c.beamType), kMarkerMode, c.blend, x, y, c.moveAngle, c.angleSpeed,
                         c.angleRange, c.speed, c.accel, c.speedLimit, c.startDelay, c.fullFrames, scale, scale,
                         c.waitFrames, c.phaseDelay, c.phaseFrames, c.moveAngle2, c.angleSpeed2, c.angleRange2,
                         c.speed2, c.accel2, c.speedLimit2, life, life, c.funcNo, c.funcParam1, c.funcParam2,
                         c.funcParam3),
              where.marker);
    });
}

void Enemy::createItems1(const CreateItemCommand& c) {
    GameLayer* game = GameLayer::getGameLayer();
    const EnemyShotFactories& make = EnemyShotFactories::current();
    float x;
    float y;
    // In this mode x and y are offsets from the player's ship, so -1 is a real offset and does not
    // stand for the enemy's position.
    if (c.funcParam3 == 99) {
        const eng::Vec2 ship = game->getMyShipPos();
        x = ship.x + c.x;
        y = ship.y + c.y;
    } else {
        x = originOr(c.x, getPositionX());
        y = originOr(c.y, getPositionY());
        // A dying boss is parked above the screen: drop where it was last seen.
        if (y >= 590.0f) {
            // stepDeathCountdown parks a boss at y 600, which the 590 limit catches. eOldPoint is
            // the lagging trail point that stepSpellCircles keeps.
            x = eOldPoint.x;
            y = eOldPoint.y;
        }
    }
    const ShotPlacement where = itemPlacement(c.itemType);
    // Leaves before the factory is asked, so no item is made for a kind outside 0 to 3.
    if (where.tag < 0) return;
    forEachFanDirection(c.wayCount, c.waySpread, c.moveAngle, [&](float direction) {
        addTo(game,
              make.item(c.itemType, x, y, direction, c.angleSpeed, c.angleRange, c.speed, c.accel, c.speedLimit,
                        c.waitFrames, c.phaseDelay, c.lifeFrames, c.outCheckDelay, c.funcNo, c.funcParam1,
                        c.funcParam2, c.funcParam3),
              where);
    });
}
