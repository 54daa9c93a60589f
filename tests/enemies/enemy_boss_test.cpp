// Bosses and their drops in a real, headless play scene: how a phase starts
// (spell and survival cards), damage passed on by familiars, phase change and
// the kill, the drops chosen by pattern id, and the spawn controller's list.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "enemies/boss_phases.h"
#include "engine/ui/progress_timer.h"
#include "enemy_scene_fixture.h"
#include "player/my_ship.h"

namespace {

TEST_F(EnemySceneTest, PhaseStartByCard) {
    struct Case {
        int kind, phase;
        bool spell, survival, bombs, cut, touchable;
    };
    const Case cases[] = {
        {kEnemyBossS01B1, 11, false, false, true, false, true},
        {kEnemyBossS01B1, 12, true, false, true, false, true},
        {16, 17, true, true, false, false, true},   // survival: no shots, no bombs
        {15, 17, true, false, false, false, true},  // bombs do not hurt this one
        {18, 14, true, false, true, true, true},    // a tenth of the damage
        {81, 12, true, false, true, true, true},
    };
    for (const Case& k : cases) {
        Enemy* boss = addBoss(k.kind);
        ASSERT_NE(boss, nullptr) << k.kind;
        boss->bossPhase = k.phase;
        game->setGameMode(0);
        game->setMyshipShotFlg(true);
        runner->step(1);
        const std::string what = std::to_string(k.kind) + "/" + std::to_string(k.phase);
        EXPECT_EQ(game->getSpellModeFlg(), k.spell) << what;
        EXPECT_EQ(game->getGameMode(), k.survival ? 1 : 0) << what;
        EXPECT_EQ(game->getMyshipShotFlg(), !k.survival) << what;
        EXPECT_EQ(boss->getHitByBombIs(), k.bombs) << what;
        EXPECT_EQ(boss->damageCutFlg, k.cut) << what;
        EXPECT_EQ(boss->getHitIs(), k.touchable) << what;
        boss->FinishSelf();
        runner->step(61);
    }
}

TEST_F(EnemySceneTest, NormalPhaseAfterASurvivalCardGivesTheShotsBack) {
    Enemy* boss = addBoss(16);
    ASSERT_NE(boss, nullptr);
    boss->bossPhase = 17;
    runner->step(1);
    ASSERT_EQ(game->getGameMode(), 1);
    boss->bossPhase = 11;
    boss->phaseFrame = 0;
    runner->step(1);
    EXPECT_FALSE(game->getSpellModeFlg());
    EXPECT_EQ(game->getGameMode(), 0);
    EXPECT_TRUE(game->getMyshipShotFlg());
}

TEST_F(EnemySceneTest, FamiliarsPassTheirDamageOnByShotClass) {
    struct Case {
        int patternId;
        int shot;
        int passed;
    };
    const Case cases[] = {
        {1, 0, 200},  {1, 52, 200},   // full
        {1, 25, 0},                   // slash
        {1, 17, 80},  {1, 58, 80},    // reduced, x 0.4
        {1, 4, 50},   {1, 83, 50},    // other, x 0.25
        {1957, 0, 0}, {110040501, 0, 0},  // familiars that keep it to themselves
    };
    game->setMyshipShotFlg(false);
    Enemy* boss = addBoss(kEnemyBossS01B1, 100000);
    ASSERT_NE(boss, nullptr);
    runner->step(130);  // past the phase-start clear
    for (const Case& k : cases) {
        Enemy* familiar = addEnemy(kEnemy01, k.patternId, 30, 400, 100000);
        ASSERT_NE(familiar, nullptr);
        familiar->setHitByShotIs(false);  // passed on even when it ignores shots itself
        const int before = boss->getVitality();
        EXPECT_FALSE(familiar->damage(200, static_cast<kMyBullet>(k.shot)));
        runner->step(60);
        EXPECT_EQ(before - boss->getVitality(), k.passed) << k.patternId << " shot " << k.shot;
        familiar->FinishSelf();
    }
}

TEST_F(EnemySceneTest, PhasesChangeUntilTheLastKillsTheBoss) {
    Enemy* boss = addBoss(kEnemyBossS01B1);
    ASSERT_NE(boss, nullptr);
    runner->step(130);
    EXPECT_TRUE(boss->damage(0, static_cast<kMyBullet>(0)) == false);
    for (int phase = 12; phase <= 14; ++phase) {
        boss->itemCommandList.clear();
        EXPECT_FALSE(boss->damage(boss->getVitality() + 1, static_cast<kMyBullet>(0))) << phase;
        EXPECT_EQ(boss->bossPhase, phase);
        EXPECT_EQ(boss->phaseFrame, 0);
        EXPECT_EQ(boss->patternFrame, 0);
        EXPECT_GT(boss->getVitality(), 0);
        EXPECT_GE(boss->itemCommandList.size(), 200u);  // the phase-end shower at least
        runner->step(130);
        EXPECT_EQ(boss->patternFrame, 10);
    }
    EXPECT_TRUE(boss->damage(boss->getVitality() + 1, static_cast<kMyBullet>(0)));
    EXPECT_TRUE(boss->getFinishSetFlg());
    EXPECT_FALSE(boss->isVisible());
    // Blows while the countdown runs change nothing.
    EXPECT_FALSE(boss->damage(1000000, static_cast<kMyBullet>(83)));
}

// A boss its body keeps out of reach of shots still loses the phase when the
// clock runs out: no phase can hold the stage forever.
TEST_F(EnemySceneTest, AShieldedBossStillFallsToTheClock) {
    Enemy* boss = addBoss(kEnemyBossS01B1);
    ASSERT_NE(boss, nullptr);
    runner->step(130);
    boss->hitIs = false;
    boss->hitByShotIs = false;
    game->limitTime = 1;
    runner->step(3);
    EXPECT_GE(boss->bossPhase, 12) << "the time-out kill did not take the phase";
}

TEST_F(EnemySceneTest, DamageCutAndBombScaling) {
    Enemy* boss = addBoss(kEnemyBossS01B1, 2000000);
    ASSERT_NE(boss, nullptr);
    runner->step(130);
    boss->damageCutFlg = true;
    const int start = boss->getVitality();
    boss->damage(1000000, static_cast<kMyBullet>(83));
    EXPECT_EQ(start - boss->getVitality(), 100000);
}

TEST_F(EnemySceneTest, DropsByPatternId) {
    struct Case {
        int patternId, scriptParam4, look;
        size_t count;
        int kind;
    };
    constexpr int kFairy = kEnemyBulletFairy1, kAlt = 235;
    const Case cases[] = {
        {12104001, 1, kFairy, 1, 1},  {12104001, 2, kFairy, 5, 2},  // bomb only with param 1
        {12108001, 1, kFairy, 1, 1},  {12108001, 2, kFairy, 1, 0},  {12108001, 0, kFairy, 5, 2},
        {12250001, 2, kFairy, 1, 0},  {12250001, 1, kFairy, 5, 2},
        {12150000, 0, kAlt, 8, 2},    // the alternate fairy scatters eight
        {1210118, 0, kFairy, 0, 0},   {1210116, 0, kFairy, 0, 0},
        {1957, 0, kFairy, 60, 2},     // anything else: the ring of sixty
    };
    for (const Case& k : cases) {
        Enemy* e = addEnemy(kEnemy01, k.patternId, 160, 300, 1000, k.look, k.scriptParam4);
        ASSERT_NE(e, nullptr);
        e->emitItemLumsk();
        ASSERT_EQ(e->itemCommandList.size(), k.count) << k.patternId << "/" << k.scriptParam4;
        for (const Enemy::CreateItemCommand& c : e->itemCommandList) EXPECT_EQ(c.itemType, k.kind) << k.patternId;
        e->FinishSelf();
    }
}

TEST_F(EnemySceneTest, CaptureBonusByCaptureCount) {
    Enemy* boss = addBoss(kEnemyBossS01B1);
    ASSERT_NE(boss, nullptr);
    const int lifeAt[] = {2, 5, 8};
    for (int count = 1; count <= 9; ++count) {
        boss->itemCommandList.clear();
        game->setItemBonusCount(count);
        boss->emitItemBounus();
        ASSERT_EQ(boss->itemCommandList.size(), 1u);
        const bool life = std::find(std::begin(lifeAt), std::end(lifeAt), count) != std::end(lifeAt);
        EXPECT_EQ(boss->itemCommandList.front().itemType, life ? 0 : 1) << count;
    }
}

TEST_F(EnemySceneTest, SpawnListCountsDownAndKeepsQueueOrder) {
    EnemyControllerState01 state{kGameStage01};
    std::list<Enemy*>& list = game->getEnemyList();
    auto record = [](int delay, int kind, int patternId, bool back = false) {
        return CreateEnemyCommand{delay, kind, patternId, 160, 300, 270, 1000, 0, back, 0, 0, 0, 0, 0,
                                  kEnemyBulletFairy1};
    };
    state.createEnemyCommandList = {record(0, kEnemy01, 1), record(60, kEnemy01, 2), record(60, kEnemy01, 3),
                                    record(60, kEnemy01, 4, true)};
    state.createEnemyByCommand(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.back()->patternId, 1);
    EXPECT_EQ(countTagged(GameLayer::kTagEnemy01), 1);
    for (int frame = 1; frame <= 59; ++frame) state.createEnemyByCommand(list);
    EXPECT_EQ(list.size(), 1u);
    state.createEnemyByCommand(list);
    ASSERT_EQ(list.size(), 4u);
    std::vector<int> order;
    for (Enemy* e : list) order.push_back(e->patternId);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(countTagged(GameLayer::kTagEnemy01), 3);
    EXPECT_EQ(countTagged(GameLayer::kTagEnemyOther), 1);  // the back-layer one
    EXPECT_TRUE(state.createEnemyCommandList.empty());
}

TEST_F(EnemySceneTest, SwitchToTheIdleStateDropsPendingSpawns) {
    EnemyController controller;
    std::list<Enemy*> list;
    EXPECT_EQ(controller.getState().getGameStage(), kGameStage01);
    controller.getState().createEnemyCommandList.push_back(
        CreateEnemyCommand{0, kEnemy01, 1, 160, 300, 270, 1000, 0, false, 0, 0, 0, 0, 0, kEnemyBulletFairy1});
    controller.setBossDestroyed(true);
    controller.createEnemies(list);
    EXPECT_EQ(controller.getState().getGameStage(), kGameStage02);
    EXPECT_FALSE(controller.getBossDestroyed());
    for (int i = 0; i < 10; ++i) controller.createEnemies(list);
    EXPECT_TRUE(list.empty());
}

// Where two lists of charge-effect requests first part, in words.
std::string firstDifference(const std::vector<ChargeRequest>& made, const std::vector<ChargeRequest>& want) {
    for (size_t i = 0; i < made.size() || i < want.size(); ++i) {
        const std::string n = "request " + std::to_string(i + 1) + " of " + std::to_string(want.size());
        if (i >= made.size()) return n + ": " + testing::PrintToString(want[i]) + " was never asked for";
        if (i >= want.size()) return "an extra " + testing::PrintToString(made[i]) + " after the last request";
        if (!(made[i] == want[i])) {
            return n + ": " + testing::PrintToString(want[i]) + " wanted, " + testing::PrintToString(made[i]) +
                   " asked for";
        }
    }
    return "none";
}

// Every row of the boss life table, entered phase by phase on a real boss: the
// life of each phase from 12 to the last (40000 unless the row lists another),
// the end phase that marks the last, what entering a phase gives back, and the
// charge effects it asks the play scene for, in order.
TEST_F(EnemySceneTest, BossLifeTableEveryRow) {
    struct Row {
        int kind, end;
        std::vector<std::pair<int, int>> lives;  // phase: life, where not 40000
    };
    const Row rows[] = {
        {10, 15, {}},
        {11, 15, {}},
        {12, 16, {}},
        {13, 16, {}},
        {14, 18, {{12, 45000}, {16, 50000}}},
        {15, 18, {{14, 65000}, {16, 65000}, {17, 70000}}},
        {16, 18, {{12, 35000}}},
        {17, 15, {}},
        {18, 15, {{14, 15000}}},
        {19, 16, {}},
        {20, 16, {{14, 50000}, {15, 45000}}},
        {21, 16, {{14, 50000}, {15, 45000}}},
        {22, 16, {{14, 50000}, {15, 45000}}},
        {23, 18, {{12, 70000}, {14, 50000}, {16, 35000}, {17, 50000}}},
        {24, 18, {{16, 50000}, {17, 60000}}},
        {25, 18, {{14, 55000}, {17, 50000}}},
        {26, 19, {{12, 70000}, {14, 55000}, {16, 46000}, {17, 90000}}},
        {27, 15, {}},
        {28, 15, {{12, 55000}, {14, 45000}}},
        {29, 16, {{12, 50000}, {14, 50000}, {15, 55000}}},
        {30, 16, {{12, 30000}}},
        {31, 16, {}},
        {32, 18, {{14, 45000}, {17, 45000}}},
        {33, 18, {{12, 55000}, {14, 55000}}},
        {34, 18, {{16, 60000}, {17, 75000}}},
        {35, 18, {{14, 45000}, {16, 60000}, {17, 60000}}},
        {36, 15, {{13, 35000}}},
        {37, 15, {{13, 35000}, {14, 50000}}},
        {38, 16, {{13, 35000}}},
        {39, 16, {{12, 30000}, {14, 35000}}},
        {40, 18, {{17, 45000}}},
        {41, 18, {{16, 45000}, {17, 70000}}},
        {42, 18, {{14, 50000}, {17, 50000}}},
        {43, 15, {{13, 35000}}},
        {44, 15, {}},
        {45, 16, {{12, 45000}, {13, 35000}, {15, 45000}}},
        {46, 16, {}},
        {47, 18, {{12, 55000}, {14, 70000}}},
        {48, 18, {{13, 50000}, {14, 60000}, {15, 50000}, {16, 50000}}},
        {49, 18, {{14, 45000}, {16, 50000}}},
        {50, 15, {{13, 35000}, {14, 45000}}},
        {51, 15, {{13, 35000}}},
        {52, 16, {{12, 45000}, {15, 55000}}},
        {53, 16, {}},
        {54, 18, {{16, 50000}, {17, 50000}}},
        {55, 18, {{14, 60000}, {17, 70000}}},
        {56, 18, {{15, 35000}, {16, 45000}}},
        {57, 15, {}},
        {58, 15, {}},
        {59, 16, {}},
        {60, 16, {{14, 50000}}},
        {61, 18, {}},
        {62, 18, {{12, 50000}, {16, 60000}, {17, 75000}}},
        {63, 18, {{17, 44000}}},
        {64, 15, {}},
        {65, 15, {}},
        {66, 16, {}},
        {67, 16, {{15, 30000}}},
        {68, 16, {{15, 30000}}},
        {69, 18, {{12, 50000}, {17, 30000}}},
        {70, 18, {{16, 50000}, {17, 70000}}},
        {71, 18, {}},
        {72, 15, {}},
        {73, 15, {}},
        {74, 16, {{12, 35000}}},
        {75, 16, {}},
        {76, 18, {{14, 35000}, {17, 70000}}},
        {77, 18, {{12, 55000}, {14, 60000}, {17, 75000}}},
        {78, 18, {}},
        {79, 15, {{12, 30000}}},
        {80, 15, {{14, 50000}}},
        {81, 16, {{12, 15000}}},
        {82, 16, {{15, 25000}}},
        {83, 18, {{12, 25000}}},
        {84, 18, {{12, 25000}}},
        {85, 18, {{12, 50000}}},
        {86, 18, {{14, 55000}, {15, 32000}, {16, 50000}, {17, 70000}}},
        {87, 29, {{22, 50000}, {26, 50000}, {28, 120000}}},
        {88, 29, {{19, 25000}, {22, 48000}, {26, 60000}, {28, 80000}}},
        {89, 12, {}},
    };
    // What entering a phase changes besides the life.
    enum : int { kHit = 1, kBomb = 2, kSurvivalOver = 4, kRot = 8, kCut = 16, kScaleHit = 32, kOpaque = 64,
                 kFire = 128,      // the charge effect of kind 14 hands the ship its fire back
                 kCalm = 256,      // a charge effect that ends the screen's control effect
                 kTurn = 512,      // effect 25 turns the play scene to 360
                 kNoDark = 1024,   // effect 6 (99) takes the dark veil away
                 kNoDark2 = 2048,  // effect 24 (0) takes the second dark veil away
                 kNoGrads = 4096 };  // effect 32 (99, 0) and (99, 1) take both side gradients away
    // A charge effect a phase asks for: at the boss unless a point is given.
    struct Charge {
        int type, a = 0, b = 0;
        float f1 = 0, f2 = 0;
        std::optional<eng::Vec2> at = std::nullopt;
    };
    struct Act {
        int kind, phase, acts;
        std::vector<Charge> charges = {};  // besides the survival card's end, in order
    };
    const Act acts[] = {
        {14, 13, kHit | kFire | kCalm, {{9}}}, {14, 15, kHit | kFire | kCalm, {{9}}},
        {14, 18, kHit | kFire | kCalm, {{9}}},
        {16, 18, kSurvivalOver},
        {18, 13, kRot}, {18, 15, kCut | kRot},
        {23, 13, kCalm, {{8}}}, {23, 15, kCalm, {{8}}}, {23, 17, kCalm, {{8}}}, {23, 18, kCalm, {{8}}},
        {25, 13, kRot}, {25, 15, kRot}, {25, 17, kRot | kSurvivalOver}, {25, 18, kRot},
        {26, 17, kCalm, {{18, 255, 1}}}, {28, 15, kNoDark, {{6, 99, 0}}},
        {32, 13, kCalm, {{10}}}, {32, 15, kCalm, {{10}}}, {32, 17, kCalm, {{10}}}, {32, 18, kCalm, {{10}}},
        {33, 18, kSurvivalOver}, {39, 16, kSurvivalOver}, {46, 13, kCalm, {{21}}}, {49, 13, kOpaque},
        {56, 15, kSurvivalOver}, {56, 18, kNoDark2, {{24}}},
        // Both side gradients go, each at its own edge, and both walls end.
        {58, 12, kCalm | kNoGrads,
         {{32, 99, 0, 0, 0, eng::Vec2(0, 260)}, {34, 99}, {32, 99, 1, 0, 0, eng::Vec2(320, 260)}, {33, 99}}},
        {58, 14, kCalm | kNoGrads,
         {{32, 99, 0, 0, 0, eng::Vec2(0, 260)}, {34, 99}, {32, 99, 1, 0, 0, eng::Vec2(320, 260)}, {33, 99}}},
        {61, 17, kSurvivalOver}, {67, 15, kCalm, {{30}}}, {68, 15, kCalm, {{30}}},
        {69, 17, kTurn, {{25, 0, 0, 360}}}, {70, 17, kScaleHit},
        {71, 18, kSurvivalOver}, {76, 13, kSurvivalOver}, {76, 18, kSurvivalOver}, {81, 13, kCut},
        {82, 16, kCalm, {{27}}}, {86, 15, kSurvivalOver},
        {87, 13, kBomb}, {87, 15, kBomb}, {87, 17, kBomb}, {87, 19, kBomb}, {87, 21, kBomb}, {87, 23, kBomb},
        {87, 25, kBomb}, {87, 28, kSurvivalOver},
        {88, 13, kBomb}, {88, 15, kBomb}, {88, 17, kBomb}, {88, 19, kBomb}, {88, 21, kBomb}, {88, 23, kBomb},
        {88, 25, kBomb}, {88, 28, kSurvivalOver},
        {88, 29, 0, {{31, 1, 1}}},  // the second backdrop pair hidden, nothing this test looks at
    };
    // The veils the dark effects take away, put back before every phase.
    auto veil = [&](int tag) {
        if (!game->getChildByTag(tag)) game->addChild(eng::makeRef<eng::Node>().get(), 0, tag);
    };
    ASSERT_NE(notingLayer, nullptr);
    int kind = 10;
    for (const Row& row : rows) {
        ASSERT_EQ(row.kind, kind++);  // one row per boss kind, none left out
        EXPECT_EQ(bossEndPhase(row.kind), row.end) << row.kind;
        eng::RefPtr<Enemy> boss = bareBoss(row.kind, 11, 12);
        for (int phase = 11; phase <= row.end; ++phase) {
            SCOPED_TRACE(testing::Message() << "kind " << row.kind << " phase " << phase);
            int want = 0;
            std::vector<ChargeRequest> wantCharges;
            for (const Act& a : acts) {
                if (a.kind != row.kind || a.phase != phase) continue;
                want = a.acts;
                for (const Charge& c : a.charges) {
                    wantCharges.push_back({c.at.value_or(boss->getPosition()), c.type, c.a, c.b, c.f1, c.f2});
                }
            }
            // A survival card's end lights the boss's life gauge again.
            if (want & kSurvivalOver) wantCharges.push_back({boss->getPosition(), 20, 255, 0, 0, 0});
            int life = phase == 11 || phase == row.end ? -5 : 40000;
            for (auto [p, v] : row.lives) {
                if (p == phase) life = v;
            }
            boss->vitality = boss->vitalityIni = -5;
            boss->lastPhaseFlg = false;
            boss->hitIs = boss->hitByShotIs = boss->hitByBombIs = false;
            boss->damageCutFlg = true;
            boss->setRotation(45);
            boss->setScale(0.5f);
            boss->hitDis = 7;
            boss->setOpacity(100);
            game->setGameMode(1);
            game->setMyshipShotFlg(false);
            game->setGameEffect(77);
            game->setRotation(0);
            veil(GameLayer::kTagBossEffect1);
            veil(GameLayer::kTagBossEffect2);
            veil(GameLayer::kTagBossEffect3);
            veil(GameLayer::kTagBossEffect4);
            game->setSelectPhaseNum(phase);
            notingLayer->charges.clear();
            notingLayer->noting = true;
            boss->setBossNextVitality();
            notingLayer->noting = false;
            EXPECT_EQ(notingLayer->charges, wantCharges)
                << "boss " << row.kind << " entering phase " << phase << ": "
                << firstDifference(notingLayer->charges, wantCharges);
            EXPECT_EQ(boss->bossPhase, phase);
            EXPECT_EQ(boss->vitality, life);
            EXPECT_EQ(boss->vitalityIni, life);
            EXPECT_EQ(boss->lastPhaseFlg, phase == row.end);
            EXPECT_EQ(boss->hitIs, (want & kHit) != 0);
            EXPECT_EQ(boss->hitByShotIs, (want & kHit) != 0);
            EXPECT_EQ(boss->hitByBombIs, (want & (kBomb | kSurvivalOver)) != 0);
            EXPECT_EQ(game->getGameMode(), (want & kSurvivalOver) != 0 ? 0 : 1);
            EXPECT_EQ(game->getMyshipShotFlg(), (want & (kSurvivalOver | kFire)) != 0);
            EXPECT_EQ(boss->damageCutFlg, (want & kCut) == 0);
            EXPECT_FLOAT_EQ(boss->getRotation(), (want & kRot) != 0 ? 0 : 45);
            EXPECT_FLOAT_EQ(boss->getScale(), (want & kScaleHit) != 0 ? 1 : 0.5f);
            EXPECT_FLOAT_EQ(boss->hitDis, (want & kScaleHit) != 0 ? 30 : 7);
            EXPECT_EQ(boss->getOpacity(), (want & kOpaque) != 0 ? 255 : 100);
            EXPECT_EQ(game->getGameEffect(), (want & kCalm) != 0 ? 0 : 77);
            EXPECT_FLOAT_EQ(game->getRotation(), (want & kTurn) != 0 ? 360 : 0);
            EXPECT_EQ(game->getChildByTag(GameLayer::kTagBossEffect1) == nullptr, (want & kNoDark) != 0);
            EXPECT_EQ(game->getChildByTag(GameLayer::kTagBossEffect2) == nullptr, (want & kNoDark2) != 0);
            EXPECT_EQ(game->getChildByTag(GameLayer::kTagBossEffect3) == nullptr, (want & kNoGrads) != 0);
            EXPECT_EQ(game->getChildByTag(GameLayer::kTagBossEffect4) == nullptr, (want & kNoGrads) != 0);
        }
    }
    game->setRotation(0);
    EXPECT_EQ(kind, 90);
}

// The first fight of the main game as it plays: the stage script brings the
// boss and its gauge in, and the ship, which nothing can hit, shoots it from
// below.
class FirstFight : public PlaySceneTest {
protected:
    void startGame() override {
        eng::KeyValueStore::shared().setIntegerForKey("SelectStage", 11);
        eng::KeyValueStore::shared().setIntegerForKey("CheatFlg", 1);
        PlaySceneTest::startGame();
    }
    Enemy* boss() const {
        for (Enemy* e : game->getEnemyList())
            if (e->getTag() >= GameLayer::kTagBossMin && e->getTag() <= GameLayer::kTagBossMax) return e;
        return nullptr;
    }
};

// The gauge of the boss's slot shows what is left of the phase's life, in
// percent, after the ship's shots have worn it down.
TEST_F(FirstFight, TheBossGaugeShowsTheLifeLeftInPercent) {
    Enemy* b = nullptr;
    for (int i = 0; i < 3000 && !(b = boss()); ++i) runner->step();
    ASSERT_NE(b, nullptr) << "no boss came";
    for (int i = 0; i < 400; ++i) {
        game->myShip->setPosition(b->getPositionX(), 100);
        runner->step();
    }
    ASSERT_EQ(boss(), b);
    ASSERT_GT(b->getVitality(), 0);
    ASSERT_LT(b->getVitality(), b->getVitalityIni()) << "the shots did no damage";
    ASSERT_LE(b->getVitality(), b->dispVitality) << "the gauge has not filled up yet";
    auto* bar = dynamic_cast<eng::ProgressTimer*>(game->getChildByTag(GameLayer::kTagBossLifeBar0));
    ASSERT_NE(bar, nullptr);
    const float left = 100.0f * static_cast<float>(b->getVitality()) / static_cast<float>(b->getVitalityIni());
    EXPECT_NEAR(bar->getPercentage(), left, 0.01f);
    EXPECT_LT(bar->getPercentage(), 99.9f);
}

}  // namespace
