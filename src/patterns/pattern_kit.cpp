// The record templates and the per-call services of the pattern kit. The
// templates start from the enemy scripts' blank records and set what a boss
// shot differs in.
#include "patterns/pattern_kit.h"
#include "engine/platform/audio_engine.h"
#include "play/game_layer.h"

BulletRecord singleShot(int bulletType, float speed, int blend) {
    BulletRecord r = kit::bullet(bulletType);
    r.blend = blend;
    r.speed = speed;
    return r;
}

// Builds on singleShot, so a change there reaches rings too; only the way count and spread differ.
BulletRecord ringShot(int bulletType, float speed, int wayCount, int blend) {
    BulletRecord r = singleShot(bulletType, speed, blend);
    r.wayCount = static_cast<int16_t>(wayCount);
    // The -1 is a marker for an even spread, not an angle; a body that wants a fan stores its own
    // positive spread over it.
    r.waySpread = -1;
    return r;
}

// The spread is set after the call because standardLaser leaves the ring marker -1 in it.
LaserRecord singleLaser(int laserType, float speed, float lengthTarget) {
    LaserRecord r = standardLaser(laserType, speed, lengthTarget, 1);
    r.waySpread = 0;
    return r;
}

LaserRecord standardLaser(int laserType, float speed, float lengthTarget, int wayCount) {
    LaserRecord r = kit::riceLaser(laserType);
    r.lengthTarget = lengthTarget;
    r.speed = speed;
    r.wayCount = static_cast<int16_t>(wayCount);
    r.waySpread = -1;
    return r;
}

// x, y and f are copies taken once per call, so they do not follow the boss by themselves;
// placeBoss rewrites x and y. game can be null, which the methods that use it check for.
PatternCall::PatternCall(Enemy& b)
    : boss(b), game(GameLayer::getGameLayer()), x(b.getPositionX()), y(b.getPositionY()), f(b.patternFrame) {}

bool PatternCall::periodStart(bool rule, int reset, int count) {
    if (!rule) return false;
    // A negative index skips that word. The reset comes before the count, so a word named for both
    // ends at 1.
    if (reset >= 0) word(reset) = 0;
    if (count >= 0) word(count) += 1;
    return true;
}

float PatternCall::aim() const { return aimFrom(x, y); }

// Without a play scene the angle falls back to 270, which points toward smaller y in the terms of
// polarY.
float PatternCall::aimFrom(float px, float py) const { return game ? game->getAngleToMyShip(px, py) : 270.0f; }

eng::Vec2 PatternCall::ship() const { return game ? game->getMyShipPos() : eng::Vec2{160, 80}; }

bool PatternCall::lifeAbove(float fraction) const {
    // The guard also keeps the division below away from a starting life of 0. The comparison is
    // strict: 7000 of 10000 is not above 0.7f.
    if (boss.vitality <= 0 || boss.vitalityIni <= 0) return false;
    return static_cast<float>(boss.vitality) / static_cast<float>(boss.vitalityIni) > fraction;
}

void PatternCall::sound(int soundEffect) {
    if (game) game->ExeSoundEffect(soundEffect);
}

void PatternCall::soundFile(playfiles::Sound sound) {
    eng::AudioEngine::current().play(playfiles::soundFile(sound), false, boss.seVolume);
}

// A wait is a move record with only its duration set. It joins the same queue as the moves, so the
// order of calls is the order of play, and the call itself returns at once.
void PatternCall::wait(int frames) {
    MoveRecord m{};
    m.duration = frames;
    boss.moveCommandList.push_back(m);
}

void PatternCall::move(float dx, float dy, int frames) {
    MoveRecord m{};
    m.dx = dx;
    m.dy = dy;
    m.easeFlg = true;
    m.duration = frames;
    boss.moveCommandList.push_back(m);
}

void PatternCall::wander(const WanderRule& w) {
    if (!every(f, w.period)) return;
    // One draw is made on every firing frame, even when the bounds below replace both components,
    // so the random sequence does not depend on where the boss stands.
    const int r = MyMathUtil::random(1, 360);
    float dx = w.step * MyMathUtil::sin(static_cast<float>(r));
    float dy = w.step * MyMathUtil::cos(static_cast<float>(r));
    // The bounds are products in double precision: x 64 and 256, y 312 and 432
    // on the 320 x 480 field.
    const double width = boss.winSize.width;
    const double height = boss.winSize.height;
    // Only the component that is out of bounds is replaced, by a full step inward; the other keeps
    // its random value. With step 30, x = 50 on a 320 wide field is below 64 and gives dx = 30.
    if (x < w.xLow * width) dx = w.step;
    if (x > w.xHigh * width) dx = -w.step;
    if (y < w.yLow * height) dy = w.step;
    if (y > w.yHigh * height) dy = -w.step;
    // A waitFrames of 0 counts as a given length; only a negative one selects the gap. The
    // defaults give 300 - 50 = 250.
    const int pause = w.waitFrames >= 0 ? w.waitFrames : w.period - w.moveFrames;
    if (w.moveFirst) {
        move(dx, dy, w.moveFrames);
        wait(pause);
    } else {
        wait(pause);
        move(dx, dy, w.moveFrames);
    }
}

void PatternCall::chargeEffect(int type, int onOff) {
    if (game) game->BossChargeEffect(eng::Vec2{x, y}, type, onOff, 0, 0, 0);
}

void PatternCall::effectAt(eng::Vec2 at, const PatternEffect& e) {
    if (game) game->BossChargeEffect(at, e.type, e.a, e.b, e.f1, e.f2);
}

void PatternCall::placeBoss(float nx, float ny) {
    boss.setPosition(eng::Vec2{nx, ny});
    x = nx;
    y = ny;
}

void PatternCall::setHittable(bool on) {
    boss.hitIs = on;
    boss.hitByShotIs = on;
}

Enemy* PatternCall::spawnFamiliar(int familiarId, float fx, float fy, float moveAngle, int vitality, int score,
                                  int noVanishTime, int p1, int p2, int p3, int p4, int look) {
    if (!game) return nullptr;
    eng::RefPtr<Enemy> e = Enemy::spriteWithFile(kEnemy01, familiarId, fx, fy, moveAngle, vitality, score, false,
                                                 noVanishTime, p1, p2, p3, p4, look);
    // Checked before the scene or the enemy list is touched, so a failed build leaves nothing
    // behind.
    if (!e) return nullptr;
    game->addChild(e.get(), 5, 59);
    game->getEnemyList().push_back(e.get());
    // The caller gets a plain pointer without ownership: e gives up its own reference on return,
    // after the familiar has joined the scene.
    return e.get();
}
