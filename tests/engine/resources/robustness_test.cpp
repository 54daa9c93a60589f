// Damaged copies of the real fixtures must be handled (accepted or refused)
// without crashing; run under the sanitizers this also checks for bad reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/resources/bmfont.h"
#include "engine/resources/particle_config.h"
#include "engine/resources/sprite_sheet.h"
#include "engine/resources/text_util.h"
#include "resource_test_util.h"

namespace {

// An unreadable fixture turns into an empty string, which damageAndParse reports by name.
std::string readFixture(const char* name) {
    return eng::readFileText(restest::fixture(name)).value_or(std::string());
}

template <typename Parse>
void damageAndParse(const char* name, Parse parse) {
    const std::string original = readFixture(name);
    ASSERT_FALSE(original.empty()) << name;
    EXPECT_TRUE(parse(original)) << name;

    // Cuts the text at every 97th byte, starting with nothing at all; the result is ignored, as
    // either answer is fine.
    for (size_t cut = 0; cut < original.size(); cut += 97) parse(original.substr(0, cut));

    // The fixed seed makes the damage the same on every run, so a crash can be repeated.
    uint32_t state = 12345;
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (int round = 0; round < 200; ++round) {
        std::string damaged = original;
        // Up to four bytes change per round. The new value comes from the top bits of the state,
        // because the low bits of such a generator repeat after short periods.
        for (int k = 0; k < 4; ++k) damaged[next() % damaged.size()] = char(next() >> 24);
        parse(damaged);
    }
}

}  // namespace

TEST(ResourceRobustness, DamagedFixturesDoNotCrash) {
    damageAndParse("spritesheet-format2-crystals.plist",
                   [](const std::string& s) { return eng::parseSpriteSheet(s).has_value(); });
    damageAndParse("particle-designer-smallsun.plist",
                   [](const std::string& s) { return eng::parseParticleConfig(s).has_value(); });
    damageAndParse("bmfont-text-lsans-15.fnt", [](const std::string& s) { return eng::parseBMFont(s).has_value(); });
}
