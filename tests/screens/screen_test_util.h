#pragma once
// Headless runs of the menu screens: an in-memory store, a recording audio
// engine, a scripted ad plug-in, the generated asset pack and an English
// device unless a test says otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/platform/ad_plugin.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/device_language.h"
#include "engine/platform/key_value_store.h"
#include "engine/resources/file_utils.h"
#include "engine/scene/sprite.h"
#include "engine/ui/font_library.h"
#include "screens/screen_common.h"

namespace screentest {

class ScreenTest : public ::testing::Test {
public:
    void SetUp() override
    {
        eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
        audio = &static_cast<eng::RecordingAudioEngine&>(
            eng::AudioEngine::setCurrent(std::make_unique<eng::RecordingAudioEngine>()));
        ads = &static_cast<eng::ScriptedAdPlugin&>(eng::AdPlugin::setCurrent(std::make_unique<eng::ScriptedAdPlugin>()));
        eng::FileUtils::shared().setSearchPaths({std::string(VELMORA_BINARY_DIR) + "/assets"});
        eng::setDeviceLanguageOverride(eng::kLanguageEnglish);
        runner = std::make_unique<eng::HeadlessRunner>(1);
    }
    void TearDown() override
    {
        eng::Director::shared().reset();
        eng::setDeviceLanguageOverride(std::nullopt);
        eng::FontLibrary::shared().setHanForm(eng::HanForm::Japanese);  // as a launch starts
    }

    eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    int get(const std::string& key, int def = 0) { return store().getIntegerForKey(key, def); }
    void set(const std::string& key, int value) { store().setIntegerForKey(key, value); }

    // Opens a screen as the running scene and returns its layer.
    template <class L>
    L* open()
    {
        eng::Director::shared().runWithScene(L::scene());
        runner->step();
        return screen<L>();
    }
    // The running screen's layer if it is an L.
    template <class L>
    L* screen()
    {
        eng::Scene* s = eng::Director::shared().getRunningScene();
        if (!s) return nullptr;
        for (auto& child : s->getChildrenSnapshot()) {
            if (auto* l = dynamic_cast<L*>(child.get())) return l;
        }
        return nullptr;
    }
    // A tap at a design point, then the fade it may start, to its end.
    void tapAt(eng::Vec2 p)
    {
        runner->tap(runner->frame() + 1, p);
        runner->step(2);
        finishFade();
    }
    // Steps until no scene change is pending or fading.
    void finishFade()
    {
        runner->stepUntil([] { return !eng::Director::shared().isInTransition()
                                      && !eng::Director::shared().hasPendingScene(); },
                          120);
    }
    void tapAt(float fx, float fy) { tapAt(screenPoint(fx, fy)); }
    // A tap at the middle of a node as it stands on the screen.
    void tapOn(const eng::Node* node)
    {
        ASSERT_NE(node, nullptr);
        const eng::Size size = node->getContentSize();
        tapAt(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }

    size_t count(eng::RecordingAudioEngine::Call call, const std::string& file = "")
    {
        size_t n = 0;
        for (const auto& e : audio->eventsOf(call)) n += file.empty() || e.file == file;
        return n;
    }

    eng::RecordingAudioEngine* audio = nullptr;
    eng::ScriptedAdPlugin* ads = nullptr;
    std::unique_ptr<eng::HeadlessRunner> runner;
};

// The children of a node with the tag.
inline std::vector<eng::Node*> childrenTagged(eng::Node* parent, int tag)
{
    std::vector<eng::Node*> out;
    parent->forEachChildWithTagIn(tag, tag, [&](eng::Node* c) { out.push_back(c); });
    return out;
}

// The image file a sprite shows, as its texture names it (ends with the file name).
inline bool showsImage(const eng::Node* node, const std::string& file)
{
    auto* sprite = dynamic_cast<const eng::Sprite*>(node);
    if (!sprite || !sprite->getTexture()) return false;
    const std::string& name = sprite->getTexture()->getName();
    return name.size() >= file.size() && name.compare(name.size() - file.size(), file.size(), file) == 0;
}

// Whether some direct child sprite shows the image.
inline bool hasImage(eng::Node* parent, const std::string& file)
{
    bool found = false;
    parent->forEachChild([&](eng::Node* c) { found = found || showsImage(c, file); });
    return found;
}

// The texts of every label found depth-first under a node.
inline void collectLabels(eng::Node* node, std::vector<const eng::Node*>& out)
{
    if (!labelText(node).empty()) out.push_back(node);
    for (auto& c : node->getChildrenSnapshot()) collectLabels(c.get(), out);
}

// The first label found depth-first under a node that shows the text, or null.
inline const eng::Node* findLabel(eng::Node* node, const std::string& text)
{
    if (labelText(node) == text) return node;
    for (auto& c : node->getChildrenSnapshot()) {
        if (const eng::Node* found = findLabel(c.get(), text)) return found;
    }
    return nullptr;
}

}  // namespace screentest
