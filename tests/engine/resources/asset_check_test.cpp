// What the launch check says of a pack's files, made from the built pack's
// own files by breaking them the ways a copy or a disk breaks them, or the
// ways the game's loaders take in their stride.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "assets/built_pack.h"
#include "engine/platform/temp_dir.h"
#include "engine/resources/asset_check.h"
#include "engine/resources/resource_test_util.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

using testing_support::builtFile;

// Makes the parent folders first, so a case can name a file in a folder not made yet. The stream
// is a temporary that closes at the end of its statement, so the bytes are on disk before the
// check reads them. Empty bytes still make a file, of length 0.
void write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// The one problem found, as "FILE: REASON" with FILE in the folder, or "".
std::string said(const std::vector<eng::AssetProblem>& problems, const fs::path& folder) {
    // Each problem becomes a line of its own, so the number of newlines is the number of problems.
    // Names are made relative to the folder because the temporary folder's path differs between
    // runs: a problem in FOLDER/l.plist reads "l.plist: ...".
    std::string out;
    for (const eng::AssetProblem& p : problems) out += fs::path(p.file).lexically_relative(folder).string() + ": " + p.reason + "\n";
    return out;
}

// A 1 x 1 BMP: a picture in another format than PNG, decoded to be checked.
std::string tinyBmp() {
    std::string b = "BM";
    // BMP numbers are little-endian, low byte first: 58 is written as 3a 00 00 00.
    auto le32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto le16 = [&](uint16_t v) {
        b += static_cast<char>(v & 0xff);
        b += static_cast<char>(v >> 8);
    };
    // The sizes must agree with what is appended: 14 bytes of file header and 40 of picture header
    // put the pixels at offset 54, and one padded row of 4 bytes ends the file at 58.
    le32(58), le32(0), le32(54);                          // file size, reserved, pixel offset
    le32(40), le32(1), le32(1), le16(1), le16(24);        // header size, 1 x 1, one plane, 24 bits
    // No compression, 4 bytes of pixels, the same resolution both ways and no palette.
    le32(0), le32(4), le32(2835), le32(2835), le32(0), le32(0);
    // Pixels are stored blue, green, red, and a row of 3 bytes is padded to a multiple of 4. The
    // length is given because the text begins with a zero byte, at which a plain C string would
    // end.
    b += std::string("\x00\x00\xff\x00", 4);              // one red pixel and the row's padding
    return b;
}

// A PNG's header chunk for another size, its checksum right.
std::string resized(const std::string& png, uint32_t width) {
    // The chunk is taken apart and built again rather than patched in place, so that the checksum
    // covers the new width. A decoder then meets the odd size itself and not a damaged header. The
    // image data stays that of the old size.
    std::vector<testing_support::PngChunk> chunks = testing_support::pngChunks(png);
    std::string& header = chunks.front().data;
    // The width is the first four bytes of the header's data, high byte first: 32 is 00 00 00 20.
    // The height in the next four bytes is left alone, which is why width 0 for the 32 x 32 dot is
    // reported as 0x32.
    for (int i = 0; i < 4; ++i) header[size_t(i)] = static_cast<char>((width >> (24 - 8 * i)) & 0xff);
    chunks.front() = testing_support::pngChunk("IHDR", header);
    return testing_support::pngBytes(chunks);
}

// A picture passes exactly when the game's decoder makes its pixels of it.
TEST(AssetCheck, PicturesPassExactlyWhenTheyDecode) {
    const std::string dot = builtFile("particle_dot.png");  // header, image data, end: 3 chunks
    // The byte offsets used below rest on this layout: 8 bytes of signature and 25 of header chunk
    // (length 4, type 4, data 13, checksum 4) make 33, then comes the length of the image data
    // chunk, so its type stands at 37 and its data starts at 41. The end chunk holds no data and
    // is the last 12 bytes.
    ASSERT_EQ(dot.substr(37, 4), "IDAT");
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* reason;  // its start; "" for a picture that decodes
    };
    // The cases that build on the dot change one thing in it. Those with expected words give only
    // their start, since the full reason may go on with details from the decoder.
    const Case cases[] = {
        {"a whole PNG", [&](const fs::path& f) { write(f, dot); }, ""},
        {"a whole picture of another format", [&](const fs::path& f) { write(f, tinyBmp()); }, ""},
        {"a damaged comment", [&](const fs::path& f) { write(f, testing_support::withDamagedComment(dot)); }, ""},
        {"no end chunk", [&](const fs::path& f) { write(f, testing_support::withoutEndChunk(dot)); }, ""},
        {"no file", [](const fs::path&) {}, "the file is missing"},
        {"a folder", [](const fs::path& f) { fs::create_directories(f); }, "it is a folder, not a picture"},
        {"a pipe", [](const fs::path& f) { ::mkfifo(f.c_str(), 0644); }, "it is a pipe, not a picture"},
        {"an empty file", [](const fs::path& f) { write(f, ""); }, "the file is empty"},
        {"words", [](const fs::path& f) { write(f, "not a picture"); },
         "the file is not a picture that can be decoded"},
        {"cut inside its image data", [&](const fs::path& f) { write(f, dot.substr(0, 100)); },
         "the picture is cut short: it ends after 100 bytes"},
        {"a byte of its image data changed",
         [&](const fs::path& f) {
             std::string b = dot;
             // Offset 45 is the fifth byte of the image data. One bit is flipped and the chunk's
             // stored checksum is left as it was, so the two no longer agree.
             b[45] = static_cast<char>(b[45] ^ 1);
             write(f, b);
         },
         "the picture does not decode (IDAT: "},
        {"rows that do not decode", [&](const fs::path& f) { write(f, testing_support::withUndecodableRows(dot)); },
         "the picture does not decode (bad adaptive filter value)"},
        {"a header of no width", [&](const fs::path& f) { write(f, resized(dot, 0)); },
         "the picture's header gives the size 0x32"},
        {"no image data", [&](const fs::path& f) { write(f, dot.substr(0, 33) + dot.substr(dot.size() - 12)); },
         "the picture does not decode ("},
        {"its end chunk first", [&](const fs::path& f) { write(f, dot.substr(0, 8) + dot.substr(dot.size() - 12)); },
         "the picture does not decode ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that "no file" can't find the picture of the case before
        // it.
        TempDir dir;
        // The same name for every case, the BMP included, so the format has to be told from the
        // bytes and not from the extension.
        const fs::path file = fs::path(dir.path()) / "picture.png";
        c.make(file);
        // A writer held on a pipe: a check that opened it to read as a file
        // would find it empty rather than wait for ever.
        const int writer = fs::is_fifo(file) ? ::open(file.c_str(), O_RDWR | O_NONBLOCK) : -1;
        // Both start at 0, so a positive product further down shows that the check itself filled
        // in the size.
        int width = 0, height = 0;
        const std::string why = eng::pictureProblem(file.string(), &width, &height);
        if (writer >= 0) ::close(writer);
        EXPECT_EQ(why.substr(0, std::string(c.reason).size()), c.reason) << why;
        if (*c.reason) {
            EXPECT_NE(why, "");
        } else {
            EXPECT_GT(width * height, 0) << "the size is known";
        }
    }
}

// Each case lays out a small folder, runs one of the two checks on it and compares the problems as
// text. A fault in a picture is expected under the picture's name, a fault in the list or font
// under the name of that file.
TEST(AssetCheck, FrameListsAndFontsAreParsedWholeAndTheirPicturesChecked) {
    const std::string list = builtFile("bulletlist05.plist"), texture = builtFile("ebullet_5.png");
    const std::string font = builtFile("fonts/ascii01.fnt"), page = builtFile("fonts/ascii01.png");
    // The cases save the pictures under these names and edit the font by this text. If the pack's
    // files changed, the test stops here instead of failing in ways hard to read.
    ASSERT_NE(list.find("<string>ebullet_5.png</string>"), std::string::npos);
    ASSERT_NE(font.find("file=\"ascii01.png\""), std::string::npos);
    // Both helpers take the text by value, so the original stays whole for the other cases. The
    // part must be present: erase and replace throw when find gives npos.
    auto without = [](std::string s, const std::string& part) { return s.erase(s.find(part), part.size()); };
    auto swapped = [](std::string s, const std::string& part, const std::string& by) {
        return s.replace(s.find(part), part.size(), by);
    };
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool font;             // the font is checked, else the frame list
        const char* said;      // "FILE: REASON" (its start), "" when whole
    };
    const Case cases[] = {
        {"a whole frame list",
         [&](const fs::path& d) {
             write(d / "l.plist", list);
             write(d / "ebullet_5.png", texture);
         },
         false, ""},
        {"a frame list without frames",
         [&](const fs::path& d) {
             write(d / "l.plist", "<plist><dict><key>frames</key><dict/></dict></plist>");
         },
         false, "l.plist: the frame list holds no frames"},
        {"a frame list whose texture is missing", [&](const fs::path& d) { write(d / "l.plist", list); }, false,
         "ebullet_5.png: the file is missing"},
        {"a frame list whose texture is too small",
         [&](const fs::path& d) {
             write(d / "l.plist", list);
             // The 32 x 32 dot under the texture's name is a picture that decodes, so what is
             // wrong is the frames' places, and the problem is laid to the list and not to the
             // picture.
             write(d / "ebullet_5.png", builtFile("particle_dot.png"));
         },
         false, "l.plist: 8 of its 10 frames lie outside its 32x32 texture (the first: beam_03.png)"},
        {"a frame list without its end",
         [&](const fs::path& d) { write(d / "l.plist", list.substr(0, list.size() / 2)); }, false,
         "l.plist: the file is not a sprite-sheet frame list"},
        {"a whole font",
         [&](const fs::path& d) {
             write(d / "f.fnt", font);
             write(d / "ascii01.png", page);
         },
         true, ""},
        {"a font whose page is missing", [&](const fs::path& d) { write(d / "f.fnt", font); }, true,
         "ascii01.png: the file is missing"},
        {"a font naming no page picture",
         [&](const fs::path& d) { write(d / "f.fnt", swapped(font, "file=\"ascii01.png\"", "file=\"\"")); }, true,
         "f.fnt: the font names no picture for its page 0"},
        {"a font without its last character",
         [&](const fs::path& d) {
             // Cuts from the last "char id=" to the end of the text, so anything after that line
             // goes too. The declared count is untouched, hence 96 listed against 95 held.
             write(d / "f.fnt", without(font, font.substr(font.rfind("char id="))));
             write(d / "ascii01.png", page);
         },
         true, "f.fnt: the font lists 96 characters but holds only 95"},
        {"a font as a folder", [&](const fs::path& d) { fs::create_directories(d / "f.fnt"); }, true,
         "f.fnt: it is a folder, not a font"},
        {"a font with a second page, missing, that labels never draw from",
         [&](const fs::path& d) {
             const std::string first = "page id=0 file=\"ascii01.png\"\n";
             // The page count has to go up along with the new page line, since the font parser
             // refuses a page id that is not below the count.
             std::string two = swapped(font, "pages=1", "pages=2");
             // The new line goes in right after the first page's line, so both pages come before
             // the characters. more.png is not written, and the check is still expected to say
             // nothing.
             write(d / "f.fnt", two.insert(two.find(first) + first.size(), "page id=1 file=\"more.png\"\n"));
             write(d / "ascii01.png", page);
         },
         true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path d = dir.path();
        c.make(d);
        // The cases use fixed names, f.fnt for a font and l.plist for a frame list, so the flag
        // alone picks both the check and the file.
        const std::string got = said(c.font ? eng::bitmapFontProblems((d / "f.fnt").string())
                                            : eng::frameListProblems((d / "l.plist").string()),
                                     d);
        // A whole file is compared in full and done with here, because an empty expected start
        // would match any problem below.
        if (!*c.said) {
            EXPECT_EQ(got, "");
            continue;
        }
        EXPECT_EQ(got.substr(0, std::string(c.said).size()), c.said) << got;
        // Exactly one problem: a list that can't be parsed, for example, must not bring a second
        // complaint about the texture that is missing beside it.
        EXPECT_EQ(std::count(got.begin(), got.end(), '\n'), 1) << got;
    }
}

// A particle definition the game goes on without is said apart from the
// picture it draws with, which the game cannot do without.
TEST(AssetCheck, ParticleDefinitionsAreParsedWholeAndTheirPictureDecoded) {
    // The check gives back two separate problems, one for the definition and one for the picture,
    // and each case states both. With no readable definition there is no picture to speak of, so
    // the second is expected empty.
    const std::string definition = builtFile("boss_break_effect_02.plist"), dot = builtFile("particle_dot.png");
    ASSERT_NE(definition.find("<string>particle_dot.png</string>"), std::string::npos);
    // The definition holding its picture too, beside the file it names.
    auto holding = [&](const std::string& picture) {
        // The new key and its string go in just before an existing key, which keeps the
        // dictionary's pairs of key and value in step. The file name stays in the definition, so
        // both ways to a picture are present.
        const std::string key = "<key>textureFileName</key>";
        std::string with = definition;
        // Gzip first, then base64, which turns the packed bytes into plain characters that can
        // stand in an XML string.
        const std::string data = restest::base64(restest::gzipBytes(restest::bytesOf(picture)));
        return with.insert(with.find(key), "<key>textureImageData</key><string>" + data + "</string>");
    };
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* definitionSaid;  // "FILE: REASON" (its start), "" when none
        const char* pictureSaid;
    };
    const Case cases[] = {
        {"a whole definition and its picture",
         [&](const fs::path& d) {
             write(d / "p.plist", definition);
             write(d / "particle_dot.png", dot);
         },
         "", ""},
        {"no definition", [](const fs::path&) {}, "p.plist: the file is missing", ""},
        {"a definition that is a link round in a loop",
         [](const fs::path& d) {
             // Each link names the other, and both targets are relative to the links' own folder.
             // A link may be made before its target exists, so the order doesn't matter. Following
             // either one ends in the system's error for too many links, whose words are in the
             // expected reason.
             fs::create_symlink("q.plist", d / "p.plist");
             fs::create_symlink("p.plist", d / "q.plist");
         },
         "p.plist: the file cannot be read (Too many levels of symbolic links)", ""},
        {"a definition as a pipe", [](const fs::path& d) { ::mkfifo((d / "p.plist").c_str(), 0644); },
         "p.plist: it is a pipe, not a particle definition", ""},
        {"words", [](const fs::path& d) { write(d / "p.plist", "not a definition"); },
         "p.plist: the file is not a particle definition", ""},
        {"its picture missing", [&](const fs::path& d) { write(d / "p.plist", definition); }, "",
         "particle_dot.png: the file is missing"},
        {"its picture cut short",
         [&](const fs::path& d) {
             write(d / "p.plist", definition);
             write(d / "particle_dot.png", dot.substr(0, 100));
         },
         "", "particle_dot.png: the picture is cut short"},
        {"its picture missing, one held instead", [&](const fs::path& d) { write(d / "p.plist", holding(dot)); }, "",
         ""},
        {"its picture missing, the one held not decoding",
         [&](const fs::path& d) { write(d / "p.plist", holding(testing_support::withUndecodableRows(dot))); },
         "p.plist: the picture does not decode (bad adaptive filter value)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path d = dir.path();
        c.make(d);
        const eng::ParticleProblems p = eng::particleDefinitionProblems(d.string(), "p.plist");
        // Turns an absent problem into "", so that it compares like the empty strings in the
        // table.
        auto inFolder = [&](const std::optional<eng::AssetProblem>& problem) {
            return problem ? said({*problem}, d) : std::string();
        };
        const std::string definitionSaid = inFolder(p.definition), pictureSaid = inFolder(p.picture);
        EXPECT_EQ(definitionSaid.substr(0, std::string(c.definitionSaid).size()), c.definitionSaid) << definitionSaid;
        EXPECT_EQ(pictureSaid.substr(0, std::string(c.pictureSaid).size()), c.pictureSaid) << pictureSaid;
        // The comparisons by start pass for any text when "" is expected. These two lines close
        // that gap: a problem must be present exactly when the case names one.
        EXPECT_EQ(definitionSaid.empty(), !*c.definitionSaid) << definitionSaid;
        EXPECT_EQ(pictureSaid.empty(), !*c.pictureSaid) << pictureSaid;
    }
}

}  // namespace
