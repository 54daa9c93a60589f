// Every boss phase at every level has a row in the firing tables: the
// volley and emission suites, run with VELMORA_ROWLOG naming a file, log each
// bare boss they make (kind, phase, level, suite), and this check reads that
// log against every boss kind's phases. The RowCoverage ctest entry runs both
// (tools/row_coverage.cmake); without the variable the check is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "enemies/boss_phases.h"
#include "enemies/enemy_kind.h"
#include "play/selection.h"

namespace {

// Phases whose rows are being written on another branch; empty this list
// as they land. Each entry must still be missing somewhere, so the list
// cannot outlive the rows it waits for.
const std::set<std::pair<int, int>> kRowsUnderWay = {
    {kEnemyBossS08B2, 14},                                                // stage 8, second boss
    {kEnemyBossS08B4B, 15},                                               // stage 8, the pair's second
    {kEnemyBossS09B4, 11}, {kEnemyBossS09B4, 12}, {kEnemyBossS09B4, 13},  // stage 9, fourth boss
    {kEnemyBossS09B6, 14},                                                // stage 9, sixth boss
    {kEnemyBossS10B5B, 11}, {kEnemyBossS10B5B, 12}, {kEnemyBossS10B5B, 14},  // stage 10, the pair's second
    {kEnemyBossS10B5B, 15}, {kEnemyBossS10B5B, 16}, {kEnemyBossS10B5B, 17},
    {kEnemyBossS10B7, 12},                                                // stage 10, seventh boss
    {kEnemyBossExB1, 26}, {kEnemyBossExB1, 28},                           // the extra boss
};

bool fromTableSuite(const std::string& suite) {
    return suite.find("VolleyTest") != std::string::npos || suite.find("EmissionTest") != std::string::npos;
}

TEST(RowCoverage, EveryBossPhaseHasARowAtEveryLevel) {
    const char* path = std::getenv("VELMORA_ROWLOG");
    if (!path) GTEST_SKIP() << "VELMORA_ROWLOG names no log of the table suites";
    std::ifstream in(path);
    ASSERT_TRUE(in) << "no row log at " << path;
    std::set<std::tuple<int, int, int>> covered;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        int kind = 0, phase = 0, level = 0;
        std::string suite;
        if (words >> kind >> phase >> level >> suite && fromTableSuite(suite)) covered.insert({kind, phase, level});
    }
    ASSERT_FALSE(covered.empty()) << "the row log holds no table row";

    std::set<std::pair<int, int>> waiting;
    std::vector<std::string> missing;
    for (int kind = 0; kind < 200; ++kind) {
        for (int phase = 11; phase < bossEndPhase(kind); ++phase) {
            for (int level = kLevelEasy; level <= kLevelLunatic; ++level) {
                if (covered.count({kind, phase, level})) continue;
                if (kRowsUnderWay.count({kind, phase})) {
                    waiting.insert({kind, phase});
                    continue;
                }
                missing.push_back("kind " + std::to_string(kind) + " phase " + std::to_string(phase) + " level " +
                                  std::to_string(level));
            }
        }
    }
    for (const std::string& m : missing) ADD_FAILURE() << "no table row for " << m;
    for (const auto& [kind, phase] : kRowsUnderWay) {
        EXPECT_TRUE(waiting.count({kind, phase}))
            << "kind " << kind << " phase " << phase << " has rows at every level now: take it off kRowsUnderWay";
    }
}

}  // namespace
