/*
 * Marks an enemy with a lock-on sign and pulls a streak of light behind the marker. Sign and
 * streak go into two separate play-scene layers under the same streakTag; the marker itself is
 * returned without being added anywhere. The trail exists only after initStreak has succeeded, and
 * update then moves it to the marker's position.
 */
#include "player/laser.h"

#include "enemies/enemy.h"
#include "engine/ui/motion_streak.h"
#include "play/play_assets.h"
#include "player/player_world.h"

eng::RefPtr<Laser> Laser::spriteWithFile(kMyLaser /*kind*/, int streakTag, Enemy* enemy) {
    auto laser = eng::makeRef<Laser>(streakTag, enemy);
    if (eng::Node* lockLayer = PlayerWorld::childByTag(kTagLaserLockLayer)) {
        if (auto mark = PlayAssets::createSpriteFromFrame("my_laser_lock_01.png")) {
            if (enemy) mark->setPosition(enemy->getPosition());
            lockLayer->addChild(mark, 10, streakTag);
            if (enemy) enemy->setLaserLockMark(mark);
        }
    }
    eng::RefPtr<eng::SpriteFrame> frame = PlayAssets::findFrame("my_bomb_01.png");
    if (!frame) return nullptr;
    laser->setSpriteFrame(frame);
    laser->setBlendFunc(eng::BlendFunc::additive());
    laser->scheduleUpdate();
    return laser;
}

Laser::Laser(int streakTag_, Enemy* enemy_) : enemy(enemy_), streakTag(streakTag_) {}

void Laser::initStreak(eng::Vec2 position) {
    eng::Node* layer = PlayerWorld::childByTag(kTagLaserStreakLayer);
    if (!layer) return;
    // The trail: half a second of light, nine units wide.
    auto streak = eng::MotionStreak::create(0.5f, 1, 9, eng::Color3B(255, 255, 255), "my_bomb_01.png");
    if (!streak) return;
    streak->setBlendFunc(eng::BlendFunc::additive());
    streak->setPosition(position);
    layer->addChild(streak, 59, streakTag);
    // Set only once the streak is in its layer, so update stays idle if initStreak was skipped or
    // gave up.
    streakOn = true;
}

void Laser::update(float /*dt*/) {
    if (!streakOn) return;
    eng::Node* layer = PlayerWorld::childByTag(kTagLaserStreakLayer);
    if (!layer) return;
    // Looked up by tag on each step, so a streak already gone from the layer is skipped.
    if (eng::Node* streak = layer->getChildByTag(streakTag)) streak->setPosition(getPosition());
}
