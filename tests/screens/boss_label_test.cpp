// The boss name of the two practice screens: one line at one size in every
// language, so every name of the table must stand between the boss arrows
// as it is written.
#include "catalogue/boss_names.h"
#include "catalogue/text_lang.h"
#include "engine/platform/device_language.h"
#include "engine/ui/label.h"
#include "layout_check.h"
#include "practice_test_util.h"
#include "screens/boss_practice.h"
#include "screens/spell_practice.h"

using practicetest::bossMinus;
using practicetest::bossPlus;
using screentest::ScreenTest;

namespace {

struct Lang {
    eng::Language device;
    int textLang;
    const char* name;
};
constexpr Lang kLangs[5] = {
    {eng::kLanguageJapanese, kTextLangJapanese, "ja"}, {eng::kLanguageEnglish, kTextLangEnglish, "en"},
    {eng::kLanguageChinese, kTextLangChinese, "zh"},   {eng::kLanguageRussian, kTextLangRussian, "ru"},
    {eng::kLanguageSpanish, kTextLangSpanish, "es"},
};

// The drawn box of the touchable item under a point of the screen.
eng::Rect itemBoxAt(eng::Node* scene, eng::Vec2 at)
{
    for (const layoutcheck::Box& item : layoutcheck::snapshot(scene).items) {
        if (item.rect.containsPoint(at)) return item.rect;
    }
    return {};
}

// The space between the two boss arrows of an opened practice screen.
struct Gap {
    float left = 0, right = 0;
};
Gap bossArrowGap(eng::Node* scene)
{
    const eng::Rect minus = itemBoxAt(scene, bossMinus()), plus = itemBoxAt(scene, bossPlus());
    return {minus.maxX(), plus.minX()};
}

// The drawn letters of the label, in screen points.
eng::Rect inkOnScreen(const eng::Node* label)
{
    const auto* l = dynamic_cast<const eng::Label*>(label);
    return l ? layoutcheck::worldBox(label, l->getInkBounds()) : layoutcheck::worldBox(label);
}

constexpr float kClearOfArrows = 2;

}  // namespace

// Every name in every language, drawn as the screens draw it, keeps clear of
// both arrows.
TEST_F(ScreenTest, EveryBossNameStandsBetweenTheBossArrows)
{
    for (const Lang& lang : kLangs) {
        SCOPED_TRACE(lang.name);
        eng::setDeviceLanguageOverride(lang.device);
        open<BossPractice>();
        const Gap gap = bossArrowGap(eng::Director::shared().getRunningScene());
        ASSERT_GT(gap.right - gap.left, 100) << "the boss arrows were not found";
        for (const BossNameRow& row : bossNameRows()) {
            const std::string text = row.text[velmora::textLangColumn(lang.textLang)];
            auto label = makeSystemLabel(text, kBossNameFontSize);
            label->setPosition(screenPoint(kBossNameLabelX, kBossNameLabelY));
            const eng::Rect ink = inkOnScreen(label.get());
            EXPECT_TRUE(ink.minX() >= gap.left + kClearOfArrows && ink.maxX() <= gap.right - kClearOfArrows)
                << row.stageId << "/" << row.bossKey << " \"" << text << "\" is " << ink.size.width << " wide, from "
                << ink.minX() << " to " << ink.maxX() << "; the arrows leave " << gap.left << " to " << gap.right;
        }
    }
}

// Both screens draw the table's name as it stands, at 18 on one line, on the
// fight with the longest names.
TEST_F(ScreenTest, PracticeScreensDrawTheBossNameAsWrittenAt18)
{
    struct Screen {
        const char* name;
        eng::Node* (*open)(ScreenTest&);
    };
    const Screen screens[] = {
        {"boss practice", [](ScreenTest& t) -> eng::Node* {
             t.set("BossPracticeSelectStage", 20), t.set("BossPracticeSelectBoss", 17);
             return t.open<BossPractice>();
         }},
        {"spell practice", [](ScreenTest& t) -> eng::Node* {
             t.set("SelectStage", 20), t.set("SelectBoss", 17);
             return t.open<SpellPractice>();
         }},
    };
    for (const Screen& screen : screens) {
        for (const Lang& lang : kLangs) {
            SCOPED_TRACE(std::string(screen.name) + ", " + lang.name);
            TearDown();
            SetUp();
            eng::setDeviceLanguageOverride(lang.device);
            eng::Node* layer = screen.open(*this);
            const auto labels = screentest::childrenTagged(layer, kBossNameTag);
            ASSERT_EQ(labels.size(), 1u);
            EXPECT_EQ(labelText(labels[0]), bossNameLabelText(lang.textLang, 20, 17, 11));
            EXPECT_EQ(labelFontSize(labels[0]), kBossNameFontSize);
            EXPECT_EQ(labels[0]->getPosition(), screenPoint(kBossNameLabelX, kBossNameLabelY));
        }
    }
}
