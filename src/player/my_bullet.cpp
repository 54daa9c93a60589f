/*
 * Moves the ship's shots frame by frame according to their moveType and plays their break-up once
 * they are finished. Each update lets applyMode steer the shot and work out its next position,
 * then drops it if that position is off screen or its life is over, and only otherwise moves it.
 * Setting finished switches update to the break animation, which stops movement and ends in
 * removal. Both phases are timed by age, which stands still while the play is frozen or game
 * effect 4 runs.
 */
#include "player/my_bullet.h"

#include "player/my_ship.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/my_math_util.h"
#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "play/play_assets.h"
#include "player/player_world.h"

namespace {

// Tints of the break colours 1..9; 0 (and anything else) leaves the colour.
bool breakTint(int colour, eng::Color3B& out) {
    switch (colour) {
        case 1: out = {255, 255, 255}; return true;
        case 2: out = {255, 0, 0}; return true;
        case 3: out = {255, 165, 0}; return true;
        case 4: out = {255, 255, 0}; return true;
        case 5: out = {0, 255, 0}; return true;
        case 6: out = {0, 255, 255}; return true;
        case 7: out = {0, 0, 255}; return true;
        case 8: out = {255, 0, 255}; return true;
        case 9: out = {235, 110, 159}; return true;
        default: return false;
    }
}

// The sixteen rainbow steps: tint and the break colour that matches it.
struct RainbowStep {
    eng::Color3B tint;
    int breakColour;
};
// Shown one step every fourth frame by kMoveRainbow: from tintStep 0 the last one comes at age 60,
// and the shot then keeps it.
constexpr RainbowStep kRainbow[16] = {
    {{255, 216, 101}, 3}, {{255, 255, 101}, 4}, {{216, 255, 101}, 4}, {{178, 255, 101}, 5},
    {{140, 255, 101}, 5}, {{101, 255, 101}, 5}, {{101, 255, 140}, 5}, {{101, 255, 178}, 6},
    {{151, 255, 216}, 6}, {{101, 255, 255}, 6}, {{101, 216, 255}, 7}, {{101, 178, 255}, 7},
    {{101, 140, 255}, 7}, {{101, 101, 255}, 7}, {{140, 101, 255}, 8}, {{216, 101, 255}, 8},
};

// Fades run slightly below zero: kMoveGrowAndFade reaches 1279 - 1280 = -1 at age 80, which would
// wrap to 255 without the clamp.
uint8_t clampOpacity(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

eng::RefPtr<MyBullet> MyBullet::spriteWithFile(kMyBullet kind, float moveAngle, float speed, float accel,
                                               float speedLimit, int moveType, int variant, int tintStep,
                                               int stepCount) {
    const MyBulletKindInfo& info = myBulletKindInfo(kind);
    // A kind with an empty frame name has no picture and yields null, as does a frame that is not
    // loaded.
    if (info.frame[0] == '\0') return nullptr;
    eng::RefPtr<eng::SpriteFrame> frame = PlayAssets::findFrame(info.frame);
    if (!frame) return nullptr;
    auto shot = eng::makeRef<MyBullet>(kind, moveAngle, speed, accel, speedLimit, moveType, variant, tintStep,
                                       stepCount);
    shot->setSpriteFrame(frame);
    shot->scheduleUpdate();
    if (kind == kMyBulletGrazeSpark) shot->setBlendFunc(eng::BlendFunc::additive());
    if (info.penetrate) {
        shot->penetrate = true;
        // The slash segments of the mirrored swings show their picture flipped.
        if (kind >= kMyBulletBastreASub1 && kind <= kMyBulletBastreASub8 && variant == 1)
            shot->runAction(eng::FlipX::create(true));
    }
    return shot;
}

MyBullet::MyBullet(kMyBullet kind, float moveAngle_, float speed_, float accel_, float speedLimit_, int moveType_,
                   int variant_, int tintStep_, int stepCount_)
    : bulletDamage(myBulletKindInfo(kind).damage),
      bulletType(kind),
      moveAngle(moveAngle_),
      speed(speed_),
      accel(accel_),
      speedLimit(speedLimit_),
      moveType(moveType_),
      variant(variant_),
      tintStep(tintStep_),
      stepCount(stepCount_),
      winSize(eng::Director::shared().getWinSize()),
      prevAngle(moveAngle_) {
    setNodeKind(kNodeKind);
    breakRotation = MyMathUtil::random(0, 360);
    spinOffset = static_cast<float>(MyMathUtil::random(1, 360));
    setRotation(rotationForAngle(moveAngle));
    // Kinds from 62 up are bomb parts with a table of their own, so they keep the default break
    // colour and hit distance.
    if (kind >= 0 && kind < 62) {
        breakColour = myBulletKindInfo(kind).breakColour;
        hitDis = myBulletKindInfo(kind).hitDis;
    }
}

void MyBullet::setBullet(kMyBullet kind) {
    // Damage is reloaded from the table before the boost below, so repeated calls do not multiply
    // it again. kMyBulletPellaneBSub keeps the damage it already has.
    if (kind != kMyBulletPellaneBSub) bulletDamage = myBulletKindInfo(kind).damage;
    if (kind >= kMyBulletNerthAMain && kind <= kMyBulletNerthBSub && PlayerWorld::ship() &&
        PlayerWorld::ship()->getAfterDamagedCnt() > 0) {
        // The cast drops the fraction: 5 becomes 7.5, then 7.
        bulletDamage = static_cast<int>(static_cast<float>(bulletDamage) * 1.5f);
    }
}

void MyBullet::update(float /*dt*/) {
    if (PlayerWorld::frozen() || PlayerWorld::gameEffect() == 4) return;

    if (finished) {
        // The first finished frame fixes the start of the animation and turns hits off, so a
        // breaking shot no longer counts as hitting.
        if (vanishStep == 0) {
            vanishStart = age;
            hitHantei = false;
        }
        // The eight pictures come at 0, 3, 6 and so on up to 21 frames after vanishStart.
        if ((age - vanishStart) % 3 == 0) vanish();
        // Age is held here on purpose: the difference stays at 21, still a multiple of 3, so the
        // next update calls vanish once more and that call removes the shot.
        if (vanishStep == 8) return;
        age += 1;
        return;
    }

    eng::Vec2 next = getPosition();
    // False means applyMode has already removed the shot, so nothing more may be done with it.
    if (!applyMode(next)) return;

    // These two modes set their own rotation in applyMode, which this line would overwrite.
    if (moveType != kMoveGrowAndFade && moveType != kMoveSweep) setRotation(rotationForAngle(moveAngle));

    if (offScreen(next) || lifeOver()) {
        removeFromParent(true);
        return;
    }
    setPosition(next);

    // Homing and wobble both steer from this, the heading of the frame before.
    prevAngle = moveAngle;
    if (penetrate && penetrateCnt > 0) penetrateCnt -= 1;
    age += 1;
}

bool MyBullet::applyMode(eng::Vec2& next) {
    switch (moveType) {
        case kMoveHoming:
            // The first five frames, ages 0 to 4, fly straight before homing begins.
            if (age >= 5) {
                if (PlayerWorld::shotsEnabled()) {
                    const float target = PlayerWorld::angleToShortestEnemy(getPosition(), moveAngle);
                    float diff = target - prevAngle;
                    if (diff > 180.0f) diff -= 360.0f;
                    // Turns by at most 8 degrees a frame: from heading 90 towards 120 the shot
                    // goes to 98.
                    moveAngle = prevAngle + std::clamp(diff, -8.0f, 8.0f);
                }
                // The shot still moves on this frame; its break-up starts with the next update.
                if (age >= 301) finished = true;
            }
            break;
        case kMoveSideTurn:
            if (PlayerWorld::shotsEnabled()) {
                const eng::Vec2 e = PlayerWorld::shortestEnemyForShotPos(getPosition());
                // Turns sideways once the shot has climbed past an enemy that is still above the
                // ship. The test for exactly 90 makes the turn happen a single time, since
                // afterwards the heading is 0 or 180.
                if (PlayerWorld::shipPos().y < e.y && e.y < getPositionY() && moveAngle == 90.0f)
                    moveAngle = getPositionX() < e.x ? 0.0f : 180.0f;
            }
            break;
        case kMoveDelayedAim:
            if (age <= 49) {
                speed = 0;
            } else if (age == 50) {
                // Launches after the wait and aims only on this frame; with shots disabled it
                // keeps its old heading.
                speed = 18;
                if (PlayerWorld::shotsEnabled())
                    moveAngle = PlayerWorld::angleToShortestEnemy(getPosition(), moveAngle);
            }
            break;
        case kMoveGrowAndFade:
            // Full opacity at age 64 (1279 - 1024 = 255), gone at age 80, when lifeOver ends the
            // shot.
            if (age >= 64 && age <= 80) setOpacity(clampOpacity(1279 - 16 * age));
            setScale(static_cast<float>(age) * 0.01f + 0.6f);
            setRotation(static_cast<float>(age) * 2.0f + spinOffset);
            break;
        case kMoveSlash:
            // Hidden on step 0, full on steps 1 to 7, then fading from 255 at step 8 to 31 at step
            // 15.
            if (stepCount == 0) setOpacity(0);
            else if (stepCount <= 7) setOpacity(255);
            else setOpacity(clampOpacity(511 - 32 * stepCount));
            stepCount += 1;
            break;
        case kMoveSweep:
            // Each variant covers 48 degrees in four steps of 12, so variant 1 starts at 42, where
            // variant 0 would arrive on its fifth step.
            setRotation(90.0f - static_cast<float>(variant) * 48.0f - static_cast<float>(stepCount) * 12.0f);
            stepCount += 1;
            break;
        case kMoveRainbow:
            if (age % 4 == 0) {
                if (tintStep <= 15) modify(tintStep);
                tintStep += 1;
            }
            break;
        case kMoveWobble: {
            // The swing is added to the previous heading, so it builds up: a full cycle takes 40
            // frames and bends the path by about 6 degrees before bringing it back. Variants 1 and
            // 2 mirror each other.
            const float w = 0.5f * MyMathUtil::sin(static_cast<float>(age) * 9.0f);
            if (variant == 1) moveAngle = prevAngle + w;
            else if (variant == 2) moveAngle = prevAngle - w;
            break;
        }
        case kMoveFollowShipX:
        case kMoveLockedToShip: {
            // Shots held to the ship vanish the moment it is hit.
            if (PlayerWorld::shipSinceDamaged() > 0) {
                removeFromParent(true);
                return false;
            }
            const eng::Vec2 ship = PlayerWorld::shipPos();
            // The height comes from age rather than from the last position, so the shot follows
            // the ship's moves exactly. Returning before moveStraight also leaves accel without
            // effect here.
            const float rise = speed * static_cast<float>(age);
            if (moveType == kMoveFollowShipX) {
                next = {ship.x, ship.y + rise};
            } else {
                switch (variant) {
                    case 1: next = {ship.x - 21.0f, ship.y + rise}; break;
                    case 2: next = {ship.x - 7.0f, ship.y + rise + 20.0f}; break;
                    case 3: next = {ship.x + 7.0f, ship.y + rise + 20.0f}; break;
                    case 4: next = {ship.x + 21.0f, ship.y + rise}; break;
                    default: break;
                }
            }
            return true;
        }
        default:
            break;
    }
    moveStraight(next);
    return true;
}

void MyBullet::moveStraight(eng::Vec2& next) {
    // Speed changes before the move and stops at the limit: 5 with accel 2 and limit 6 gives 6. A
    // speed already past the limit is left alone.
    if (accel > 0 && speed < speedLimit) speed = std::min(speed + accel, speedLimit);
    if (accel < 0 && speed > speedLimit) speed = std::max(speed + accel, speedLimit);
    next = next + eng::Vec2(MyMathUtil::cos(moveAngle), MyMathUtil::sin(moveAngle)) * speed;
}

bool MyBullet::offScreen(eng::Vec2 p) const {
    const eng::Size& c = getContentSize();
    // Five picture sizes of slack at the sides and top, none at the bottom.
    return p.x > winSize.width + 5.0f * c.width || p.x < -5.0f * c.width || p.y < 0.0f ||
           p.y > winSize.height + 5.0f * c.height;
}

bool MyBullet::lifeOver() const {
    // Exact matches work because age grows by one per update; the other modes end by leaving the
    // screen, breaking up or, when tied to the ship, by its being hit.
    switch (moveType) {
        case kMoveSpark: return age == 10;
        case kMoveSlash: return age == 16;
        case kMoveSweep: return age == 4;
        case kMoveGrowAndFade: return age == 80;
        default: return false;
    }
}

void MyBullet::vanish() {
    const int s = vanishStep;
    // Reached on the ninth call, after all eight pictures have been shown.
    if (s == 8) {
        removeFromParent(true);
        return;
    }
    if (s >= 0 && s < 8) {
        if (auto frame = PlayAssets::findFrame("ms_break_0" + std::to_string(s + 1) + ".png")) setSpriteFrame(frame);
    }
    setRotation(rotationForAngle(static_cast<float>(breakRotation)));
    // Tint, blending and opacity are set once and hold for the remaining pictures.
    if (s == 0) {
        eng::Color3B tint;
        if (breakTint(breakColour, tint)) setColor(tint);
        setBlendFunc(eng::BlendFunc::additive());
        setOpacity(200);
    }
    vanishStep += 1;
}

void MyBullet::modify(int step) {
    if (step < 0 || step > 15) return;
    setColor(kRainbow[step].tint);
    // Keeps the break-up in the colour the shot had last, since vanish reads breakColour on its
    // first step.
    breakColour = kRainbow[step].breakColour;
}
