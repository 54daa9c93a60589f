/*
 * Finds the script that belongs to a pattern id and supplies the small steps such scripts are
 * built from. A script works on one enemy: it starts a move, takes a shot record filled with
 * defaults here, changes the fields it cares about and pushes the record onto the enemy's command
 * lists. No state is kept here between calls; spin, for one, adds up its angle in the Enemy
 * itself. Aiming and numbered sounds go through the current GameLayer, so they need a play scene.
 */
#include "enemies/stage_script_kit.h"

#include "app/my_math_util.h"
#include "engine/platform/audio_engine.h"
#include "play/game_layer.h"

// Tries the tables in the order listed and returns the first match, so an id present in two tables
// runs the earlier one's script. Callers must be ready for null.
Enemy01Script findEnemy01Script(int patternId) {
    for (auto table : {roadExtraScripts(), roadPhantasmScripts(), roadLargeScripts(), familiarStage2To5Scripts(),
                       familiarStage7And8Scripts(), familiarStage9And10Scripts(), familiarExtraScripts()}) {
        for (const Enemy01ScriptEntry& s : table) {
            if (s.patternId == patternId) return s.run;
        }
    }
    return nullptr;
}

namespace kit {

int r(int low, int high) { return MyMathUtil::random(low, high); }
float cosd(float deg) { return MyMathUtil::cos(deg); }
float sind(float deg) { return MyMathUtil::sin(deg); }
float aim(const Enemy& e) { return GameLayer::getGameLayer()->getAngleToMyShip(e.getPositionX(), e.getPositionY()); }
eng::Vec2 out(eng::Vec2 p, float d, float deg) { return {p.x + d * cosd(deg), p.y + d * sind(deg)}; }

void wait(Enemy& e, int n) { e.stopMove(n, 0, 0, 0, 0); }
void straight(Enemy& e, float angle, float speed, int n) { e.moveWithAngleSpeed(angle, speed, 0, n, 0, 0, 0, 0); }
void curve(Enemy& e, float angle, float speed, float step, int n) {
    e.moveWithAngleSpeed(angle, speed, step, n, 0, 0, 0, 0);
}
void glide(Enemy& e, float dx, float dy, int n) { e.moveBy(dx, dy, n, false, 0, 0, 0, 0); }
void ease(Enemy& e, float dx, float dy, int n) { e.moveBy(dx, dy, n, true, 0, 0, 0, 0); }
void glideTo(Enemy& e, float x, float y, int n) { e.moveTo(x, y, n, false, 0, 0, 0, 0); }
void easeTo(Enemy& e, float x, float y, int n) { e.moveTo(x, y, n, true, 0, 0, 0, 0); }

// Age 0 gives scale 2 and opacity 115, age 14 gives scale 1 and opacity 255. The guard matters:
// age 15 would make 265, too large for a uint8_t.
void appear(Enemy& e) {
    if (e.age >= 15) return;
    e.setScale(2.0f - static_cast<float>(e.age) / 14.0f);
    e.setOpacity(static_cast<uint8_t>(10 * e.age + 115));
}

// The sprite's rotation runs against rotateAngle: an angle of 90 gives 360, the rotation upright
// sets, and 100 gives 350.
void spin(Enemy& e, float d) {
    e.rotateAngle += d;
    e.setRotation(360.0f - e.rotateAngle + 90.0f);
}
void upright(Enemy& e) { e.setRotation(360); }

void vanish(Enemy& e) {
    e.finishSetFlg = true;
    e.finishCount = 60;
    e.setVisible(false);
    e.hitIs = false;
}

bool onScreen(const Enemy& e) {
    const float x = e.getPositionX();
    const float y = e.getPositionY();
    return x > 0 && x < 320 && y > 40 && y < 480;
}

Enemy::CreateBulletCommand bullet(int kind) {
    Enemy::CreateBulletCommand c{};
    c.bulletType = kind;
    c.x = -1;
    c.y = -1;
    c.wayCount = 1;
    c.phaseDelay = -1;
    c.outCheckDelay = 1;
    c.volleyCount = 1;
    return c;
}

Enemy::CreateLaserCommand riceLaser(int kind) {
    Enemy::CreateLaserCommand c{};
    c.laserType = kind;
    c.blend = 1;
    c.x = -1;
    c.y = -1;
    c.widthScale = 1;
    c.widthFrames = 30;
    c.widthTarget = 1;
    c.lengthScale = 1;
    c.lengthFrames = 30;
    c.lengthTarget = 10;
    c.speed = 2;
    c.wayCount = 1;
    c.phaseDelay = -1;
    c.widthScale2 = 1;
    c.widthFrames2 = 30;
    c.widthTarget2 = 1;
    // The second length stage starts and ends at 8, so changing lengthTarget alone, as
    // stage06::riceLaser does, leaves these values at 8.
    c.lengthScale2 = 8;
    c.lengthFrames2 = 30;
    c.lengthTarget2 = 8;
    c.outCheckDelay = 60;
    c.volleyCount = 1;
    return c;
}

Enemy::CreateBeamCommand beam(int kind) {
    Enemy::CreateBeamCommand c{};
    c.beamType = kind;
    c.x = -1;
    c.y = -1;
    c.wayCount = 1;
    c.phaseDelay = -1;
    c.volleyCount = 1;
    return c;
}

Enemy::CreateBeamCommand standardBeam(int kind, int startDelay, int growFrames, int fullFrames, float widthFull,
                                      float beamLength) {
    Enemy::CreateBeamCommand c = beam(kind);
    c.blend = 1;
    c.startDelay = startDelay;
    c.growFrames = growFrames;
    c.fullFrames = fullFrames;
    c.widthFull = widthFull;
    c.beamLength = beamLength;
    c.outCheckDelay = 240;
    return c;
}

void se(int id) { GameLayer::getGameLayer()->ExeSoundEffect(id); }
void seFile(const Enemy& e, playfiles::Sound sound) {
    eng::AudioEngine::current().play(playfiles::soundFile(sound), false, e.seVolume);
}

}  // namespace kit
