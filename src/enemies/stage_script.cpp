// The stage script: follows the play scene's boss id and queues each boss
// fight when it comes up; on the extra and phantasm stages the road comes
// first. The same script serves the practices and the boss rush, which start
// at the selected boss.
#include "app/my_math_util.h"
#include "enemies/boss_queue.h"
#include "enemies/enemy_controller.h"
#include "enemies/enemy_kind.h"
#include "enemies/road_timeline.h"
#include "play/game_layer.h"
#include "shots/enemy_bullet_kind.h"

namespace {

CreateEnemyCommand bossRecord(const EnemyControllerState& s, int kind, int patternId, float x, float y) {
    return {60, kind, patternId, x, y, 90, s.bossVitality, s.bossScore, false, 0, 0, 0, 0, 0,
            kEnemyBulletSmallBallWhite};
}

// Queues the boss (or the boss group) of the current boss id, once.
void queueBoss(EnemyControllerState& s, int chara) {
    const std::vector<QueuedBoss> bosses = bossQueueFor(s.selectStageNum, s.selectBossNum, chara);
    if (bosses.empty() || s.nextBossIndex != s.selectBossNum - 11) return;
    s.setEnemyStatus();
    const float y = 1.25f * s.winSize.height;
    for (const QueuedBoss& b : bosses) {
        const float x = b.randomX ? static_cast<float>(MyMathUtil::random(60, 260)) : b.x;
        s.createEnemyCommandList.push_back(bossRecord(s, b.kind, b.patternId, x, y));
    }
    ++s.nextBossIndex;
}

void roadStep(EnemyControllerState& s, GameLayer* game) {
    switch (roadTimeline(s.selectStageNum, s.stageClock, s.createEnemyCommandList)) {
    case RoadEvent::kTitle:
        if (!s.spellPracticeFlg) game->setStageTitle();
        break;
    case RoadEvent::kEnd:
        game->bulletAllClear();
        game->laserAllClear();
        game->beamAllClear();
        game->EnemyAllClear();
        game->setOnWayFlg(false);
        game->setGameBGM(s.selectStageNum, 11);
        ++s.stageClock;
        break;
    case RoadEvent::kWave:
    case RoadEvent::kNothing:
        break;
    }
}

// The phantasm stage's second boss charges up in the middle of the field and
// appears there instead of flying in.
void phantasmSecondBoss(EnemyControllerState& s, GameLayer* game) {
    const eng::Vec2 centre{160, 340};
    auto queue = [&] {
        s.createEnemyCommandList.push_back(bossRecord(s, kEnemyBossPhB2, 0, centre.x, centre.y));
        s.nextBossIndex = 2;
    };
    if (!s.spellPracticeFlg) {
        if (s.bossChargeClock == 120) game->BossChargeEffect(centre, 1, 0, 0, 0, 0);
        if (s.bossChargeClock == 180) {
            const eng::Vec2 ship = game->getMyShipPos();
            game->BossChargeEffect(ship, 31, 1, 2, 0, 0);
            game->BossChargeEffect(ship, 31, 1, 3, 0, 0);
            s.setEnemyStatus();
            queue();
        }
    } else if (s.bossChargeClock == 0) {
        s.setEnemyStatus();
        game->BossChargeEffect(centre, 1, 0, 0, 0, 0);
        queue();
    }
    if (s.bossChargeClock < 300) ++s.bossChargeClock;
}

void bossEntryOfRoadStage(EnemyControllerState& s, GameLayer* game) {
    if (game->getOnWayFlg()) return;
    if (s.selectBossNum == 11 && s.nextBossIndex == 0) {
        if (s.selectStageNum == 22) game->setOnWayFlg(false);
        queueBoss(s, game->getSelectCharaNum());
    } else if (s.selectStageNum == 22 && s.selectBossNum == 12 && s.nextBossIndex == 1) {
        phantasmSecondBoss(s, game);
    }
}

}  // namespace

void runStageScript(EnemyControllerState01& s) {
    GameLayer* game = GameLayer::getGameLayer();
    s.selectBossNum = game->getSelectBossNum();
    if (s.initCount == 0) {
        s.selectStageNum = game->getSelectStageNum();
        s.selectPhaseNum = game->getSelectPhaseNum();
        s.spellPracticeFlg = game->getSpellPracticeFlg();
        s.bossPracticeFlg = game->getBossPracticeFlg();
        s.bossRushFlg = game->getBossRushFlg();
        s.bossRushMode = game->getBossRushMode();
        if (s.spellPracticeFlg || s.bossPracticeFlg || (s.bossRushFlg && s.bossRushMode != 0)) {
            s.nextBossIndex = s.selectBossNum - 11;
        }
        ++s.initCount;
    }

    if (s.bossRushFlg) {
        if (!game->getGameEndFlg()) s.bossRushInfScoreCnt = game->getBossRushInfScoreCnt();
        // Each rush boss ends after two phases, each counting one defeat; the
        // next boss is due once the count has reached the reload mark, even
        // if it went past it.
        if (s.bossRushInfScoreCnt >= s.bossRushReloadCnt) {
            s.selectStageNum = game->getSelectStageNum();
            s.selectBossNum = game->getSelectBossNum();
            s.nextBossIndex = s.selectBossNum - 11;
            s.bossRushReloadCnt += 2;
        }
    }

    const bool roadStage = s.selectStageNum == 21 || s.selectStageNum == 22;
    if (s.selectStageNum >= 11 && s.selectStageNum <= 20) {
        queueBoss(s, game->getSelectCharaNum());
    } else if (roadStage) {
        if (!s.spellPracticeFlg && !s.bossPracticeFlg) roadStep(s, game);
        bossEntryOfRoadStage(s, game);
    }

    // The spawner runs after this; it does not read the clock, so the road
    // clock can advance here.
    if (roadStage && game->getOnWayFlg()) ++s.stageClock;
}
