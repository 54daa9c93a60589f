/*
 * Gives the screens their common ground: stored values, music and sounds, scene changes, small
 * node builders and labels that fit their space. Two stored values steer the menu music:
 * "BGMTitle" tells startMenuBgm whether it was already started, and "BGMMenuId" carries the
 * sound's id from screen to screen. makeSystemLabel returns one of two kinds of label, and the
 * text and size helpers try both, so callers hold a plain node. The fit functions work out the
 * free room and pass it to fitLabelWidth, which shrinks the text or first breaks a line.
 */
#include "screens/screen_common.h"

#include "engine/ui/label.h"
#include "engine/ui/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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
    // Each write is flushed at once, so callers need no save step of their own.
    store.flush();
}


bool isSpellMet(int level, int stage, int chara, int boss, int phase)
{
    // The order of the numbers is part of the key, so it has to be the same wherever this count is
    // written.
    return readStoreInt(makeRecordKey("SpellRetryCount", {level, stage, chara, boss, phase})) > 0;
}

bool isSpellCaptured(int level, int stage, int chara, int boss, int phase)
{
    return readStoreInt(makeRecordKey("SpellGetCount", {level, stage, chara, boss, phase})) > 0;
}

bool isStageCleared(int level, int stage, int chara)
{
    // A clear counts with or without continues; the second record is read only when the first
    // shows none.
    return readStoreInt(makeRecordKey("ClearCountNoCont", {level, stage, chara})) > 0
           || readStoreInt(makeRecordKey("ClearCountCont", {level, stage, chara})) > 0;
}

// --- language --------------------------------------------------------------

int readLangSetting() { return readSetting(Setting::SystemLang); }

int textLangOf(int langSetting) { return textLangOfSetting(langSetting); }

int screenTextLang() { return currentTextLang(); }

// --- audio -------------------------------------------------------------------

void startMenuBgm(int& menuBgmId, float bgmVolume, MenuBgmStop stop)
{
    // Nonzero means the menu music was started earlier and goes on from screen to screen.
    // menuBgmId then keeps the value the caller passed in.
    if (readStoreInt("BGMTitle", 0) != 0) return;
    writeStoreInt("BGMTitle", 1);
    eng::AudioEngine& audio = eng::AudioEngine::current();
    if (stop == MenuBgmStop::All) {
        audio.stopAll();
    } else {
        // Stops only the sound whose id the caller holds, so readScreenAudio has to fill that id
        // in first.
        audio.stop(menuBgmId);
    }
    // The new id goes both to the caller's variable and to the store, where the next screen's
    // readScreenAudio finds it.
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
    // Without a scene to go to, the present one stays.
    if (!next) return;
    auto fade = eng::TransitionTiledFade::create(seconds, next);
    eng::Director::shared().replaceScene(fade);
}

bool takeLeave(int& sceneChangeFlg)
{
    // The old value is read before the flag is set. The first call returns true and later ones
    // false, until someone sets the flag back to 0.
    const bool first = sceneChangeFlg == 0;
    sceneChangeFlg = 1;
    return first;
}

// --- nodes ---------------------------------------------------------------

const char* stageMark(int stage)
{
    static constexpr const char* kMarks[12] = {"Vrask", "Pirsk", "Dauvo", "Sarvo", "Morsk", "Yeshk",
                                               "Thune", "Ylvar", "Ossk",  "Ezzen", "Kvell", "Zorhen"};
    // Stage 11 reads kMarks[0] and stage 22 reads kMarks[11]; any other number gives an empty
    // text, not a read outside the table.
    return stage >= 11 && stage <= 22 ? kMarks[stage - 11] : "";
}

eng::Size screenSize() { return eng::Director::shared().getWinSize(); }

eng::Vec2 screenPoint(float fx, float fy)
{
    // Shares of the window become units: in a window of 320 by 480, (0.5, 0.1) is (160, 48).
    const eng::Size s = screenSize();
    return {s.width * fx, s.height * fy};
}

eng::Sprite* addSprite(eng::Node* parent, const std::string& file, eng::Vec2 pos, int z, int tag)
{
    auto sprite = eng::Sprite::create(file);
    // A missing picture adds nothing, so callers must test the result before they use it.
    if (!sprite) return nullptr;
    sprite->setPosition(pos);
    parent->addChild(sprite, z, tag);
    return sprite.get();
}

void addControlArea(eng::Node* parent, int z)
{
    if (eng::Sprite* strip = addSprite(parent, "control_area_01.png", {160, 40}, z)) {
        // Anchored at the middle of its top edge, the strip hangs down from height 40 whatever the
        // picture's height.
        strip->setAnchorPoint({0.5f, 1.0f});
    }
}

eng::Sprite* addHeaderBar(eng::Node* parent, const std::string& file, const std::string& russianFile, int textLang)
{
    auto bar = eng::Sprite::create(file);
    // An empty sprite takes the place of a missing picture, so the lines below and the caller
    // always have a node to work on.
    if (!bar) bar = eng::Sprite::create();
    // Russian loads its own picture into the sprite already made, which also works when that
    // sprite is the empty one.
    if (textLang == kTextLangRussian) bar->initWithFile(russianFile);
    bar->setPosition(140, 455);
    parent->addChild(bar, 0);
    return bar.get();
}

void addMenuParticles(eng::Node* parent, eng::Vec2 pos, int z)
{
    // A missing definition leaves the screen without sparkles and nothing else.
    auto sparkles = eng::ParticleSystem::create(playfiles::kMenuSparkles);
    if (!sparkles) return;
    sparkles->setPosition(pos);
    sparkles->setAutoRemoveOnFinish(true);
    parent->addChild(sparkles, z);
}

eng::Sprite* addMenuBackdrop(eng::Node* parent, int controlZ, const std::string& header,
                             const std::string& russianHeader, int textLang, eng::Vec2 particlePos)
{
    // Lies at -20 so that the nodes added at higher z-orders are drawn over it.
    addSprite(parent, "bg_menu.png", screenPoint(0.5f, 0.5f), -20);
    addControlArea(parent, controlZ);
    eng::Sprite* bar = addHeaderBar(parent, header, russianHeader, textLang);
    addMenuParticles(parent, particlePos);
    return bar;
}

void removeChildrenTagged(eng::Node* parent, int low, int high)
{
    // The nodes are gathered first and removed afterwards; removing them inside the walk would
    // change the child list while it is being read.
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
    // The item needs a node for each of its two states, so the same picture is loaded into two
    // sprites.
    auto selected = eng::Sprite::create(file);
    // With empty sprites in place of a missing file, the item is still created and its callback
    // kept.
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
    // With the menu at zero, the items' own positions count as window positions.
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
    void setText(std::string text)
    {
        text_ = std::move(text);
        measure();
    }
    float fontSize() const { return size_; }
    void setFontSize(float size)
    {
        size_ = size;
        measure();
    }

private:
    // Runs after each change of text or size, since the fit functions rely on the content size
    // being up to date. At size 20, "Start" measures 5 x 0.58 x 20 = 58 wide and 24 high.
    void measure()
    {
        float widest = 0, line = 0;
        int lines = 1;
        for (size_t i = 0; i < text_.size();) {
            const unsigned char c = static_cast<unsigned char>(text_[i]);
            // The first byte of a UTF-8 character tells its length. Stepping by whole characters
            // keeps the later bytes from being counted as letters of their own.
            const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            if (c == '\n') {
                widest = std::max(widest, line);
                line = 0;
                ++lines;
            } else {
                // Three bytes or more count as full width, which covers Japanese and Chinese;
                // Cyrillic takes two bytes and counts as narrow.
                line += len >= 3 ? 1.0f : 0.58f;
            }
            i += len;
        }
        // The last line has no line break after it, so it is compared here.
        widest = std::max(widest, line);
        // An empty text still counts as one line: no width, but 1.2 times the size in height.
        setContentSize({widest * size_, static_cast<float>(lines) * size_ * 1.2f});
    }

    std::string text_;
    float size_;
};

}  // namespace

eng::RefPtr<eng::Node> makeSystemLabel(const std::string& text, float fontSize, eng::Color3B color,
                                       const char* fontName)
{
    // Gives nothing when the font cannot be made, which is the case handled next.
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
    // A label is one of the two kinds, so one of these lines at most applies; another sort of node
    // is left unchanged.
    if (auto* l = dynamic_cast<eng::Label*>(label)) l->setSystemFontSize(fontSize);
    if (auto* l = dynamic_cast<SystemFontLabel*>(label)) l->setFontSize(fontSize);
}

namespace {

// The width as drawn, with the scale counted in. The absolute value keeps a mirrored label from
// having a negative width.
float labelWidth(const eng::Node* label) { return label->getContentSize().width * std::abs(label->getScaleX()); }

void setLabelText(eng::Node* label, const std::string& text)
{
    if (auto* l = dynamic_cast<eng::Label*>(label)) l->setString(text);
    if (auto* l = dynamic_cast<SystemFontLabel*>(label)) l->setText(text);
}

// Where a line may be broken in two: at a space (which goes), after a
// middle dot, or between two letters of a line written without spaces (not
// before a closing mark). Each is the line's two lines.
std::vector<std::string> lineBreaks(const std::string& line)
{
    std::vector<std::string> forms;
    auto utf8Length = [&](size_t at) {
        const auto c = static_cast<unsigned char>(line[at]);
        return size_t(c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4);
    };
    static const std::string kSpaces[] = {" ", "\u3000"};
    static const std::string kClosing[] = {"。", "、", "）", ")", "」", "：", ":", "！", "？", "・", "·", "～", "〜"};
    // One space anywhere in the line rules out breaks between letters, so words written with
    // spaces are not cut in the middle.
    bool spaced = false;
    for (const std::string& space : kSpaces) spaced = spaced || line.find(space) != std::string::npos;
    // Starts at the second character, so the first part is never empty. An empty line skips the
    // loop and gives no forms.
    for (size_t prev = 0, at = line.empty() ? 0 : utf8Length(0); at < line.size(); prev = at, at += utf8Length(at)) {
        const std::string before = line.substr(0, at), rest = line.substr(at);
        for (const std::string& space : kSpaces) {
            // The size test passes over a space at the very end, which would leave an empty second
            // line. "Back To Menu" gives "Back" over "To Menu" and "Back To" over "Menu".
            if (rest.rfind(space, 0) == 0 && rest.size() > space.size()) {
                forms.push_back(before + "\n" + rest.substr(space.size()));
            }
        }
        auto endsWith = [&](const std::string& mark) {
            return before.size() >= mark.size() && before.compare(before.size() - mark.size(), mark.size(), mark) == 0;
        };
        bool closing = false;
        for (const std::string& mark : kClosing) closing = closing || rest.rfind(mark, 0) == 0;
        // Both neighbours must be characters of three bytes or more. "难易度:" can break after its
        // first or second character, but not before the colon.
        const bool between = !spaced && utf8Length(at) >= 3 && utf8Length(prev) >= 3 && !closing;
        // The dot stays at the end of the upper line: "Murrow・Courtenell" breaks into "Murrow・"
        // and "Courtenell".
        if (endsWith("・") || endsWith("·") || between) forms.push_back(before + "\n" + rest);
    }
    return forms;
}

// The text with one of its lines broken in two, every way it can be.
std::vector<std::string> oneMoreLine(const std::string& text)
{
    std::vector<std::string> lines;
    // Splits the text at its line breaks; the piece after the last break is stored before the loop
    // ends.
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::vector<std::string> forms;
    // Each form breaks just one of the lines and joins the others again unchanged, so it has one
    // line more than the text came with.
    for (size_t i = 0; i < lines.size(); ++i) {
        for (const std::string& broken : lineBreaks(lines[i])) {
            std::string form;
            for (size_t k = 0; k < lines.size(); ++k) form += (k ? "\n" : "") + (k == i ? broken : lines[k]);
            forms.push_back(std::move(form));
        }
    }
    return forms;
}

}  // namespace

void fitLabelWidth(eng::Node* label, float maxWidth)
{
    const float size = labelFontSize(label);
    // A size of 0 means the node is neither kind of label, and it is left as it is.
    if (labelWidth(label) <= maxWidth || size <= 0) return;
    // Plain shrinking is tried first and kept if the text stays large enough; otherwise the size
    // is put back below and a break is tried.
    shrinkLabelWidth(label, maxWidth);
    if (labelFontSize(label) >= size * kSmallestTextShare) return;
    // Set much smaller, a text is hard to read: it takes one line more at
    // its own size, broken where the lines come out narrowest, and is set
    // smaller only as far as that still needs.
    setLabelFontSize(label, size);
    const std::string text = labelText(label);
    std::string best;
    // Starts from the unbroken width at full size, so a form is chosen only if it is narrower than
    // that.
    float bestWidth = labelWidth(label);
    for (const std::string& form : oneMoreLine(text)) {
        // Each form is measured by setting it on the label itself. The label therefore holds the
        // last form tried until the best one, or the old text, is put back after the loop.
        setLabelText(label, form);
        if (labelWidth(label) < bestWidth) best = form, bestWidth = labelWidth(label);
    }
    setLabelText(label, best.empty() ? text : best);
    if (auto* l = dynamic_cast<eng::Label*>(label); l && !best.empty()) {
        const float a = label->getAnchorPoint().x;
        // The lines lean to the side the label is anchored on: a caption anchored at 0 goes left,
        // a value anchored at 1 goes right, and 0.5 is centred.
        l->setAlignment(a <= 0.25f ? eng::TextHAlignment::Left
                                   : a >= 0.75f ? eng::TextHAlignment::Right : eng::TextHAlignment::Center);
    }
    // Returns at once if the broken text already fits.
    shrinkLabelWidth(label, maxWidth);
}

void shrinkLabelWidth(eng::Node* label, float maxWidth)
{
    const float width = labelWidth(label);
    const float size = labelFontSize(label);
    // The tests for zero also keep the division below valid.
    if (width <= maxWidth || width <= 0 || size <= 0) return;
    // Text width follows the font size closely; step down until it fits.
    float next = std::floor(size * maxWidth / width * 2) / 2;
    // The first guess is rounded down to half a unit: size 16 at width 210 for a room of 150 gives
    // 11.43, so 11. Up to eight sizes are tried, half a unit apart and none below 1. If none fits,
    // the label keeps the last one tried.
    for (int tries = 0; tries < 8 && next >= 1; ++tries, next -= 0.5f) {
        setLabelFontSize(label, next);
        if (labelWidth(label) <= maxWidth) return;
    }
}

void fitLabelOnScreen(eng::Node* label, float margin)
{
    const float x = label->getPosition().x, a = label->getAnchorPoint().x, w = screenSize().width;
    float room = w - 2 * margin;
    // The part of the label left of its position is its width times the anchor, so the space on
    // that side is divided by the anchor. An anchor of 0 has nothing on the left, and the test
    // avoids dividing by zero.
    if (a > 0) room = std::min(room, (x - margin) / a);
    // The same for the right side. A label anchored at 0 at x 32, in a window of 320 with margin
    // 4, may be (320 - 4 - 32) / 1 = 284 wide.
    if (a < 1) room = std::min(room, (w - margin - x) / (1 - a));
    fitLabelWidth(label, room);
}

void fitCaptionAndValue(eng::Node* caption, eng::Node* value, float gap)
{
    // Both widths are read before either label changes, so the two shares come from the same
    // state. The caption must be anchored left and the value right for the room to be correct.
    const float captionW = caption->getContentSize().width, valueW = value->getContentSize().width;
    const float room = value->getPosition().x - caption->getPosition().x - gap;
    if (captionW + valueW <= room || captionW + valueW <= 0) return;
    // Both give way in proportion, unlike in addResultRow: widths 200 and 100 in a room of 240 get
    // a share of 0.8, so 160 and 80.
    const float share = room / (captionW + valueW);
    fitLabelWidth(caption, captionW * share);
    fitLabelWidth(value, valueW * share);
}

void fitLabelBetweenArrows(eng::Node* label, float fx)
{
    constexpr float kArrowWidth = 32, kMargin = 4;
    const float w = screenSize().width;
    // The arrows are centred at fx and 1 - fx, so half an arrow on each side, one whole width
    // together, comes off the distance. With fx 0.1 and a width of 320 that leaves 256 - 32 - 8 =
    // 216.
    fitLabelWidth(label, (1 - 2 * fx) * w - kArrowWidth - 2 * kMargin);
}

std::string labelText(const eng::Node* label)
{
    if (const auto* l = dynamic_cast<const eng::Label*>(label)) return l->getString();
    const auto* l = dynamic_cast<const SystemFontLabel*>(label);
    // Another sort of node, or null, gives an empty text.
    return l ? l->text() : std::string();
}

float labelFontSize(const eng::Node* label)
{
    if (const auto* l = dynamic_cast<const eng::Label*>(label)) return l->getSystemFontSize();
    const auto* l = dynamic_cast<const SystemFontLabel*>(label);
    // The 0 for other nodes is what makes the fit functions leave them alone.
    return l ? l->fontSize() : 0.0f;
}
