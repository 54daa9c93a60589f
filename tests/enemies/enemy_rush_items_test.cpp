// Boss rush items and boss group set-up in a real, headless play scene: the
// capture bonus of the two rush modes, both called directly and paid when a
// rush boss falls at the end of its second phase, and the life gauges and boss
// count the spawn controller prepares before it queues a group.
#include "enemy_scene_fixture.h"
#include "play/selection.h"
#include "shots/game_item.h"

namespace {

// A boss rush of the given mode, chosen in the store before the play scene is built.
class RushSceneTest : public EnemySceneTest, public ::testing::WithParamInterface<int> {
protected:
    void startGame() override {
        eng::KeyValueStore::shared().setIntegerForKey("BossRushFlg", 1);
        eng::KeyValueStore::shared().setIntegerForKey("BossRushMode", GetParam());
        EnemySceneTest::startGame();
    }
    // Bombs and lives the capture bonus would bring for the capture count.
    static int expectedBombs(int mode, int captures) {
        return mode == kBossRushModeInf && captures % 10 == 0 ? 1 : 0;
    }
    static int countOf(const Enemy& e, int itemType) {
        int n = 0;
        for (const Enemy::CreateItemCommand& c : e.itemCommandList) n += c.itemType == itemType;
        return n;
    }
};

TEST_P(RushSceneTest, CaptureBonusByModeAndCount) {
    const int mode = GetParam();
    ASSERT_TRUE(game->getBossRushFlg());
    ASSERT_EQ(game->getBossRushMode(), mode);
    Enemy* boss = addBoss(kEnemyBossS01B1);
    ASSERT_NE(boss, nullptr);
    const int counts[] = {1, 2, 5, 8, 9, 10, 11, 19, 20, 30};
    for (int count : counts) {
        boss->itemCommandList.clear();
        game->setItemBonusCount(count);
        boss->emitItemBounus();
        const size_t bombs = static_cast<size_t>(expectedBombs(mode, count));
        ASSERT_EQ(boss->itemCommandList.size(), bombs) << "mode " << mode << " count " << count;
        if (bombs == 0) continue;
        const Enemy::CreateItemCommand& c = boss->itemCommandList.front();
        EXPECT_EQ(c.itemType, kGameItemBomb) << count;
        // At the boss when it fires, rising and falling back.
        EXPECT_FLOAT_EQ(c.x, -1);
        EXPECT_FLOAT_EQ(c.y, -1);
        EXPECT_FLOAT_EQ(c.moveAngle, 90);
        EXPECT_FLOAT_EQ(c.speed, 1);
        EXPECT_FLOAT_EQ(c.accel, -0.015f);
        EXPECT_FLOAT_EQ(c.speedLimit, -2);
        EXPECT_EQ(c.outCheckDelay, 1);
        EXPECT_EQ(c.wayCount, 1);
        EXPECT_EQ(c.phaseDelay, -1);
        EXPECT_EQ(c.volleyCount, 1);
    }
}

TEST_P(RushSceneTest, FallingRushBossPaysTheModesBonus) {
    const int mode = GetParam();
    const int counts[] = {9, 10, 20, 21};
    int bombsPaid = 0;
    for (int count : counts) {
        Enemy* boss = addBoss(kEnemyBossS01B1, 100000);
        ASSERT_NE(boss, nullptr);
        runner->step(130);
        boss->bossRushPhaseCnt = 1;  // its boss-rush card is running
        boss->itemCommandList.clear();
        game->setItemBonusCount(count);
        EXPECT_TRUE(boss->damage(boss->getVitality() + 1, static_cast<kMyBullet>(0))) << count;
        EXPECT_EQ(boss->bossRushPhaseCnt, 2);
        const int captures = game->getItemBonusCount();
        const std::string what = "mode " + std::to_string(mode) + " count " + std::to_string(captures);
        EXPECT_EQ(countOf(*boss, kGameItemBomb), expectedBombs(mode, captures)) << what;
        bombsPaid += countOf(*boss, kGameItemBomb);
        EXPECT_EQ(countOf(*boss, kGameItemLife), 0) << what;
        EXPECT_EQ(countOf(*boss, kGameItemPoint), 60) << what;  // the ring of the card's end
        boss->FinishSelf();
        runner->step(61);
    }
    EXPECT_EQ(bombsPaid > 0, mode == kBossRushModeInf);
}

INSTANTIATE_TEST_SUITE_P(Modes, RushSceneTest, ::testing::Values(kBossRushModeAll, kBossRushModeInf));

// The set-up the spawn controller runs before it queues a boss, in the rush as
// in the main game.
using RushGroupTest = EnemySceneTest;

TEST_F(RushGroupTest, GaugePerMemberFramesHiddenAndBossCount) {
    struct Case {
        int stage, boss;
        int exist;  // bosses fought together, and so gauges made
        int vitality, score, icons;
    };
    const Case cases[] = {
        {12, 14, 3, 40000, 2000000, 3},
        {18, 14, 2, 40000, 2000000, 3},
        {20, 15, 2, 40000, 2500000, 4},
        {12, 13, 1, 40000, 1500000, 3},
    };
    for (const Case& k : cases) {
        for (int slot = 0; slot <= 2; ++slot) game->deleteEnemyLifeGage(slot);
        EnemyControllerState01 state{kGameStage01};
        state.selectStageNum = k.stage;
        state.selectBossNum = k.boss;
        state.setEnemyStatus();
        const std::string what = std::to_string(k.stage) + "/" + std::to_string(k.boss);
        EXPECT_EQ(game->getBossExistCount(), k.exist) << what;
        EXPECT_EQ(state.bossVitality, k.vitality) << what;
        EXPECT_EQ(state.bossScore, k.score) << what;
        int icons = 0;
        for (int i = 0; i <= 9; ++i) icons += countTagged(GameLayer::kTagSpellIcon + i);
        EXPECT_EQ(icons, k.icons) << what;
        for (int slot = 0; slot <= 2; ++slot) {
            const int frameTag = GameLayer::kTagBossLifeFrame0 + 2 * slot;
            const int made = slot < k.exist ? 1 : 0;
            EXPECT_EQ(countTagged(frameTag), made) << what << " slot " << slot;
            EXPECT_EQ(countTagged(frameTag + 1), made) << what << " bar " << slot;
            if (eng::Node* frame = game->getChildByTag(frameTag)) {
                EXPECT_EQ(frame->getOpacity(), 0) << what;
            }
        }
    }
}

}  // namespace
