/*
 * Tests the plist parser, the value readers on the tree it returns, and the separate parsers for
 * brace strings that hold points, sizes and rects. Parsing stores a value under the kind its
 * element names; the readers then convert between kinds on request and answer with nullopt, null
 * or the caller's fallback when they can't. A document with broken structure or a bad scalar is
 * refused whole, so no partial tree reaches a caller.
 */
#include <gtest/gtest.h>

#include "engine/resources/plist.h"
#include "resource_test_util.h"

using eng::PlistValue;
using restest::plistDoc;

TEST(Plist, ReadsEveryValueKindInFileOrder) {
    auto root = eng::parsePlist(plistDoc(R"(
<dict>
  <key>name</key><string>ship &amp; shield</string>
  <key>count</key><integer>-42</integer>
  <key>scale</key><real>1.5e1</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>blob</key><data>
    AAEC
    /w==
  </data>
  <key>when</key><date>2024-01-02T03:04:05Z</date>
  <key>list</key><array><integer>1</integer><dict/><array/><string/></array>
  <key>big</key><integer>9007199254740993</integer>
  <key>spaces</key><string>  </string>
  <key>count</key><integer>7</integer>
</dict>)"));
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->isDict());
    // Both `count` members are stored, which makes eleven: index 10 holds the second one, and only
    // lookup by key hides the first.
    ASSERT_EQ(root->dict.size(), 11u);
    EXPECT_EQ(root->dict[0].key, "name");
    EXPECT_EQ(root->dict[10].key, "count");

    EXPECT_EQ(*root->stringAt("name"), "ship & shield");
    EXPECT_EQ(root->find("count")->integer, 7);  // a repeated key: the last one wins
    EXPECT_EQ(root->find("scale")->kind, PlistValue::Kind::Real);
    EXPECT_DOUBLE_EQ(root->find("scale")->real, 15.0);
    EXPECT_TRUE(root->find("on")->boolean);
    EXPECT_EQ(root->find("off")->kind, PlistValue::Kind::Boolean);
    EXPECT_FALSE(root->find("off")->boolean);
    // Line breaks and indentation inside the data element are skipped: AAEC gives 0, 1, 2 and /w==
    // gives the single byte 0xFF.
    EXPECT_EQ(root->find("blob")->data, (std::vector<uint8_t>{0, 1, 2, 0xFF}));
    // This is 2^53 + 1, the first whole number a double can't hold; a detour through one would end
    // in 992.
    EXPECT_EQ(root->find("big")->integer, 9007199254740993);  // not rounded through a double
    // Blank text inside a string element is content and is kept, unlike the blanks between
    // elements.
    EXPECT_EQ(*root->stringAt("spaces"), "  ");
    EXPECT_EQ(root->find("when")->kind, PlistValue::Kind::Date);
    const PlistValue* list = root->find("list");
    ASSERT_TRUE(list && list->isArray());
    ASSERT_EQ(list->array.size(), 4u);
    EXPECT_TRUE(list->array[1].isDict());
    EXPECT_TRUE(list->array[2].isArray());
    EXPECT_EQ(*list->array[3].asString(), "");
    EXPECT_EQ(root->find("missing"), nullptr);
    EXPECT_EQ(list->find("name"), nullptr);  // not a dict
}

TEST(Plist, LenientReadersAcceptNumbersWrittenAsOtherKinds) {
    auto root = eng::parsePlist(plistDoc(R"(
<dict>
  <key>realWhole</key><real>500</real>
  <key>realFrac</key><real>0.25</real>
  <key>intAsReal</key><integer>500.0</integer>
  <key>strNum</key><string> -12.5 </string>
  <key>strInt</key><string>64</string>
  <key>strYes</key><string>YES</string>
  <key>strJunk</key><string>12px</string>
  <key>flag</key><true/>
  <key>arr</key><array/>
</dict>)"));
    ASSERT_TRUE(root);
    auto at = [&](const char* k) { return root->find(k); };
    // A real converts to an integer only when it is whole: 500 passes, while 0.25 gives nullopt
    // and is not cut to 0.
    EXPECT_EQ(at("realWhole")->asInteger(), 500);
    EXPECT_EQ(at("realFrac")->asInteger(), std::nullopt);
    EXPECT_EQ(at("realFrac")->asNumber(), 0.25);
    EXPECT_EQ(at("intAsReal")->kind, PlistValue::Kind::Integer);
    EXPECT_EQ(at("intAsReal")->integer, 500);
    // 9.1e18 still fits below 2^63 - 1, about 9.22e18; the malformed cases hold 9.3e18 as the
    // value just beyond.
    EXPECT_EQ(eng::parsePlist(plistDoc("<integer>9.1e18</integer>"))->integer, 9100000000000000000);
    EXPECT_EQ(at("strNum")->asNumber(), -12.5);
    EXPECT_EQ(at("strInt")->asInteger(), 64);
    // asBool knows the word YES and also takes a nonzero number as true, so 0.25 reads as true
    // below although asInteger refuses it.
    EXPECT_EQ(at("strYes")->asBool(), true);
    EXPECT_EQ(at("strJunk")->asNumber(), std::nullopt);
    EXPECT_EQ(at("strJunk")->asBool(), std::nullopt);
    EXPECT_EQ(at("flag")->asNumber(), 1.0);
    EXPECT_EQ(at("realFrac")->asBool(), true);
    EXPECT_EQ(at("arr")->asNumber(), std::nullopt);
    // The fallback covers a value that doesn't convert as well as a missing key, so a caller who
    // must tell the two apart has to use find.
    EXPECT_EQ(root->numberAt("strJunk", 9.0), 9.0);
    EXPECT_EQ(root->numberAt("nothing", -1.0), -1.0);
    // stringAt doesn't convert: a boolean gives null here even though it reads as the number 1.
    EXPECT_EQ(root->stringAt("flag"), nullptr);
}

TEST(Plist, MalformedDocumentsFail) {
    // Values nest 256 levels below the top one and no deeper: 257 arrays one
    // inside the other, or 256 dicts around a value.
    auto nested = [](int n, const char* open, const char* inner, const char* close) {
        std::string s;
        for (int i = 0; i < n; ++i) s += open;
        s += inner;
        for (int i = 0; i < n; ++i) s += close;
        return plistDoc(s);
    };
    EXPECT_TRUE(eng::parsePlist(nested(257, "<array>", "", "</array>")));
    EXPECT_TRUE(eng::parsePlist(nested(256, "<dict><key>k</key>", "<true/>", "</dict>")));
    // One level more than each accepted document above, so the pairs fix the limit exactly; a
    // parser that recurses relies on it to bound its stack.
    const std::string deep = nested(258, "<array>", "", "</array>");
    const std::string deepDicts = nested(257, "<dict><key>k</key>", "<true/>", "</dict>");
    // An integer element may be written with a fraction or exponent as long as its value is whole,
    // so 1.5 fails where 500.0 passed. The word nan must be refused explicitly if a C conversion
    // such as strtod does the reading, since that accepts it.
    const std::string cases[] = {
        "",
        "<plist version=\"1.0\"><dict><key>a</key><string>x</string>",  // truncated
        "<notplist><dict/></notplist>",
        plistDoc(""),
        plistDoc("<dict><key>a</key></dict>"),                     // key without value
        plistDoc("<dict><string>x</string></dict>"),               // value without key
        plistDoc("<dict><key>a</key><widget/></dict>"),            // unknown element
        plistDoc("<integer>12abc</integer>"),
        plistDoc("<integer>1.5</integer>"),
        plistDoc("<real>nan</real>"),
        plistDoc("<real></real>"),
        plistDoc("<data>AA*A</data>"),
        deep,
        deepDicts,
        plistDoc("<integer>9.3e18</integer>"),  // whole, but past what 64 bits hold
    };
    // Only the start of the text is printed, because the nested documents run to thousands of
    // characters.
    for (const std::string& xml : cases) EXPECT_FALSE(eng::parsePlist(xml)) << xml.substr(0, 120);
    EXPECT_FALSE(eng::loadPlist(restest::fixture("no-such-file.plist")));
}

TEST(PlistGeometry, ParsesPointSizeAndRectStrings) {
    EXPECT_EQ(eng::parseVec2String("{1,2}"), eng::Vec2(1, 2));
    // Blanks may surround braces and numbers, and exponents are read: 2e1 is 20.
    EXPECT_EQ(eng::parseVec2String(" { -1.5 , 2e1 } "), eng::Vec2(-1.5f, 20));
    EXPECT_EQ(eng::parseSizeString("{40, 40}"), eng::Size(40, 40));
    EXPECT_EQ(eng::parseRectString("{{1,167},{39,38}}"), eng::Rect(1, 167, 39, 38));
    EXPECT_EQ(eng::parseRectString("{ {1, 167}, {39, 38} }"), eng::Rect(1, 167, 39, 38));

    // The whole string has to match, so trailing text, a third number, an empty slot or a rect in
    // place of a point fails instead of giving the part that could be read.
    for (const char* bad : {"", "{}", "{1}", "{1,2", "1,2", "{1,2,3}", "{1,2}x", "{a,2}", "{1,,2}",
                            "{{1,2},{3,4}}"})
        EXPECT_FALSE(eng::parseVec2String(bad)) << bad;
    for (const char* bad : {"{1,2}", "{{1,2},{3,4}", "{{1,2}{3,4}}", "{{1,2},{3,4},{5,6}}", "{{1,2},{3}}",
                            "{{1,2},{3,4}} junk"})
        EXPECT_FALSE(eng::parseRectString(bad)) << bad;
}
