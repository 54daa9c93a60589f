// The manual: its page tabs, the 21 slots of every page, the column of each
// language, the smaller Russian lines and the fit of every line on screen.
#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/ui/label.h"
#include "layout_check.h"
#include "screen_test_util.h"
#include "screens/how_to_layer.h"
#include "screens/manual_pages.h"
#include "screens/title_layer.h"

using screentest::ScreenTest;
using Call = eng::RecordingAudioEngine::Call;

namespace {

constexpr float kTabX[kManualPageCount] = {0.10f, 0.26f, 0.42f, 0.58f, 0.74f, 0.90f};

// The page headings in English, by page.
const char* const kEnglishHeadings[kManualPageCount] = {"【How To Operate】",     "【Stage Mode】",
                                                        "【Spell Practice Mode】", "【Boss Practice Mode】",
                                                        "【Boss Rush Mode】",      "【Otherwise】"};

// The settings of the five languages, Japanese to Spanish.
constexpr int kLangSettings[] = {1, 2, 3, 4, 5};

// Every page in the layout check: one tap reaches each.
const layoutcheck::Join kJoinManual{
    {"manual", [](layoutcheck::Env& env) { layoutcheck::runScene(env, HowToLayer::scene()); }, 1},
};

class Manual : public ScreenTest {
public:
    void tapTab(int page) { tapAt(screenPoint(kTabX[page - 1], 0.11f) + eng::Vec2(0, 6)); }
    // The label of slot 1..21, and that it is the only child under its tag.
    eng::Node* slot(int k)
    {
        HowToLayer* manual = screen<HowToLayer>();
        const auto tagged = screentest::childrenTagged(manual, kManualFirstSlotTag - 1 + k);
        EXPECT_EQ(tagged.size(), 1u) << "slot " << k;
        return tagged.empty() ? nullptr : tagged.front();
    }
    std::string text(int k) { return labelText(slot(k)); }
    // Every child with a tag in the slot range 10..30, counted.
    size_t slotChildren()
    {
        size_t n = 0;
        screen<HowToLayer>()->forEachChildWithTagIn(0, 1000, [&](eng::Node* c) {
            n += c->getTag() >= kManualFirstSlotTag && c->getTag() < kManualFirstSlotTag + kManualSlotCount;
        });
        return n;
    }
};

}  // namespace

TEST_F(Manual, AnyTabSequenceLeavesExactlyTheTwentyOneSlotsOfThePageTapped)
{
    HowToLayer* manual = open<HowToLayer>();
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(count(Call::Play, "se_select.m4a"), 0u);  // opening plays no tab sound
    EXPECT_EQ(text(1), kEnglishHeadings[0]);
    EXPECT_EQ(slotChildren(), 21u);

    const int sequence[] = {1, 1, 6, 3, 3, 2, 5, 4, 6, 1};
    size_t sounds = 0;
    for (int page : sequence) {
        SCOPED_TRACE(page);
        tapTab(page);
        ASSERT_EQ(screen<HowToLayer>(), manual);
        EXPECT_EQ(count(Call::Play, "se_select.m4a"), ++sounds);
        EXPECT_EQ(slotChildren(), 21u);
        for (int k = 1; k <= kManualSlotCount; ++k) ASSERT_NE(slot(k), nullptr);
        EXPECT_EQ(text(1), kEnglishHeadings[page - 1]);
    }
}

TEST_F(Manual, ColumnFollowsTheTextLanguageAndAnyOtherLanguageReadsEnglish)
{
    struct Case {
        int setting;
        eng::Language device;
        const char* heading;  // page 2's
        bool russianHeader;
    };
    const Case cases[] = {
        {1, eng::kLanguageEnglish, "【ステージモード】", false},
        {2, eng::kLanguageJapanese, "【Stage Mode】", false},
        {3, eng::kLanguageEnglish, "【关卡模式】", false},
        {4, eng::kLanguageEnglish, "【Режим Стадий】", true},
        {5, eng::kLanguageEnglish, "【Modo Etapas】", false},
        {0, eng::kLanguageRussian, "【Режим Стадий】", true},
        {0, eng::kLanguageSpanish, "【Modo Etapas】", false},
        {0, eng::kLanguageOther, "【Stage Mode】", false},  // a device language without texts
        {6, eng::kLanguageJapanese, "【ステージモード】", false},  // out of range: the device decides
        {-1, eng::kLanguageChinese, "【关卡模式】", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << " device " << c.device);
        eng::setDeviceLanguageOverride(c.device);
        set("SystemLangVal", c.setting);
        HowToLayer* manual = open<HowToLayer>();
        EXPECT_EQ(screentest::hasImage(manual, "bar_how_to_play_rs.png"), c.russianHeader);
        EXPECT_EQ(screentest::hasImage(manual, "bar_how_to_play.png"), !c.russianHeader);
        tapTab(2);
        EXPECT_EQ(text(1), c.heading);
        EXPECT_EQ(manual->systemLangVal, c.setting);
    }
}

TEST_F(Manual, RussianElevenPointLinesStayOnTheirPage)
{
    // page -> slots drawn at 11 points in Russian
    const std::set<std::pair<int, int>> small = {{2, 21}, {4, 3}, {4, 4}, {4, 5}, {4, 6}};
    const bool isHeading[22] = {false, true, true, false, false, false, false, true, false, false, false,
                                false, true, false, false, false, false, true};
    for (int setting : kLangSettings) {
        set("SystemLangVal", setting);
        open<HowToLayer>();
        // Page 4 before 3 and 2 before 1: a small size must not carry over.
        for (int page : {4, 3, 2, 1, 5, 6}) {
            tapTab(page);
            for (int k = 1; k <= kManualSlotCount; ++k) {
                const float expected = setting == 4 && small.count({page, k}) ? 11.0f : isHeading[k] ? 14.0f : 12.0f;
                EXPECT_EQ(labelFontSize(slot(k)), expected) << "setting " << setting << " page " << page << " slot " << k;
            }
        }
    }
}

TEST_F(Manual, ContactPageFillsTheSlotsOfEachLanguageWithOneAddressAndHandle)
{
    struct Case {
        int setting;
        std::set<int> filled;
    };
    const Case cases[] = {
        {1, {1, 2, 3, 4, 5, 6}},
        {2, {1, 2, 3, 4, 5, 6}},
        {3, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 17, 18}},
        {4, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    std::set<std::string> addresses, handles;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        set("SystemLangVal", c.setting);
        open<HowToLayer>();
        tapTab(6);
        for (int k = 1; k <= kManualSlotCount; ++k) EXPECT_EQ(!text(k).empty(), c.filled.count(k) == 1) << "slot " << k;
        const std::string mail = text(5), social = text(6);
        addresses.insert(mail.substr(mail.find_last_of("：: ") + 1));
        handles.insert(social.substr(social.rfind("：") + std::string("：").size()));
        // Chinese and Russian indent the two contact lines with an ideographic space.
        const bool indented = c.setting == 3 || c.setting == 4;
        EXPECT_EQ(mail.rfind("\u3000", 0) == 0, indented);
        EXPECT_EQ(social.rfind("\u3000", 0) == 0, indented);
    }
    EXPECT_EQ(addresses.size(), 1u);
    EXPECT_EQ(handles.size(), 1u);
    // Placeholders only: a reserved domain.
    const std::string address = *addresses.begin();
    EXPECT_TRUE(address.size() > 12 && (address.substr(address.size() - 12) == "@example.org"
                                        || address.substr(address.size() - 8) == ".invalid"))
        << address;
}

TEST_F(Manual, EverySlotOfEveryPageStandsAtItsRowAndNoSlotPastTheLastIsRead)
{
    // The rows as fractions of the height: the headings (slots 1, 2, 7, 12,
    // 17) at the heading indent, every heading exactly on its row, as on
    // every page.
    const float rows[kManualSlotCount] = {0.83f, 0.78f, 0.75f, 0.72f, 0.69f, 0.66f, 0.62f, 0.59f, 0.56f, 0.53f, 0.50f,
                                          0.46f, 0.43f, 0.40f, 0.37f, 0.34f, 0.30f, 0.27f, 0.24f, 0.21f, 0.18f};
    const std::set<int> headings = {1, 2, 7, 12, 17};
    for (int page = 1; page <= kManualPageCount; ++page) {
        open<HowToLayer>();
        tapTab(page);
        for (int k = 1; k <= kManualSlotCount; ++k) {
            eng::Node* label = slot(k);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getTag(), 9 + k);
            EXPECT_FLOAT_EQ(label->getPosition().x, headings.count(k) ? 16.0f : 32.0f) << "page " << page << " slot " << k;
            EXPECT_FLOAT_EQ(label->getPosition().y, rows[k - 1] * 480) << "page " << page << " slot " << k;
            EXPECT_EQ(label->getAnchorPoint(), eng::Vec2(0, 0.5f));
        }
        EXPECT_FLOAT_EQ(slot(kManualSlotCount)->getPosition().y, 86.4f);
    }
    EXPECT_THROW(manualSlot(0), std::out_of_range);
    EXPECT_THROW(manualSlot(kManualSlotCount + 1), std::out_of_range);
    EXPECT_THROW(manualPage(kManualPageCount + 1), std::out_of_range);
}

// Measured with the fonts the labels draw with: every line of every page in
// every language ends inside the 320-unit-wide screen.
TEST_F(Manual, EveryLineOfEveryPageFitsTheScreenInEveryLanguage)
{
    const float right = screenSize().width;
    for (int setting : kLangSettings) {
        set("SystemLangVal", setting);
        open<HowToLayer>();
        for (int page = 1; page <= kManualPageCount; ++page) {
            tapTab(page);
            for (int k = 1; k <= kManualSlotCount; ++k) {
                eng::Node* label = slot(k);
                ASSERT_NE(label, nullptr);
                const float end = label->getPosition().x + label->getContentSize().width;
                EXPECT_LE(end, right) << "setting " << setting << " page " << page << " slot " << k << " \""
                                      << labelText(label) << "\" is " << label->getContentSize().width << " wide";
            }
        }
    }
}

TEST_F(Manual, BackArrowLeavesOnceWithOneCancelSound)
{
    HowToLayer* manual = open<HowToLayer>();
    manual->backToTitle(nullptr);
    manual->backToTitle(nullptr);
    EXPECT_EQ(manual->sceneChangeFlg, 1);
    EXPECT_EQ(count(Call::Play, "se_cansel.m4a"), 1u);
    finishFade();
    EXPECT_NE(screen<TitleLayer>(), nullptr);
    EXPECT_EQ(get("BGMTitle"), 1);  // the menu music keeps playing
}

// The marks every page's headings carry in every language: the page heading
// in lenticular brackets, the section headings ending in a full-width colon
// (the mode headings of page 5 and the credit headings of page 6 are
// bracketed instead, and the Japanese practice heading of page 3 has none).
TEST(ManualTexts, HeadingsCarryTheirMarksInEveryLanguage)
{
    const auto endsWith = [](const std::string& s, const std::string& end) {
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    };
    for (int page = 1; page <= kManualPageCount; ++page) {
        for (int lang : {kTextLangJapanese, kTextLangEnglish, kTextLangChinese, kTextLangRussian, kTextLangSpanish}) {
            SCOPED_TRACE(testing::Message() << "page " << page << " lang " << lang);
            const LangText* slots = manualPage(page).slots;
            const std::string heading = slots[0].in(lang);
            EXPECT_EQ(heading.rfind("【", 0), 0u) << heading;
            EXPECT_TRUE(endsWith(heading, "】")) << heading;
            for (int k : {2, 7, 12, 17}) {
                const std::string h = slots[k - 1].in(lang);
                if (h.empty()) continue;
                const bool bracketed = (page == 5 && (k == 7 || k == 12)) || page == 6;
                if (page == 3 && k == 7 && lang == kTextLangJapanese) {
                    EXPECT_EQ(h, "練習方法");
                } else if (bracketed && !endsWith(h, "：")) {
                    EXPECT_TRUE(endsWith(h, "]") || endsWith(h, "】")) << h;
                } else {
                    EXPECT_TRUE(endsWith(h, "：")) << "slot " << k << " " << h;
                }
            }
        }
    }
}
