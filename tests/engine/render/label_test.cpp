// Labels: fonts for the five text languages, outlines, lines, sizes, and
// bitmap-font labels whose text changes every frame.
#include "engine/render/render_test_util.h"
#include "engine/render/texture.h"
#include "engine/ui/font_library.h"
#include "engine/ui/label.h"

using namespace eng;
using rendertest::near;

namespace {

class LabelTest : public rendertest::RenderTest {};

TEST_F(LabelTest, EveryTextLanguageHasAllItsGlyphs) {
    struct Case { const char* language; const char* text; };
    for (auto c : {Case{"Japanese", "スペルカード取得 残り時間"}, Case{"English", "Spell Card Bonus 0123"},
                   Case{"Chinese", "符卡收取 剩余时间"}, Case{"Russian", "Бонус за карту ЁЖЩЫ ёжщы"},
                   Case{"Spanish", "Bonificación ÁÉÍÓÚÑÜ ¿¡ áéíóúñü"}}) {
        for (const char* font : {"Arial-BoldMT", "HiraKakuProN-W6"}) {
            RefPtr<Label> l = Label::createWithSystemFont(c.text, font, 14);
            ASSERT_TRUE(l) << c.language << " " << font;
            EXPECT_TRUE(FontLibrary::shared().missingGlyphs(l->getFontFile(), c.text).empty())
                << c.language << " in " << font << " drawn with " << l->getFontFile();
            EXPECT_GT(l->getContentSize().width, 20) << c.language;
        }
    }
    // Latin text keeps the preferred bold face; Japanese moves to a font that has it.
    RefPtr<Label> latin = Label::createWithSystemFont("Score", "Arial-BoldMT", 12);
    RefPtr<Label> kana = Label::createWithSystemFont("スコア", "Arial-BoldMT", 12);
    EXPECT_NE(latin->getFontFile(), kana->getFontFile());
    EXPECT_FALSE(FontLibrary::shared().missingGlyphs(latin->getFontFile(), "スコア").empty());
    // The wave dash that opens the difficulty subtitles is drawn as the full-width tilde.
    RefPtr<Label> dash = Label::createWithSystemFont("\u301CFleetingly", "Arial-BoldMT", 14);
    ASSERT_TRUE(dash);
    EXPECT_EQ(dash->getString(), "\u301CFleetingly");
    EXPECT_TRUE(FontLibrary::shared().missingGlyphs(dash->getFontFile(), FontLibrary::displayForm(dash->getString())).empty());
}

// The bold system fonts stay bold in every language, also when one mark of
// the text (a Japanese bracket, a full-width colon) needs a fallback face; Latin
// and Cyrillic use the face with the widths the screens were laid out for.
TEST_F(LabelTest, BoldFontsKeepTheirWeightAndLatinWidths) {
    struct Case { const char* text; const char* family; };
    const Case cases[] = {
        {"Select Character:", "Liberation Sans"},
        {"Выберите Персонажа:", "Liberation Sans"},
        {"Bonificación ¿¡", "Liberation Sans"},
        {"「キャラクター選択」", "Noto Sans CJK JP"},
        {"Score：", "Noto Sans CJK JP"},
        {"选择角色：", "Noto Sans CJK JP"},
    };
    FontLibrary::shared().setHanForm(HanForm::Japanese);
    for (const Case& c : cases) {
        for (const char* font : {"Arial-BoldMT", "HiraKakuProN-W6"}) {
            RefPtr<Label> l = Label::createWithSystemFont(c.text, font, 14);
            ASSERT_TRUE(l) << c.text;
            TTF_Font* face = FontLibrary::shared().open(l->getFontFile(), 14);
            ASSERT_TRUE(face) << l->getFontFile();
            EXPECT_STREQ(TTF_FontFaceStyleName(face), "Bold") << c.text << " in " << font << ": " << l->getFontFile();
            if (std::string(font) == "Arial-BoldMT") {
                EXPECT_STREQ(TTF_FontFaceFamilyName(face), c.family) << c.text;
            }
        }
    }
}

// Chinese is drawn in the Simplified Chinese face of the collection that
// also holds the Japanese one: the shared characters take their Chinese
// shapes, and the picture differs from the Japanese one.
TEST_F(LabelTest, HanCharactersTakeTheFormChosen) {
    FontLibrary& fonts = FontLibrary::shared();
    struct Drawn {
        std::string family;
        std::vector<uint8_t> pixels;
    };
    auto draw = [&](HanForm form) {
        fonts.setHanForm(form);
        RefPtr<Label> l = Label::createWithSystemFont("选择角色：骨直", "Arial-BoldMT", 14);
        Drawn d;
        if (!l) return d;
        if (TTF_Font* face = fonts.open(l->getFontFile(), 14)) d.family = TTF_FontFaceFamilyName(face);
        if (Texture2D* t = l->getTexture(); t && t->getImage()) d.pixels = t->getImage()->rgba;
        return d;
    };
    const Drawn chinese = draw(HanForm::SimplifiedChinese);
    const Drawn japanese = draw(HanForm::Japanese);
    EXPECT_EQ(chinese.family, "Noto Sans CJK SC");
    EXPECT_EQ(japanese.family, "Noto Sans CJK JP");
    EXPECT_FALSE(chinese.pixels.empty());
    EXPECT_NE(chinese.pixels, japanese.pixels);
    // A file of one face is opened at it in either form.
    fonts.setHanForm(HanForm::SimplifiedChinese);
    RefPtr<Label> latin = Label::createWithSystemFont("Score", "Arial-BoldMT", 12);
    ASSERT_TRUE(latin);
    EXPECT_EQ(fonts.faceIndex(latin->getFontFile()), 0);
    fonts.setHanForm(HanForm::Japanese);
}

TEST_F(LabelTest, ContentSizeFollowsTextLinesFontSizeAndOutline) {
    RefPtr<Label> l = Label::createWithSystemFont("Pause", "Arial-BoldMT", 16);
    ASSERT_TRUE(l);
    const Size one = l->getContentSize();
    l->setString("Pause\nMenu");
    EXPECT_EQ(l->getLineCount(), 2u);
    EXPECT_FLOAT_EQ(l->getContentSize().height, 2 * one.height);
    l->setString("Pause\nMenu\n");  // a trailing line break adds an empty line
    EXPECT_EQ(l->getLineCount(), 3u);
    EXPECT_FLOAT_EQ(l->getContentSize().height, 3 * one.height);
    l->setString("Pause");
    l->enableOutline({0, 0, 0, 255}, 2);
    EXPECT_FLOAT_EQ(l->getContentSize().width, one.width + 4);
    EXPECT_FLOAT_EQ(l->getContentSize().height, one.height + 4);
    l->disableOutline();
    l->setSystemFontSize(32);
    EXPECT_GT(l->getContentSize().width, 1.8f * one.width);
    EXPECT_GT(l->getContentSize().height, 1.8f * one.height);
    l->setString("");
    EXPECT_EQ(l->getContentSize().width, 0);
    EXPECT_EQ(l->getTexture(), nullptr);
}

TEST_F(LabelTest, LinesAreAlignedInsideTheWidestOne) {
    RefPtr<Label> l = Label::createWithSystemFont("WWWWWW\ni", "Arial-BoldMT", 20);
    ASSERT_TRUE(l);
    auto inkColumns = [&](int row) {  // first and last column with ink in a row of the picture
        const DecodedImage* img = l->getTexture()->getImage();
        int first = -1, last = -1;
        for (int x = 0; x < img->width; ++x) {
            if (img->rgba[(size_t(row) * size_t(img->width) + size_t(x)) * 4 + 3] > 128) {
                if (first < 0) first = x;
                last = x;
            }
        }
        return std::pair(first, last);
    };
    const int row = static_cast<int>(l->getContentSize().height * 0.75f);  // through the "i"
    auto left = inkColumns(row);
    l->setAlignment(TextHAlignment::Right);
    auto right = inkColumns(row);
    ASSERT_GE(left.first, 0);
    EXPECT_LT(left.first, 8);  // first and last ink column
    EXPECT_GT(right.second, static_cast<int>(l->getContentSize().width) - 8);
}

TEST_F(LabelTest, OutlinedTextShowsBothColoursOverTheBackground) {
    RefPtr<Sprite> bg = rendertest::solidSprite(320, 480, {0, 0, 255, 255});
    bg->setAnchorPoint({0, 0});
    scene->addChild(bg);
    RefPtr<Label> l = Label::createWithSystemFont("HIT", "Arial-BoldMT", 40);
    ASSERT_TRUE(l);
    l->enableOutline({0, 0, 0, 255}, 2);
    l->setTextColor({255, 255, 255, 255});
    l->setPosition(160, 240);
    scene->addChild(l);
    draw();
    int white = 0, black = 0;
    const Rect box = l->getBoundingBox();
    for (float y = box.minY(); y < box.maxY(); y += 1)
        for (float x = box.minX(); x < box.maxX(); x += 1) {
            Color4B c = at(x, y);
            white += near(c, {255, 255, 255, 255}, 10) ? 1 : 0;
            black += near(c, {0, 0, 0, 255}, 10) ? 1 : 0;
        }
    EXPECT_GT(white, 100);
    EXPECT_GT(black, 100);
    EXPECT_TRUE(near(at(box.minX() + 1, box.minY() + 1), {0, 0, 255, 255}));  // the picture's empty corner
    EXPECT_TRUE(near(at(20, 20), {0, 0, 255, 255}));
}

TEST_F(LabelTest, TrueTypeAndBitmapFontsFromFiles) {
    RefPtr<Label> ttf = Label::createWithTTF("Stage 1", "fonts/arial.ttf", 18);
    ASSERT_TRUE(ttf);
    EXPECT_GT(ttf->getContentSize().width, 20);

    RefPtr<Label> hud = Label::createWithBMFont("fonts/ascii01.fnt", "0");
    ASSERT_TRUE(hud);
    const float oneDigit = hud->getContentSize().width;
    EXPECT_GT(oneDigit, 0);
    EXPECT_GT(hud->getContentSize().height, 0);
    hud->setString("00000000");
    EXPECT_NEAR(hud->getContentSize().width, 8 * oneDigit, 8);
    hud->setString("1\n2");
    EXPECT_EQ(hud->getLineCount(), 2u);

    // Drawn: the digits leave ink where the label is.
    hud->setString("888");
    hud->setScale(3);
    hud->setPosition(160, 240);
    scene->addChild(hud);
    draw();
    int ink = 0;
    const Rect box = hud->getBoundingBox();
    for (float y = box.minY(); y < box.maxY(); y += 1)
        for (float x = box.minX(); x < box.maxX(); x += 1) ink += at(x, y).r > 128 ? 1 : 0;
    EXPECT_GT(ink, 50);

    EXPECT_EQ(Label::createWithTTF("x", "fonts/no_such.ttf", 12), nullptr);
    EXPECT_EQ(Label::createWithBMFont("fonts/no_such.fnt", "x"), nullptr);
    EXPECT_EQ(Label::createWithBMFont("fonts/ascii01.png", "x"), nullptr);
}

}  // namespace

// Text is drawn at the window's scale (sharp in a large window) while its
// size stays in design units, so layouts and touch areas do not change; a
// label drawn before the scale changed is drawn again at its next draw.
TEST_F(LabelTest, TextIsDrawnAtTheWindowScaleInTheSameSize) {
    struct Case { float scale; };
    RefPtr<Label> plain = Label::createWithSystemFont("Do All Over Again", "Arial-BoldMT", 16);
    plain->enableOutline(Color4B(0, 0, 0, 255), 1);
    const Size designSize = plain->getContentSize();
    const int plainWide = plain->getTexture()->getPixelsWide();
    EXPECT_EQ(plainWide, int(designSize.width));
    for (Case c : {Case{2}, Case{3}, Case{1.5f}}) {
        SCOPED_TRACE(c.scale);
        Label::setRenderScale(c.scale);
        RefPtr<Label> l = Label::createWithSystemFont("Do All Over Again", "Arial-BoldMT", 16);
        l->enableOutline(Color4B(0, 0, 0, 255), 1);
        EXPECT_EQ(l->getContentSize(), designSize);
        // Hinting makes glyph widths grow a little unevenly with the size.
        EXPECT_NEAR(l->getTexture()->getPixelsWide(), designSize.width * c.scale, designSize.width * c.scale * 0.03f + 2);
        EXPECT_NEAR(l->getTexture()->getPixelsHigh(), designSize.height * c.scale, designSize.height * c.scale * 0.03f + 2);
        // The drawn part sits where the plain label's does.
        const Rect a = plain->getInkBounds(), b = l->getInkBounds();
        EXPECT_NEAR(a.minX(), b.minX(), 1.5f);
        EXPECT_NEAR(a.maxX(), b.maxX(), 1.5f);
        EXPECT_NEAR(a.minY(), b.minY(), 1.5f);
        EXPECT_NEAR(a.maxY(), b.maxY(), 1.5f);
    }
    // The label made at scale 1 is drawn again at the new scale when next drawn.
    Label::setRenderScale(2);
    plain->setPosition(160, 240);
    scene->addChild(plain);
    draw();
    EXPECT_NEAR(plain->getTexture()->getPixelsWide(), designSize.width * 2, designSize.width * 0.06f + 2);
    EXPECT_EQ(plain->getContentSize(), designSize);
    Label::setRenderScale(1);
    draw();
    EXPECT_EQ(plain->getTexture()->getPixelsWide(), plainWide);
}

// A label that comes up in the middle of play, its fonts opened beforehand:
// making it and drawing its picture opens no face, at the window's scale too,
// and it looks as a label made without the preload does.
TEST_F(LabelTest, PreloadedTextOpensNoFontWhenItsLabelComesUp) {
    struct Case { const char* text; float size; int outline; float scale; };
    const Case cases[] = {
        {"\u300CGavel Opens the Court\u300D", 23, 2, 1},  // a bracket sends it to the CJK face
        {"\u300CGavel Opens the Court\u300D", 23, 2, 2.5f},
        {"\u300C\u6708\u5149\u306E\u6E2F\u300D", 19, 2, 1.5f},
        {"Plain Latin", 21, 0, 1},
    };
    FontLibrary& fonts = FontLibrary::shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SCOPED_TRACE(c.scale);
        Label::setRenderScale(c.scale);
        fonts.closeAll();
        const size_t before = fonts.facesOpened();
        Label::preloadSystemFont(c.text, "Arial-BoldMT", c.size, c.outline);
        EXPECT_GT(fonts.facesOpened(), before);
        const size_t preloaded = fonts.facesOpened();
        RefPtr<Label> l = Label::createWithSystemFont(c.text, "Arial-BoldMT", c.size);
        ASSERT_TRUE(l);
        if (c.outline > 0) l->enableOutline(Color4B(0, 0, 0, 255), c.outline);
        ASSERT_TRUE(l->getTexture());
        EXPECT_EQ(fonts.facesOpened(), preloaded) << "the label opened a face of its own";
        // The same picture as a label drawn with none of its faces opened first.
        fonts.closeAll();
        RefPtr<Label> fresh = Label::createWithSystemFont(c.text, "Arial-BoldMT", c.size);
        ASSERT_TRUE(fresh);
        if (c.outline > 0) fresh->enableOutline(Color4B(0, 0, 0, 255), c.outline);
        ASSERT_TRUE(fresh->getTexture());
        EXPECT_EQ(fresh->getContentSize(), l->getContentSize());
        ASSERT_TRUE(fresh->getTexture()->getImage() && l->getTexture()->getImage());
        EXPECT_TRUE(fresh->getTexture()->getImage()->rgba == l->getTexture()->getImage()->rgba);
    }
    Label::setRenderScale(1);
}

// A text preloaded again (a screen's, each time it opens) is kept as the
// newest: however many texts come in after it, up to the most kept, a window
// opening at a new scale opens its faces, and its label opens none.
TEST_F(LabelTest, ATextPreloadedAgainOutlivesTheTextsPreloadedSince) {
    FontLibrary& fonts = FontLibrary::shared();
    Label::setRenderScale(1);
    const std::string text = "Options";  // a size and outline no other text here has
    Label::preloadSystemFont(text, "Arial-BoldMT", 27, 2);
    for (int i = 0; i < 255; ++i) Label::preloadSystemFont("Filler " + std::to_string(i), "Arial-BoldMT", 15);
    Label::preloadSystemFont(text, "Arial-BoldMT", 27, 2);  // the screen opens again
    Label::preloadSystemFont("Filler 255", "Arial-BoldMT", 15);
    fonts.closeAll();
    Label::setRenderScale(2);  // the window opens
    const size_t opened = fonts.facesOpened();
    RefPtr<Label> l = Label::createWithSystemFont(text, "Arial-BoldMT", 27);
    ASSERT_TRUE(l);
    l->enableOutline(Color4B(0, 0, 0, 255), 2);
    ASSERT_TRUE(l->getTexture());
    EXPECT_EQ(fonts.facesOpened(), opened) << "the label opened a face of its own";
    Label::setRenderScale(1);
}

// A screenshot series draws the pictures of the preloaded texts before its
// first frame; a label of one of them takes that picture, the very one it
// would have drawn, and a label that differs in anything keeps its own.
TEST_F(LabelTest, PreparedPicturesOfPreloadedTextsAreTheOnesTheirLabelsWouldDraw) {
    const std::string text = "\u300CGavel Opens the Court\u300D";
    auto banner = [&](float size, Color4B ink = Color4B(255, 255, 255, 255)) {
        RefPtr<Label> l = Label::createWithSystemFont(text, "Arial-BoldMT", size);
        if (l) {
            l->enableOutline(Color4B(0, 0, 0, 255), 2);
            l->setTextColor(ink);
        }
        return l;
    };
    // Drawn with nothing prepared.
    Label::dropPreparedPictures();
    RefPtr<Label> own = banner(23), ownRed = banner(23, Color4B(255, 0, 0, 255));
    ASSERT_TRUE(own && ownRed && own->getTexture() && ownRed->getTexture());
    Label::preloadSystemFont(text, "Arial-BoldMT", 23, 2);
    Label::preloadSystemFont(text, "Arial-BoldMT", 23, 2);  // once is kept once
    Label::preparePreloadedPictures();
    RefPtr<Label> first = banner(23), second = banner(23);
    ASSERT_TRUE(first && second && first->getTexture());
    EXPECT_EQ(first->getTexture(), second->getTexture()) << "both take the prepared picture";
    EXPECT_NE(first->getTexture(), own->getTexture());
    EXPECT_EQ(first->getContentSize(), own->getContentSize());
    EXPECT_TRUE(first->getTexture()->getImage()->rgba == own->getTexture()->getImage()->rgba);
    // Another ink, another size, another render scale: drawn as they are.
    RefPtr<Label> red = banner(23, Color4B(255, 0, 0, 255)), larger = banner(25);
    ASSERT_TRUE(red && larger && red->getTexture() && larger->getTexture());
    EXPECT_NE(red->getTexture(), first->getTexture());
    EXPECT_TRUE(red->getTexture()->getImage()->rgba == ownRed->getTexture()->getImage()->rgba);
    EXPECT_NE(larger->getTexture(), first->getTexture());
    Label::setRenderScale(2);
    RefPtr<Label> sharp = banner(23);
    ASSERT_TRUE(sharp && sharp->getTexture());
    EXPECT_NE(sharp->getTexture(), first->getTexture());
    EXPECT_GT(sharp->getTexture()->getPixelsWide(), first->getTexture()->getPixelsWide());
    Label::setRenderScale(1);
    // Let go: a new label draws its own again.
    Label::dropPreparedPictures();
    RefPtr<Label> after = banner(23);
    ASSERT_TRUE(after && after->getTexture());
    EXPECT_NE(after->getTexture(), first->getTexture());
}
