/*
 * Runs the BMFont text parser on a fixture read from disk and on small fonts written out in the
 * tests, and compares what comes back field by field. loadBMFont takes a path and parseBMFont the
 * text itself; both give a result that is tested before use, empty when the font is refused. The
 * tests together mark the border between what is tolerated (odd spacing, unknown tags, repeats,
 * keys left out) and what makes the whole font fail. The limits are tried from both sides, with
 * the largest accepted values in one test and the values just past them in another.
 */
#include <gtest/gtest.h>

#include "engine/resources/bmfont.h"
#include "resource_test_util.h"

TEST(BMFont, ReadsTextFixture) {
    auto font = eng::loadBMFont(restest::fixture("bmfont-text-lsans-15.fnt"));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->info.face, "LSans");
    EXPECT_EQ(font->info.size, 15.0f);
    EXPECT_TRUE(font->info.smooth);
    // The extra parentheses keep the commas between the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(font->info.padding, (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(font->info.spacing, (std::array<int, 2>{-2, -2}));
    EXPECT_EQ(font->common.lineHeight, 18.0f);
    EXPECT_EQ(font->common.base, 14.0f);
    EXPECT_EQ(font->common.scaleW, 256);
    EXPECT_EQ(font->common.scaleH, 128);
    EXPECT_EQ(font->common.pages, 1);
    ASSERT_EQ(font->pageFiles, std::vector<std::string>{"lsans-15.png"});

    // The declared counts come from the file's own "count" values, the others from the lines
    // really read. That they agree shows no glyph or pair was dropped or merged.
    EXPECT_EQ(font->declaredCharCount, 168);
    EXPECT_EQ(font->glyphs.size(), 168u);
    EXPECT_EQ(font->declaredKerningCount, 73);
    EXPECT_EQ(font->kerningCount(), 73u);
    // Each glyph's rectangle must lie inside the 256 x 128 page checked above. Touching the far
    // edge is allowed, as x + width is the first column past the glyph.
    for (const eng::BMGlyph& g : font->glyphs) {
        EXPECT_GE(g.x, 0);
        EXPECT_GE(g.y, 0);
        EXPECT_LE(g.x + g.width, 256) << g.id;
        EXPECT_LE(g.y + g.height, 128) << g.id;
    }

    const eng::BMGlyph* missing = font->glyph(0);  // the "missing glyph" box
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->x, 83);
    EXPECT_EQ(missing->width, 11);
    const eng::BMGlyph* a = font->glyph('A');
    ASSERT_TRUE(a);
    EXPECT_EQ(a->x, 80);
    EXPECT_EQ(a->y, 33);
    EXPECT_EQ(a->height, 13);
    EXPECT_EQ(a->xoffset, -1.0f);
    EXPECT_EQ(a->yoffset, 2.0f);
    EXPECT_EQ(a->xadvance, 9.0f);
    // An id the font lacks gives null, even though this font has a "missing glyph" box under id 0.
    // Putting that box in its place is left to the caller.
    EXPECT_EQ(font->glyph(0x4E00), nullptr);

    EXPECT_EQ(font->kerning('F', '.'), -2.0f);
    EXPECT_EQ(font->kerning('T', 'y'), -1.0f);
    EXPECT_EQ(font->kerning('y', 'T'), 0.0f);  // pairs are ordered
}

TEST(BMFont, ToleratesCrlfQuotesFloatsAndRepeats) {
    // The text opens with a UTF-8 byte order mark and has CRLF ends, trailing spaces, an empty
    // line, quoted and bare file names and a tag the parser doesn't know. Pages come in the order
    // 1, 0, and 'A' and the one kerning pair each appear twice.
    const char* text =
        "\xEF\xBB\xBFinfo face=\"My Pixel Font\" size=-12 bold=1 padding=0,1,2,3 spacing=1,1   \r\n"
        "common lineHeight=16.5 base=13.25 scaleW=64 scaleH=32 pages=2 packed=0\r\n"
        "page id=1 file=\"glyphs b.png\"\r\n"
        "page id=0 file=glyphs_a.png\r\n"
        "\r\n"
        "chars count=3\r\n"
        "char id=65 x=1.4 y=2.6 width=7 height=9 xoffset=0.5 yoffset=-1.25 xadvance=8.75 page=1 chnl=15 \r\n"
        "char id=66 x=9 y=0 width=7 height=9 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\r\n"
        "char id=65 x=20 y=0 width=7 height=9 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\r\n"
        "unknowntag whatever=1\r\n"
        "kerning first=65 second=66 amount=-0.5\r\n"
        "kerning first=65 second=66 amount=-1\r\n";
    auto font = eng::parseBMFont(text);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->info.face, "My Pixel Font");
    EXPECT_EQ(font->info.size, -12.0f);
    EXPECT_TRUE(font->info.bold);
    EXPECT_EQ(font->info.padding, (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_EQ(font->common.lineHeight, 16.5f);
    EXPECT_EQ(font->common.base, 13.25f);
    // The page's id picks its slot, not the order of the lines: "glyphs b.png" is read first but
    // has id 1.
    EXPECT_EQ(font->pageFiles, (std::vector<std::string>{"glyphs_a.png", "glyphs b.png"}));

    ASSERT_EQ(font->glyphs.size(), 2u);  // the second 'A' replaced the first in place
    EXPECT_EQ(font->glyphs[0].id, 65u);
    // The x of the later line, 20, and not the 1.4 of the first. 'A' still stands before 'B', so a
    // repeat doesn't move a glyph.
    EXPECT_EQ(font->glyph('A')->x, 20);
    EXPECT_EQ(font->glyph('B')->chnl, 15);
    // A repeated pair is overwritten too, neither added up nor kept twice: the result is -1, not
    // -0.5 or -1.5, and the count stays 1.
    EXPECT_EQ(font->kerning('A', 'B'), -1.0f);
    EXPECT_EQ(font->kerningCount(), 1u);

    // Rects round to whole pixels, placement keeps its fractions.
    auto rounded = eng::parseBMFont(
        "common lineHeight=10 base=8 scaleW=16 scaleH=16 pages=1\npage id=0 file=\"f.png\"\n"
        "char id=65 x=1.4 y=2.6 width=3 height=4 xoffset=0.5 yoffset=-1.25 xadvance=8.75 page=0\n");
    ASSERT_TRUE(rounded);
    const eng::BMGlyph* g = rounded->glyph('A');
    ASSERT_TRUE(g);
    EXPECT_EQ(g->x, 1);
    // 2.6 goes to the nearest whole pixel, 3; cutting off the fraction would give 2.
    EXPECT_EQ(g->y, 3);
    EXPECT_EQ(g->xoffset, 0.5f);
    EXPECT_EQ(g->yoffset, -1.25f);
    EXPECT_EQ(g->xadvance, 8.75f);
}

TEST(BMFont, MalformedFontsFail) {
    // The same opening lines parse in the test above once a proper glyph follows, so where a case
    // only adds a line to them, that line is what makes the font fail.
    const std::string head = "common lineHeight=10 base=8 scaleW=16 scaleH=16 pages=1\npage id=0 file=\"f.png\"\n";
    const std::string cases[] = {
        "",
        "info face=\"x\" size=10\n",                                           // no common, no page
        "common lineHeight=10 base=8 scaleW=16 scaleH=16 pages=1\n",           // no page
        "page id=0 file=\"f.png\"\n" + head,                                   // page before common
        "common lineHeight=10 pages=1\npage id=3 file=\"f.png\"\n",            // page id beyond pages
        "common lineHeight=10 pages=100000\npage id=99999 file=\"f.png\"\n",  // absurd page count
        head + "char id=65 x=0 y=0 width=-3 height=4 page=0\n",
        head + "char id=65 x=0 y=0 width=3 height=4 page=1\n",
        head + "char id=-1 x=0 y=0 width=3 height=4 page=0\n",
        head + "char id=65 x=zero y=0 width=3 height=4 page=0\n",
        head + "char id=65 x=1e300 y=0 width=3 height=4 page=0\n",
        head + "kerning first=65 second=66 amount=big\n",
        head + "char x=0 y=0 width=3 height=4 page=0\n",                       // no id
        head + "kerning second=66 amount=-1\n",                                // no first
        head + "kerning first=65 amount=-1\n",                                 // no second
        "common lineHeight=10 pages=257\npage id=0 file=\"f.png\"\n",          // one page too many
        head + "char id=65 x=1000000001 y=0 width=3 height=4 page=0\n",        // past a billion
        head + "kerning first=65 second=66 amount=-1000000001\n",
        "info face=\"x\" padding=1000001,0,0,0\n" + head,                      // past a million
        "info face=\"x\" spacing=0,-1000001\n" + head,
        "info face=\"x\" padding=1,2,3\n" + head,
        "info face=\"x\" spacing=1,2,3\n" + head,
        "BMF\x03\x01\x10\x00\x00\x00",                                          // binary layout
        "<?xml version=\"1.0\"?><font><common lineHeight=\"10\"/></font>",      // XML layout
    };
    // One bad line refuses the whole font; it is not skipped with the rest kept.
    for (const std::string& text : cases) EXPECT_FALSE(eng::parseBMFont(text)) << text;
    // A file that can't be found gives the same empty result as a malformed one, so the caller
    // can't tell them apart by it.
    EXPECT_FALSE(eng::loadBMFont(restest::fixture("missing.fnt")));
}

// The limits are inclusive: a million for padding, a billion for positions and kerning, 256 pages.
// One more of each is refused in the test above.
TEST(BMFont, NumbersUpToTheirLimitsAndLeftOutKeysKeepTheirDefaults) {
    auto font = eng::parseBMFont(
        "info face=\"x\" padding=1000000,0,0,-1000000 spacing=-3,4\n"
        "common lineHeight=10 base=8 scaleW=16 scaleH=16 pages=256\n"
        "page id=255 file=\"last.png\"\npage id=0 file=\"first.png\"\n"
        "char id=65 x=1000000000 y=-1000000000 width=3 height=4 page=255\n"
        "char id=66 width=1 height=1\n"
        "kerning first=65 second=66 amount=-1000000000\n");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->info.padding, (std::array<int, 4>{1000000, 0, 0, -1000000}));
    EXPECT_EQ(font->info.spacing, (std::array<int, 2>{-3, 4}));
    EXPECT_FALSE(font->info.bold);
    EXPECT_FALSE(font->info.smooth);
    EXPECT_FALSE(font->common.packed);
    // The one default checked here that is neither 0 nor false.
    EXPECT_EQ(font->info.stretchH, 100);
    EXPECT_EQ(font->info.outline, 0);
    EXPECT_EQ(font->common.pages, 256);
    // The list is as long as the declared page count, though only two page lines were given, so
    // any page id below the count can be used as an index.
    ASSERT_EQ(font->pageFiles.size(), 256u);
    EXPECT_EQ(font->pageFiles[0], "first.png");
    EXPECT_EQ(font->pageFiles[255], "last.png");
    const eng::BMGlyph* a = font->glyph('A');
    ASSERT_TRUE(a);
    EXPECT_EQ(a->x, 1000000000);
    EXPECT_EQ(a->y, -1000000000);
    EXPECT_EQ(a->page, 255);
    const eng::BMGlyph* b = font->glyph('B');
    ASSERT_TRUE(b);
    // The line for 'B' gives only its id, width and height; the other values read here fall back
    // to 0, which puts it on page 0.
    EXPECT_EQ(b->x, 0);
    EXPECT_EQ(b->page, 0);
    EXPECT_EQ(b->chnl, 0);
    EXPECT_EQ(b->xadvance, 0.0f);
    // A float holds a billion exactly, so the plain comparison is sound.
    EXPECT_EQ(font->kerning('A', 'B'), -1e9f);
    // Without a "chars" line the declared count is 0 although two glyphs were read, so it can't
    // stand in for the number of glyphs.
    EXPECT_EQ(font->declaredCharCount, 0);
}
