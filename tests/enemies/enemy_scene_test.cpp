// Enemies in a real, headless play scene: the factory, the boss driver's
// timeline, damage and phase change, and the decorations across a restart.
#include "enemy_scene_fixture.h"
#include "engine/platform/audio_engine.h"
#include "play/selection.h"

namespace {

TEST_F(EnemySceneTest, FactoryByKindAndLook) {
    EXPECT_EQ(Enemy::spriteWithFile(90, 0, 160, 300, 270, 10, 0, false, 0, 0, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(Enemy::spriteWithFile(0, 0, 160, 300, 270, 10, 0, false, 0, 0, 0, 0, 0, 140), nullptr);
    eng::RefPtr<Enemy> boss = Enemy::spriteWithFile(10, 0, 160, 300, 270, 10, 0, false, 0, 0, 0, 0, 0, 0);
    ASSERT_NE(boss, nullptr);
    EXPECT_NE(boss->getShadow(), nullptr);
    EXPECT_NE(boss->getEnemyMarker(), nullptr);
    EXPECT_EQ(boss->getHitDis(), 30);
    EXPECT_TRUE(boss->getHitIs() && boss->getHitByShotIs() && boss->getHitByBombIs());
    EXPECT_EQ(boss->dispVitality, 100);
    EXPECT_EQ(boss->phaseStartDelay, 0);
    EXPECT_FLOAT_EQ(boss->seVolume, 0.5f);
}

// An enemy plays its own sounds at the effect volume stored when it was made.
TEST_F(EnemySceneTest, AnEnemySoundsAtTheStoredEffectVolume) {
    eng::KeyValueStore::shared().setIntegerForKey("SEVolume", 80);
    struct Recording {
        eng::RecordingAudioEngine& audio = static_cast<eng::RecordingAudioEngine&>(
            eng::AudioEngine::setCurrent(std::make_unique<eng::RecordingAudioEngine>()));
        ~Recording() { eng::AudioEngine::setCurrent(std::make_unique<eng::NullAudioEngine>()); }
    } recording;
    eng::RefPtr<Enemy> boss = Enemy::spriteWithFile(kEnemyBossS01B4, 0, 160, 340, 270, 50000, 0, false, 0, 0, 0, 0,
                                                    0, 0);
    ASSERT_NE(boss, nullptr);
    // Its first phase, called as the driver calls it: a cross of beams, with
    // its sound, comes from frame 239.
    boss->bossPhase = 11;
    boss->selectLevelNum = kLevelEasy;
    for (boss->patternFrame = 0; boss->patternFrame < 250; ++boss->patternFrame) boss->setBossBullet11();
    int plays = 0;
    for (const auto& e : recording.audio.eventsOf(eng::RecordingAudioEngine::Call::Play)) {
        if (e.file != "se_e_laser_1.m4a") continue;
        ++plays;
        EXPECT_FLOAT_EQ(e.volume, 0.8f);
    }
    EXPECT_GE(plays, 1);
}

TEST_F(EnemySceneTest, DriverTimelineMovesHomeAndStartsThePattern) {
    Enemy* boss = addBoss(kEnemyBossS01B1);
    ASSERT_NE(boss, nullptr);
    runner->step(60);
    // The timeline reads the clock after the driver advanced it, so the home
    // move's first frame is skipped: the boss ends just short of home.
    EXPECT_NEAR(boss->getPositionX(), 160, 0.5);
    EXPECT_NEAR(boss->getPositionY(), 340, 0.5);
    runner->step(60);
    EXPECT_EQ(boss->phaseFrame, 120);
    EXPECT_EQ(boss->patternFrame, 0);
    runner->step(1);
    EXPECT_EQ(boss->patternFrame, 1);
}

TEST_F(EnemySceneTest, VolleyRecordConventions) {
    Enemy* boss = addBoss(kEnemyBossDefault);
    ASSERT_NE(boss, nullptr);
    runner->step(130);  // past the phase-start sweep
    Enemy::CreateBulletCommand never{};
    never.volleyCount = -1;
    Enemy::CreateBulletCommand empty{};
    empty.volleyCount = 0;
    empty.volleyWait = 2;
    Enemy::CreateBulletCommand thrice{};
    thrice.volleyCount = 3;
    thrice.volleyInterval = 10;
    thrice.wayCount = 0;
    boss->bulletCommandList = {never, empty, thrice};
    runner->step(3);
    EXPECT_EQ(boss->bulletCommandList.size(), 2u);  // the empty one went when its wait ran out
    runner->step(19);
    EXPECT_EQ(boss->bulletCommandList.size(), 2u);
    runner->step(1);  // third volley 22 steps after the first
    EXPECT_EQ(boss->bulletCommandList.size(), 1u);
    EXPECT_EQ(boss->bulletCommandList.front().volleyCount, -1);
}

TEST_F(EnemySceneTest, ExactlyZeroVitalityKeepsThePhase) {
    Enemy* boss = addBoss(kEnemyBossS01B1);
    ASSERT_NE(boss, nullptr);
    runner->step(2);
    EXPECT_FALSE(boss->damage(1000, static_cast<kMyBullet>(0)));
    EXPECT_EQ(boss->bossPhase, 11);
    EXPECT_EQ(boss->getVitality(), 0);
}

// A hit enemy flashes: it shows the damage picture of its kind (for kind 4,
// of its pattern) at once and its own picture again when the flash ends.
TEST_F(EnemySceneTest, AHitEnemyFlashesWithThePictureOfItsKind) {
    struct Case {
        int kind, patternId, look;
        const char* damage;  // null: no flash
        const char* after;
    };
    const Case cases[] = {
        {0, 0, kEnemyBulletFairy1, nullptr, nullptr},
        {1, 0, 219, "damage_enemy_01.png", "enemy_01.png"},
        {2, 0, 147, "damage_enemy_01.png", "enemy_01.png"},
        {3, 0, 0, "damage_enemy_04.png", "enemy_04.png"},
        {4, 1, 0, "damage_enemy_05_1.png", "enemy_05_1.png"},
        {4, 2, 0, "damage_enemy_05_2.png", "enemy_05_2.png"},
        {5, 0, 0, "damage_enemy_04.png", "enemy_04.png"},
        {6, 0, 0, "damage_enemy_01.png", "enemy_01.png"},
        {7, 0, 0, "damage_enemy_08.png", "enemy_08.png"},
        {8, 0, 0, "stage_boss_01_damege.png", "enemy_boss_01.png"},
        {kEnemyBossS01B1, 0, 0, "stage_boss_damage_01_11.png", "stage_boss_01_11.png"},
    };
    std::vector<std::pair<const Case*, Enemy*>> hit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Enemy* e = isBossKind(c.kind) ? addBoss(c.kind) : addEnemy(c.kind, c.patternId, 40.0f + 20 * hit.size(), 300, 1000, c.look);
        ASSERT_NE(e, nullptr);
        hit.emplace_back(&c, e);
    }
    runner->step(1);
    std::vector<const eng::SpriteFrame*> before;
    for (auto [c, e] : hit) {
        before.push_back(e->getSpriteFrame());
        e->damage(1, static_cast<kMyBullet>(0));
    }
    runner->step(1);
    for (size_t i = 0; i < hit.size(); ++i) {
        auto [c, e] = hit[i];
        SCOPED_TRACE(std::to_string(c->kind) + " " + std::to_string(c->patternId));
        if (!c->damage) {
            EXPECT_TRUE(e->isFrameDisplayed(before[i])) << "no flash";
            continue;
        }
        ASSERT_NE(PlayAssets::findFrame(c->damage), nullptr);
        EXPECT_TRUE(e->isFrameDisplayed(PlayAssets::findFrame(c->damage).get()));
    }
    runner->step(60);  // the flash lasts 0.8 s
    for (auto [c, e] : hit) {
        SCOPED_TRACE(std::to_string(c->kind) + " " + std::to_string(c->patternId));
        if (c->after) {
            EXPECT_TRUE(e->isFrameDisplayed(PlayAssets::findFrame(c->after).get()));
        }
    }
}

TEST_F(EnemySceneTest, DecorationsOutliveARestartedPlayScene) {
    eng::RefPtr<Enemy> boss = addBoss(kEnemyBossS01B1);
    ASSERT_NE(boss, nullptr);
    runner->step(2);
    eng::RefPtr<eng::Scene> first = scene;
    startGame();   // a second play scene takes over
    first = nullptr;  // and the first is torn down while we still hold its boss
    boss = nullptr;   // the boss goes last: its decorations have no parent left
    runner->step(2);
    SUCCEED();
}

}  // namespace
