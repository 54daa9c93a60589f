/*
 * Checks the steps that turn packed text back into bytes: base64 decoding, telling gzip from zlib
 * by the first bytes, and inflating. Compressed input is mostly made in the tests from known
 * bytes, then inflated again or damaged first. Bad input is expected to give an empty result
 * rather than part of the data.
 */
#include <gtest/gtest.h>

#include "engine/resources/codec.h"
#include "resource_test_util.h"

using restest::bytesOf;

TEST(Base64, DecodesPaddingWhitespaceAndRejectsJunk) {
    struct Case {
        const char* text;
        // Empty text decodes to zero bytes, which is a success and differs from nullopt, the
        // answer for text that is refused.
        std::optional<std::string> decoded;
    };
    const Case cases[] = {
        {"", std::string()},
        {"TQ==", std::string("M")},
        {"TWE=", std::string("Ma")},
        {"TWFu", std::string("Man")},
        {"TWE", std::string("Ma")},                  // padding left off
        {" TW\nFu\r\n\tTQ== ", std::string("ManM")},  // wrapped lines
        {"+/+/", std::string("\xfb\xff\xbf")},
        {"TWF*", std::nullopt},   // not in the alphabet
        {"TWE=TWFu", std::nullopt},  // data after padding
        {"TWFuT", std::nullopt},  // a single dangling symbol
        {"-_-_", std::nullopt},   // URL-safe alphabet is not ours
    };
    for (const Case& c : cases) {
        auto got = eng::decodeBase64(c.text);
        // Stops at a mismatch, so the expected value is read below only when there is one.
        ASSERT_EQ(got.has_value(), c.decoded.has_value()) << c.text;
        if (got) {
            EXPECT_EQ(std::string(got->begin(), got->end()), *c.decoded) << c.text;
        }
    }
}

TEST(Inflate, ReadsGzipAndZlibAndDetectsWhich) {
    std::vector<uint8_t> original;
    for (int i = 0; i < 50000; ++i) original.push_back(uint8_t((i * 7) ^ (i >> 5)));
    auto gz = restest::gzipBytes(original);
    auto zl = restest::zlibBytes(original);
    EXPECT_EQ(eng::detectCompression(gz), eng::Compression::Gzip);
    EXPECT_EQ(eng::detectCompression(zl), eng::Compression::Zlib);
    EXPECT_EQ(eng::detectCompression(bytesOf("\x89PNG\r\n\x1a\n")), eng::Compression::None);
    EXPECT_EQ(eng::inflateStream(gz), original);
    EXPECT_EQ(eng::inflateStream(zl), original);
}

TEST(Inflate, FailsOnGarbageTruncationAndOversizedOutput) {
    // One byte more than the default limit allows. The same stream passes below when the limit is
    // given as exactly its size, so output equal to the limit is accepted.
    std::vector<uint8_t> zeros(eng::kMaxInflatedBytes + 1, 0);  // squeezes to a few KiB
    auto bomb = restest::gzipBytes(zeros);
    ASSERT_LT(bomb.size(), 64u * 1024);
    EXPECT_FALSE(eng::inflateStream(bomb));
    EXPECT_EQ(eng::inflateStream(bomb, zeros.size())->size(), zeros.size());

    auto good = restest::zlibBytes(bytesOf("some text that is long enough to compress, text, text"));
    // A zlib stream ends in a 4-byte checksum, so losing 6 bytes takes that and the last 2 bytes
    // of the compressed data.
    std::vector<uint8_t> truncated(good.begin(), good.end() - 6);
    std::vector<uint8_t> corrupt = good;
    corrupt[corrupt.size() / 2] ^= 0x55;
    // Starts with the gzip mark, so it is taken for gzip and has to fail in the inflating itself.
    std::vector<uint8_t> garbageGzip = {0x1F, 0x8B, 0x08, 0x00, 0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x03, 0xFF, 0xFF, 0xFF};
    for (const auto& bad : {truncated, corrupt, garbageGzip, std::vector<uint8_t>{0x1F, 0x8B},
                            std::vector<uint8_t>{}, bytesOf("plain text")})
        EXPECT_FALSE(eng::inflateStream(bad));
}

TEST(Inflate, TellsTheStreamByItsFirstTwoBytes) {
    using eng::Compression;
    struct Case {
        std::vector<uint8_t> head;
        Compression kind;
    };
    // A zlib head read as one big-endian number must divide by 31: 0x789C is 30876, or 31 x 996,
    // while 0x789D leaves 1. The heads 0x881C and 0x7918 do divide by 31, so each is refused for
    // its window or its method alone.
    const Case cases[] = {
        {{0x1F, 0x8B}, Compression::Gzip},
        {{0x1F, 0x8C}, Compression::None},
        {{0x1E, 0x8B}, Compression::None},
        {{0x1F}, Compression::None},
        {{0x78, 0x01}, Compression::Zlib},
        {{0x78, 0x9C}, Compression::Zlib},
        {{0x78, 0xDA}, Compression::Zlib},
        {{0x08, 0x1D}, Compression::Zlib},  // the smallest window
        {{0x78, 0x9D}, Compression::None},  // check bits wrong
        {{0x88, 0x1C}, Compression::None},  // window past 32 KiB
        {{0x79, 0x18}, Compression::None},  // not deflate
        {{0x78}, Compression::None},
        {{}, Compression::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.head));
        EXPECT_EQ(eng::detectCompression(c.head), c.kind);
    }
}
