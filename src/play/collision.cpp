// The collision pass: once a frame, after the spawn step, every enemy shot,
// item, bomb part and player shot on the field is tested against what it can
// touch. The pass never removes anything and never applies a hit: it sets
// flags, counts points and opens the hit-accept window, and each object ends
// itself.
#include <cmath>

#include "play/collision_pass.h"
#include "player/my_bullet.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_laser.h"
#include "shots/game_item.h"

// --- shape tests ---

bool GameLayer::point2circle(float x1, float y1, float x2, float y2, float r) {
    const float dx = x2 - x1, dy = y2 - y1;
    return dx * dx + dy * dy < r * r;
}

bool GameLayer::dis2pointline(float x1, float y1, float x2, float y2, float px, float py, float r) {
    const float dx = x2 - x1, dy = y2 - y1;
    const float len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? -(dx * (x1 - px) + dy * (y1 - py)) / len2 : 0.0f;
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    return point2circle(px, py, x1 + dx * t, y1 + dy * t, r);
}

namespace {
float degreesOf(float y, float x) { return std::atan2(y, x) * 57.29578f; }

// A difference of two directions, brought into (-180, 180] so that two
// directions either side of the 180-degree seam differ by a little.
float turnBetween(float a, float b) {
    float d = a - b;
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
}  // namespace

bool GameLayer::angle2vector(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float px,
                             float py) {
    // P lies inside when, seen from corner 2, it is within the right angle
    // turning from corner 1, and likewise seen from corner 4 towards corner 3.
    const float a = turnBetween(degreesOf(y1 - y2, x1 - x2), degreesOf(py - y2, px - x2));
    const float b = turnBetween(degreesOf(y3 - y4, x3 - x4), degreesOf(py - y4, px - x4));
    return a >= 0 && a <= 90 && b >= 0 && b <= 90;
}

// --- the pieces ---

void CollisionPass::enemyBullet(GameLayer& g, EnemyBullet& b) {
    if (!g.myShip || hazardsOff(g) || !b.getHitHantei() || b.getFinished()) return;
    const float d2 = dist2(g.myShip->getPosition(), b.getPosition());
    if (d2 > square(b.getHitDis() + static_cast<float>(g.grazeRadius))) return;
    graze(g, b);
    if (d2 > square(b.getHitDis() + g.hitRadius)) return;
    if (g.myShip->getSinceDamaged() != 0) return;
    if (g.myShip->getBombNoDamageFlg()) {
        // The running bomb shields the ship and breaks the bullet, unless
        // the bullet is made to outlast bombs.
        if (!b.getBombNoVanishFlg()) b.vanishFlgSet();
        return;
    }
    openHitWindow(g);
}

void CollisionPass::enemyBody(GameLayer& g, Enemy& e) {
    if (!g.myShip || hazardsOff(g) || g.myShip->getBombNoDamageFlg()) return;
    if (e.getFinished() || !e.getHitIs()) return;
    if (dist2(g.myShip->getPosition(), e.getPosition()) > square(e.getHitDis() + g.hitRadius)) return;
    if (g.myShip->getSinceDamaged() == 0 && g.lifeCount != 0) openHitWindow(g);
}

void CollisionPass::playerShot(GameLayer& g, MyBullet& shot) {
    if (g.gameMode != 0 || g.checkHitToMyshipFlg) return;
    const eng::Vec2 p = shot.getPosition();
    if (p.x < 0 || p.x > 320 || p.y < 40 || p.y > 480 || !shot.getHitHantei()) return;
    for (Enemy* e : g.enemyList) {
        if (e->getFinished() || !isShotTargetTag(e->getTag())) continue;
        if (dist2(e->getPosition(), p) > square(e->getHitDis() + shot.getHitDis())) continue;
        const int power = shot.getBulletDamage();
        // A shot that does not go through ends here, but it still meets the
        // rest of the list this frame.
        if (!shot.getPenetrate()) shot.setFinished(true);
        const bool destroyed = e->damage(power, shot.getBulletType());
        g.addScore(destroyed ? e->getScore() : 30);
    }
}

// --- the pass ---

void GameLayer::checkCollision() {
    forEachChild([this](eng::Node* child) {
        const int tag = child->getTag();
        if (CollisionPass::isShipBulletTag(tag)) {
            if (auto* b = eng::nodeCast<EnemyBullet>(child)) CollisionPass::enemyBullet(*this, *b);
        } else if (tag == kTagMyBomb) {
            CollisionPass::bombNode(*this, child);
        } else if (CollisionPass::isItemTag(tag)) {
            if (auto* item = eng::nodeCast<GameItem>(child)) CollisionPass::item(*this, *item, tag);
        } else if (CollisionPass::isLaserTag(tag)) {
            if (auto* laser = eng::nodeCast<EnemyLaser>(child)) CollisionPass::quadShot(*this, *laser);
        } else if (CollisionPass::isBeamTag(tag)) {
            if (auto* beam = eng::nodeCast<EnemyBeam>(child)) CollisionPass::quadShot(*this, *beam);
        } else if (CollisionPass::isBodyTag(tag, gameMode)) {
            if (auto* e = eng::nodeCast<Enemy>(child)) CollisionPass::enemyBody(*this, *e);
        } else if (tag == kTagMyBullet) {
            if (auto* shot = eng::nodeCast<MyBullet>(child)) CollisionPass::playerShot(*this, *shot);
        }
    });
    for (eng::Node* n : removeList) removeChild(n, true);
    removeList.clear();
}
