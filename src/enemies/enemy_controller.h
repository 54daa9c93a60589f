#pragma once
// The spawn script. For now it only keeps its clock; the stage scripts and
// their states come with the enemies.
#include <list>

class Enemy;

class EnemyController {
public:
    EnemyController() = default;
    virtual ~EnemyController() = default;

    // The per-frame spawn step: spawns what is due into the play scene and
    // onto the list, then advances its own clock.
    virtual void createEnemies(std::list<Enemy*>& enemyList);

    int getFrameCount() const { return frameCount; }
    bool getBossDestroyedFlg() const { return bossDestroyedFlg; }

private:
    int frameCount = 0;
    bool bossDestroyedFlg = false;
};
