#pragma once
// The pieces of the play scene's collision pass, one per kind of object it
// meets. GameLayer::checkCollision walks the scene's children and hands each
// one, once its tag and its class agree, to the piece for its kind.
//
// The pieces for lasers, beams, items and bomb parts are templates over the
// object's class: they only ask the getters those objects carry, so they work
// for every shot class with hit corners and every item or bomb part alike.
#include <concepts>

#include "enemies/enemy.h"
#include "engine/platform/audio_engine.h"
#include "play/game_layer.h"
#include "play/play_files.h"
#include "play/selection.h"
#include "play/sound_effect.h"
#include "player/my_bomb.h"
#include "player/my_ship.h"
#include "shots/enemy_bullet.h"

class MyBullet;

// A laser or beam: four corners of its hit area, a hit flag and a graze flag.
template <class T>
concept QuadShot = requires(T& s) {
    { s.getHitHantei() } -> std::convertible_to<bool>;
    { s.getGrazeFlg() } -> std::convertible_to<bool>;
    s.setGrazeFlg(true);
    { s.getStructX1() } -> std::convertible_to<float>;
    { s.getStructY1() } -> std::convertible_to<float>;
    { s.getStructX2() } -> std::convertible_to<float>;
    { s.getStructY2() } -> std::convertible_to<float>;
    { s.getStructX3() } -> std::convertible_to<float>;
    { s.getStructY3() } -> std::convertible_to<float>;
    { s.getStructX4() } -> std::convertible_to<float>;
    { s.getStructY4() } -> std::convertible_to<float>;
};

// A bomb part that can touch things: its hit radius, damage and kind.
template <class T>
concept HittingBombPart = requires(T& b) {
    { b.getHitBombDiag() } -> std::convertible_to<float>;
    { b.getBombDamage() } -> std::convertible_to<int>;
    { b.getBombType() } -> std::convertible_to<kMyBullet>;
};

struct CollisionPass {
    // --- which tags take part in what ---

    // Enemy bullets that can graze and hit the ship (the poison bullets,
    // tag 208, never touch it).
    static constexpr bool isShipBulletTag(int t) {
        return (t >= GameLayer::kTagEnemyBulletWedge && t <= GameLayer::kTagEnemyBulletSun) ||
               (t >= GameLayer::kTagEnemyBulletFlame && t <= GameLayer::kTagEnemyBulletDark) ||
               (t >= GameLayer::kTagEnemyBulletAnchor && t <= GameLayer::kTagEnemyBulletGiant) ||
               t == GameLayer::kTagEnemyBulletOther;
    }
    // Enemy bullets a bomb part can erase: the dark and poison ones stay.
    static constexpr bool isBombErasableTag(int t) {
        return isShipBulletTag(t) && t != GameLayer::kTagEnemyBulletDark;
    }
    static constexpr bool isLaserTag(int t) {
        return t == GameLayer::kTagEnemyLaserPlain ||
               (t >= GameLayer::kTagEnemyLaser && t <= GameLayer::kTagEnemyLaserBean);
    }
    static constexpr bool isBeamTag(int t) {
        return t == GameLayer::kTagEnemyBeamPlain || (t >= GameLayer::kTagEnemyBeam && t <= GameLayer::kTagEnemyBeamGiant);
    }
    static constexpr bool isItemTag(int t) { return t >= GameLayer::kTagItemLife && t <= GameLayer::kTagItemShower; }
    // Bosses and the further kinds a bomb part can damage.
    static constexpr bool isBombTargetTag(int t) {
        return t >= GameLayer::kTagBossMin && t <= GameLayer::kTagEnemyExtraMax;
    }
    static constexpr bool isBossTag(int t) { return t >= GameLayer::kTagBossMin && t <= GameLayer::kTagBossMax; }
    // Enemies whose body can touch the ship; bosses only in an ordinary phase
    // (gameMode 0), so a survival card's boss cannot ram the ship.
    static constexpr bool isBodyTag(int t, int gameMode) {
        if (isBossTag(t)) return gameMode == 0;
        return t == GameLayer::kTagEnemyOther || t == GameLayer::kTagEnemy01 ||
               (t >= GameLayer::kTagEnemy03 && t <= 68) || (t >= 154 && t <= GameLayer::kTagEnemyExtraMax) ||
               (t >= 227 && t <= 230);
    }
    // Enemies the player's shots can hit.
    static constexpr bool isShotTargetTag(int t) {
        return t == GameLayer::kTagEnemy01 || t == GameLayer::kTagEnemy09 || t == GameLayer::kTagBossPlain ||
               (t >= GameLayer::kTagBossMin && t <= GameLayer::kTagEnemyExtraMax);
    }

    // --- the shared steps ---

    static float dist2(eng::Vec2 a, eng::Vec2 b) {
        const float dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy;
    }
    static float square(float r) { return r * r; }

    // Hazards leave the ship alone in the special mode, once the game has
    // ended or been cleared, and while a boss is being brought in.
    static bool hazardsOff(const GameLayer& g) {
        return g.cheatNoHitFlg || g.gameEndFlg || g.gameClearFlg || g.checkHitToBossFlg;
    }

    // Opens the hit-accept window once; the frame step settles it.
    static void openHitWindow(GameLayer& g) {
        if (g.hitAcceptFlg) return;
        g.hitAcceptFlg = true;
        g.ExeSoundEffect(kSeDead);
    }

    // Counts a graze of a shot whose graze flag is clear; the shot clears its
    // own flag ten frames later. Sparks come at most every four frames.
    template <class Shot>
    static void graze(GameLayer& g, Shot& shot) {
        if (shot.getGrazeFlg()) return;
        g.grazeCount += 1;
        g.spellGrazeCount += 1;
        g.addScore(100);
        shot.setGrazeFlg(true);
        if (g.grazeSparkWait >= 4) {
            if (g.myShip) g.myShip->createGraze();
            g.grazeSparkWait = 0;
        }
    }

    // True when a circle of radius r around p touches the four-corner area.
    template <QuadShot Shot>
    static bool quadTouches(const Shot& s, eng::Vec2 p, float r) {
        const float x[4] = {s.getStructX1(), s.getStructX2(), s.getStructX3(), s.getStructX4()};
        const float y[4] = {s.getStructY1(), s.getStructY2(), s.getStructY3(), s.getStructY4()};
        for (int k = 0; k < 4; ++k) {
            if (GameLayer::point2circle(p.x, p.y, x[k], y[k], r)) return true;
        }
        if (GameLayer::angle2vector(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3], p.x, p.y)) return true;
        for (int k = 0; k < 4; ++k) {
            const int n = (k + 1) % 4;
            if (GameLayer::dis2pointline(x[k], y[k], x[n], y[n], p.x, p.y, r)) return true;
        }
        return false;
    }

    // --- one piece per kind of object ---

    static void enemyBullet(GameLayer& g, EnemyBullet& b);
    static void enemyBody(GameLayer& g, Enemy& e);
    static void playerShot(GameLayer& g, MyBullet& shot);

    // A laser or beam against the ship. A bomb neither erases it nor lets it hit.
    template <QuadShot Shot>
    static void quadShot(GameLayer& g, Shot& s) {
        if (!g.myShip || hazardsOff(g) || !s.getHitHantei()) return;
        const eng::Vec2 p = g.myShip->getPosition();
        if (!quadTouches(s, p, static_cast<float>(g.grazeRadius))) return;
        graze(g, s);
        if (quadTouches(s, p, g.hitRadius) && !g.myShip->getBombNoDamageFlg() && g.myShip->getSinceDamaged() == 0) {
            openHitWindow(g);
        }
    }

    // An item near the ship starts flying to it; touching the ship collects it.
    template <class Item>
    static void item(GameLayer& g, Item& it, int tag) {
        if (!g.myShip || !it.getHitHantei() || it.getFinished()) return;
        const float d2 = dist2(g.myShip->getPosition(), it.getPosition());
        if (d2 > square(it.getHitDis() + static_cast<float>(g.itemCloseRadius))) return;
        it.setCloseFlg(true);
        if (d2 > square(it.getHitDis() + g.hitRadius)) return;
        switch (tag) {
            case GameLayer::kTagItemPoint:
                if (g.selectCharaNum == kCharaOvlinA || g.selectCharaNum == kCharaOvlinB) {
                    if (g.myShip->getBombFlg()) g.addScore(15000);
                } else {
                    g.addScore(10000);
                }
                break;
            case GameLayer::kTagItemBomb:
                eng::AudioEngine::current().play(playfiles::soundFile(playfiles::Sound::SpellGet), false, g.seVolume);
                g.bombCount += 1;
                break;
            case GameLayer::kTagItemLife:
                eng::AudioEngine::current().play(playfiles::soundFile(playfiles::Sound::ItemGet), false, g.seVolume);
                g.lifeCount += 1;
                break;
            default:  // the shower item only flies to the ship
                break;
        }
        it.setFinished(true);
    }

    // A bomb part erases the enemy bullets it covers and damages bosses.
    // Ordinary enemies and familiars are left to the bomb's own effects.
    template <HittingBombPart Bomb>
    static void bombPart(GameLayer& g, Bomb& part);

    // A child under the bomb tag; bomb parts without hit data touch nothing.
    template <class Bomb = MyBomb>
    static void bombNode(GameLayer& g, eng::Node* child) {
        if constexpr (HittingBombPart<Bomb>) {
            if (auto* part = dynamic_cast<Bomb*>(child)) bombPart(g, *part);
        }
    }
};

template <HittingBombPart Bomb>
void CollisionPass::bombPart(GameLayer& g, Bomb& part) {
    if (g.checkHitToMyshipFlg) return;
    const float diag2 = square(part.getHitBombDiag());
    const eng::Vec2 at = part.getPosition();
    g.forEachChild([&](eng::Node* child) {
        const int tag = child->getTag();
        if (isBombErasableTag(tag)) {
            if (dist2(at, child->getPosition()) > diag2) return;
            if (auto* b = dynamic_cast<EnemyBullet*>(child); b && !b->getBombNoVanishFlg()) b->vanishFlgSet();
        } else if (isBombTargetTag(tag)) {
            auto* e = dynamic_cast<Enemy*>(child);
            if (!e || !e->getHitByBombIs() || dist2(at, child->getPosition()) > diag2) return;
            if (e->damage(part.getBombDamage(), part.getBombType())) {
                g.addScore(e->getScore());
                g.createExplosion(static_cast<GameLayer::kTag>(tag), e->getPosition(), true);
            }
        }
    });
}
