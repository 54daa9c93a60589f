/*
 * Feeds argument lists straight to the parser, without starting the game. One list uses many
 * options together and checks the field each one fills; the others each hold one mistake and must
 * be refused with a message.
 */
#include <gtest/gtest.h>

#include "app/launch_options.h"

using velmora::LaunchOptions;
using velmora::parseLaunchOptions;

TEST(LaunchOptions, ReadsEveryOption) {
    LaunchOptions o;
    std::string err;
    // Stops the test on a refusal, since the checks below dereference frames, seed and language,
    // which need a value by then.
    ASSERT_TRUE(parseLaunchOptions({"--headless", "--frames", "120", "--seed", "42", "--data-dir", "/tmp/d", "--assets",
                                    "/tmp/a", "--lang", "ru", "--software", "--scale", "2", "--fullscreen", "--set",
                                    "SelectStage=13", "--set", "SelectChara=-5", "--start", "play", "--touch-script",
                                    "t.txt", "--screenshot", "s.png", "--screenshot-every", "10", "shots", "--trace",
                                    "trace.txt"},
                                   o, err))
        << err;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(*o.frames, 120u);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_EQ(*o.language, eng::kLanguageRussian);
    EXPECT_TRUE(o.software && o.fullscreen);
    EXPECT_EQ(o.scale, 2);
    ASSERT_EQ(o.storeSets.size(), 2u);
    // Repeated --set pairs keep their command-line order, and a negative value is accepted: the
    // second is SelectChara with -5.
    EXPECT_EQ(o.storeSets[1], (std::pair<std::string, int>{"SelectChara", -5}));
    EXPECT_EQ(o.start, velmora::StartScreen::Play);
    EXPECT_EQ(o.touchScript, "t.txt");
    EXPECT_EQ(o.screenshot, "s.png");
    // This option takes two arguments, the interval and then the folder; the interval alone is
    // among the refused lists below.
    EXPECT_EQ(o.screenshotEvery, 10);
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_EQ(o.trace, "trace.txt");
}

TEST(LaunchOptions, RejectsBadOptionsWithAMessage) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},          {"--frames", "ten"},    {"--seed", "-1"},       {"--scale", "0"},
        {"--lang", "fr"},      {"--set", "NoValue"},   {"--set", "=3"},        {"--set", "K=1.5"},
        {"--start", "menu"},   {"--screenshot-every", "5"}, {"--data-dir", ""}, {"--what"},
    };
    for (const auto& args : bad) {
        // Fresh for each list, so a message left by one case cannot satisfy the check of the next.
        LaunchOptions o;
        std::string err;
        EXPECT_FALSE(parseLaunchOptions(args, o, err)) << args[0];
        EXPECT_FALSE(err.empty());
        // The message must be a single line, without even a newline at its end.
        EXPECT_EQ(err.find('\n'), std::string::npos);
    }
}
