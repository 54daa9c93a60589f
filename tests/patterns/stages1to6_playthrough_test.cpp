// Stages 1 to 6 played from their first boss to their clear, headless, at
// every difficulty: a fixed seed per stage, the no-hit mode on and a finger
// that keeps the ship under the boss, so it shoots throughout. Each run meets
// every phase of every boss of its stage, shoots down every phase that is not
// a survival card, and plays the same game twice.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "enemies/enemy_kind.h"
#include "play/selection.h"
#include "playthrough.h"
#include "test_build.h"

namespace {

struct StageRun {
    const char* name;
    int stage, level;
    uint64_t seed;  // 0: the runner's own
    std::vector<int> kinds;  // every boss the run must fight through
    int lastKind = -1, lastPhase = -1;  // a last card that must be reached
    int chara = 11;
    int absent = -1;  // a boss the run must never meet
    std::set<int> shootFirst = {};
    bool underSanitizers = false;  // short enough for the sanitizer build too
};
void PrintTo(const StageRun& r, std::ostream* os) { *os << r.name; }

const std::vector<int> kStage1 = {kEnemyBossS01B1, kEnemyBossS01B2, kEnemyBossS01B3, kEnemyBossS01B4,
                                  kEnemyBossS01B5, kEnemyBossS01B6, kEnemyBossS01B7};
// The sisters of the fourth fight come together.
const std::vector<int> kStage2 = {kEnemyBossS02B1, kEnemyBossS02B2,  kEnemyBossS02B3, kEnemyBossS02B4A,
                                  kEnemyBossS02B4B, kEnemyBossS02B4C, kEnemyBossS02B5, kEnemyBossS02B6,
                                  kEnemyBossS02B7, kEnemyBossS02B8};
// The fourth fight of stage 3 depends on the character's group.
std::vector<int> stage3(int fourth) {
    return {kEnemyBossS03B1, kEnemyBossS03B2, kEnemyBossS03B3, fourth,
            kEnemyBossS03B5, kEnemyBossS03B6, kEnemyBossS03B7, kEnemyBossS03B8};
}
const std::vector<int> kStage4 = {kEnemyBossS04B1, kEnemyBossS04B2, kEnemyBossS04B3, kEnemyBossS04B4,
                                  kEnemyBossS04B5, kEnemyBossS04B6, kEnemyBossS04B7};
const std::vector<int> kStage5 = {kEnemyBossS05B1, kEnemyBossS05B2, kEnemyBossS05B3, kEnemyBossS05B4,
                                  kEnemyBossS05B5, kEnemyBossS05B6, kEnemyBossS05B7};
const std::vector<int> kStage6 = {kEnemyBossS06B1, kEnemyBossS06B2, kEnemyBossS06B3, kEnemyBossS06B4,
                                  kEnemyBossS06B5, kEnemyBossS06B6, kEnemyBossS06B7};
// The fourth boss of stage 5 ends on four hearts that heal it faster than the
// ship can hurt it, so a player shoots the hearts first.
const std::set<int> kHearts = {1050405};

std::vector<StageRun> runs() {
    const int E = kLevelEasy, N = kLevelNormal, H = kLevelHard, L = kLevelLunatic;
    const int b4a = kEnemyBossS03B4A, b4b = kEnemyBossS03B4B, tolvie = kCharaTolvieA, grenda = kCharaGrendaA;
    return {
        {"Stage1Easy", 11, E, 0, kStage1, -1, -1, 11, -1, {}, true},
        {"Stage1Normal", 11, N, 0, kStage1, -1, -1, 11, -1, {}, true},
        {"Stage1Hard", 11, H, 0, kStage1, -1, -1, 11, -1, {}, true},
        {"Stage1Lunatic", 11, L, 0, kStage1, -1, -1, 11, -1, {}, true},
        {"Stage2Easy", 12, E, 7, kStage2, kEnemyBossS02B8, 18},
        {"Stage2Normal", 12, N, 7, kStage2, kEnemyBossS02B8, 18},
        {"Stage2Hard", 12, H, 7, kStage2, kEnemyBossS02B8, 18},
        {"Stage2Lunatic", 12, L, 7, kStage2, kEnemyBossS02B8, 18},
        {"Stage3EasyTolvie", 13, E, 11, stage3(b4b), -1, -1, tolvie, b4a},
        {"Stage3NormalGrenda", 13, N, 11, stage3(b4a), -1, -1, grenda, b4b},
        {"Stage3HardTolvie", 13, H, 11, stage3(b4b), -1, -1, tolvie, b4a},
        {"Stage3LunaticGrenda", 13, L, 11, stage3(b4a), -1, -1, grenda, b4b},
        {"Stage3EasyGrenda", 13, E, 11, stage3(b4a), -1, -1, grenda, b4b},
        {"Stage3LunaticTolvie", 13, L, 11, stage3(b4b), -1, -1, tolvie, b4a},
        {"Stage4Easy", 14, E, 11, kStage4, kEnemyBossS04B7, 17},
        {"Stage4Normal", 14, N, 11, kStage4, kEnemyBossS04B7, 17},
        {"Stage4Hard", 14, H, 11, kStage4, kEnemyBossS04B7, 17},
        {"Stage4Lunatic", 14, L, 11, kStage4, kEnemyBossS04B7, 17},
        // The last boss's build-up is a survival card: it must be lasted out, not shot.
        {"Stage5Easy", 15, E, 5, kStage5, kEnemyBossS05B7, 17, 11, -1, kHearts},
        {"Stage5Normal", 15, N, 5, kStage5, kEnemyBossS05B7, 17, 11, -1, kHearts},
        {"Stage5Hard", 15, H, 5, kStage5, kEnemyBossS05B7, 17, 11, -1, kHearts},
        {"Stage5Lunatic", 15, L, 5, kStage5, kEnemyBossS05B7, 17, 11, -1, kHearts},
        {"Stage6Easy", 16, E, 16, kStage6, kEnemyBossS06B7, 17},
        {"Stage6Normal", 16, N, 16, kStage6, kEnemyBossS06B7, 17},
        {"Stage6Hard", 16, H, 16, kStage6, kEnemyBossS06B7, 17},
        {"Stage6Lunatic", 16, L, 16, kStage6, kEnemyBossS06B7, 17},
    };
}

class StagePlaythroughTest : public ::testing::TestWithParam<StageRun> {};

TEST_P(StagePlaythroughTest, ReachesTheClearShootingEveryPhaseDown) {
    const StageRun& r = GetParam();
    if (testbuild::kSanitized && !r.underSanitizers) GTEST_SKIP() << "a whole stage is too slow under the sanitizers";
    playthrough::Options o;
    o.stage = r.stage;
    o.level = r.level;
    o.chara = r.chara;
    if (r.seed) o.seed = r.seed;
    if (r.stage == 11) o.maxFrames = 200000;
    o.shootFirst = r.shootFirst;
    const playthrough::Result a = playthrough::expectStagePlaysThrough(o, r.kinds);
    EXPECT_EQ(a.phasesSeen.size(), r.kinds.size());
    if (r.lastKind >= 0) {
        EXPECT_TRUE(a.phasesSeen.count(r.lastKind) && a.phasesSeen.at(r.lastKind).count(r.lastPhase));
    }
    if (r.absent >= 0) {
        EXPECT_EQ(a.phasesSeen.count(r.absent), 0u);
    }
    // The time budget itself is measured by the patterns bench; here the
    // length and the worst step only go on the record.
    RecordProperty("frames", static_cast<int>(a.frames));
    RecordProperty("worst_step_us", static_cast<int>(a.worstStepMs * 1000));
}

INSTANTIATE_TEST_SUITE_P(Stages, StagePlaythroughTest, ::testing::ValuesIn(runs()),
                         [](const ::testing::TestParamInfo<StageRun>& i) { return std::string(i.param.name); });

// The shot-down check can fail: with the ship's fire off, the first boss's
// phases run out their clocks instead of being shot down.
class StageFireOffTest : public ::testing::TestWithParam<int> {};

TEST_P(StageFireOffTest, PhasesTimeOut) {
    if (testbuild::kSanitized) GTEST_SKIP() << "too slow under the sanitizers";
    playthrough::Options o;
    o.stage = GetParam();
    o.level = kLevelNormal;
    o.shipFires = false;
    o.maxFrames = 12000;
    const playthrough::Result r = playthrough::play(o);
    EXPECT_FALSE(r.cleared);
    EXPECT_FALSE(playthrough::timedOutFights(r).empty()) << playthrough::describe(r.ends);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageFireOffTest, ::testing::Values(11, 13));

// The hearts really heal: a player who only shoots at the boss cannot bring
// the healing card down before its clock runs out, and the check says so.
TEST(Stage05Healers, OutlastAPlayerWhoIgnoresThem) {
    if (testbuild::kSanitized) GTEST_SKIP() << "a whole stage is too slow under the sanitizers";
    playthrough::Options o;
    o.stage = 15;
    o.level = kLevelNormal;
    o.seed = 5;
    const playthrough::Result r = playthrough::play(o);
    EXPECT_EQ(playthrough::describe(playthrough::timedOutFights(r)), "[boss 14 kind 46 phase 15 timed out] ");
}

}  // namespace
