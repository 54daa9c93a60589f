// Fingerprints of the stage-2 boss bodies in a real headless play scene:
// first-fire frames, records per emission, the turning and alternation of
// each phase, called frame by frame as the boss driver calls them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <vector>

#include "../enemies/enemy_scene_fixture.h"
#include "random_replay.h"
#include "enemies/enemy.h"
#include "engine/base/random.h"
#include "patterns/stage02_kit.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace {

struct Calls { size_t bullets = 0, lasers = 0, beams = 0, moves = 0, familiars = 0; };

class Stage02BossesTest : public PlaySceneTest {
protected:
    void TearDown() override {
        boss = nullptr;
        PlaySceneTest::TearDown();
    }
    Enemy& start(int kind, int phase, int level, int member = 0) {
        boss = bareBoss(kind, phase, level);
        boss->patternId = member;
        familiarsBefore = game->getEnemyList().size();
        return *boss;
    }
    Calls now() const {
        return {boss->bulletCommandList.size(), boss->laserCommandList.size(), boss->beamCommandList.size(),
                boss->moveCommandList.size(), game->getEnemyList().size() - familiarsBefore};
    }
    // f = 0 .. n - 1, as the driver calls it; what each call appended.
    std::map<int, Calls> run(int n) {
        std::map<int, Calls> out;
        for (int i = 0; i < n; ++i) {
            const Calls a = now();
            boss->setBossBullet12();
            const Calls b = now();
            const Calls d{b.bullets - a.bullets, b.lasers - a.lasers, b.beams - a.beams, b.moves - a.moves,
                          b.familiars - a.familiars};
            if (d.bullets || d.lasers || d.beams || d.moves || d.familiars) out[boss->patternFrame] = d;
            ++boss->patternFrame;
        }
        return out;
    }
    template <class Member>
    static std::vector<int> framesOf(const std::map<int, Calls>& m, Member member) {
        std::vector<int> v;
        for (const auto& [f, c] : m) {
            if (c.*member) v.push_back(f);
        }
        return v;
    }
    const Enemy::CreateBulletCommand& bullet(size_t index) const {
        return *std::next(boss->bulletCommandList.begin(), static_cast<long>(index));
    }
    Enemy* lastFamiliar() const { return game->getEnemyList().back(); }

    eng::RefPtr<Enemy> boss;
    size_t familiarsBefore = 0;
};

using B = Calls;

TEST_F(Stage02BossesTest, FirstBossTurningPointsFollowTheCycle) {
    // Easy fires every 15 frames inside [0, 199] of each 300-frame cycle.
    start(kEnemyBossS02B1, 11, kLevelEasy);
    auto m = run(300);
    std::vector<int> expected;
    for (int f = 0; f <= 195; f += 15) expected.push_back(f);
    EXPECT_EQ(framesOf(m, &B::bullets), expected);
    EXPECT_EQ(m.at(0).bullets, 6u);  // 3 points x 2 records
    // Base 0 first, then one 24-degree step clockwise.
    EXPECT_NEAR(bullet(0).x, 240, 1e-3);
    EXPECT_NEAR(bullet(6).x, 160 + 80 * std::cos(-24 * M_PI / 180), 1e-3);
    EXPECT_NEAR(bullet(6).y, 340 + 80 * std::sin(-24 * M_PI / 180), 1e-3);
    // Hard's second cycle first fires four frames after its reset.
    start(kEnemyBossS02B1, 11, kLevelHard);
    m = run(320);
    EXPECT_EQ(m.count(300), 0u);
    EXPECT_EQ(m.at(304).bullets, 9u);
    // Phase 13 turns the other way in its first cycle: Lunatic, 2 points x 6.
    start(kEnemyBossS02B1, 13, kLevelLunatic);
    m = run(6);
    EXPECT_EQ(m.at(5).bullets, 12u);
    EXPECT_EQ(boss->bulletVariable[1].i, 1);
}

TEST_F(Stage02BossesTest, FirstBossCrossingKindFollowsLife) {
    struct Case { int life; int kind; };
    const Case cases[] = {{10000, kEnemyBulletTinyBallBlue}, {7000, kEnemyBulletSmallBallBlue},
                          {4000, kEnemyBulletSmallBallBlue}, {3999, kEnemyBulletMidBallBlue},
                          {0, kEnemyBulletMidBallBlue}};
    for (const Case& c : cases) {
        start(kEnemyBossS02B1, 12, kLevelHard);
        boss->vitalityIni = 10000;
        boss->vitality = c.life;
        const auto m = run(1);
        ASSERT_EQ(m.at(0).bullets, 4u);  // two from each side
        EXPECT_EQ(m.at(0).moves, 2u);    // the wander on the same call
        EXPECT_EQ(bullet(0).bulletType, c.kind) << c.life;
        EXPECT_FLOAT_EQ(bullet(0).x, -20);
        EXPECT_FLOAT_EQ(bullet(3).x, 340);
        EXPECT_FLOAT_EQ(bullet(3).moveAngle, 180);
    }
}

TEST_F(Stage02BossesTest, FirstBossRingsStepAndSkip) {
    start(kEnemyBossS02B1, 14, kLevelEasy);
    const auto m = run(110);
    EXPECT_EQ(m.at(0).lasers, 2u);
    EXPECT_EQ(m.at(75).lasers, 2u);
    // Ring turns at 1, 19, 37, 55; 73 and 91 are quiet; 109 again.
    EXPECT_EQ(framesOf(m, &B::bullets), (std::vector<int>{1, 19, 37, 55, 109}));
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, -20);
    EXPECT_FLOAT_EQ(bullet(1).moveAngle, 8);
    EXPECT_FLOAT_EQ(bullet(4).moveAngle, 48);
    const auto& left = boss->laserCommandList.front();
    const auto& right = *std::next(boss->laserCommandList.begin());
    EXPECT_FLOAT_EQ(left.moveAngle, 30);
    EXPECT_FLOAT_EQ(left.y, right.y);
    EXPECT_FLOAT_EQ(left.x + right.x, 320);
}

TEST_F(Stage02BossesTest, SecondBossArmsAlternateAndWheelsTurn) {
    start(kEnemyBossS02B2, 11, kLevelEasy);
    auto m = run(121);
    EXPECT_EQ(m.at(0).bullets, 50u);
    EXPECT_EQ(m.at(120).bullets, 50u);
    EXPECT_EQ(bullet(0).bulletType, kEnemyBulletWedgeBlue);
    EXPECT_NEAR(bullet(0).moveAngle2 - bullet(0).moveAngle, 120, 1e-3);
    EXPECT_EQ(bullet(50).bulletType, kEnemyBulletWedgeRed);
    EXPECT_NEAR(bullet(50).moveAngle2 - bullet(50).moveAngle, -120, 1e-3);
    EXPECT_EQ(bullet(4).volleyWait, 48);
    EXPECT_NEAR(bullet(4).accel, -(3.6f - 0.8f) / 60, 1e-6);

    start(kEnemyBossS02B2, 12, kLevelEasy);
    m = run(422);
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, 90);
    EXPECT_FLOAT_EQ(bullet(1).moveAngle, 90);
    EXPECT_EQ(m.at(121).bullets, 8u);
    EXPECT_EQ(m.at(421).bullets, 8u);
    std::vector<int> steps;
    for (const auto& r : boss->bulletCommandList) {
        if (r.bulletType == kEnemyBulletWedgeRed) steps.push_back(r.volleyAngleStep);
    }
    ASSERT_EQ(steps.size(), 16u);
    EXPECT_EQ(steps.front(), 12);
    EXPECT_EQ(steps.back(), -12);

    // Rings at 0 and 60, pairs at 61 and 91 in each 240-frame cycle.
    start(kEnemyBossS02B2, 13, kLevelNormal);
    m = run(240);
    EXPECT_EQ(framesOf(m, &B::bullets), (std::vector<int>{0, 60, 61, 91}));
    EXPECT_EQ(m.at(61).bullets, 2u);
}

TEST_F(Stage02BossesTest, SecondBossDashesAndSpins) {
    start(kEnemyBossS02B2, 14, kLevelHard);
    boss->damageCutFlg = true;
    auto m = run(1);
    ASSERT_EQ(m.at(0).moves, 2u);
    const auto& dash = boss->moveCommandList.front();
    EXPECT_FLOAT_EQ(dash.dx, 160);  // to the right edge first
    EXPECT_FALSE(dash.easeFlg);
    EXPECT_EQ(dash.duration, 60);
    EXPECT_EQ(boss->moveCommandList.back().duration, 20);
    EXPECT_FLOAT_EQ(boss->getRotation(), 558);  // word 11 odd: the spin runs backwards
    m = run(121);
    EXPECT_FALSE(boss->damageCutFlg);
    EXPECT_EQ(framesOf(m, &B::moves), (std::vector<int>{80}));
    EXPECT_EQ(m.at(21).bullets, 1u);  // the aimed fan
    EXPECT_EQ(m.at(15).bullets, 12u);
}

TEST_F(Stage02BossesTest, ThirdBossCurlsShrink) {
    start(kEnemyBossS02B3, 11, kLevelEasy);
    const auto m = run(193);
    EXPECT_EQ(m.at(0).bullets, 8u);
    EXPECT_EQ(bullet(0).bulletType, kEnemyBulletRingBlue);
    EXPECT_NEAR(bullet(0).x, 260, 1e-3);
    // The 17th burst at 192 sits 4 units from the boss.
    const auto& last = bullet(16 * 8);
    EXPECT_NEAR(std::hypot(last.x - 160, last.y - 340), 4, 1e-3);
    EXPECT_EQ(framesOf(m, &B::bullets).size(), 17u);
}

TEST_F(Stage02BossesTest, ThirdBossDolls) {
    start(kEnemyBossS02B3, 12, kLevelEasy);
    auto m = run(301);
    ASSERT_EQ(m.at(0).familiars, 1u);
    EXPECT_EQ(framesOf(m, &B::familiars), (std::vector<int>{0, 15, 30, 45, 60, 75, 90, 300}));
    Enemy* d = lastFamiliar();
    EXPECT_FLOAT_EQ(d->getPositionX(), -30);  // the eighth spawn: the next cycle from the left
    EXPECT_NEAR(d->getPositionY(), 500, 8);
    EXPECT_EQ(d->patternId, 1020302);

    start(kEnemyBossS02B3, 14, kLevelNormal);
    m = run(1);
    d = lastFamiliar();
    EXPECT_GT(d->getPositionX(), 160);
    EXPECT_FLOAT_EQ(d->moveAngle, 290);
    EXPECT_EQ(d->patternId, 1020304);

    start(kEnemyBossS02B3, 15, kLevelEasy);
    m = run(600);
    int first = 0, second = 0;
    for (const auto& [f, c] : m) (f < 300 ? first : second) += static_cast<int>(c.familiars);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(second, 6);
    EXPECT_EQ(framesOf(m, &B::bullets).front(), 1);
}

TEST_F(Stage02BossesTest, ThirdBossDollTurnRepeatsEveryFourCycles) {
    // Lunatic: the second doll of each cycle heads 90 -/+ 35.
    const float expected[4] = {55, 125, 125, 55};
    for (int cycle = 0; cycle < 4; ++cycle) {
        start(kEnemyBossS02B3, 15, kLevelLunatic);
        run(300 * cycle);
        const size_t before = game->getEnemyList().size();
        run(0);
        for (int f = 0; f < 300; ++f) {
            boss->setBossBullet12();
            ++boss->patternFrame;
            if (game->getEnemyList().size() == before + 2) break;
        }
        ASSERT_GE(game->getEnemyList().size(), before + 2);
        EXPECT_FLOAT_EQ(lastFamiliar()->moveAngle, expected[cycle]) << cycle;
    }
}

TEST_F(Stage02BossesTest, SistersSplitTheirWork) {
    struct Case { int phase, level, member; std::vector<int> bulletFrames, laserFrames; };
    const Case cases[] = {
        {11, kLevelEasy, 2, {0, 45, 90, 135}, {}},
        {11, kLevelEasy, 0, {}, {121}},
        {13, kLevelEasy, 0, {31, 81, 131}, {}},
        {13, kLevelEasy, 2, {0, 30, 60, 90, 120}, {}},
        {14, kLevelEasy, 1, {}, {}},
        {14, kLevelEasy, 2, {}, {}},
        {15, kLevelNormal, 2, {}, {}},
        {15, kLevelHard, 2, {121, 133}, {}},
    };
    for (const Case& c : cases) {
        start(kEnemyBossS02B4A + c.member, c.phase, c.level, c.member);
        const auto m = run(140);
        EXPECT_EQ(framesOf(m, &B::bullets), c.bulletFrames) << c.phase << " " << c.member;
        EXPECT_EQ(framesOf(m, &B::lasers), c.laserFrames) << c.phase << " " << c.member;
    }
    // First lasers: A at 30, B at 150; C's star starts at 0, 120, 240.
    for (int member : {0, 1}) {
        start(kEnemyBossS02B4A + member, 11, kLevelLunatic, member);
        run(122);
        EXPECT_FLOAT_EQ(boss->laserCommandList.front().moveAngle, member == 0 ? 30 : 150);
        EXPECT_EQ(boss->laserCommandList.front().blend, 0);
    }
    start(kEnemyBossS02B4C, 13, kLevelHard, 2);
    run(1);
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, 0);
    EXPECT_FLOAT_EQ(bullet(1).moveAngle, 120);
    EXPECT_FLOAT_EQ(bullet(2).moveAngle, 240);
}

TEST_F(Stage02BossesTest, EldestSisterSweepsFromTheCorners) {
    start(kEnemyBossS02B4A, 14, kLevelHard, 0);
    const auto m = run(121);
    EXPECT_EQ(framesOf(m, &B::bullets), (std::vector<int>{0, 6, 12, 18, 24, 30, 36, 42, 48, 54, 120}));
    EXPECT_EQ(m.at(0).bullets, 4u);
    start(kEnemyBossS02B4A, 14, kLevelHard, 0);
    run(1);
    const int j = boss->bulletVariable[1].i;
    const float a0 = (j % 2 == 0) ? static_cast<float>(90 + j) : static_cast<float>(j);
    EXPECT_FLOAT_EQ(bullet(1).moveAngle, a0);
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, a0 + 270);
    EXPECT_FLOAT_EQ(bullet(0).x, 0);
    EXPECT_FLOAT_EQ(bullet(0).y, 480);
}

TEST_F(Stage02BossesTest, UnknownLevelOrPhaseDoesNothing) {
    for (int kind = kEnemyBossS02B1; kind <= kEnemyBossS02B4C; ++kind) {
        start(kind, 19, kLevelNormal);
        EXPECT_TRUE(run(60).empty()) << kind;
        EXPECT_EQ(boss->patternFrame, 60);
        start(kind, 12, 15);
        for (const auto& [f, c] : run(60)) EXPECT_EQ(c.bullets + c.lasers + c.beams + c.familiars, 0u) << kind;
    }
}

}  // namespace

namespace {

TEST_F(Stage02BossesTest, FifthBossFreezesAndFiresOnItsClocks) {
    // The freeze pair comes at 100 and 200, then every 300 frames; the
    // opening frames of each phase follow their own clocks.
    struct Case { int phase, level, upTo; std::vector<int> bullets, beams; };
    const Case cases[] = {
        {11, kLevelEasy, 100, {0, 30, 60, 90}, {}},
        {12, kLevelEasy, 40, {11, 26}, {0, 6, 12, 18, 24, 30}},
        {13, kLevelLunatic, 110, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 100, 101, 102, 103, 104, 105,
                                  106, 107, 108, 109, 110}, {}},
        {14, kLevelNormal, 45, {0, 7, 19, 31, 40, 43}, {}},
        {16, kLevelEasy, 70, {61}, {0, 10, 20, 30, 40, 50}},
        {17, kLevelEasy, 40, {0, 4, 8, 12, 16, 20, 24, 28, 32, 36}, {}},
    };
    for (const Case& c : cases) {
        start(kEnemyBossS02B5, c.phase, c.level);
        boss->setPosition(eng::Vec2(160, 400));  // keeps the ship well away
        const auto m = run(c.upTo + 1);
        EXPECT_EQ(framesOf(m, &B::bullets), c.bullets) << c.phase;
        EXPECT_EQ(framesOf(m, &B::beams), c.beams) << c.phase;
    }
}

TEST_F(Stage02BossesTest, FifthBossShapes) {
    // Phase 11: wayCount grows by one a volley.
    start(kEnemyBossS02B5, 11, kLevelNormal);
    boss->setPosition(eng::Vec2(160, 400));
    run(31);
    ASSERT_EQ(boss->bulletCommandList.size(), 6u);
    EXPECT_EQ(bullet(0).wayCount, 1);
    EXPECT_EQ(bullet(0).bulletType, kEnemyBulletSmallBallCyan);
    EXPECT_EQ(bullet(1).bulletType, kEnemyBulletSmallBallYellow);
    EXPECT_EQ(bullet(4).wayCount, 3);
    // Phase 12: beams and bullets of the first cycle come from the right.
    start(kEnemyBossS02B5, 12, kLevelEasy);
    run(12);
    EXPECT_FLOAT_EQ(boss->beamCommandList.front().x, 640);
    EXPECT_FLOAT_EQ(bullet(0).x, 320);
    EXPECT_EQ(bullet(0).funcNo, 21);
    // Phase 14: the flower's angles are whole degrees.
    start(kEnemyBossS02B5, 14, kLevelEasy);
    const auto m = run(2);
    ASSERT_EQ(m.at(1).bullets, 8u);
    for (size_t i = 2; i < 10; ++i) {
        const float a = bullet(i).moveAngle + 30;  // m = 0 turns by -30
        EXPECT_FLOAT_EQ(a, std::trunc(a));
    }
    // Phase 17 at Normal: 8 + 4 records, both columns from y 20 at n = 0.
    start(kEnemyBossS02B5, 17, kLevelNormal);
    EXPECT_EQ(run(1).at(0).bullets, 12u);
    EXPECT_NEAR(bullet(0).y, 20, 1e-3);
    EXPECT_NEAR(bullet(0).x, 60, 1e-3);
    EXPECT_NEAR(bullet(1).x, 260, 1e-3);
}

}  // namespace

namespace {

using Replay = RandomReplay;

TEST_F(Stage02BossesTest, SixthBossFiresOnItsClocks) {
    struct Case { int phase, level, upTo; std::vector<int> bullets; std::vector<size_t> records; std::vector<int> moves; };
    const Case cases[] = {
        // Rice every 18 frames in [0, 179]; balls every 30 from 30, two a volley.
        {11, kLevelEasy, 61, {0, 18, 30, 36, 54, 60}, {1, 1, 2, 1, 1, 2}, {0}},
        {11, kLevelLunatic, 12, {0, 6, 10, 12}, {1, 1, 4, 1}, {0}},
        // Columns at 0, 40, 80 of each 220; the ring from 121.
        {12, kLevelHard, 125, {0, 30, 60, 90, 121}, {}, {0}},
        {13, kLevelEasy, 181, {0, 24, 48, 72, 96, 120, 144, 168, 181}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {}},
        // Two rings of 360 / s on the multiples of the step inside [0, 35] of each 50.
        {14, kLevelEasy, 60, {0, 12, 24, 60}, {12, 12, 12, 12}, {0}},
        {14, kLevelLunatic, 4, {0, 4}, {30, 30}, {0}},
        {15, kLevelNormal, 181, {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 181}, {}, {0}},
        {16, kLevelHard, 12, {0, 6, 12}, {14, 14, 14}, {0}},
        // Six directions a burst, two or three streams each; balls from 120.
        {17, kLevelEasy, 120, {0, 18, 36, 54, 72, 90, 108, 120}, {12, 12, 12, 12, 12, 12, 12, 1}, {}},
        {17, kLevelHard, 9, {0, 9}, {18, 18}, {}},
    };
    for (const Case& c : cases) {
        start(kEnemyBossS02B6, c.phase, c.level);
        const auto m = run(c.upTo + 1);
        EXPECT_EQ(framesOf(m, &B::bullets), c.bullets) << c.phase << " " << c.level;
        EXPECT_EQ(framesOf(m, &B::moves), c.moves) << c.phase << " " << c.level;
        std::vector<size_t> records;
        for (int f : c.bullets) records.push_back(m.at(f).bullets);
        if (!c.records.empty()) {
            EXPECT_EQ(records, c.records) << c.phase << " " << c.level;
        }
    }
}

TEST_F(Stage02BossesTest, SixthBossOpeningTurnsAndVariants) {
    // Phase 11: the move comes first; the first cycle turns from 0 clockwise,
    // the second from 180 counter-clockwise with the other rice.
    start(kEnemyBossS02B6, 11, kLevelEasy);
    run(217);
    EXPECT_EQ(boss->moveCommandList.front().duration, 100);
    EXPECT_EQ(boss->moveCommandList.back().duration, 300);
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, 0);
    EXPECT_EQ(bullet(0).bulletType, kEnemyBulletRiceCyan);
    EXPECT_FLOAT_EQ(bullet(1).moveAngle, -33);
    EXPECT_FLOAT_EQ(boss->bulletCommandList.back().moveAngle, 180);
    EXPECT_EQ(boss->bulletCommandList.back().bulletType, kEnemyBulletRiceYellow);
    // Phase 17: the first ball fan already turns clockwise from 0.
    start(kEnemyBossS02B6, 17, kLevelNormal);
    run(121);
    const auto& ball = boss->bulletCommandList.back();
    EXPECT_EQ(ball.bulletType, kEnemyBulletBigBallBlue);
    EXPECT_FLOAT_EQ(ball.moveAngle, 0);
    EXPECT_FLOAT_EQ(ball.angleSpeed, -0.2f);
    EXPECT_FLOAT_EQ(ball.speedLimit, 1.2f);
    // The bursts split: stream j turns by j x 150 and leaves at 0.5 + 0.25 j.
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, 90);
    EXPECT_FLOAT_EQ(bullet(1).moveAngle2, 90 - 150);
    EXPECT_FLOAT_EQ(bullet(1).speed2, 0.75f);
    EXPECT_EQ(bullet(2).bulletType, kEnemyBulletButterflyPurple);
}

TEST_F(Stage02BossesTest, SixthBossColumnDrawsInOrderAndDropsLowRows) {
    Replay rep(12345);
    start(kEnemyBossS02B6, 12, kLevelLunatic);
    run(1);
    rep.draw(1, 360);  // the wander
    const int a = rep.draw(0, 20);
    const int b = rep.draw(0, 40);
    rep.draw(0, 360);
    size_t kept = 0;
    for (int i = 0; i < 40; ++i) {
        const int jx = rep.draw(-2, 2);
        const int jy = rep.draw(-10, 10);
        rep.draw(-10, 10);
        const int y = b + 480 - 12 * i + jy;
        if (y < 40) continue;
        ASSERT_LT(kept, boss->bulletCommandList.size());
        const auto& r = bullet(kept++);
        // A column that would stand at exactly -1 stands at 0.
        EXPECT_FLOAT_EQ(r.x, static_cast<float>(a + jx == -1 ? 0 : a + jx));
        EXPECT_FLOAT_EQ(r.y, static_cast<float>(y));
        EXPECT_EQ(r.volleyWait, 6 * i);
        EXPECT_EQ(r.bulletType, kEnemyBulletButterflyBlue);
    }
    EXPECT_EQ(boss->bulletCommandList.size(), kept);
    EXPECT_LT(kept, 40u);  // the lowest rows fall below the field
}

TEST_F(Stage02BossesTest, SixthBossWedgeRingsCutTheirHalfDegree) {
    // Hard: word 2 = 1 and word 0 = 2 give a second ring from 1 - 9 + 4.5 = -3.5, used as -3.
    start(kEnemyBossS02B6, 14, kLevelHard);
    run(12);
    boss->bulletVariable[2].i = 1;
    const size_t before = boss->bulletCommandList.size();
    run(1);
    ASSERT_EQ(boss->bulletCommandList.size(), before + 24);
    EXPECT_FLOAT_EQ(bullet(before).moveAngle, 13);       // 1 + 6 x 2
    EXPECT_FLOAT_EQ(bullet(before + 1).moveAngle, 43);
    EXPECT_FLOAT_EQ(bullet(before + 12).moveAngle, -3);
    EXPECT_FLOAT_EQ(bullet(before + 13).moveAngle, -33);
    EXPECT_NEAR(bullet(before).x, 160 + 5 * std::cos(13 * M_PI / 180), 1e-3);
    for (size_t i = before; i < before + 24; ++i) EXPECT_NEAR(bullet(i).speed, 1.3, 0.2 + 1e-6);
}

TEST_F(Stage02BossesTest, SixthBossSwirlsTurnBySide) {
    start(kEnemyBossS02B6, 15, kLevelHard);
    run(300);
    int left = 0, right = 0;
    for (const auto& r : boss->bulletCommandList) {
        if (r.bulletType == kEnemyBulletBigBallBlue) continue;
        const bool isLeft = r.x < 160;
        (isLeft ? left : right) += 1;
        EXPECT_EQ(r.bulletType, isLeft ? kEnemyBulletButterflyBlue : kEnemyBulletButterflyPurple);
        EXPECT_FLOAT_EQ(r.angleRange, isLeft ? 180 : -180);
        EXPECT_EQ(r.angleSpeed > 0, isLeft);
        EXPECT_EQ(r.volleyCount, 4);
        EXPECT_EQ(r.wayCount, 5);
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
}

TEST_F(Stage02BossesTest, SixthBossCorridorNarrowsToItsMinimum) {
    Replay rep(777);
    start(kEnemyBossS02B6, 16, kLevelEasy);
    run(6 * 25 + 1);
    rep.draw(1, 360);  // the wander
    const int phase = rep.draw(1, 360);
    EXPECT_EQ(boss->bulletVariable[11].i, phase);
    size_t index = 0;
    for (int n = 0; n <= 25; ++n) {
        const float cx = 160 + 60 * MyMathUtil::sin(static_cast<float>(6.5 * n + phase));
        const float w = static_cast<float>(std::max(260 - 10 * n, 80));
        for (const float side : {1.0f, -1.0f}) {
            for (int i = 0; i < 7; ++i) {
                const int jx = rep.draw(-10, 10);
                const int y = rep.draw(-10, 10);
                rep.draw(-4, 4);
                rep.draw(0, 10);
                const auto& r = bullet(index++);
                EXPECT_NEAR(r.x, cx + side * (w + 20 * i) + jx, 1e-3) << n;
                EXPECT_FLOAT_EQ(r.y, static_cast<float>(500 + y));
            }
        }
    }
}

}  // namespace

namespace {

TEST_F(Stage02BossesTest, SeventhBossFiresOnItsClocks) {
    struct Case { int phase, level, upTo; std::vector<int> bullets; std::vector<size_t> records; };
    const Case cases[] = {
        {11, kLevelHard, 90, {0, 45, 90}, {1, 1, 1}},
        // Three rings of 360 / s a firing.
        {13, kLevelEasy, 150, {0, 75, 150}, {30, 30, 30}},
        {13, kLevelLunatic, 25, {0, 25}, {90, 90}},
        // Flames on the step's multiples inside [0, 159] of each cycle, two a spoke.
        {14, kLevelNormal, 320, {0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128, 136, 144, 152, 304,
                                 312, 320}, {}},
        {14, kLevelHard, 6, {0, 6}, {8, 8}},
        {15, kLevelLunatic, 30, {0, 10, 20, 30}, {1, 1, 1, 1}},
        // Talismans two at a time; the aimed ball from 151, the ring from 771.
        {16, kLevelEasy, 162, {0, 18, 36, 54, 72, 90, 108, 126, 144, 151, 162}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2}},
    };
    for (const Case& c : cases) {
        start(kEnemyBossS02B7, c.phase, c.level);
        const auto m = run(c.upTo + 1);
        EXPECT_EQ(framesOf(m, &B::bullets), c.bullets) << c.phase << " " << c.level;
        std::vector<size_t> records;
        for (int f : c.bullets) records.push_back(m.at(f).bullets);
        if (!c.records.empty()) {
            EXPECT_EQ(records, c.records) << c.phase << " " << c.level;
        }
    }
    // The survival card's later streams start where they should.
    start(kEnemyBossS02B7, 16, kLevelHard);
    const auto m = run(1265);
    EXPECT_EQ(m.at(771).bullets, 1u);  // 771 is no multiple of 8
    EXPECT_EQ(m.at(1264).bullets, 3u);  // talismans and the second aimed stream
}

TEST_F(Stage02BossesTest, SeventhBossFallsSpinningAndComesBackOverTheShip) {
    start(kEnemyBossS02B7, 12, kLevelLunatic);
    run(1);
    EXPECT_FLOAT_EQ(boss->getPositionY(), 340);  // no fall on the first call
    EXPECT_FLOAT_EQ(boss->getRotation(), -10);
    EXPECT_EQ(boss->bulletCommandList.size(), 1u);
    EXPECT_EQ(bullet(0).wayCount, 5);
    run(1);
    EXPECT_FLOAT_EQ(boss->getPositionY(), 340);  // 0.05 x 0
    run(1);
    EXPECT_FLOAT_EQ(boss->getPositionY(), 340 - 0.05f);
    EXPECT_FLOAT_EQ(boss->bulletVariable[12].f, static_cast<float>(2 * 0.05));
    // At top speed she drops out of the bottom and reappears above the field.
    boss->setPosition(eng::Vec2(100, 3));
    boss->patternFrame = 200;
    boss->bulletVariable[12].f = 6;
    const size_t before = boss->bulletCommandList.size();
    run(1);  // f = 200, a firing frame
    EXPECT_FLOAT_EQ(boss->getPositionX(), game->getMyShipPos().x);
    EXPECT_FLOAT_EQ(boss->getPositionY(), 520);
    EXPECT_EQ(boss->bulletCommandList.size(), before + 1);  // still above 200
    boss->setPosition(eng::Vec2(100, 150));
    boss->patternFrame = 208;
    run(1);
    EXPECT_EQ(boss->bulletCommandList.size(), before + 1);  // too low to fire
}

TEST_F(Stage02BossesTest, SeventhBossHuntsOneAxisAtATime) {
    start(kEnemyBossS02B7, 16, kLevelNormal);
    boss->setPosition(eng::Vec2(200, 300));
    run(201);
    const eng::Vec2 ship = game->getMyShipPos();
    ASSERT_EQ(boss->moveCommandList.size(), 4u);
    auto it = boss->moveCommandList.begin();
    EXPECT_EQ(it->duration, 100);
    EXPECT_FLOAT_EQ(it->dx + it->dy, 0);
    ++it;
    EXPECT_FLOAT_EQ(it->dx, 0);  // first vertical
    EXPECT_FLOAT_EQ(it->dy, ship.y - 300);
    EXPECT_TRUE(it->easeFlg);
    ++it;
    ++it;
    EXPECT_FLOAT_EQ(it->dx, ship.x - 200);  // then level with the ship
    EXPECT_FLOAT_EQ(it->dy, 0);
}

TEST_F(Stage02BossesTest, SeventhBossLastCardGrowsAsSheWeakens) {
    // Records on f = 0 .. 7 at Hard: rain every 4, balls from 61, wedges at 3, flames at 7.
    struct Case { int life; size_t records; bool wedges, flames; };
    const Case cases[] = {{10000, 2, false, false}, {7001, 2, false, false}, {7000, 3, true, false},
                          {5000, 4, true, true}, {0, 4, true, true}};
    for (const Case& c : cases) {
        start(kEnemyBossS02B7, 17, kLevelHard);
        boss->vitalityIni = 10000;
        boss->vitality = c.life;
        const auto m = run(8);
        EXPECT_EQ(boss->bulletCommandList.size(), c.records) << c.life;
        EXPECT_EQ(m.count(3) == 1, c.wedges) << c.life;
        EXPECT_EQ(m.count(7) == 1, c.flames) << c.life;
    }
}

}  // namespace

namespace {

TEST_F(Stage02BossesTest, LastBossFiresOnItsClocks) {
    struct Case { int phase, level, upTo; std::vector<int> bullets; std::vector<size_t> records; std::vector<int> beams; };
    const Case cases[] = {
        {11, kLevelNormal, 40, {0, 20, 40}, {1, 1, 1}, {}},
        // Eight talismans a firing on the square around the cycle's centre.
        {12, kLevelEasy, 27, {0, 9, 18, 27}, {8, 8, 8, 8}, {}},
        {13, kLevelLunatic, 8, {0, 4, 8}, {2, 2, 2}, {}},
        // Four edges a firing; Hard adds three single rice from 121.
        {14, kLevelHard, 121, {0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 121},
         {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3}, {}},
        {15, kLevelLunatic, 4, {0, 2, 4}, {1, 1, 1}, {}},
        // The beam rings start at f = 180, six beams each, on multiples of 30 of g inside [0, 119] of each 200.
        {16, kLevelEasy, 390, {}, {}, {180, 210, 240, 270, 390}},
    };
    for (const Case& c : cases) {
        start(kEnemyBossS02B8, c.phase, c.level);
        const auto m = run(c.upTo + 1);
        EXPECT_EQ(framesOf(m, &B::bullets), c.bullets) << c.phase;
        EXPECT_EQ(framesOf(m, &B::beams), c.beams) << c.phase;
        std::vector<size_t> records;
        for (int f : c.bullets) records.push_back(m.at(f).bullets);
        EXPECT_EQ(records, c.records) << c.phase;
        for (int f : c.beams) EXPECT_EQ(m.at(f).beams, 6u) << f;
    }
}

TEST_F(Stage02BossesTest, LastBossShapes) {
    // Phase 12: the first firing stands 480 out from the ship; Easy's last of a
    // cycle (word 0 = 13) 12 units, waiting 135 frames.
    start(kEnemyBossS02B8, 12, kLevelEasy);
    run(118);
    const eng::Vec2 ship = game->getMyShipPos();
    EXPECT_NEAR(bullet(0).x, ship.x + 480 * std::cos(M_PI / 4), 25 + 1e-3);
    EXPECT_FLOAT_EQ(bullet(7).moveAngle, 495);
    EXPECT_EQ(bullet(0).waitFrames, 200);
    ASSERT_EQ(boss->bulletCommandList.size(), 14u * 8);
    EXPECT_EQ(bullet(13 * 8).waitFrames, 135);
    EXPECT_NEAR(bullet(13 * 8).y, ship.y + 12 * std::sin(M_PI / 4), 25 + 1e-3);
    EXPECT_EQ(bullet(0).bulletType, kEnemyBulletTalismanBlue);
    // Phase 14: the sweep stands at 1 after the first firing.
    start(kEnemyBossS02B8, 14, kLevelEasy);
    run(1);
    EXPECT_EQ(boss->bulletVariable[1].i, 1);
    EXPECT_FLOAT_EQ(bullet(1).x, 340);
    EXPECT_NEAR(bullet(1).y, 52, 24 + 1e-3);
    // Phase 15: the first call fires along 0.1 and the step starts to brake.
    start(kEnemyBossS02B8, 15, kLevelEasy);
    run(7);
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, 0.1f);
    EXPECT_FLOAT_EQ(bullet(1).moveAngle, 0.1f + static_cast<float>(0.1f - 0.9));
    // Phase 16: the ship fades from 254 to 0; the first ring is the odd, blue one.
    start(kEnemyBossS02B8, 16, kLevelNormal);
    run(181);
    const auto& beam = boss->beamCommandList.front();
    EXPECT_EQ(beam.beamType, kEnemyBeamBlue);
    const int base = boss->bulletVariable[2].i;
    EXPECT_NEAR(beam.x, 160 + 64 * std::cos(base * M_PI / 180), 1e-3);
    EXPECT_NEAR(beam.aimAngle, base + 120, 1e-3);
    EXPECT_FLOAT_EQ(beam.beamLength, 4);
}

TEST_F(Stage02BossesTest, LastBossStreamsJoinAsSheWeakens) {
    // Streams 0..4 start at f = 0, 1, 3, 7 and 9; at exactly 70 % or 50 % the
    // stream already runs, at exactly 80 %, 60 %, 40 % or 20 % not yet.
    struct Case { int level, life; std::vector<int> frames; };
    const Case cases[] = {
        {kLevelEasy, 10000, {0}},           {kLevelEasy, 7000, {0, 1}},         {kLevelEasy, 5000, {0, 1, 3}},
        {kLevelEasy, 3000, {0, 1, 3}},      {kLevelEasy, 0, {0, 1, 3, 7}},      {kLevelHard, 8000, {0, 8}},
        {kLevelHard, 7999, {0, 1, 8}},
    };
    for (const Case& c : cases) {
        start(kEnemyBossS02B8, 17, c.level);
        boss->vitalityIni = 10000;
        boss->vitality = c.life;
        const auto m = run(10);
        EXPECT_EQ(framesOf(m, &B::bullets), c.frames) << c.level << " " << c.life;
        for (int f : c.frames) EXPECT_EQ(m.at(f).bullets, 2u);  // a pair on opposite sides
    }
    // f = 9 on Lunatic: the second stream, and the fifth once the life is below 20 %.
    for (const auto& [life, records] : {std::pair{2000, 2u}, std::pair{1999, 4u}, std::pair{0, 4u}}) {
        start(kEnemyBossS02B8, 17, kLevelLunatic);
        boss->vitalityIni = 10000;
        boss->vitality = life;
        EXPECT_EQ(run(10).at(9).bullets, records) << life;
    }
}

}  // namespace
