// The records of stage 5's boss bodies, called on a bare boss the way the
// driver calls them: where each heart comes in, what a level outside the four
// still runs, the one body every level shares, the coordinates that must not
// read as "the boss's own", and the order of the random draws, bound by bound.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "../enemies/enemy_scene_fixture.h"
#include "enemies/enemy.h"
#include "enemies/enemy_kind.h"
#include "engine/base/random.h"
#include "engine/platform/audio_engine.h"
#include "play/game_layer.h"
#include "random_replay.h"
#include "play/selection.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace {

class Stage05RecordsTest : public PlaySceneTest {
protected:
    void TearDown() override {
        boss = nullptr;
        PlaySceneTest::TearDown();
    }
    Enemy& start(int kind, int phase, int level, int f = 0) {
        boss = bareBoss(kind, phase, level);
        boss->patternFrame = f;
        boss->vitality = boss->vitalityIni = 50000;
        return *boss;
    }
    // One call as the driver makes it, then the clock moves on.
    void call(int n = 1) {
        for (int i = 0; i < n; ++i) {
            boss->setBossBullet15();
            ++boss->patternFrame;
        }
    }
    const Enemy::CreateBulletCommand& bullet(size_t i) const {
        return *std::next(boss->bulletCommandList.begin(), static_cast<long>(i));
    }
    void placeShip(float x, float y) { game->getChildByTag(GameLayer::kTagMyShip)->setPosition(x, y); }
    size_t familiars() const {
        size_t n = 0;
        for (Enemy* e : game->getEnemyList()) n += e->enemyType == kEnemy01 ? 1 : 0;
        return n;
    }

    eng::RefPtr<Enemy> boss;
};

TEST_F(Stage05RecordsTest, HeartsComeInFromTheWallsOnTheShipsDiagonals) {
    struct Heart { float x, y, angle; };
    struct Case { float sx, sy; Heart hearts[4]; };
    const Case cases[] = {
        // Rays at 45, 135, 225, 315 from a ship low in the middle: the lower
        // two meet the bottom wall.
        {160, 60, {{320, 220, 180}, {0, 220, 0}, {140, 40, 90}, {180, 40, 90}}},
        // High in the middle: the upper two meet the top.
        {160, 400, {{240, 480, 270}, {80, 480, 270}, {0, 240, 0}, {320, 240, 180}}},
        // Close to the left wall the right-hand rays stop short of the right
        // wall within 400 units: they still come in from the walls beyond.
        {20, 300, {{200, 480, 270}, {0, 320, 0}, {0, 280, 0}, {280, 40, 90}}},
        // Close to the right wall the left-hand rays do the same.
        {300, 200, {{320, 220, 180}, {20, 480, 270}, {140, 40, 90}, {320, 180, 180}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sx << "," << c.sy);
        placeShip(c.sx, c.sy);
        start(kEnemyBossS05B5, 12, kLevelEasy);
        call();
        ASSERT_EQ(boss->bulletCommandList.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(bullet(i).x, c.hearts[i].x) << i;
            EXPECT_FLOAT_EQ(bullet(i).y, c.hearts[i].y) << i;
            EXPECT_FLOAT_EQ(bullet(i).moveAngle, c.hearts[i].angle) << i;
            EXPECT_EQ(bullet(i).wayCount, 3);
            EXPECT_FLOAT_EQ(bullet(i).waySpread, 50);
            EXPECT_EQ(bullet(i).volleyCount, 2);
        }
    }
}

TEST_F(Stage05RecordsTest, OutsideTheFourLevelsOnlyTheEveryLevelStepsRun) {
    struct Case { int kind, phase, level; size_t moves; };
    const Case cases[] = {
        {kEnemyBossS05B1, 11, 0, 2},   // the wander
        {kEnemyBossS05B1, 14, 0, 1},   // the dash cycle's first wait
        {kEnemyBossS05B3, 11, 0, 0},   // the one shared body needs a level
        {kEnemyBossS05B4, 14, 15, 2},  // the wander and the life watch
        {kEnemyBossS05B5, 12, 0, 2},   // the fade and the wander
        {kEnemyBossS05B6, 15, 0, 2},
        {kEnemyBossS05B7, 16, 0, 0},
        // Phases the kinds do not have.
        {kEnemyBossS05B2, 15, kLevelEasy, 0},
        {kEnemyBossS05B3, 16, kLevelEasy, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " " << c.phase << " " << c.level);
        start(c.kind, c.phase, c.level);
        const size_t before = familiars();
        call(2);
        EXPECT_EQ(boss->moveCommandList.size(), c.moves);
        EXPECT_TRUE(boss->bulletCommandList.empty());
        EXPECT_TRUE(boss->laserCommandList.empty());
        EXPECT_TRUE(boss->beamCommandList.empty());
        EXPECT_EQ(familiars(), before);
    }
    // The life watch and the fade ran.
    start(kEnemyBossS05B4, 14, 0);
    call();
    EXPECT_FLOAT_EQ(boss->bulletVariable[19].f, 1.0f);
    start(kEnemyBossS05B5, 12, 0);
    call(2);
    EXPECT_EQ(boss->getOpacity(), 247);
}

TEST_F(Stage05RecordsTest, ThirdBossArcIsTheSameAtEveryLevel) {
    std::vector<std::vector<float>> arcs;
    for (const int level : {kLevelEasy, kLevelNormal, kLevelHard, kLevelLunatic}) {
        start(kEnemyBossS05B3, 11, level);
        const size_t before = game->getEnemyList().size();
        call(48);
        std::vector<float> arc;
        for (auto it = std::next(game->getEnemyList().begin(), static_cast<long>(before));
             it != game->getEnemyList().end(); ++it) {
            const Enemy* e = *it;
            arc.insert(arc.end(), {e->getPositionX(), e->getPositionY(), static_cast<float>(e->look),
                                   static_cast<float>(e->scriptParam1), static_cast<float>(e->patternId)});
        }
        arcs.push_back(arc);
    }
    // Twelve familiars, 20 degrees apart turning back from 0, at 90 units.
    ASSERT_EQ(arcs[0].size(), 12u * 5u);
    for (int n = 0; n < 12; ++n) {
        const float a = static_cast<float>(-20 * n) * 6.2831855f / 360.0f;
        EXPECT_NEAR(arcs[0][static_cast<size_t>(5 * n)], 160 + 90 * std::cos(a), 0.01f) << n;
        EXPECT_NEAR(arcs[0][static_cast<size_t>(5 * n + 1)], 340 + 90 * std::sin(a), 0.01f) << n;
        EXPECT_EQ(arcs[0][static_cast<size_t>(5 * n + 2)], kEnemyBulletOrb2);
        EXPECT_EQ(arcs[0][static_cast<size_t>(5 * n + 3)], 0);
        EXPECT_EQ(arcs[0][static_cast<size_t>(5 * n + 4)], 1050301);
    }
    for (size_t i = 1; i < arcs.size(); ++i) EXPECT_EQ(arcs[i], arcs[0]) << i;
}

// A seed whose draw number `index` (from 0) gives `value` in [low, high].
uint64_t seedDrawing(int index, int low, int high, int value) {
    for (uint64_t seed = 1; seed < 200000; ++seed) {
        eng::Random r(seed);
        int v = 0;
        for (int i = 0; i <= index; ++i) v = low + static_cast<int>(r.next() % static_cast<uint32_t>(high - low + 1));
        if (v == value) return seed;
    }
    return 0;
}

TEST_F(Stage05RecordsTest, ComputedXOfMinusOneIsStoredAsZero) {
    // Third boss, curtain at Easy: x = c - 160 + 32 m; with c = -1 beam 5 lands on -1.
    // (The wander draws first.)
    const uint64_t curtainSeed = seedDrawing(1, -30, 30, -1);
    ASSERT_NE(curtainSeed, 0u);
    eng::Random::game().seed(curtainSeed);
    start(kEnemyBossS05B3, 15, kLevelEasy);
    call();
    ASSERT_EQ(boss->beamCommandList.size(), 21u);
    auto beam = [&](long m) { return *std::next(boss->beamCommandList.begin(), m); };
    EXPECT_FLOAT_EQ(beam(4).x, -33);
    EXPECT_FLOAT_EQ(beam(5).x, 0);
    EXPECT_FLOAT_EQ(beam(6).x, 31);
    EXPECT_FLOAT_EQ(beam(5).y, 0);
    // Fourth boss, pushed flames: a drawn x of -1 becomes 0 (the wander draws first).
    const uint64_t flameSeed = seedDrawing(1, -170, 490, -1);
    ASSERT_NE(flameSeed, 0u);
    eng::Random::game().seed(flameSeed);
    start(kEnemyBossS05B4, 12, kLevelEasy);
    call();
    ASSERT_FALSE(boss->bulletCommandList.empty());
    EXPECT_FLOAT_EQ(bullet(0).x, 0);
}

TEST_F(Stage05RecordsTest, FourthBossFlowersDrawCurlThenAngleThenEachNote) {
    RandomReplay rep(4242);
    start(kEnemyBossS05B4, 14, kLevelEasy);
    rep.draw(1, 360);  // the wander
    const int k = rep.draw(1, 5);
    const int r = rep.draw(1, 360);
    call();
    ASSERT_EQ(boss->bulletCommandList.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const int e = rep.draw(1, 72);
        const int h = rep.draw(0, 4);
        const float a = static_cast<float>(r + e + 72 * static_cast<int>(i));
        EXPECT_EQ(bullet(i).bulletType, kEnemyBulletNoteGreen);
        EXPECT_FLOAT_EQ(bullet(i).moveAngle, a);
        EXPECT_FLOAT_EQ(bullet(i).angleSpeed, static_cast<float>(0.03 * k));
        EXPECT_FLOAT_EQ(bullet(i).angleRange, 180);
        EXPECT_FLOAT_EQ(bullet(i).speedLimit, static_cast<float>(0.8 + 0.1 * h));
        EXPECT_NEAR(bullet(i).x, 160 + 30 * std::cos(a * 6.2831855f / 360.0f), 0.001f);
    }
}

TEST_F(Stage05RecordsTest, FirstBossKunaiSpareTheShip) {
    // The first kunai lines: the wander draws, then y0 and the lean of the
    // left line. A ship halfway between the left line's points 9 and 10
    // (8 units from each, 24 from the next) loses those two kunai alone; the
    // rest of the line keeps its timings.
    uint64_t seed = 1;
    float sx = 0, sy = 0;
    int t = 0;
    for (; seed < 1000; ++seed) {
        RandomReplay rep(seed);
        rep.draw(1, 360);
        const int y0 = 470 + rep.draw(-15, 15);
        t = rep.draw(-20, 20);
        const float rad = static_cast<float>(t) * 6.2831855f / 360.0f;
        sx = -10 + 152 * std::cos(rad);
        sy = static_cast<float>(y0) + 152 * std::sin(rad);
        if (sy > 60 && sy < 460) break;
    }
    placeShip(sx, sy);
    eng::Random::game().seed(seed);
    start(kEnemyBossS05B1, 12, kLevelNormal);
    call();
    std::vector<int> leftWaits;
    for (const auto& k : boss->bulletCommandList) {
        if (k.moveAngle < 90) leftWaits.push_back(k.volleyWait);  // the left line leans about 0
    }
    std::vector<int> expected;
    for (int i = 0; i < 30; ++i) {
        if (i != 9 && i != 10) expected.push_back(4 * i);
    }
    EXPECT_EQ(leftWaits, expected);
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, static_cast<float>(t - 10));
    EXPECT_FLOAT_EQ(bullet(1).moveAngle, static_cast<float>(t + 10));
    EXPECT_EQ(bullet(1).waitFrames, 146);
}

TEST_F(Stage05RecordsTest, FifthBossKunaiDrawPositionThenAngle) {
    RandomReplay rep(31);
    start(kEnemyBossS05B5, 12, kLevelEasy, 1);
    call();
    ASSERT_EQ(boss->bulletCommandList.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const int y = rep.draw(40, 480);
        const int d = rep.draw(-80, 80);
        EXPECT_FLOAT_EQ(bullet(i).x, 320);
        EXPECT_FLOAT_EQ(bullet(i).y, static_cast<float>(y));
        EXPECT_FLOAT_EQ(bullet(i).moveAngle, static_cast<float>(180 + d));
    }
}

TEST_F(Stage05RecordsTest, SixthBossAimedGroupAlternatesSidesAndJitters) {
    for (const int group : {0, 1}) {
        RandomReplay rep(5 + static_cast<uint64_t>(group));
        start(kEnemyBossS05B6, 13, kLevelEasy, 100);
        boss->bulletVariable[3].i = group;
        call();
        ASSERT_EQ(boss->bulletCommandList.size(), 2u);
        const int a = rep.draw(1, 360);
        const float side = group == 0 ? -80.0f : 80.0f;
        for (size_t m = 0; m < 2; ++m) {
            const int jx = rep.draw(-15, 15);
            const int jy = rep.draw(-15, 15);
            const float phi = static_cast<float>(a + 45 * static_cast<int>(m)) * 6.2831855f / 360.0f;
            EXPECT_NEAR(bullet(m).x, 160 + side + 60 * std::cos(phi) + static_cast<float>(jx), 0.001f);
            EXPECT_NEAR(bullet(m).y, 340 + 60 * std::sin(phi) + static_cast<float>(jy), 0.001f);
            EXPECT_EQ(bullet(m).volleyCount, 8);
            EXPECT_EQ(bullet(m).volleyInterval, 2);
            EXPECT_FLOAT_EQ(bullet(m).volleySpeedStep, -0.2f);
        }
        EXPECT_EQ(boss->bulletVariable[3].i, group + 1);
    }
}

TEST_F(Stage05RecordsTest, SixthBossWheelCutsItsHeightTowardZero) {
    // Hard: cy = 440 - 3.3 j in double precision, cut toward zero: step 134
    // stands at -2, not -3. The angle is drawn before the centre.
    RandomReplay rep(12);
    start(kEnemyBossS05B6, 12, kLevelHard);
    call();
    const int a = rep.draw(1, 360);
    const int cx = rep.draw(30, 290);
    ASSERT_EQ(boss->bulletCommandList.size(), 200u * 8u);
    const auto& step = bullet(134 * 8);
    // The first wheel turns by -3 a step and its rice faces 90 behind.
    const float t = static_cast<float>(a - 3 * 134);
    EXPECT_FLOAT_EQ(step.moveAngle, t - 90);
    EXPECT_NEAR(step.x, static_cast<float>(cx) + 150 * std::cos(t * 6.2831855f / 360.0f), 0.001f);
    EXPECT_NEAR(step.y, -2 + 150 * std::sin(t * 6.2831855f / 360.0f), 0.001f);
    EXPECT_EQ(step.volleyWait, 4 * 134);
    EXPECT_EQ(step.lifeFrames, 35);
}

TEST_F(Stage05RecordsTest, LastBossPurpleSpraysReadTheAdvancedBlueCount) {
    // Hard, f = 2701: a blue spray (base 27 x 10) and then a purple one on
    // the count the blue one has just raised: 19 x 11 and 19 x 11 + 180.
    start(kEnemyBossS05B7, 17, kLevelHard, 2701);
    boss->bulletVariable[1].i = 10;
    call();
    std::vector<float> purple, blue;
    for (const auto& r : boss->bulletCommandList) {
        if (r.bulletType == kEnemyBulletSmallBallPurple) purple.push_back(r.moveAngle);
        if (r.bulletType == kEnemyBulletSmallBallBlue) blue.push_back(r.moveAngle);
    }
    ASSERT_EQ(blue.size(), 6u);
    ASSERT_EQ(purple.size(), 4u);
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(blue[i], i < 3 ? 270 : 450, 9) << i;
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(purple[i], i < 2 ? 209 : 389, 9) << i;
    EXPECT_EQ(boss->bulletVariable[1].i, 11);
}

TEST_F(Stage05RecordsTest, DirectSoundsAndChargeWarningsPlayOncePerEmission) {
    // The curtain of beams (once per curtain) and the rising sun of the last
    // card (once, on its first call) play their file at the boss's volume;
    // the first boss's dash warnings (130, 530) and the fourth boss's healing
    // card (its first call) start the charge effect and its sound.
    struct Case { int kind, phase, calls; const char* file; int plays; bool bossVolume; };
    const Case cases[] = {
        {kEnemyBossS05B3, 15, 451, "se_e_boon.m4a", 3, true},  // Easy curtains at 0, 100, 200
        {kEnemyBossS05B7, 17, 240, "se_e_boon.m4a", 1, true},
        {kEnemyBossS05B1, 14, 531, "se_e_charge.m4a", 2, false},
        {kEnemyBossS05B1, 14, 530, "se_e_charge.m4a", 1, false},
        {kEnemyBossS05B4, 15, 60, "se_e_charge.m4a", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " " << c.phase << " " << c.calls);
        auto owned = std::make_unique<eng::RecordingAudioEngine>();
        eng::RecordingAudioEngine* audio = owned.get();
        eng::AudioEngine::setCurrent(std::move(owned));
        start(c.kind, c.phase, kLevelEasy);
        boss->seVolume = 0.35f;
        call(c.calls);
        int plays = 0;
        for (const auto& e : audio->eventsOf(eng::RecordingAudioEngine::Call::Play)) {
            if (e.file != c.file) continue;
            ++plays;
            EXPECT_FALSE(e.loop);
            if (c.bossVolume) {
                EXPECT_FLOAT_EQ(e.volume, 0.35f);
            }
        }
        EXPECT_EQ(plays, c.plays);
    }
}

}  // namespace
