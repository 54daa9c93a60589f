#pragma once
// The command records through which scripts, the boss driver, the stage
// patterns and the item drops steer an enemy. They are plain records of fixed
// layout (patterns copy whole records from constant templates and overwrite a
// few members), so there is no constructor logic: value-initialise with {}.
//
// Shared conventions of the shot records: an x or y of -1 means the enemy's
// coordinate when the volley fires; a waySpread of -1 means 360 / wayCount;
// volleyWait counts down first, then a volley fires while volleyCount lasts.
#include <cstdint>

// One segment of the movement timeline. Speed 0 makes it a displacement
// segment (dx, dy over duration frames); otherwise it moves by angle and speed.
struct EnemyMoveCommand {
    float dx;
    float dy;
    float moveAngle;
    float speed;
    float angleStep;
    bool easeFlg;
    bool sineFlg;
    int duration;
    int wallMode;  // 0 none, 1 stop, 2 reflect, 3 wrap
    int wallCount;
    int extraParam;
    int stopFlg;
};

struct EnemyCreateBulletCommand {
    int bulletType;
    int blend;
    float x;
    float y;
    bool bombNoVanishFlg;
    float moveAngle;
    float angleSpeed;
    float angleRange;
    float speed;
    float accel;
    float speedLimit;
    int16_t wayCount;
    float waySpread;
    int16_t waitFrames;
    int16_t phaseDelay;
    int16_t phaseFrames;
    float moveAngle2;
    float angleSpeed2;
    float angleRange2;
    float speed2;
    float accel2;
    float speedLimit2;
    int16_t lifeFrames;
    int16_t outCheckDelay;
    int16_t funcNo;
    int16_t funcParam1;
    int16_t funcParam2;
    int16_t funcParam3;
    int16_t volleyCount;
    int16_t volleyWait;
    int16_t volleyInterval;
    int16_t volleyAngleStep;
    float volleySpeedStep;
};

struct EnemyCreateLaserCommand {
    int laserType;
    int blend;  // 0, 1 and 4 also place a warning marker
    float x;
    float y;
    float moveAngle;
    int scaleStartAge;
    float widthScale;
    int widthFrames;
    float widthTarget;
    float lengthScale;
    int lengthFrames;
    float lengthTarget;
    float speed;
    float accel;
    float speedLimit;
    int16_t wayCount;
    float waySpread;
    int16_t waitFrames;
    int16_t phaseDelay;
    int16_t phaseFrames;
    float moveAngle2;
    float widthScale2;
    int widthFrames2;
    float widthTarget2;
    float lengthScale2;
    int lengthFrames2;
    float lengthTarget2;
    float speed2;
    float accel2;
    float speedLimit2;
    int16_t lifeFrames;
    int16_t outCheckDelay;
    int16_t funcNo;
    int16_t funcParam1;
    int16_t funcParam2;
    int16_t funcParam3;
    int16_t volleyCount;
    int16_t volleyWait;
    int16_t volleyInterval;
    int16_t volleyAngleStep;
};

// A beam's origin moves by the motion values; the fan spreads its aim angle.
struct EnemyCreateBeamCommand {
    int beamType;
    int blend;  // 0, 1 and 4 also place a warning marker
    float x;
    float y;
    float moveAngle;
    float angleSpeed;
    float angleRange;
    float speed;
    float accel;
    float speedLimit;
    float aimAngle;
    float aimAngleSpeed;
    float aimAngleRange;
    int startDelay;
    int growFrames;
    int fullFrames;
    float widthFull;
    float beamLength;
    int16_t wayCount;
    float waySpread;
    int16_t waitFrames;
    int16_t phaseDelay;
    int16_t phaseFrames;
    float moveAngle2;
    float angleSpeed2;
    float angleRange2;
    float speed2;
    float accel2;
    float speedLimit2;
    float aimAngle2;
    float aimAngleSpeed2;
    float aimAngleRange2;
    float width2;
    float spareFloat2;
    float widthFull2;
    float beamLength2;
    int16_t lifeFrames;
    int16_t outCheckDelay;
    int16_t funcNo;
    int16_t funcParam1;
    int16_t funcParam2;
    int16_t funcParam3;
    int16_t volleyCount;
    int16_t volleyWait;
    int16_t volleyInterval;
    int16_t volleyAngleStep;
};

// Filled only by the item drops. funcParam3 99 makes x, y an offset from the ship.
struct EnemyCreateItemCommand {
    int itemType;
    float x;
    float y;
    float moveAngle;
    float angleSpeed;
    float angleRange;
    float speed;
    float accel;
    float speedLimit;
    int16_t wayCount;
    float waySpread;
    int16_t waitFrames;
    int16_t phaseDelay;
    int16_t lifeFrames;
    int16_t outCheckDelay;
    int16_t funcNo;
    int16_t funcParam1;
    int16_t funcParam2;
    int16_t funcParam3;
    int16_t volleyCount;
    int16_t volleyWait;
    int16_t volleyInterval;
    int16_t volleyAngleStep;
};

// Declared with its list; nothing fills it. Warning markers are placed beside
// the laser or beam they announce instead.
struct EnemyCreateDelayCommand {
    int delayType;
};
