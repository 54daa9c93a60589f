/*
 * Shows the manual one page at a time. init() sets up the fixed parts, starts the menu music and
 * builds page 1; after that each tab goes through showPage(), which clears the old labels and
 * calls buildPage(). The texts and slot layout come from the manual tables, and every label gets a
 * tag worked out from its slot number. Those tags are the only link between building a page and
 * removing it, so both must use the same formula.
 */
#include "screens/how_to_layer.h"

#include "catalogue/text_lang.h"
#include "engine/ui/label.h"
#include "screens/manual_pages.h"
#include "screens/screen_common.h"
#include "screens/title_layer.h"

eng::RefPtr<eng::Scene> HowToLayer::scene() { return makeScreenScene<HowToLayer>(); }

HowToLayer::~HowToLayer() = default;

bool HowToLayer::init()
{
    sceneChangeFlg = 0;
    // Must run before the first buildPage, which takes each label's height from slotPosY and not
    // from the table. Slots count from 1, the array from 0.
    for (int slot = 1; slot <= kManualSlotCount; ++slot) slotPosY[slot - 1] = manualSlot(slot).y;
    const int textLang = getLangValue();

    addSprite(this, "bg_menu.png", screenPoint(0.5f, 0.5f), -20);
    addControlArea(this, 0);
    const char* header = textLang == kTextLangRussian ? "bar_how_to_play_rs.png" : "bar_how_to_play.png";
    // Anchored at its top centre, so the bar hangs down from 0.97 whatever its height.
    if (eng::Sprite* bar = addSprite(this, header, screenPoint(0.45f, 0.97f), 0)) bar->setAnchorPoint({0.5f, 1});
    addMenuParticles(this, screenPoint(0.5f, 0.5f));

    auto back = makeArrowItem("img_menu_arrow_01.png", screenPoint(0.9f, 0.93f), 0,
                              [this](eng::MenuItem* s) { backToTitle(s); });
    readScreenAudio(bgmVolume, seVolume, menuBgmId);
    startMenuBgm(menuBgmId, bgmVolume, MenuBgmStop::All);

    const float tabX[kManualPageCount] = {0.10f, 0.26f, 0.42f, 0.58f, 0.74f, 0.90f};
    // Entry i opens page i + 1, matching the "[i + 1]" text made for the same tab in the loop
    // below.
    void (HowToLayer::*const tabCallbacks[kManualPageCount])(eng::MenuItem*) = {
        &HowToLayer::gameDescription1, &HowToLayer::gameDescription2, &HowToLayer::gameDescription3,
        &HowToLayer::gameDescription4, &HowToLayer::gameDescription5, &HowToLayer::gameDescription6};
    eng::RefPtr<eng::MenuItemLabel> tabs[kManualPageCount];
    for (int i = 0; i < kManualPageCount; ++i) {
        const std::string text = "[" + std::to_string(i + 1) + "]";
        // The member pointer is copied into the lambda, because the callback table is a local that
        // is gone by the time a tab is tapped.
        tabs[i] = eng::MenuItemLabel::create(makeSystemLabel(text, 20), 
                                             [this, cb = tabCallbacks[i]](eng::MenuItem* s) { (this->*cb)(s); });
        tabs[i]->setPosition(screenPoint(tabX[i], 0.11f) + eng::Vec2(0, 6));
    }
    // The tabs are listed by hand, so a change of kManualPageCount needs this list and the tables
    // above changed too.
    addChild(makeMenuAtOrigin({tabs[0].get(), tabs[1].get(), tabs[2].get(), tabs[3].get(), tabs[4].get(),
                               tabs[5].get(), back.get()}),
             0);

    // Calls buildPage directly: on opening there are no labels to remove, and no select sound is
    // wanted.
    buildPage(1);
    return true;
}

int HowToLayer::getLangValue()
{
    systemLangVal = readSetting(Setting::SystemLang);
    return textLangOf(systemLangVal);
}

void HowToLayer::removeStatus()
{
    // Slot 1 has tag 10 - 1 + 1 = 10 and slot 21 has tag 30.
    for (int slot = 1; slot <= kManualSlotCount; ++slot) removeChildByTag(kManualFirstSlotTag - 1 + slot);
}

// The old labels must go before the new ones are added, since both sets use the same tags.
// Choosing the page already shown rebuilds it.
void HowToLayer::showPage(int page)
{
    playSe(kSeSelect, seVolume);
    removeStatus();
    buildPage(page);
}

// Reads the language setting afresh for every page, then creates one label per slot, including
// slots whose text is empty.
void HowToLayer::buildPage(int page)
{
    const int textLang = getLangValue();
    const ManualPage& texts = manualPage(page);
    const bool russian = textLang == kTextLangRussian;
    for (int slot = 1; slot <= kManualSlotCount; ++slot) {
        const ManualSlot& where = manualSlot(slot);
        auto label = makeSystemLabel(texts.slots[slot - 1].in(textLang), where.fontSize);
        if (auto* l = dynamic_cast<eng::Label*>(label.get())) l->setAlignment(eng::TextHAlignment::Left);
        // Both ends are included. A range of 0 to 0 matches nothing, because slots start at 1.
        if (russian && slot >= texts.russianSmallFirst && slot <= texts.russianSmallLast) {
            setLabelFontSize(label.get(), kManualRussianSmallSize);
        }
        // Anchored at the left edge, so lines of any length start at the same x.
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(screenPoint(where.x, slotPosY[slot - 1]));
        addChild(label, 2, kManualFirstSlotTag - 1 + slot);
    }
}

void HowToLayer::gameDescription1(eng::MenuItem*) { showPage(1); }
void HowToLayer::gameDescription2(eng::MenuItem*) { showPage(2); }
void HowToLayer::gameDescription3(eng::MenuItem*) { showPage(3); }
void HowToLayer::gameDescription4(eng::MenuItem*) { showPage(4); }
void HowToLayer::gameDescription5(eng::MenuItem*) { showPage(5); }
void HowToLayer::gameDescription6(eng::MenuItem*) { showPage(6); }

void HowToLayer::backToTitle(eng::MenuItem*)
{
    if (takeLeave(sceneChangeFlg)) {
        playSe(kSeCancel, seVolume);
        changeScene(TitleLayer::scene());
    }
}
