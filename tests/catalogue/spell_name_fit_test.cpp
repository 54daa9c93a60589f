// Every spell-card name fits where the game draws it. The banner's label is
// anchored at its bottom-right corner on the right edge of the field and
// grows to the left, over the row where the pause button stands; a row of
// the spell-practice list starts near the left edge and grows to the right.
// Nothing wraps or shrinks either, so the names themselves must be short
// enough: this measures every text each display can show with the labels the
// game draws them with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/spell_keys.h"
#include "catalogue/spell_name_banner.h"
#include "catalogue/spell_names.h"
#include "catalogue/spell_practice_list.h"
#include "catalogue/text_lang.h"
#include "engine/ui/font_library.h"
#include "engine/ui/label.h"
#include "play/hud_test_util.h"
#include "play/play_nodes.h"
#include "screens/screen_common.h"

namespace {

// The box a name must keep to, in design units. The pause button is a 30-unit
// picture drawn 1.2 times as large around (27, 456): x 9 to 45, y 438 to 474,
// the same for every "IconPosVal" (the setting moves only the lives and bombs
// counters). The banner's label rests with its bottom at y 428 and is about
// 20 units tall, so it shares the button's rows and must end left of them.
constexpr float kMargin = 2;
constexpr float kScreenWidth = 320;
constexpr float kPauseButtonRight = 27 + 1.2f * 30 / 2;
constexpr float kBannerLeftLimit = kPauseButtonRight + kMargin;  // 47
// A practice row starts at 0.08 of the width; nothing stands to its right at
// the rows' heights (the arrows are above the list, the records below it).
constexpr float kRowLeft = kSpellListRowX * kScreenWidth;
constexpr float kRowRightLimit = kScreenWidth - kMargin;  // 318

constexpr int kLangs[5] = {kTextLangJapanese, kTextLangEnglish, kTextLangChinese, kTextLangRussian,
                           kTextLangSpanish};
const char* const kLangNames[5] = {"ja", "en", "zh", "ru", "es"};

// Han characters take the shapes of the language that shows them, as the
// game sets them when it resolves the language; the form in force is put back.
class HanFormOf {
public:
    explicit HanFormOf(int textLang) : before_(eng::FontLibrary::shared().hanForm())
    {
        eng::FontLibrary::shared().setHanForm(textLang == kTextLangChinese ? eng::HanForm::SimplifiedChinese
                                                                           : eng::HanForm::Japanese);
    }
    ~HanFormOf() { eng::FontLibrary::shared().setHanForm(before_); }
    HanFormOf(const HanFormOf&) = delete;
    HanFormOf& operator=(const HanFormOf&) = delete;

private:
    eng::HanForm before_;
};

// The drawn width (the outline included) of each text once, as each display
// makes its label.
class Widths {
public:
    float banner(int textLang, const std::string& text)
    {
        return measure(banner_, textLang, text, [&] {
            return playnodes::createOutlinedLabel(text, kSpellBannerFont, velmora::spellNameBannerFontSize(textLang),
                                                  static_cast<int>(kSpellBannerLabelOutline));
        });
    }
    float row(int textLang, const std::string& text)
    {
        return measure(row_, textLang, text,
                       [&] { return makeSystemLabel(text, velmora::spellListFontSize(textLang)); });
    }

private:
    using Cache = std::map<std::pair<int, std::string>, float>;
    template <typename Make>
    float measure(Cache& cache, int textLang, const std::string& text, Make make)
    {
        const auto key = std::make_pair(textLang, text);
        if (auto it = cache.find(key); it != cache.end()) return it->second;
        const HanFormOf form(textLang);
        const auto label = make();
        const float width = label ? label->getContentSize().width : -1;
        cache.emplace(key, width);
        return width;
    }
    Cache banner_, row_;
};

// What the spell-practice screen's arrows can select: a boss on a main stage,
// a spell page on the extra and phantasm stages.
std::vector<std::pair<int, int>> practiceSelections()
{
    std::vector<std::pair<int, int>> out;
    for (int stage = 11; stage <= 20; ++stage) {
        const int last = stage == 12 || stage == 13 ? 18 : 17;
        for (int boss = 11; boss <= last; ++boss) out.push_back({stage, boss});
    }
    for (int page : {11, 12}) out.push_back({21, page});
    for (int page : {11, 12, 13}) out.push_back({22, page});
    return out;
}

std::string where(int col, int stage, int boss, int phase)
{
    std::ostringstream s;
    s << kLangNames[col] << " " << stage << "/" << boss << "/" << phase;
    return s.str();
}

}  // namespace

// Every text of every card, for every character and difficulty, in every
// language, as the banner and as a practice row.
TEST(SpellNameFit, EveryNameFitsTheBannerAndThePracticeRow)
{
    Widths widths;
    std::set<std::string> faults;
    size_t texts = 0;
    for (int col = 0; col < 5; ++col) {
        const int lang = kLangs[col];
        for (const SpellKey& k : spellKeys()) {
            for (int chara = 11; chara <= 36; ++chara) {
                for (int level = 11; level <= 14; ++level) {
                    const velmora::SpellNameBanner b = velmora::spellNameBanner(lang, k.stage, k.boss, k.phase, chara, level);
                    ASSERT_FALSE(b.text.empty()) << where(col, k.stage, k.boss, k.phase);
                    ++texts;
                    const float w = widths.banner(lang, b.text);
                    ASSERT_GT(w, 0) << "no font for " << b.text;
                    const float left = b.labelEnd.x - w;
                    if (left < kBannerLeftLimit) {
                        std::ostringstream s;
                        s << "banner " << where(col, k.stage, k.boss, k.phase) << " " << b.text << ": starts at x "
                          << left << ", " << kBannerLeftLimit - left << " too far left";
                        faults.insert(s.str());
                    }
                }
            }
        }
        for (const auto& [stage, bossOrPage] : practiceSelections()) {
            for (int chara = 11; chara <= 36; ++chara) {
                for (int level = 11; level <= 14; ++level) {
                    const auto rows = velmora::spellPracticeRows(lang, level, stage, bossOrPage, chara,
                                                                 [](const std::string&) { return 1; });
                    for (const velmora::SpellListRow& row : rows) {
                        if (row.phaseId == 0) continue;
                        const float right = kRowLeft + widths.row(lang, row.text);
                        if (right > kRowRightLimit) {
                            std::ostringstream s;
                            s << "practice row " << where(col, stage, bossOrPage, row.phaseId) << " " << row.text
                              << ": ends at x " << right << ", " << right - kRowRightLimit << " too far right";
                            faults.insert(s.str());
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(texts, 250u * 26 * 4 * 5);
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

namespace playtest {
namespace {

class SpellNameBannerPlace : public ShowTest {};

// The two longest Spanish names, raised in a real play scene and left to come
// to rest, in every corner of the lives and bombs counters: the label stays on
// the screen and clear of the pause button, whose place the box above assumes.
TEST_F(SpellNameBannerPlace, TheLongestSpanishNamesRestClearOfThePauseButton)
{
    struct Card {
        int stage, boss, phase;
    } cards[] = {{12, 18, 18}, {19, 16, 17}};
    struct Corner {
        int iconPos, stage;
    } corners[] = {{1, 11}, {2, 11}, {3, 11}, {3, 21}, {4, 11}};
    for (const Corner& corner : corners) {
        for (const Card& card : cards) {
            SCOPED_TRACE(testing::Message() << "IconPosVal " << corner.iconPos << " on stage " << corner.stage
                                            << ", card " << card.stage << "/" << card.boss << "/" << card.phase);
            TearDown();
            SetUp();
            set("SystemLangVal", kSystemLangSpanish);
            set("IconPosVal", corner.iconPos);
            set("SelectStage", corner.stage);
            startShow();
            show->setSelectStageNum(card.stage);
            show->setSelectBossNum(card.boss);
            show->setSelectPhaseNum(card.phase);
            show->showBossSpellName();
            step(120);  // fade in, wait and slide: 1.42 s
            const eng::Node* label = show->getChildByTag(kSpellBannerLabelTag);
            const eng::Node* pauseMenu = show->getChildByTag(GameLayer::kTagPauseButton);
            ASSERT_NE(label, nullptr);
            ASSERT_NE(pauseMenu, nullptr);
            ASSERT_EQ(label->getPosition(), eng::Vec2(320, 428)) << "the banner is at rest";
            const eng::Rect text = drawnBox(label);
            const eng::Rect pause = drawnBox(pauseMenu->getChildrenSnapshot().front().get());
            EXPECT_LE(pause.maxX(), kPauseButtonRight + 0.01f);
            // The button shares the label's rows: the label must end left of it.
            EXPECT_LT(pause.minY(), text.maxY());
            EXPECT_GE(text.minX(), pause.maxX() + kMargin) << textOf(kSpellBannerLabelTag);
            EXPECT_LE(text.maxX(), kScreenWidth);
        }
    }
}

}  // namespace
}  // namespace playtest
