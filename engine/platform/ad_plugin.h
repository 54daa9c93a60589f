#pragma once
// The ad network's plug-in. The game initialises it at launch, asks it to
// cache the "home" interstitial on the title screen, and shows that
// interstitial in the play scene and the music room when one is ready.
// On the desktop there is no ad network: this base class opens no connection
// and never has an interstitial.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AdPlugin {
public:
    virtual ~AdPlugin() = default;

    virtual void initInterstitialService() {}
    virtual void initAdsService() {}
    virtual void cacheInterstitial(const std::string& placement) { (void)placement; }
    virtual bool isInterstitialAvailable(const std::string& placement) {
        (void)placement;
        return false;
    }
    virtual void showInterstitial(const std::string& placement) { (void)placement; }

    // The process-wide plug-in; the desktop stand-in until another is set.
    static AdPlugin& current();
    // Takes ownership; null is ignored. Returns the plug-in now current.
    static AdPlugin& setCurrent(std::unique_ptr<AdPlugin> plugin);
};

// A plug-in for tests: a placement is available while the test says so, and
// every call is logged ("initInterstitialService", "initAdsService",
// "cache home", "available? home", "show home").
class ScriptedAdPlugin : public AdPlugin {
public:
    void setAvailable(const std::string& placement, bool available) { available_[placement] = available; }

    void initInterstitialService() override { calls_.push_back("initInterstitialService"); }
    void initAdsService() override { calls_.push_back("initAdsService"); }
    void cacheInterstitial(const std::string& placement) override { calls_.push_back("cache " + placement); }
    bool isInterstitialAvailable(const std::string& placement) override;
    // Shows only an available interstitial; showings() counts those.
    void showInterstitial(const std::string& placement) override;

    const std::vector<std::string>& calls() const { return calls_; }
    int showings(const std::string& placement) const;

private:
    std::map<std::string, bool> available_;
    std::map<std::string, int> shown_;
    std::vector<std::string> calls_;
};

}  // namespace eng
