/*
 * Builds enemy bullets and drives them frame by frame until they remove themselves. spriteWithFile
 * looks up the kind, picks the first picture, applies the kind's data and schedules the bullet.
 * From then on frameStep runs the appear animation, the waiting time, the switch to the second
 * motion and the turn, then hands over to afterTurn, chosen once from funcNo. As soon as finished
 * is set, later steps go to finishedStep, which plays the break animation and removes the bullet.
 * In the second motion values -1 means "keep the present one".
 */
#include "shots/enemy_bullet.h"

#include <cstdio>

#include "app/my_math_util.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler_run.h"
#include "shots/bullet_behaviours.h"
#include "shots/shot_common.h"
#include "shots/shot_frames.h"
#include "shots/shot_math.h"
#include "shots/shot_motion.h"
#include "shots/shot_scene.h"

// Returns null for a blend outside 0..4, a number that is no bullet kind or a missing picture, in
// each case before a bullet is allocated.
eng::RefPtr<EnemyBullet> EnemyBullet::spriteWithFile(
    kEnemyBullet bulletType, int blend, float x, float y, bool bombNoVanishFlg, float moveAngle, float angleSpeed,
    float angleRange, float speed, float accel, float speedLimit, int waitFrames, int phaseDelay, int phaseFrames,
    float moveAngle2, float angleSpeed2, float angleRange2, float speed2, float accel2, float speedLimit2,
    int lifeFrames, int outCheckDelay, int funcNo, int funcParam1, int funcParam2, int funcParam3) {
    EnemyBulletKind k;
    if (blend < 0 || blend > 4 || !enemyBulletKind(bulletType, k)) return nullptr;
    // Modes 0, 1 and 4 start on the appear frame (the glow of the colour for
    // the small kinds), 2 and 3 on the kind's own frame.
    eng::SpriteFrame* frame = ShotFrames::find(blend == 2 || blend == 3 ? k.frame : k.appearFrame);
    if (!frame) return nullptr;

    eng::RefPtr<EnemyBullet> b = eng::makeRef<EnemyBullet>(
        bulletType, x, y, bombNoVanishFlg, moveAngle, angleSpeed, angleRange, speed, accel, speedLimit, waitFrames,
        phaseDelay, phaseFrames, moveAngle2, angleSpeed2, angleRange2, speed2, accel2, speedLimit2, lifeFrames,
        outCheckDelay, funcNo, funcParam1, funcParam2, funcParam3);
    b->setSpriteFrame(frame);
    if (k.hasAnchor) b->setAnchorPoint({k.anchorX, k.anchorY});

    b->hitDis = b->baseHitDis = k.hitDis;
    int spin = k.spinMode;
    // The table gives this kind mode 3, a slow turn of 0.25 degrees; under blend 0, 1 and 4 it
    // turns by 2 degrees instead.
    if (bulletType == kEnemyBulletDark && blend != 2 && blend != 3) spin = 2;
    if (spin != 0) b->rotateFlg = spin;
    b->vanishScale = k.vanishScale;
    if (bulletType == kEnemyBulletDark) {
        b->hitHantei = false;
        b->grazeFlg = true;
    }
    b->colorNo = k.colorNo;
    // Kept for the bullet's life: delay and vanish both draw the sprite at this angle, so it does
    // not jump from one picture to the next.
    b->spinAngle = MyMathUtil::random(0, 360);
    b->blend = blend;
    if (blend == 1 || blend == 3) b->setAdditive();

    // Affects the drawn rotation only. The flight direction stays moveAngle even where a random
    // angle is drawn.
    float drawAngle = moveAngle;
    if (bulletType == kEnemyBulletGiant && blend == 4) {
        b->setFlippedX(true);
    } else if (bulletType == kEnemyBulletDark || bulletType == kEnemyBulletPoison) {
        drawAngle = static_cast<float>(MyMathUtil::random(0, 360));
    }
    if (funcNo == 14) {
        // Here funcParam1 is the scale in tenths: 15 on a kind of radius 4 gives scale 1.5 and hit
        // radius 6. It has to follow the general hitDis assignment, which would undo it.
        b->setScale(static_cast<float>(funcParam1 * 0.1));
        b->hitDis = b->baseHitDis = static_cast<float>(funcParam1 * 0.1 * static_cast<double>(k.hitDis));
    }
    b->setRotation(shotRotationFor(drawAngle));
    // A function-local static is initialised once, so the first bullet built registers the run
    // step for the node kind and later ones skip it.
    static const bool runStepSet = [] {
        eng::Scheduler::shared().setRunStep(
            kNodeKind, &eng::Scheduler::stepRun<EnemyBullet, &EnemyBullet::frameStep, &EnemyBullet::held>);
        return true;
    }();
    (void)runStepSet;
    b->scheduleUpdate();
    return b;
}

EnemyBullet::EnemyBullet(kEnemyBullet bulletType_, float x, float y, bool bombNoVanishFlg_, float moveAngle_,
                         float angleSpeed_, float angleRange_, float speed_, float accel_, float speedLimit_,
                         int waitFrames_, int phaseDelay_, int phaseFrames_, float moveAngle2_, float angleSpeed2_,
                         float angleRange2_, float speed2_, float accel2_, float speedLimit2_, int lifeFrames_,
                         int outCheckDelay_, int funcNo_, int funcParam1_, int funcParam2_, int funcParam3_)
    : ShotMotion(moveAngle_, angleSpeed_, angleRange_, speed_, accel_, speedLimit_),
      ShotScript(lifeFrames_, outCheckDelay_, funcNo_, funcParam1_, funcParam2_, funcParam3_),
      BulletStepState(bulletType_, moveAngle_, waitFrames_, phaseDelay_, phaseFrames_),
      ShotMotion2(moveAngle2_, angleSpeed2_, angleRange2_, speed2_, accel2_, speedLimit2_),
      bombNoVanishFlg(bombNoVanishFlg_),
      baseAngle2(moveAngle2_) {
    setNodeKind(kNodeKind);
    afterTurn = BulletBehaviours::stepAfterTurn(funcNo);
    velocity = velocityFor(speed, moveAngle);
    // The fixed-rate homing keeps its heading as a whole number of degrees.
    if (funcNo == 13) funcParam2 = saturatingToInt(moveAngle);
    setPosition(x, y);
}

eng::Vec2 EnemyBullet::velocityFor(float speed, float angle) { return shotVelocity(speed, angle); }

void EnemyBullet::showFrame(const char* name) { ShotFrames::show(this, name); }

void EnemyBullet::setAdditive() { setBlendFunc(eng::BlendFunc::additive()); }

bool EnemyBullet::held() { return ShotScene::current().frozen(); }

// Inline into both callers: the virtual update and the scheduler's run.
[[gnu::always_inline]] inline void EnemyBullet::frameStep() {
    ShotScene& scene = ShotScene::current();
    if (finished) {
        finishedStep();
        return;
    }
    // Read before phaseChange, which aims from this position.
    framePos = getPosition();

    if (shotRemovedOffField(*this, outCheckDelay, eng::kDesignSize, 2)) {
        // Gone mid-quake: the scene goes back in place. (Leaving the scene
        // changes none of the bullet's own state, so it is asked after.)
        if (BulletBehaviours::screenShaken(*this)) BulletBehaviours::settleScreen(scene);
        return;
    }
    // Sets just the flag: the rest of this step still runs, and the break animation starts with
    // the next one.
    if (shotLifeRunsOut(lifeFrames)) finished = true;

    // Comes ahead of the waiting branch, so a bullet standing still goes on appearing.
    appearStep();

    if (waitFrames >= 1) {
        // For this behaviour waitFrames is a gate, not a countdown: whatever value of 1 or more it
        // has, the bullet stays until the scene's flag is set. Movement starts on the following
        // step.
        if (funcNo == 9) {
            // Held until the play scene releases its waiting bullets.
            if (!scene.getEBulettFlg()) return;
            bulletFunc0();
            waitFrames = 0;
            return;
        }
        // A value of 3 gives three still steps and movement on the fourth. The rotation set below
        // replaces the one delay has just set, so a waiting bullet points along its flight
        // direction.
        --waitFrames;
        setRotation(shotRotationFor(moveAngle));
        return;
    }

    // Counts down to the second motion: with 3, phaseChange runs on the third step that gets here.
    // The scene's flag forces the switch early through bulletFunc0. If both fall on one step,
    // bulletFunc0 comes last and its values win, and zeroing phaseFrames closes this branch.
    if (phaseDelay == 0 && phaseFrames >= 1) {
        if (--phaseFrames == 0) phaseChange(scene);
        if (scene.getEBulettFlg()) {
            bulletFunc0();
            phaseFrames = 0;
        }
    }

    shotTurn(moveAngle, angleSpeed, baseAngle, angleRange);

    afterTurn(*this, scene);
}

void EnemyBullet::update(float) {
    if (!held()) frameStep();
}

void EnemyBullet::finishedStep() {
    if (vanishStep == 0) {
        // The break animation is timed from this frame, whatever frameCount has reached by now.
        vanishStart = frameCount;
        hitHantei = false;
        // Its quake stops here: the scene goes back in place.
        if (BulletBehaviours::screenShaken(*this)) BulletBehaviours::settleScreen(ShotScene::current());
    }
    if (shotEvery(frameCount - vanishStart, 3)) {
        // Eight calls of vanish draw a picture or a fade level, and the ninth removes the bullet.
        // Return at once after it, since removal may drop the last reference.
        if (vanishStep == 8) {
            vanish();  // removes the bullet
            return;
        }
        vanish();
    }
    // With the count stopped at step 8, the next step gives shotEvery the same number that has
    // just let the eighth picture through, so removal follows without another wait.
    if (vanishStep != 8) ++frameCount;
}

void EnemyBullet::appearStep() {
    // Most of a bullet's life: shown in full, its first step long done.
    if (appearDone) return;
    appearSteps();
    // Blend 2 to 4 need just the first step. Blend 0 and 1 need appearCount at 11, which delay
    // leaves after its step 10.
    appearDone = firstStepDone && (blend > 1 || appearCount > 10);
}

// Blend 0 and 1 take eleven steps, counts 0 to 10, with hits switched off until the last. The
// other modes have no animation here.
void EnemyBullet::appearSteps() {
    if (blend == 0 || blend == 1) {
        if (appearCount <= 9) {
            if (appearCount == 0) hitHantei = false;
            delay();
        } else if (appearCount == 10) {
            delay();
            // Must precede hitAdjust27, which may switch hits off again.
            hitHantei = true;
            setScale(1.0f);
            if (funcNo == 27) hitAdjust27();
        }
    } else if ((blend == 2 || blend == 3) && !firstStepDone && funcNo == 27) {
        hitAdjust27();
    }
    // Keeps the adjustment for blend 2 and 3 to a single run; a second would scale the radius
    // again.
    firstStepDone = true;
}

// funcParam1 is a percentage of the present radius: 50 turns 4 into 2. The result is stored back
// into hitDis, so call this once per bullet.
void EnemyBullet::hitAdjust27() {
    if (funcParam2 == 1) {
        hitHantei = false;
    } else {
        hitDis = static_cast<float>(hitDis * static_cast<double>(funcParam1) * 0.01);
    }
}

void EnemyBullet::phaseChange(ShotScene& scene) {
    if (moveAngle2 != -1) {
        eng::Vec2 ship = scene.getMyShipPos();
        // For this behaviour angleSpeed2 and angleRange2 are the coordinates of a point, and the
        // new direction is the angle from there to the ship.
        if (funcNo == 68) {
            moveAngle = scene.getAngleToPoint(angleSpeed2, angleRange2, ship.x, ship.y);
        } else if (funcNo == 10) {
            float toShip = scene.getAngleToMyShip(framePos.x, framePos.y);
            // 0 scatters the aim by up to funcParam2 to either side, 1 shifts it by exactly
            // funcParam2, and another value leaves moveAngle alone.
            if (funcParam1 == 0) {
                moveAngle = toShip + static_cast<float>(MyMathUtil::random(-funcParam2, funcParam2));
            } else if (funcParam1 == 1) {
                moveAngle = toShip + static_cast<float>(funcParam2);
            }
        } else if (funcParam3 == 99) {
            moveAngle = scene.getAngleToEnemy(framePos.x, framePos.y, 0, moveAngle);
        } else {
            moveAngle = moveAngle2;
        }
    }
    takeSecondTurn();
    ShotCommon::takeSecondSpeed(*this);
    // Has to come last, as the velocity is computed from the speed and angle settled above.
    setVelocityFromAngle(moveAngle);
}

// The second turn values, unless the bullet was made without a second set.
void EnemyBullet::takeSecondTurn() {
    // baseAngle2 starts as a copy of moveAngle2. The three values are taken together, so a -1 in
    // angleSpeed2 or angleRange2 is not skipped by itself.
    if (baseAngle2 == -1) return;
    baseAngle = baseAngle2;
    angleSpeed = angleSpeed2;
    angleRange = angleRange2;
}

// Unlike phaseChange it never aims: moveAngle2 is taken as it stands.
void EnemyBullet::bulletFunc0() {
    if (moveAngle2 != -1) moveAngle = moveAngle2;
    takeSecondTurn();
    if (speed2 != -1) speed = speed2;
    if (accel2 != -1) accel = accel2;
    if (speedLimit2 != -1) speedLimit = speedLimit2;
    setVelocityFromAngle(moveAngle);
}

// Modes 1 and 2 complete a circle in 180 steps, mode 3 in 1440. Mode 4 pins the sprite at 90, and
// other values leave the rotation untouched.
void EnemyBullet::spinStep() {
    switch (rotateFlg) {
        case 1: rotateAngle += 2.0f; break;
        case 2: rotateAngle -= 2.0f; break;
        case 3: rotateAngle -= 0.25f; break;
        case 4: rotateAngle = 90.0f; break;
        default: return;
    }
    setRotation(shotRotationFor(rotateAngle));
}

void EnemyBullet::vanish() {
    if (vanishStep == 8) {
        removeFromParent(true);
        return;
    }
    if (funcNo == 69) {
        // This behaviour fades out instead of breaking.
        setOpacity(static_cast<uint8_t>(255 - 32 * vanishStep));
    } else {
        char name[32];
        std::snprintf(name, sizeof name, "eb_break_%02d.png", (vanishStep & 7) + 1);
        showFrame(name);
        // A bullet that ends while still appearing may be half transparent, so full opacity is
        // restored first.
        if (vanishStep == 0) setOpacity(255);
        setRotation(shotRotationFor(static_cast<float>(spinAngle)));
        setScale(vanishScale * 1.2f);
        uint8_t r, g, bl;
        if (shotColorTint(colorNo, r, g, bl)) setColor({r, g, bl});
    }
    if (vanishStep == 0) setAdditive();
    ++vanishStep;
}

// An unknown kind changes nothing. colorNo stays as it was, so the break keeps the old tint, and a
// kind without its own anchor leaves the present anchor in place.
void EnemyBullet::setBulletType(kEnemyBullet kind) {
    EnemyBulletKind k;
    if (!enemyBulletKind(kind, k)) return;
    showFrame(k.frame);
    if (k.hasAnchor) setAnchorPoint({k.anchorX, k.anchorY});
    hitDis = k.hitDis;
    vanishScale = k.vanishScale;
    if (k.spinMode != 0) rotateFlg = k.spinMode;
    // Other kinds lend their look while the stored type stays; for these two trance needs the new
    // type to find their frame cycle.
    if (kind == kEnemyBulletBird || kind == kEnemyBulletHuman) bulletType = kind;
    if (kind == kEnemyBulletDark) {
        hitHantei = false;
        baseHitDis = 0;
    }
}

void EnemyBullet::delay() {
    const int k = appearCount;
    if (k == 0) {
        AppearScales s = enemyBulletAppearScales(bulletType);
        appearScaleFrom = s.from;
        appearScaleTo = s.to;
        if (bulletType == kEnemyBulletDark || bulletType == kEnemyBulletPoison) {
            rotateAngle = static_cast<float>(MyMathUtil::random(0, 360));
        }
    }
    setRotation(shotRotationFor(static_cast<float>(spinAngle)));
    // Equal ends hold the scale constant, in place of the kind's own pair.
    if (funcNo == 14) appearScaleFrom = appearScaleTo = static_cast<float>(funcParam1 * 0.1);
    // A kind going from 2.5 to 0.5 stands at 1.5 on step 5 and reaches 0.5 on step 10, where the
    // scale is then set to 1.
    appearScale = appearScaleFrom + (appearScaleTo - appearScaleFrom) / 10.0f * static_cast<float>(k);
    if ((appearScaleTo < appearScaleFrom && appearScale < appearScaleTo) ||
        (appearScaleTo > appearScaleFrom && appearScale > appearScaleTo)) {
        appearScale = appearScaleTo;
    }
    setScale(appearScale);
    if (bulletType == kEnemyBulletAnchor) {
        // The anchor unfolds sideways from nothing.
        appearScale = static_cast<float>(k) / 10.0f;
        setScale(appearScale, 1.0f);
    }
    if (bulletType == kEnemyBulletSparkRed || bulletType == kEnemyBulletSparkYellow) {
        setOpacity(255);
    } else {
        // Climbs from 55 at step 0 to exactly 255, the most a uint8_t holds, at step 10.
        setOpacity(static_cast<uint8_t>(k * 20 + 55));
    }
    if (bulletType == kEnemyBulletAnchor) setOpacity(255);
    if (k == 0 && blend == 1) setAdditive();
    if (k == 10) {
        EnemyBulletKind kd;
        // Kinds 9 to 191 appear as a glow and change to their own picture here. Higher kinds have
        // shown theirs from the start.
        if (bulletType >= 9 && bulletType <= 191 && enemyBulletKind(bulletType, kd)) showFrame(kd.frame);
        setScale(1.0f);
        if (blend == 1) setAdditive();
    }
    appearCount = k + 1;
}

// n = 7 gives entry 4. A negative remainder, or a kind without a cycle, keeps the present picture.
void EnemyBullet::trance(int n) {
    const int m = shotRemainder(n, 4);
    char name[24];
    if (m >= 0 && enemyBulletCycleFrame(bulletType, m + 1, name)) showFrame(name);
    if (blend == 1) setAdditive();
}
