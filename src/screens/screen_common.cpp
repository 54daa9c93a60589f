#include "screens/screen_common.h"

#include "engine/ui/label.h"
#include "engine/ui/particle_system.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "catalogue/text_lang.h"
#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/device_language.h"
#include "engine/platform/key_value_store.h"

// --- store ---------------------------------------------------------------

int readStoreInt(std::string_view key, int defaultValue)
{
    return eng::KeyValueStore::shared().getIntegerForKey(key, defaultValue);
}

void writeStoreInt(std::string_view key, int value)
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    store.setIntegerForKey(key, value);
    store.flush();
}


bool isSpellMet(int level, int stage, int chara, int boss, int phase)
{
    return readStoreInt(makeRecordKey("SpellRetryCount", {level, stage, chara, boss, phase})) > 0;
}

bool isSpellCaptured(int level, int stage, int chara, int boss, int phase)
{
    return readStoreInt(makeRecordKey("SpellGetCount", {level, stage, chara, boss, phase})) > 0;
}

bool isStageCleared(int level, int stage, int chara)
{
    return readStoreInt(makeRecordKey("ClearCountNoCont", {level, stage, chara})) > 0
           || readStoreInt(makeRecordKey("ClearCountCont", {level, stage, chara})) > 0;
}

// --- language --------------------------------------------------------------

int readLangSetting() { return readSetting(Setting::SystemLang); }

int textLangOf(int langSetting) { return velmora::resolveTextLang(langSetting, eng::deviceLanguage()); }

int screenTextLang() { return currentTextLang(); }

// --- audio -------------------------------------------------------------------

void startMenuBgm(int& menuBgmId, float bgmVolume, MenuBgmStop stop)
{
    if (readStoreInt("BGMTitle", 0) != 0) return;
    writeStoreInt("BGMTitle", 1);
    eng::AudioEngine& audio = eng::AudioEngine::current();
    if (stop == MenuBgmStop::All) {
        audio.stopAll();
    } else {
        audio.stop(menuBgmId);
    }
    menuBgmId = audio.play("bgm_menu.m4a", true, bgmVolume);
    writeStoreInt("BGMMenuId", menuBgmId);
}

void readScreenAudio(float& bgmVolume, float& seVolume, int& menuBgmId)
{
    bgmVolume = readSettingVolume(Setting::BgmVolume);
    seVolume = readSettingVolume(Setting::SeVolume);
    menuBgmId = readStoreInt("BGMMenuId", 0);
}

void playSe(const char* file, float seVolume) { eng::AudioEngine::current().play(file, false, seVolume); }

// --- moving between screens ----------------------------------------------

void changeScene(eng::Scene* next, float seconds)
{
    if (!next) return;
    auto fade = eng::TransitionTiledFade::create(seconds, next);
    eng::Director::shared().replaceScene(fade);
}

bool takeLeave(int& sceneChangeFlg)
{
    const bool first = sceneChangeFlg == 0;
    sceneChangeFlg = 1;
    return first;
}

// --- nodes ---------------------------------------------------------------

const char* stageMark(int stage)
{
    static constexpr const char* kMarks[12] = {"Vrask", "Pirsk", "Dauvo", "Sarvo", "Morsk", "Yeshk",
                                               "Thune", "Ylvar", "Ossk",  "Ezzen", "Kvell", "Zorhen"};
    return stage >= 11 && stage <= 22 ? kMarks[stage - 11] : "";
}

eng::Size screenSize() { return eng::Director::shared().getWinSize(); }

eng::Vec2 screenPoint(float fx, float fy)
{
    const eng::Size s = screenSize();
    return {s.width * fx, s.height * fy};
}

eng::Sprite* addSprite(eng::Node* parent, const std::string& file, eng::Vec2 pos, int z, int tag)
{
    auto sprite = eng::Sprite::create(file);
    if (!sprite) return nullptr;
    sprite->setPosition(pos);
    parent->addChild(sprite, z, tag);
    return sprite.get();
}

void addControlArea(eng::Node* parent, int z)
{
    if (eng::Sprite* strip = addSprite(parent, "control_area_01.png", {160, 40}, z)) {
        strip->setAnchorPoint({0.5f, 1.0f});
    }
}

eng::Sprite* addHeaderBar(eng::Node* parent, const std::string& file, const std::string& russianFile, int textLang)
{
    auto bar = eng::Sprite::create(file);
    if (!bar) bar = eng::Sprite::create();
    if (textLang == kTextLangRussian) bar->initWithFile(russianFile);
    bar->setPosition(140, 455);
    parent->addChild(bar, 0);
    return bar.get();
}

void addMenuParticles(eng::Node* parent, eng::Vec2 pos, int z)
{
    // A missing definition leaves the screen without sparkles and nothing else.
    auto sparkles = eng::ParticleSystem::create("title_particle_texture.plist");
    if (!sparkles) return;
    sparkles->setPosition(pos);
    sparkles->setAutoRemoveOnFinish(true);
    parent->addChild(sparkles, z);
}

eng::Sprite* addMenuBackdrop(eng::Node* parent, int controlZ, const std::string& header,
                             const std::string& russianHeader, int textLang, eng::Vec2 particlePos)
{
    addSprite(parent, "bg_menu.png", screenPoint(0.5f, 0.5f), -20);
    addControlArea(parent, controlZ);
    eng::Sprite* bar = addHeaderBar(parent, header, russianHeader, textLang);
    addMenuParticles(parent, particlePos);
    return bar;
}

void removeChildrenTagged(eng::Node* parent, int low, int high)
{
    std::vector<eng::Node*> nodes;
    parent->forEachChildWithTagIn(low, high, [&](eng::Node* child) { nodes.push_back(child); });
    for (eng::Node* node : nodes) parent->removeChild(node, true);
}

BackArrows makeBackArrows(eng::MenuItem::Callback toTitle, eng::MenuItem::Callback toPrevious)
{
    const eng::Vec2 up(0, 4);
    return {makeArrowItem("img_menu_arrow_01.png", screenPoint(0.9f, 0.93f) + up, 0, std::move(toTitle)),
            makeArrowItem("img_menu_arrow_01.png", screenPoint(0.1f, 0.85f) + up, -90, std::move(toPrevious))};
}

eng::RefPtr<eng::MenuItemSprite> makeImageItem(const std::string& file, eng::MenuItem::Callback cb)
{
    auto normal = eng::Sprite::create(file);
    auto selected = eng::Sprite::create(file);
    if (!normal) normal = eng::Sprite::create();
    if (!selected) selected = eng::Sprite::create();
    return eng::MenuItemSprite::create(normal, selected, std::move(cb));
}

eng::RefPtr<eng::MenuItemSprite> makeArrowItem(const std::string& file, eng::Vec2 pos, float rotation,
                                               eng::MenuItem::Callback cb)
{
    auto item = makeImageItem(file, std::move(cb));
    item->setPosition(pos);
    item->setRotation(rotation);
    item->setOpacity(190);
    return item;
}

eng::RefPtr<eng::Menu> makeMenuAtOrigin(std::initializer_list<eng::MenuItem*> items)
{
    auto menu = eng::Menu::create(items);
    menu->setPosition(0, 0);
    return menu;
}

namespace {

// Text drawn in the system font. It keeps the font, size and text and gives
// itself the size the text takes (a full-width character one em, others a
// little over half an em; one line height per line), so buttons made of it
// can be tapped headless and windowed alike.
class SystemFontLabel : public eng::Node {
public:
    SystemFontLabel(std::string text, float size) : text_(std::move(text)), size_(size) { measure(); }
    const std::string& text() const { return text_; }
    float fontSize() const { return size_; }
    void setFontSize(float size)
    {
        size_ = size;
        measure();
    }

private:
    void measure()
    {
        float widest = 0, line = 0;
        int lines = 1;
        for (size_t i = 0; i < text_.size();) {
            const unsigned char c = static_cast<unsigned char>(text_[i]);
            const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            if (c == '\n') {
                widest = std::max(widest, line);
                line = 0;
                ++lines;
            } else {
                line += len >= 3 ? 1.0f : 0.58f;
            }
            i += len;
        }
        widest = std::max(widest, line);
        setContentSize({widest * size_, static_cast<float>(lines) * size_ * 1.2f});
    }

    std::string text_;
    float size_;
};

}  // namespace

eng::RefPtr<eng::Node> makeSystemLabel(const std::string& text, float fontSize, eng::Color3B color,
                                       const char* fontName)
{
    eng::RefPtr<eng::Label> label = eng::Label::createWithSystemFont(text, fontName, fontSize);
    if (!label) {
        // No font on this machine: keep a measured stand-in so the screen still works.
        auto standIn = eng::makeRef<SystemFontLabel>(text, fontSize);
        standIn->setAnchorPoint({0.5f, 0.5f});
        standIn->setColor(color);
        return standIn;
    }
    label->setAnchorPoint({0.5f, 0.5f});
    label->setTextColor(eng::Color4B(color.r, color.g, color.b, 255));
    label->enableOutline(eng::Color4B(0, 0, 0, 255), kSystemLabelOutline);
    return label;
}

void setLabelFontSize(eng::Node* label, float fontSize)
{
    if (auto* l = dynamic_cast<eng::Label*>(label)) l->setSystemFontSize(fontSize);
    if (auto* l = dynamic_cast<SystemFontLabel*>(label)) l->setFontSize(fontSize);
}

void fitLabelWidth(eng::Node* label, float maxWidth)
{
    const float width = label->getContentSize().width * std::abs(label->getScaleX());
    const float size = labelFontSize(label);
    if (width <= maxWidth || width <= 0 || size <= 0) return;
    // Text width follows the font size closely; step down until it fits.
    float next = std::floor(size * maxWidth / width * 2) / 2;
    for (int tries = 0; tries < 8 && next >= 1; ++tries, next -= 0.5f) {
        setLabelFontSize(label, next);
        if (label->getContentSize().width * std::abs(label->getScaleX()) <= maxWidth) return;
    }
}

void fitLabelOnScreen(eng::Node* label, float margin)
{
    const float x = label->getPosition().x, a = label->getAnchorPoint().x, w = screenSize().width;
    float room = w - 2 * margin;
    if (a > 0) room = std::min(room, (x - margin) / a);
    if (a < 1) room = std::min(room, (w - margin - x) / (1 - a));
    fitLabelWidth(label, room);
}

std::string labelText(const eng::Node* label)
{
    if (const auto* l = dynamic_cast<const eng::Label*>(label)) return l->getString();
    const auto* l = dynamic_cast<const SystemFontLabel*>(label);
    return l ? l->text() : std::string();
}

float labelFontSize(const eng::Node* label)
{
    if (const auto* l = dynamic_cast<const eng::Label*>(label)) return l->getSystemFontSize();
    const auto* l = dynamic_cast<const SystemFontLabel*>(label);
    return l ? l->fontSize() : 0.0f;
}
