/*
 * Passes questions and orders from the player's objects on to the current play scene. Each call
 * fetches the scene again through game() and tests the pointer, so nothing is kept here and the
 * scene may come or go between two calls. Without a scene, numbers come back as 0, positions as a
 * default Vec2, and the angle and nearest-position searches hand back the caller's own value.
 */
#include "player/player_world.h"

#include "play/game_layer.h"
#include "player/my_ship.h"

namespace {
GameLayer* game() { return GameLayer::getGameLayer(); }
}  // namespace

// Needs both the flag and a remaining time above zero, so a flag still set with the time at 0 does
// not freeze anything.
bool PlayerWorld::frozen() {
    GameLayer* g = game();
    return g && g->getHitAcceptFlg() && g->getHitAcceptTime() > 0;
}

bool PlayerWorld::shotsEnabled() {
    GameLayer* g = game();
    return g && g->getMyshipShotFlg() && g->getGameMode() == 0;
}

int PlayerWorld::gameEffect() { return game() ? game()->getGameEffect() : 0; }
int PlayerWorld::gameMode() { return game() ? game()->getGameMode() : 0; }

MyShip* PlayerWorld::ship() { return game() ? game()->myShip : nullptr; }
// The test is on the ship and not just on the scene, so a null myShip in a running scene also
// gives the default position.
eng::Vec2 PlayerWorld::shipPos() { return ship() ? ship()->getPosition() : eng::Vec2(); }
int PlayerWorld::shipSinceDamaged() { return ship() ? ship()->getSinceDamaged() : 0; }

float PlayerWorld::angleToShortestEnemy(eng::Vec2 from, float fallback) {
    return game() ? game()->getAngleToShortestEnemy(from, fallback) : fallback;
}
// Without a scene the result equals from, so a caller that subtracts the two gets a zero vector
// and needs a case for it.
eng::Vec2 PlayerWorld::shortestEnemyForShotPos(eng::Vec2 from) {
    return game() ? game()->getShortestEnemyForShotPos(from) : from;
}
eng::Vec2 PlayerWorld::shortestEnemyForBombPos(eng::Vec2 from) {
    return game() ? game()->getShortestEnemyForBombPos(from) : from;
}
int PlayerWorld::shortestEnemyNum(eng::Vec2 from) { return game() ? game()->getShortestEnemyNum(from) : 0; }
eng::Vec2 PlayerWorld::enemyPos(int number) { return game() ? game()->getEnemyPos(number) : eng::Vec2(); }

bool PlayerWorld::add(eng::Node* node, int zOrder, int tag) {
    if (!game() || !node) return false;
    game()->addChild(node, zOrder, tag);
    return true;
}
eng::Node* PlayerWorld::childByTag(int tag) { return game() ? game()->getChildByTag(tag) : nullptr; }

void PlayerWorld::soundEffect(int id) {
    if (game()) game()->ExeSoundEffect(id);
}
void PlayerWorld::chargeEffect(eng::Vec2 pos, int type, int a, int b, float f1, float f2) {
    if (game()) game()->BossChargeEffect(pos, type, a, b, f1, f2);
}
void PlayerWorld::clearEnemyShots() {
    if (GameLayer* g = game()) {
        g->bulletAllClearOnlyFalse();
        g->laserAllClear();
        g->beamAllClear();
    }
}

int PlayerWorld::bombStock() { return game() ? game()->getMyShipBombNum() : 0; }
bool PlayerWorld::bossRushAllMode() {
    return game() && game()->getBossRushFlg() && game()->getBossRushMode() == 11;
}
bool PlayerWorld::spellPractice() { return game() && game()->getSpellPracticeFlg(); }
void PlayerWorld::loseLife() {
    if (game()) game()->setMyShipLifeNum(-1);
}
