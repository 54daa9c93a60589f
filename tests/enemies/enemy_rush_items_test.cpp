// Boss rush items and boss group set-up in a real, headless play scene: the
// capture bonus of the two rush modes, both called directly and paid when a
// rush boss falls at the end of its second phase, and the life gauges and boss
// count the spawn controller prepares before it queues a group; and the
// records of every drop and of the last burst, their random members replayed
// in the order they are drawn.
#include <cmath>
#include <list>
#include <vector>

#include "enemy_scene_fixture.h"
#include "patterns/random_replay.h"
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


// The members every drop record shares, and the ones a row sets.
struct ItemWant {
    int type;
    float angle, speed, accel, limit;
    int outCheck, func, param1, param3;
};

void expectItem(const Enemy::CreateItemCommand& c, const ItemWant& w, int wait) {
    EXPECT_EQ(c.itemType, w.type);
    EXPECT_NEAR(c.moveAngle, w.angle, 1e-4);
    EXPECT_FLOAT_EQ(c.speed, w.speed);
    EXPECT_FLOAT_EQ(c.accel, w.accel);
    EXPECT_FLOAT_EQ(c.speedLimit, w.limit);
    EXPECT_EQ(c.outCheckDelay, w.outCheck);
    EXPECT_EQ(c.funcNo, w.func);
    EXPECT_EQ(c.funcParam1, w.param1);
    EXPECT_EQ(c.funcParam3, w.param3);
    EXPECT_EQ(c.volleyWait, wait);
    EXPECT_EQ(c.wayCount, 1);
    EXPECT_EQ(c.phaseDelay, -1);
    EXPECT_EQ(c.volleyCount, 1);
    EXPECT_EQ(c.waitFrames, 0);
}

float rad(float deg) { return deg * static_cast<float>(M_PI) / 180.0f; }

class ItemDropTest : public EnemySceneTest {
protected:
    // The records a boss appends for the phase-end drop of the kind.
    const std::list<Enemy::CreateItemCommand>& dropsOf(int kind) {
        Enemy* boss = addBoss(kEnemyBossS01B1);
        EXPECT_NE(boss, nullptr);
        if (!boss) return none;
        boss->emitItemDravik(kind);
        return boss->itemCommandList;
    }
    const std::list<Enemy::CreateItemCommand> none;
};

// The capture ring: one start angle, then for each of 60 groups of five an
// angle jitter and a radius, drawn in that order; offsets from the ship.
TEST_F(ItemDropTest, CaptureRingSpiralsRoundTheShip) {
    RandomReplay replay(21);
    const auto& drops = dropsOf(0);
    ASSERT_EQ(drops.size(), 300u);
    const int a = replay.draw(1, 360);
    auto c = drops.begin();
    for (int g = 0; g < 60; ++g) {
        for (int n = 0; n < 5; ++n, ++c) {
            SCOPED_TRACE(testing::Message() << "group " << g << " item " << n);
            const float angle = static_cast<float>(a + 18 * g + replay.draw(-9, 9));
            const float r = static_cast<float>(120 + replay.draw(-20, 20));
            EXPECT_NEAR(c->x, std::cos(rad(angle)) * r, 1e-3);
            EXPECT_NEAR(c->y, std::sin(rad(angle)) * r, 1e-3);
            expectItem(*c, {kGameItemShower, angle, 3, -0.2f, 0, 60, 1, 15, 99}, g);
        }
    }
    EXPECT_TRUE(replay.inStep());
}

// The phase-end shower: 20 random points of the field per frame for 10 frames.
TEST_F(ItemDropTest, PhaseEndShowerOverTheField) {
    RandomReplay replay(22);
    const auto& drops = dropsOf(1);
    ASSERT_EQ(drops.size(), 200u);
    auto c = drops.begin();
    for (int g = 0; g < 10; ++g) {
        for (int n = 0; n < 20; ++n, ++c) {
            SCOPED_TRACE(testing::Message() << "group " << g << " item " << n);
            EXPECT_EQ(c->x, static_cast<float>(replay.draw(0, 320)));
            EXPECT_EQ(c->y, static_cast<float>(replay.draw(40, 480)));
            expectItem(*c, {kGameItemShower, 90, 3, -0.2f, 0, 60, 2, 15, 0}, g);
        }
    }
    EXPECT_TRUE(replay.inStep());
    // any other kind drops nothing
    EXPECT_TRUE(dropsOf(2).empty());
    EXPECT_TRUE(dropsOf(-1).empty());
}

// The drops chosen by pattern id: a single item at the enemy when it fires,
// points scattered round it (angle then radius), or the two-turn ring.
TEST_F(ItemDropTest, DropRecordsAroundTheEnemy) {
    struct Case {
        int patternId, param4, look;
        size_t count;
        char shape;  // 's' single, 'c' scatter, 'r' ring
        int type;
    };
    const Case cases[] = {
        // the carriers of a single bomb or life
        {12104001, 1, kEnemyBulletFairy1, 1, 's', kGameItemBomb},
        {12204001, 1, kEnemyBulletFairy1, 1, 's', kGameItemBomb},
        {12220001, 1, kEnemyBulletFairy1, 1, 's', kGameItemBomb},
        {12240001, 1, kEnemyBulletFairy1, 1, 's', kGameItemBomb},
        {12108001, 1, kEnemyBulletFairy1, 1, 's', kGameItemBomb},
        {12120001, 2, kEnemyBulletFairy1, 1, 's', kGameItemLife},
        {12210001, 2, kEnemyBulletFairy1, 1, 's', kGameItemLife},
        {12230001, 2, kEnemyBulletFairy1, 1, 's', kGameItemLife},
        {12250001, 2, kEnemyBulletFairy1, 1, 's', kGameItemLife},
        // every road id scatters five points; just outside the range is the ring
        {12101001, 0, kEnemyBulletFairy1, 5, 'c', kGameItemPoint},
        {12240001, 2, kEnemyBulletFairy1, 5, 'c', kGameItemPoint},
        {12250001, 0, kEnemyBulletFairy1, 5, 'c', kGameItemPoint},
        {12101000, 0, kEnemyBulletFairy1, 60, 'r', kGameItemPoint},
        {12250002, 0, kEnemyBulletFairy1, 60, 'r', kGameItemPoint},
        {1020302, 0, 235, 8, 'c', kGameItemPoint},
        {1090604, 0, kEnemyBulletFairy1, 60, 'r', kGameItemPoint},
    };
    uint64_t seed = 30;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.patternId << " param " << k.param4);
        Enemy* e = addEnemy(kEnemy01, k.patternId, 150, 250, 1000, k.look, k.param4);
        ASSERT_NE(e, nullptr);
        RandomReplay replay(++seed);
        e->emitItemLumsk();
        ASSERT_EQ(e->itemCommandList.size(), k.count);
        int i = 0;
        for (const Enemy::CreateItemCommand& c : e->itemCommandList) {
            SCOPED_TRACE(i);
            if (k.shape == 's') {
                EXPECT_EQ(c.x, -1);
                EXPECT_EQ(c.y, -1);
                expectItem(c, {k.type, 90, 1, -0.015f, -2, 100, 0, 0, 0}, 0);
                continue;
            }
            float a, r;
            if (k.shape == 'c') {
                a = static_cast<float>(replay.draw(1, 360));
                r = static_cast<float>(replay.draw(4, 25));
            } else {
                a = static_cast<float>(12 * i + replay.draw(-5, 5));
                r = static_cast<float>(30 + replay.draw(0, 26));
            }
            EXPECT_NEAR(c.x, 150 + std::cos(rad(a)) * r, 1e-3);
            EXPECT_NEAR(c.y, 250 + std::sin(rad(a)) * r, 1e-3);
            expectItem(c, {k.type, 90, 1, -0.015f, -2, 1, 0, 0, 0}, k.shape == 'r' ? 1 : 0);
            ++i;
        }
        EXPECT_TRUE(replay.inStep());
        e->FinishSelf();
    }
}

// The last burst of the stage 10 boss: from each of its two familiars still on
// the scene, five rings of 30 mid stars 4 frames apart, each ring from its own
// random angle, the even stars one frame late.
TEST_F(ItemDropTest, LastBurstFromTheFamiliarsStillThere) {
    struct Case {
        int kind, phase;
        bool practice;
        std::vector<int> familiars;
        std::vector<float> origins;  // x of each firing familiar, in firing order
    };
    const Case cases[] = {
        {kEnemyBossS10B4, 16, false, {110040502, 110040501}, {240, 80}},  // 501 first, whatever the scene order
        {kEnemyBossS10B4, 16, false, {110040502}, {80}},
        {kEnemyBossS10B4, 16, false, {110040501}, {240}},
        {kEnemyBossS10B4, 16, false, {}, {}},
        {kEnemyBossS10B4, 15, true, {110040501, 110040502}, {240, 80}},  // spell practice: its one phase
        {kEnemyBossS10B4, 15, false, {110040501, 110040502}, {}},
        {kEnemyBossS10B4, 16, true, {110040501, 110040502}, {}},
        {kEnemyBossS10B3, 16, false, {110040501, 110040502}, {}},
    };
    uint64_t seed = 40;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << " phase " << k.phase << " practice " << k.practice
                                        << " familiars " << k.familiars.size());
        Enemy* boss = addBoss(k.kind);
        ASSERT_NE(boss, nullptr);
        std::vector<Enemy*> familiars;
        for (const int id : k.familiars) familiars.push_back(addEnemy(kEnemy01, id, 10, 10));
        boss->bossPhase = k.phase;
        boss->spellPracticeFlg = k.practice;
        boss->bulletCommandList.clear();
        RandomReplay replay(++seed);
        boss->emitBulletLast();
        ASSERT_EQ(boss->bulletCommandList.size(), 150 * k.origins.size());
        auto c = boss->bulletCommandList.begin();
        for (const float x : k.origins) {
            for (int ring = 0; ring < 5; ++ring) {
                const int a = replay.draw(1, 360);
                for (int j = 0; j < 30; ++j, ++c) {
                    SCOPED_TRACE(testing::Message() << "from " << x << " ring " << ring << " star " << j);
                    EXPECT_EQ(c->bulletType, kEnemyBulletMidStarCyan);
                    EXPECT_EQ(c->blend, 1);
                    EXPECT_EQ(c->x, x);
                    EXPECT_EQ(c->y, 300);
                    EXPECT_EQ(c->moveAngle, static_cast<float>(a + 12 * j));
                    EXPECT_FLOAT_EQ(c->speed, 4.5f);
                    EXPECT_EQ(c->wayCount, 1);
                    EXPECT_EQ(c->phaseDelay, -1);
                    EXPECT_EQ(c->outCheckDelay, 1);
                    EXPECT_EQ(c->volleyCount, 1);
                    EXPECT_EQ(c->waitFrames, j % 2 == 0 ? 1 : 0);
                    EXPECT_EQ(c->volleyWait, 4 * ring + (j % 2 == 0 ? 0 : 1));
                }
            }
        }
        EXPECT_TRUE(replay.inStep());
        for (Enemy* f : familiars) f->FinishSelf();
        boss->FinishSelf();
        runner->step(61);
    }
}

}  // namespace
