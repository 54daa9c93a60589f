// The spell-card name banner comes up in the middle of a fight: the play
// scene opens its fonts while it loads, so the card's first frame opens none
// (a large face at a new size takes milliseconds), in every language and at
// the window's scale too.
#include "catalogue/spell_name_banner.h"
#include "catalogue/spell_names.h"
#include "catalogue/text_lang.h"
#include "engine/ui/font_library.h"
#include "engine/ui/label.h"
#include "play_test_util.h"

namespace playtest {
namespace {

struct Case {
    const char* language;
    int systemLang;  // "SystemLangVal"
    float scale;     // the window's, 1 headless
};
constexpr Case kCases[] = {
    {"English", kSystemLangEnglish, 1}, {"Japanese", kSystemLangJapanese, 1}, {"Russian", kSystemLangRussian, 1},
    {"English in a large window", kSystemLangEnglish, 2}, {"Chinese in a large window", kSystemLangChinese, 1.5f},
};

class SpellBannerFonts : public PlayTest {
protected:
    void TearDown() override {
        eng::Label::setRenderScale(1);
        PlayTest::TearDown();
    }
    // A fresh store and no font open, in the case's language and window scale.
    void beginCase(const Case& c) {
        TearDown();
        SetUp();
        eng::FontLibrary::shared().closeAll();
        eng::Label::setRenderScale(c.scale);
        set("SystemLangVal", c.systemLang);
        set("SelectStage", 12);
        set("SelectLevel", 14);
    }
    // The real play scene, as the game builds it.
    GameLayer* startRealGame() {
        holder = GameLayer::scene();
        eng::Director::shared().runWithScene(holder);
        runner->step();
        return GameLayer::getGameLayer();
    }
};

// Spell practice of the heaviest stage-2 card: the frame its banner comes up
// on, its picture drawn, opens no face.
TEST_F(SpellBannerFonts, ThePracticeCardsFirstFrameOpensNoFont) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.language);
        beginCase(c);
        set("SpellPracticeFlg", 1);
        set("SelectBoss", 13);
        set("SelectPhase", 12);
        set("SelectChara", 11);
        GameLayer* g = startRealGame();
        ASSERT_TRUE(g);
        const size_t loaded = eng::FontLibrary::shared().facesOpened();
        eng::Node* banner = nullptr;
        for (int f = 0; f < 600 && !banner; ++f) {
            step();
            banner = g->getChildByTag(kSpellBannerLabelTag);
        }
        ASSERT_TRUE(banner) << "no banner came up";
        auto* label = dynamic_cast<eng::Label*>(banner);
        ASSERT_TRUE(label) << "the banner has no font";
        EXPECT_FALSE(label->getString().empty());
        ASSERT_TRUE(label->getTexture());
        EXPECT_EQ(eng::FontLibrary::shared().facesOpened(), loaded) << label->getString();
    }
}

// In stage play every card of the stage finds its banner's fonts open and its
// name measured once the scene has loaded.
TEST_F(SpellBannerFonts, EveryCardOfTheStageFindsItsFontsOpen) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.language);
        beginCase(c);
        ASSERT_TRUE(startRealGame());
        const size_t loaded = eng::FontLibrary::shared().facesOpened();
        const int lang = langTypeTable[c.systemLang - 1];
        int cards = 0;
        for (const SpellNameRow& row : spellNameRows()) {
            if (row.stageId != 12) continue;
            const velmora::SpellNameBanner b =
                velmora::spellNameBanner(lang, row.stageId, row.bossId, row.phaseId, 11, 14);
            auto label = eng::Label::createWithSystemFont(b.text, kSpellBannerFont, b.labelFontSize);
            ASSERT_TRUE(label) << b.text;
            label->enableOutline(eng::Color4B(0, 0, 0, 255), static_cast<int>(kSpellBannerLabelOutline));
            ASSERT_TRUE(label->getTexture()) << b.text;
            EXPECT_EQ(eng::FontLibrary::shared().facesOpened(), loaded) << b.text;
            ++cards;
        }
        EXPECT_GT(cards, 10);
    }
}

}  // namespace
}  // namespace playtest
