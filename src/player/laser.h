#pragma once
// A lock-on marker with a light trail: marks one enemy with a lock-on sign
// and can drag a streak behind itself. Nothing in the game creates one yet;
// without its two play-scene layers it draws nothing and costs nothing.
#include "engine/scene/sprite.h"

class Enemy;

enum kMyLaser : int { kMyLaserLockOn = 0 };

class Laser : public eng::Sprite {
public:
    // Play-scene layers the marker draws into.
    static constexpr int kTagLaserStreakLayer = 167;
    static constexpr int kTagLaserLockLayer = 168;

    // The kind is ignored: every marker is a lock-on. Null when its frame is missing.
    static eng::RefPtr<Laser> spriteWithFile(kMyLaser kind, int streakTag, Enemy* enemy);
    Laser(int streakTag, Enemy* enemy);
    ~Laser() override = default;

    // Creates the trail at the position, in the streak layer when there is one.
    void initStreak(eng::Vec2 position);
    void update(float dt) override;

    virtual Enemy* getEnemy() const { return enemy; }
    virtual void setEnemy(Enemy* e) { enemy = e; }
    virtual bool getCanceled() const { return canceled; }
    virtual void setCanceled(bool c) { canceled = c; }
    virtual int getStreakTag() const { return streakTag; }
    virtual void setStreakTag(int t) { streakTag = t; }
    bool hasStreak() const { return streakOn; }

private:
    Enemy* enemy;  // not owned
    bool canceled = false;
    int streakTag;
    bool streakOn = false;
};
