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
#include <vector>

#include "enemies/boss_phases.h"
#include "play/selection.h"

namespace {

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

    std::vector<std::string> missing;
    for (int kind = 0; kind < 200; ++kind) {
        for (int phase = 11; phase < bossEndPhase(kind); ++phase) {
            for (int level = kLevelEasy; level <= kLevelLunatic; ++level) {
                if (covered.count({kind, phase, level})) continue;
                missing.push_back("kind " + std::to_string(kind) + " phase " + std::to_string(phase) + " level " +
                                  std::to_string(level));
            }
        }
    }
    for (const std::string& m : missing) ADD_FAILURE() << "no table row for " << m;
}

}  // namespace
