// What the game objects ask the play scene: the ship, angles, enemy
// positions and the nearest enemy.
#include <cmath>

#include "enemies/enemy.h"
#include "play/game_layer.h"
#include "player/my_ship.h"

namespace {

// Nearest-enemy searches start here, so anything farther never counts.
constexpr float kFarthest = 900000.0f;

// Both ends belong to the range.
bool inRange(int tag, int lo, int hi) { return tag >= lo && tag <= hi; }

bool isBossTag(int tag) { return inRange(tag, GameLayer::kTagBossMin, GameLayer::kTagBossMax); }

// Ordinary enemies and familiars, bosses and the further targets.
bool isEnemyTarget(int tag) {
    // Equals isMinorTarget plus the bosses. The bomb search needs the two groups apart, while
    // shots and angles take them together.
    return tag == GameLayer::kTagEnemy01 || isBossTag(tag) ||
           inRange(tag, GameLayer::kTagEnemyExtraMin, GameLayer::kTagEnemyExtraMax);
}

bool isMinorTarget(int tag) {
    return tag == GameLayer::kTagEnemy01 || inRange(tag, GameLayer::kTagEnemyExtraMin, GameLayer::kTagEnemyExtraMax);
}

// Leaving out the square root doesn't change which enemy is nearest. It does mean that kFarthest
// is a squared distance: 900000 is a reach of about 949 units.
float squaredDistance(eng::Vec2 a, eng::Vec2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Gives degrees from 0 up to but not including 360, with 0 along positive x. From (0, 0) to (0,
// -10) atan2 gives -90, which becomes 270. Two equal points give 0.
float angleBetween(float x1, float y1, float x2, float y2) {
    float a = std::atan2(y2 - y1, x2 - x1) * 57.29578f;
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;  // a tiny negative angle rounds up to a full turn
    return a;
}

// The strictly nearest enemy passing the filter, the earlier one on a tie;
// `best` carries the distance to beat in and out.
template <class Filter>
Enemy* nearest(const std::list<Enemy*>& enemies, eng::Vec2 pos, float& best, Filter&& accept) {
    Enemy* found = nullptr;
    for (Enemy* e : enemies) {
        if (!accept(e)) continue;
        const float d = squaredDistance(pos, e->getPosition());
        if (d < best) {
            best = d;
            found = e;
        }
    }
    return found;
}

// List order decides: if several enemies pass, the earliest is returned, however far away it is.
// Null means none passed.
template <class Filter>
Enemy* firstWith(const std::list<Enemy*>& enemies, Filter&& accept) {
    for (Enemy* e : enemies) {
        if (accept(e)) return e;
    }
    return nullptr;
}

}  // namespace

// Without a ship the answer is lastShipPos, so callers still get a usable point.
eng::Vec2 GameLayer::getMyShipPos() const { return myShip ? myShip->getPosition() : lastShipPos; }

int GameLayer::getMyShipSinceDamaged() const { return myShip ? myShip->getSinceDamaged() : 0; }

kMyBullet GameLayer::getMyShipBullet() const { return myShip ? myShip->getBullet() : kMyBulletNone; }

float GameLayer::getAngleToMyShip(float x, float y) const {
    // The 0 returned without a ship is also a real direction, so the caller can't tell the two
    // apart.
    if (!myShip) return 0;
    const eng::Vec2 ship = myShip->getPosition();
    return angleBetween(x, y, ship.x, ship.y);
}

float GameLayer::getAngleToPoint(float x1, float y1, float x2, float y2) const { return angleBetween(x1, y1, x2, y2); }

float GameLayer::getAngleToEnemy(float x, float y, int n, float fallback) const {
    // The ship's position isn't used here, yet without a ship the fallback is returned even if the
    // enemy exists.
    if (!myShip) return fallback;
    // Takes the first target whose patternId is n, not the nearest, and doesn't check its
    // vitality.
    Enemy* e = firstWith(enemyList, [&](Enemy* c) { return isEnemyTarget(c->getTag()) && c->patternId == n; });
    if (!e) return fallback;
    return angleBetween(x, y, e->getPositionX(), e->getPositionY());
}

// Unlike getAngleToEnemy, this needs no ship; the fallback is returned only when no target lies
// within reach.
float GameLayer::getAngleToShortestEnemy(eng::Vec2 pos, float fallback) const {
    float best = kFarthest;
    Enemy* e = nearest(enemyList, pos, best, [](Enemy* c) { return isEnemyTarget(c->getTag()); });
    return e ? angleBetween(pos.x, pos.y, e->getPositionX(), e->getPositionY()) : fallback;
}

eng::Vec2 GameLayer::getEnemyPos(int n) const {
    Enemy* e = firstWith(enemyList, [&](Enemy* c) {
        const int tag = c->getTag();
        const bool searched = tag == kTagEnemy01 || inRange(tag, kTagEnemy03, kTagEnemy09) || isBossTag(tag);
        // An enemy with no vitality left is skipped, so a later one with the same patternId can
        // answer instead. If none is found the result is (0, 0), which looks like an ordinary
        // position.
        return searched && c->getVitality() != 0 && c->patternId == n;
    });
    return e ? e->getPosition() : eng::Vec2(0, 0);
}

eng::Vec2 GameLayer::getMyBombPos() const {
    eng::Node* bomb = getChildByTag(kTagMyBomb);
    return bomb ? bomb->getPosition() : eng::Vec2(0, 0);
}

eng::Vec2 GameLayer::getShortestEnemyForShotPos(eng::Vec2 pos) const {
    float best = kFarthest;
    Enemy* e = nearest(enemyList, pos, best, [](Enemy* c) { return isEnemyTarget(c->getTag()); });
    // With no target the caller gets its own position back, so the distance to the result is zero.
    return e ? e->getPosition() : pos;
}

eng::Vec2 GameLayer::getShortestEnemyForShotForOstridPos(eng::Vec2 pos) const { return getShortestEnemyForShotPos(pos); }

eng::Vec2 GameLayer::getShortestEnemyForBombPos(eng::Vec2 pos) const {
    // Bosses first; the others only when there is no boss in reach.
    float best = kFarthest;
    Enemy* e = nearest(enemyList, pos, best, [](Enemy* c) { return isBossTag(c->getTag()); });
    // A failed boss search leaves best at kFarthest, so this second search has the full reach. A
    // boss within reach wins even when an ordinary enemy is closer.
    if (!e) e = nearest(enemyList, pos, best, [](Enemy* c) { return isMinorTarget(c->getTag()); });
    return e ? e->getPosition() : pos;
}

int GameLayer::getShortestEnemyNum(eng::Vec2 pos) {
    float best = kFarthest;
    Enemy* e = nearest(enemyList, pos, best, [&](Enemy* c) {
        const int tag = c->getTag();
        // The whole tag span is admitted, which can include tags that isEnemyTarget refuses.
        // Whatever isn't a minor target then counts wherever it stands.
        if (!inRange(tag, kTagEnemy01, kTagEnemyExtraMax)) return false;
        if (!isMinorTarget(tag)) return true;
        // Ordinary enemies count only once they are on the field.
        const eng::Vec2 p = c->getPosition();
        const eng::Size s = c->getContentSize();
        // The margin is the enemy's full size on each side, and the bottom edge lies at 40. An
        // enemy 30 wide and 30 high counts from x = -30 and from y = 10.
        return !(p.x > winSize.width + s.width || p.x < -s.width || p.y > winSize.height + s.height ||
                 p.y < 40 - s.height);
    });
    // Zero stands for "none found" but is also what an enemy with patternId 0 returns.
    return e ? e->patternId : 0;
}

float GameLayer::getEnemyvitality(int n) const {
    Enemy* e = firstWith(enemyList,
                         [&](Enemy* c) { return inRange(c->getTag(), kTagEnemy01, kTagBossMax) && c->patternId == n; });
    // The large negative value separates a missing enemy from one still in the list with vitality
    // 0.
    return e ? static_cast<float>(e->getVitality()) : -10000.0f;
}

bool GameLayer::getEnemyFinishFlg(int n) const {
    Enemy* e = firstWith(enemyList,
                         [&](Enemy* c) { return inRange(c->getTag(), kTagEnemy01, kTagBossMax) && c->patternId == n; });
    // False covers both a missing enemy and one whose finish flag isn't set.
    return e && e->getFinishSetFlg();
}
