/*
 * Drives the process-wide ad plugin and the scripted one through the same cache, query and show
 * calls. The scripted one answers from what the test has set and logs each of those calls. The
 * last test swaps the process-wide plugin, which outlives a test, and so ends by installing a
 * plain one.
 */
#include <gtest/gtest.h>

#include "engine/platform/ad_plugin.h"

namespace {

using eng::AdPlugin;
using eng::ScriptedAdPlugin;

TEST(AdPlugin, DesktopStandInNeverHasAnInterstitial) {
    AdPlugin& ads = AdPlugin::current();
    ads.initInterstitialService();
    ads.initAdsService();
    ads.cacheInterstitial("home");
    EXPECT_FALSE(ads.isInterstitialAvailable("home"));
    ads.showInterstitial("home");  // nothing to show: harmless
}

TEST(AdPlugin, ScriptedPluginShowsOnlyWhatIsAvailableAndLogsCalls) {
    ScriptedAdPlugin ads;
    ads.cacheInterstitial("home");
    EXPECT_FALSE(ads.isInterstitialAvailable("home"));
    ads.showInterstitial("home");
    // The refused show counts as no showing, yet line by line the log below still holds it.
    EXPECT_EQ(ads.showings("home"), 0);

    ads.setAvailable("home", true);
    EXPECT_TRUE(ads.isInterstitialAvailable("home"));
    EXPECT_FALSE(ads.isInterstitialAvailable("other"));
    ads.showInterstitial("home");
    EXPECT_EQ(ads.showings("home"), 1);
    EXPECT_EQ(ads.calls(), (std::vector<std::string>{"cache home", "available? home", "show home",
                                                     "available? home", "available? other", "show home"}));
}

TEST(AdPlugin, CurrentCanBeReplaced) {
    auto scripted = std::make_unique<ScriptedAdPlugin>();
    ScriptedAdPlugin* raw = scripted.get();
    EXPECT_EQ(&AdPlugin::setCurrent(std::move(scripted)), raw);
    // Null replaces nothing: the plugin installed before stays current.
    EXPECT_EQ(&AdPlugin::setCurrent(nullptr), raw);
    AdPlugin::setCurrent(std::make_unique<AdPlugin>());
}

}  // namespace
