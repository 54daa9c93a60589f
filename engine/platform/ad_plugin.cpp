#include "engine/platform/ad_plugin.h"

namespace eng {

namespace {
std::unique_ptr<AdPlugin>& currentSlot() {
    static std::unique_ptr<AdPlugin> plugin = std::make_unique<AdPlugin>();
    return plugin;
}
}  // namespace

AdPlugin& AdPlugin::current() { return *currentSlot(); }

AdPlugin& AdPlugin::setCurrent(std::unique_ptr<AdPlugin> plugin) {
    if (plugin) currentSlot() = std::move(plugin);
    return *currentSlot();
}

bool ScriptedAdPlugin::isInterstitialAvailable(const std::string& placement) {
    calls_.push_back("available? " + placement);
    auto it = available_.find(placement);
    return it != available_.end() && it->second;
}

void ScriptedAdPlugin::showInterstitial(const std::string& placement) {
    calls_.push_back("show " + placement);
    auto it = available_.find(placement);
    if (it != available_.end() && it->second) ++shown_[placement];
}

int ScriptedAdPlugin::showings(const std::string& placement) const {
    auto it = shown_.find(placement);
    return it == shown_.end() ? 0 : it->second;
}

}  // namespace eng
