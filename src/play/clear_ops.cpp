// Clearing and counting what is on the field. Most clears delete no node:
// they gather the matching children, set each one's own flags, and the
// object then fades out by itself or the frame step removes it. The one
// exception is the clear for points (bulletAllClearAndItem), which takes
// its bullets off the field at once, with no fade.
#include "enemies/enemy.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet.h"
#include "shots/enemy_delay.h"
#include "shots/enemy_laser.h"
#include "shots/game_item.h"

namespace {

constexpr int kEnemyLow = GameLayer::kTagEnemy01, kEnemyHigh = GameLayer::kTagEnemy09;
constexpr int kBossLow = GameLayer::kTagBossMin, kBossHigh = GameLayer::kTagBossMax;
constexpr int kBulletLow = GameLayer::kTagEnemyBulletWedge, kBulletHigh = GameLayer::kTagEnemyBulletMax;
constexpr int kLaserLow = GameLayer::kTagEnemyLaser, kLaserHigh = GameLayer::kTagEnemyLaserDelay;
constexpr int kBeamLow = GameLayer::kTagEnemyBeam, kBeamHigh = GameLayer::kTagEnemyBeamDelay;

}  // namespace

// Gathers the children under [low, high] into the removal list, applies
// `effect` to each of class T, and empties the list again. Nodes of another
// class under those tags are left alone.
template <class T, class Effect>
static void clearTagged(GameLayer& g, std::vector<eng::Node*>& list, int low, int high, Effect effect) {
    g.forEachChildWithTagIn(low, high, [&](eng::Node* c) { list.push_back(c); });
    for (eng::Node* n : list) {
        if (auto* t = dynamic_cast<T*>(n)) effect(*t);
    }
    list.clear();
}

static int countTagged(GameLayer& g, int low, int high) {
    int n = 0;
    g.forEachChildWithTagIn(low, high, [&](eng::Node*) { ++n; });
    return n;
}

void GameLayer::bulletAllClear() {
    clearTagged<EnemyBullet>(*this, removeList, kBulletLow, kBulletHigh, [](EnemyBullet& b) {
        b.setFinished(true);
        b.setHitHantei(false);
    });
}

void GameLayer::bulletAllClearOnlyFalse() {
    clearTagged<EnemyBullet>(*this, removeList, kBulletLow, kBulletHigh, [](EnemyBullet& b) {
        if (b.getBombNoVanishFlg()) return;
        b.setFinished(true);
        b.setHitHantei(false);
    });
}

// Takes the bullets of most families, and those of a kind without a family,
// off the field at once, 100 points each. Nothing in the game calls it.
void GameLayer::bulletAllClearAndItem() {
    const auto taken = [](int tag) {
        return (tag >= kBulletLow && tag <= GameLayer::kTagEnemyBulletSun) ||
               (tag >= GameLayer::kTagEnemyBulletFlame && tag <= GameLayer::kTagEnemyBulletHuman) ||
               tag == GameLayer::kTagEnemyBulletOther;
    };
    forEachChild([&](eng::Node* c) {
        if (taken(c->getTag()) && dynamic_cast<EnemyBullet*>(c)) removeList.push_back(c);
    });
    for (eng::Node* n : removeList) {
        removeChild(n, true);
        addClampedScore(100);
    }
    removeList.clear();
}

// A clear kept with the others that finds nothing and changes nothing.
void GameLayer::bulletAllGradientClear(float /*rate*/) {}

void GameLayer::EnemyAllClear() {
    clearTagged<Enemy>(*this, removeList, kEnemyLow, kEnemyHigh, [](Enemy& e) { e.FinishSelf(); });
}

void GameLayer::BossAllClear() {
    clearTagged<Enemy>(*this, removeList, kBossLow, kBossHigh, [](Enemy& e) { e.FinishSelf(); });
}

void GameLayer::bulletAllItemClose() {
    clearTagged<GameItem>(*this, removeList, kTagItemLife, kTagItemShower, [](GameItem& i) { i.setCloseFlg(true); });
}

// Ends the shots of class Shot under [low, high] and the warning markers
// under the last of those tags.
template <class Shot>
static void clearShotsAndMarkers(GameLayer& g, std::vector<eng::Node*>& list, int low, int high) {
    clearTagged<eng::Node>(g, list, low, high, [high](eng::Node& n) {
        if (n.getTag() == high) {
            if (auto* marker = dynamic_cast<EnemyDelay*>(&n)) marker->setFinished(true);
        } else if (auto* shot = dynamic_cast<Shot*>(&n)) {
            shot->setFinished(true);
            shot->setHitHantei(false);
        }
    });
}

void GameLayer::laserAllClear() { clearShotsAndMarkers<EnemyLaser>(*this, removeList, kLaserLow, kLaserHigh); }

void GameLayer::beamAllClear() {
    // The beams of one phantasm phase outlast every clear.
    if (selectStageNum == kStagePh && selectBossNum == 11 && selectPhaseNum == 24) return;
    clearShotsAndMarkers<EnemyBeam>(*this, removeList, kBeamLow, kBeamHigh);
}

bool GameLayer::EnemySerchNum(int slot) {
    bool found = false;
    forEachChildWithTagIn(kEnemyLow, kEnemyHigh, [&](eng::Node* c) {
        if (found) return;
        if (auto* e = dynamic_cast<Enemy*>(c)) found = e->patternId == slot;
    });
    return found;
}

int GameLayer::EnemySumCount() { return countTagged(*this, kEnemyLow, kEnemyHigh); }
int GameLayer::BossSumCount() { return countTagged(*this, kBossLow, kBossHigh); }
int GameLayer::bulletSumCount() { return countTagged(*this, kBulletLow, kBulletHigh); }
int GameLayer::laserSumCount() { return countTagged(*this, kLaserLow, kLaserHigh); }
int GameLayer::beamSumCount() { return countTagged(*this, kBeamLow, kBeamHigh); }
