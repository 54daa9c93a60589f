/*
 * Holds the process-wide ad plug-in, which starts as the base class, and implements the scripted
 * one for tests. The scripted plug-in logs each request before looking at availability, so refused
 * requests show up in calls() too.
 */
#include "engine/platform/ad_plugin.h"

#include "engine/platform/process_wide.h"

namespace eng {

namespace {
ProcessWide<AdPlugin> currentPlugin([] { return std::make_unique<AdPlugin>(); });
}  // namespace

AdPlugin& AdPlugin::current() { return currentPlugin.get(); }
AdPlugin& AdPlugin::setCurrent(std::unique_ptr<AdPlugin> plugin) { return currentPlugin.set(std::move(plugin)); }

bool ScriptedAdPlugin::isInterstitialAvailable(const std::string& placement) {
    calls_.push_back("available? " + placement);
    auto it = available_.find(placement);
    return it != available_.end() && it->second;
}

void ScriptedAdPlugin::showInterstitial(const std::string& placement) {
    calls_.push_back("show " + placement);
    // Uses find() rather than [], so asking about an unknown placement adds no entry.
    auto it = available_.find(placement);
    if (it != available_.end() && it->second) ++shown_[placement];
}

int ScriptedAdPlugin::showings(const std::string& placement) const {
    auto it = shown_.find(placement);
    return it == shown_.end() ? 0 : it->second;
}

}  // namespace eng
