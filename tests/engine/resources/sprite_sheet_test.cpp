/*
 * Checks that sprite sheet plists of formats 0 to 3 load into one common frame structure, although
 * their key names and value forms differ. A real file covers format 2 and small inline documents
 * cover the others. The source rect ties the fields together: it places the trimmed picture inside
 * the original one, with x = (original width - width) / 2 + offset x and y = (original height -
 * height) / 2 - offset y. Any bad frame makes the whole sheet fail.
 */
#include <gtest/gtest.h>

#include "engine/resources/sprite_sheet.h"
#include "resource_test_util.h"

using eng::Rect;
using eng::Size;
using eng::Vec2;
using restest::plistDoc;

TEST(SpriteSheet, ReadsFormat2Fixture) {
    auto sheet = eng::loadSpriteSheet(restest::fixture("spritesheet-format2-crystals.plist"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->format, 2);
    EXPECT_EQ(sheet->textureFileName, "crystals.png");
    EXPECT_EQ(sheet->textureSize, Size(256, 256));
    ASSERT_EQ(sheet->frames.size(), 12u);
    EXPECT_EQ(sheet->frames.front().name, "crystals/0.png");
    EXPECT_EQ(sheet->frames.back().name, "crystals/sparkle.png");

    int rotated = 0;
    for (const eng::SheetFrame& f : sheet->frames) {
        rotated += f.rotated;
        // The stored rect is the unrotated size; the texture holds it turned.
        float w = f.rotated ? f.rect.size.height : f.rect.size.width;
        float h = f.rotated ? f.rect.size.width : f.rect.size.height;
        // The corner needs no swap, only the size does: the 36x34 frame at (41, 126) covers 34x36
        // in the texture and ends at (75, 162).
        EXPECT_LE(f.rect.minX() + w, 256) << f.name;
        EXPECT_LE(f.rect.minY() + h, 256) << f.name;
    }
    EXPECT_EQ(rotated, 7);

    const eng::SheetFrame* inner = sheet->findFrame("crystals/bomb-explo-inner.png");
    ASSERT_TRUE(inner);
    EXPECT_TRUE(inner->rotated);
    EXPECT_EQ(inner->rect, Rect(41, 126, 36, 34));
    // With no offset the trimmed picture is centred: (40 - 36) / 2 = 2 and (40 - 34) / 2 = 3.
    EXPECT_EQ(inner->sourceColorRect, Rect(2, 3, 36, 34));
    EXPECT_EQ(inner->originalSize, Size(40, 40));
    EXPECT_EQ(inner->offset, Vec2(0, 0));

    const eng::SheetFrame* sparkle = sheet->findFrame("crystals/sparkle.png");
    ASSERT_TRUE(sparkle);
    EXPECT_FALSE(sparkle->rotated);
    EXPECT_EQ(sparkle->rect, Rect(41, 196, 15, 15));
    EXPECT_EQ(sparkle->originalSize, Size(16, 16));
    // An unknown name gives null, so the result has to be checked before use.
    EXPECT_EQ(sheet->findFrame("crystals/none.png"), nullptr);
}

TEST(SpriteSheet, ReadsFormat0Numbers) {
    // No metadata at all means format 0; originalHeight stored negated by an old writer.
    auto sheet = eng::parseSpriteSheet(plistDoc(R"(
<dict><key>frames</key><dict>
  <key>bolt.png</key><dict>
    <key>x</key><integer>10</integer><key>y</key><real>20</real>
    <key>width</key><integer>8</integer><key>height</key><string>6</string>
    <key>offsetX</key><real>1</real><key>offsetY</key><real>-2</real>
    <key>originalWidth</key><integer>12</integer><key>originalHeight</key><integer>-10</integer>
  </dict>
  <key>dot.png</key><dict>
    <key>x</key><integer>0</integer><key>y</key><integer>0</integer>
    <key>width</key><integer>4</integer><key>height</key><integer>4</integer>
  </dict>
</dict></dict>)"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->format, 0);
    EXPECT_EQ(sheet->textureFileName, "");
    ASSERT_EQ(sheet->frames.size(), 2u);
    // Frames keep the order of the document, which is what makes access by index meaningful here.
    const eng::SheetFrame& bolt = sheet->frames[0];
    // The height is written as a string and y as a real, so format 0 goes through the same lenient
    // number reading as other plist values.
    EXPECT_EQ(bolt.rect, Rect(10, 20, 8, 6));
    EXPECT_FALSE(bolt.rotated);
    EXPECT_EQ(bolt.offset, Vec2(1, -2));
    // Only the size of the stored number counts: -10 is read as 10.
    EXPECT_EQ(bolt.originalSize, Size(12, 10));
    // Trimmed 8x6 centred in 12x10 is at (2, 2); moved by the offset (y flipped).
    EXPECT_EQ(bolt.sourceColorRect, Rect(3, 4, 8, 6));
    EXPECT_EQ(sheet->frames[1].originalSize, Size(4, 4));  // untrimmed when not stated
}

TEST(SpriteSheet, ReadsFormat1WithoutRotation) {
    auto sheet = eng::parseSpriteSheet(plistDoc(R"(
<dict>
  <key>frames</key><dict>
    <key>a.png</key><dict>
      <key>frame</key><string>{{2,3},{10,12}}</string>
      <key>offset</key><string>{-1,0}</string>
      <key>sourceSize</key><string>{14,12}</string>
      <key>rotated</key><true/>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>1</integer>
    <key>textureFileName</key><string>a_sheet.png</string>
  </dict>
</dict>)"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->format, 1);
    EXPECT_EQ(sheet->textureFileName, "a_sheet.png");
    ASSERT_EQ(sheet->frames.size(), 1u);
    const eng::SheetFrame& f = sheet->frames[0];
    EXPECT_EQ(f.rect, Rect(2, 3, 10, 12));
    // The document does set `rotated` to true; the format number decides that the key is ignored.
    EXPECT_FALSE(f.rotated);  // format 1 has no rotation
    EXPECT_EQ(f.originalSize, Size(14, 12));
    // x is (14 - 10) / 2 - 1 = 1. The height is untrimmed and its offset is 0, so y stays 0.
    EXPECT_EQ(f.sourceColorRect, Rect(1, 0, 10, 12));
}

TEST(SpriteSheet, ReadsFormat3KeysAliasesAndRealTextureName) {
    auto sheet = eng::parseSpriteSheet(plistDoc(R"(
<dict>
  <key>frames</key><dict>
    <key>enemy/wing.png</key><dict>
      <key>aliases</key><array><string>wing_alt.png</string></array>
      <key>spriteOffset</key><string>{1,-1}</string>
      <key>spriteSize</key><string>{20,30}</string>
      <key>spriteSourceSize</key><string>{24,34}</string>
      <key>textureRect</key><string>{{100, 4}, {20, 30}}</string>
      <key>textureRotated</key><true/>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>3</integer>
    <key>realTextureFileName</key><string>enemy_real.png</string>
    <key>textureFileName</key><string>enemy.png</string>
    <key>size</key><string>{128,64}</string>
  </dict>
</dict>)"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->format, 3);
    // When both names are present, realTextureFileName wins over textureFileName.
    EXPECT_EQ(sheet->textureFileName, "enemy_real.png");
    EXPECT_EQ(sheet->textureSize, Size(128, 64));
    ASSERT_EQ(sheet->frames.size(), 1u);
    const eng::SheetFrame& f = sheet->frames[0];
    EXPECT_EQ(f.name, "enemy/wing.png");
    // The size is the unturned 20x30 even though the frame is rotated, the same convention as in
    // format 2.
    EXPECT_EQ(f.rect, Rect(100, 4, 20, 30));
    EXPECT_TRUE(f.rotated);
    EXPECT_EQ(f.offset, Vec2(1, -1));
    EXPECT_EQ(f.originalSize, Size(24, 34));
    // x is (24 - 20) / 2 + 1 = 3 and y is (34 - 30) / 2 - (-1) = 3. Rotation plays no part, as
    // this rect lies in the upright original picture.
    EXPECT_EQ(f.sourceColorRect, Rect(3, 3, 20, 30));
    EXPECT_EQ(f.aliases, std::vector<std::string>{"wing_alt.png"});
}

TEST(SpriteSheet, MalformedSheetsFail) {
    // Puts one frame body into an otherwise complete sheet, so a failure can only come from that
    // body or from the format number passed with it.
    auto withFrame = [](const char* frameBody, const char* format) {
        return plistDoc(std::string("<dict><key>frames</key><dict><key>f.png</key><dict>") + frameBody +
                        "</dict></dict><key>metadata</key><dict><key>format</key><integer>" + format +
                        "</integer></dict></dict>");
    };
    // The same well-formed `frame` member appears under formats 7 and 3: the number alone selects
    // which keys are read, and there is no fallback to another format's names. A negative width
    // fails even though the rect string itself can be parsed.
    const std::string cases[] = {
        plistDoc("<dict><key>metadata</key><dict/></dict>"),                 // no frames
        plistDoc("<array/>"),                                                 // root not a dict
        withFrame("<key>frame</key><string>{{0,0},{4,4}}</string>", "7"),    // unknown format
        withFrame("<key>offset</key><string>{0,0}</string>", "2"),          // no frame rect
        withFrame("<key>frame</key><string>{{0,0},{4}}</string>", "2"),     // bad rect
        withFrame("<key>frame</key><string>{{0,0},{-4,4}}</string>", "2"),  // negative size
        withFrame("<key>x</key><integer>1</integer>", "0"),                  // format 0 missing keys
        withFrame("<key>frame</key><string>{{0,0},{4,4}}</string>", "3"),   // format 2 keys in a format 3 file
        plistDoc("<dict><key>frames</key><dict><key>f.png</key><string>x</string></dict></dict>"),
        "<plist><dict><key>frames</key><dict><key>f.png</key><dict><key>frame</key><string>{{0,",
    };
    for (const std::string& xml : cases) EXPECT_FALSE(eng::parseSpriteSheet(xml)) << xml;
    // A file that can't be read ends in the same empty result as malformed text, so callers need
    // just one check.
    EXPECT_FALSE(eng::loadSpriteSheet(restest::fixture("missing.plist")));
}
