#pragma once
// What the ship, its shots and the lock-on marker ask of the running play
// scene, in one place. Every call is safe without a play scene: queries then
// answer as if nothing were on the field and actions do nothing.
#include "engine/base/types.h"

namespace eng {
class Node;
}
class MyShip;

struct PlayerWorld {
    // The death-bomb window is open: the player's objects stand still.
    static bool frozen();
    // The player's shots may fire and hit (ship allowed to shoot, phase mode 0).
    static bool shotsEnabled();
    static int gameEffect();
    static int gameMode();

    static MyShip* ship();
    static eng::Vec2 shipPos();
    static int shipSinceDamaged();

    static float angleToShortestEnemy(eng::Vec2 from, float fallback);
    static eng::Vec2 shortestEnemyForShotPos(eng::Vec2 from);
    static eng::Vec2 shortestEnemyForBombPos(eng::Vec2 from);
    static int shortestEnemyNum(eng::Vec2 from);
    static eng::Vec2 enemyPos(int number);

    // Adds a node to the play scene; false (and nothing added) without one.
    static bool add(eng::Node* node, int zOrder, int tag);
    static eng::Node* childByTag(int tag);

    static void soundEffect(int id);
    static void chargeEffect(eng::Vec2 pos, int type, int a, int b, float f1, float f2);
    // The enemy shots a re-entering ship sweeps away.
    static void clearEnemyShots();

    static int bombStock();
    static bool bossRushAllMode();
    static bool spellPractice();
    static void loseLife();
};
