/*
 * Exercises the particle definition loader and, through the texture it embeds, the image decoder.
 * One real definition supplies both the expected field values and a valid PNG, which later tests
 * compress again, cut short or alter in its header. Synthetic definitions are built as plist text,
 * often from a minimal dict to which a test adds members. The loader hands over texture bytes
 * already unpacked but not decoded to pixels, so decoding is a separate call with failures of its
 * own.
 */
#include <gtest/gtest.h>

#include "engine/resources/codec.h"
#include "engine/resources/image_decode.h"
#include "engine/resources/particle_config.h"
#include "resource_test_util.h"

using restest::plistDoc;

namespace {

// Minimal definition with the required keys; extra dict members go in `more`.
std::string particlePlist(const std::string& more) {
    // `more` lands after the required keys, and the last of two equal keys wins, so a test can
    // override one of them: adding emitterType 2 replaces the 1 written here.
    return plistDoc("<dict><key>maxParticles</key><integer>10</integer>"
                    "<key>duration</key><real>0.5</real>"
                    "<key>emitterType</key><integer>1</integer>" +
                    more + "</dict>");
}

std::string textureEntry(const std::string& base64Text) {
    return "<key>textureImageData</key><string>" + base64Text + "</string>";
}

// Gives the unpacked texture bytes, or an empty vector when the fixture fails to load, so callers
// check the size before they index or slice it.
std::vector<uint8_t> smallSunPng() {
    auto c = eng::loadParticleConfig(restest::fixture("particle-designer-smallsun.plist"));
    return c ? c->textureImageData : std::vector<uint8_t>{};
}

}  // namespace

TEST(ParticleConfig, ReadsGravityFixture) {
    auto c = eng::loadParticleConfig(restest::fixture("particle-designer-smallsun.plist"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->emitterType, eng::EmitterMode::Gravity);  // written as <real>0.0</real>
    EXPECT_EQ(c->maxParticles, 500);                      // written as <real>500</real>
    EXPECT_EQ(c->duration, -1.0f);
    EXPECT_EQ(c->blendFuncSource, 770u);
    EXPECT_EQ(c->blendFuncDestination, 1u);
    EXPECT_EQ(c->angleVariance, 360.0f);
    EXPECT_EQ(c->startColor, (eng::ParticleColor{1, 0, 0, 1}));
    EXPECT_EQ(c->finishColor, (eng::ParticleColor{1, 1, 0, 1}));
    EXPECT_EQ(c->startColorVariance, (eng::ParticleColor{}));
    EXPECT_EQ(c->startParticleSize, 22.0f);
    EXPECT_EQ(c->startParticleSizeVariance, 14.0f);
    EXPECT_EQ(c->sourcePosition, eng::Vec2(161.42f, 232.94f));
    EXPECT_EQ(c->sourcePositionVariance, eng::Vec2(7, 7));
    EXPECT_EQ(c->gravity, eng::Vec2(0, 0));
    EXPECT_EQ(c->speed, 128.0f);
    // 6.58 has no exact float form, so this comparison accepts a difference of up to 4 units in
    // the last place; whole values such as 128 are exact and compared with ==.
    EXPECT_FLOAT_EQ(c->speedVariance, 6.58f);
    EXPECT_EQ(c->radialAcceleration, -380.0f);
    EXPECT_FLOAT_EQ(c->tangentialAcceleration, -144.74f);
    EXPECT_FLOAT_EQ(c->particleLifespan, 0.2f);
    EXPECT_FLOAT_EQ(c->particleLifespanVariance, 0.8553f);
    EXPECT_EQ(c->maxRadius, 100.0f);
    EXPECT_FALSE(c->positionType);
    EXPECT_FALSE(c->yCoordFlipped);
    EXPECT_EQ(c->textureFileName, "particleTexture.png");

    // Shows that the loader has already undone the text encoding before the decoder is tried,
    // which separates a failure in unpacking from one in decoding.
    ASSERT_TRUE(eng::hasPngSignature(c->textureImageData));
    auto image = eng::decodeImage(c->textureImageData);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 64);
    EXPECT_EQ(image->height, 64);
    // Four bytes per pixel and no row padding, 16384 in all; the loop below relies on that layout.
    ASSERT_EQ(image->rgba.size(), 64u * 64u * 4u);
    // A soft sprite: some pixels are fully transparent, some are not.
    int opaque = 0, clear = 0;
    // Alpha is the fourth byte of a pixel, hence the start at 3 and the step of 4. `opaque` counts
    // any alpha above zero, so partly transparent pixels fall there too.
    for (size_t i = 3; i < image->rgba.size(); i += 4) {
        opaque += image->rgba[i] > 0;
        clear += image->rgba[i] == 0;
    }
    EXPECT_GT(opaque, 0);
    EXPECT_GT(clear, 0);
}

// Both payloads must yield the same PNG bytes: the zlib stream is inflated, while bytes that are
// already a PNG come out unchanged.
TEST(ParticleConfig, EmbeddedTextureMayBeZlibOrUncompressed) {
    std::vector<uint8_t> png = smallSunPng();
    ASSERT_FALSE(png.empty());
    for (const auto& payload : {restest::zlibBytes(png), png}) {
        auto c = eng::parseParticleConfig(particlePlist(textureEntry(restest::base64(payload))));
        ASSERT_TRUE(c);
        EXPECT_EQ(c->textureImageData, png);
    }
}

TEST(ParticleConfig, ReadsRadiusModeAndOptionalKeys) {
    // The numbers are spread over string, real and integer elements because the loader converts
    // between them: the text 4 becomes 4.0f, and the real 2 becomes a whole positionType.
    auto c = eng::parseParticleConfig(particlePlist(
        "<key>minRadius</key><string>4</string><key>minRadiusVariance</key><real>1</real>"
        "<key>rotatePerSecond</key><real>90</real><key>rotatePerSecondVariance</key><integer>5</integer>"
        "<key>positionType</key><real>2</real><key>yCoordFlipped</key><integer>-1</integer>"
        "<key>rotationIsDir</key><true/><key>textureImageData</key><string></string>"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->emitterType, eng::EmitterMode::Radius);
    EXPECT_EQ(c->maxParticles, 10);
    EXPECT_EQ(c->duration, 0.5f);
    EXPECT_EQ(c->minRadius, 4.0f);
    EXPECT_EQ(c->minRadiusVariance, 1.0f);
    EXPECT_EQ(c->rotatePerSecond, 90.0f);
    EXPECT_EQ(c->rotatePerSecondVariance, 5.0f);
    EXPECT_EQ(c->positionType, 2);
    // The value is kept as a signed number, not reduced to a flag, so -1 stays distinct from 1.
    EXPECT_EQ(c->yCoordFlipped, -1);
    EXPECT_TRUE(c->rotationIsDir);
    EXPECT_TRUE(c->textureImageData.empty());
    EXPECT_EQ(c->speed, 0.0f);  // absent numbers default to 0
}

// The first three cases leave out maxParticles, duration and emitterType in turn, so none of them
// may fall back to a default. positionType may be absent, but text that is no number still fails
// the whole definition. The texture cases show that a bad image payload does the same and is not
// dropped quietly.
TEST(ParticleConfig, MalformedDefinitionsFail) {
    // Zeros compress to a tiny fraction of their size, so the last case is small as input and
    // breaks the limit only once inflated; the cap has to be applied to the output.
    std::vector<uint8_t> zeros(eng::kMaxInflatedBytes + 1024, 0);
    const std::string cases[] = {
        plistDoc("<dict><key>duration</key><real>-1</real><key>emitterType</key><integer>0</integer></dict>"),
        plistDoc("<dict><key>maxParticles</key><real>5</real><key>emitterType</key><integer>0</integer></dict>"),
        plistDoc("<dict><key>maxParticles</key><real>5</real><key>duration</key><real>-1</real></dict>"),
        plistDoc("<dict><key>maxParticles</key><real>5.5</real><key>duration</key><real>-1</real>"
                 "<key>emitterType</key><integer>0</integer></dict>"),
        plistDoc("<array/>"),
        "<plist><dict><key>maxParticles</key><real>5",                                  // truncated
        particlePlist("<key>emitterType</key><integer>2</integer>"),                   // unknown mode
        particlePlist("<key>positionType</key><string>free</string>"),
        particlePlist(textureEntry("H4sI!!!notbase64")),
        particlePlist(textureEntry(restest::base64({0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 3, 0xBA, 0xAD, 0xF0, 0x0D}))),
        particlePlist(textureEntry(restest::base64(restest::bytesOf("just some bytes")))),
        particlePlist(textureEntry(restest::base64(restest::gzipBytes(zeros)))),       // inflates past the cap
    };
    for (const std::string& xml : cases) EXPECT_FALSE(eng::parseParticleConfig(xml)) << xml.substr(0, 200);
}

TEST(ImageDecode, RejectsGarbageTruncationAndHugeHeaders) {
    std::vector<uint8_t> png = smallSunPng();
    // The steps below take 60 bytes from the front and write to index 16, so the fixture must be
    // long enough for both.
    ASSERT_GE(png.size(), 100u);
    std::vector<uint8_t> truncated(png.begin(), png.begin() + 60);
    std::vector<uint8_t> huge = png;
    // The width follows 8 signature bytes, a 4-byte chunk length and a 4-byte chunk type, high
    // byte first. Index 16 is its top byte, so a width of 64 turns into 0x7F000040, over two
    // billion.
    huge[16] = 0x7F;  // width far above the limit
    EXPECT_FALSE(eng::decodeImage(truncated));
    EXPECT_FALSE(eng::decodeImage(huge));
    EXPECT_FALSE(eng::decodeImage(restest::bytesOf("definitely not an image")));
    EXPECT_FALSE(eng::decodeImage({}));
}

// A black 24-bit BMP of that size.
std::vector<uint8_t> blackBmp(int width, int height) {
    // BMP rows are padded to a multiple of 4 bytes: width 1 needs 3 bytes and takes 4, width 5
    // needs 15 and takes 16.
    const uint32_t row = (uint32_t(width) * 3 + 3) & ~3u, pixels = row * uint32_t(height);
    std::vector<uint8_t> b;
    // Appends the low `bytes` bytes of v, lowest first, as BMP fields are little-endian: put(24,
    // 2) adds 24, then 0.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    b = {'B', 'M'};
    // 54 is the 14-byte file header plus the 40-byte info header, so it is both the offset of the
    // pixels and their addition to the file size. The comma operator runs the calls left to right,
    // which keeps the fields in order.
    put(54 + pixels, 4), put(0, 4), put(54, 4);                              // file header
    put(40, 4), put(uint32_t(width), 4), put(uint32_t(height), 4), put(1, 2), put(24, 2);
    put(0, 4), put(pixels, 4), put(2835, 4), put(2835, 4), put(0, 4), put(0, 4);  // no compression
    // The added bytes are zero, which is black in 24-bit colour.
    b.resize(b.size() + pixels);
    return b;
}

// The size limit holds for every format, not only for PNGs, whose header is
// checked before decoding.
TEST(ImageDecode, PicturesOtherThanPngAreHeldToTheSizeLimitToo) {
    // The limit is inclusive: kMaxImageSide passes and one more fails. The other side stays at 1,
    // so a check on the total area alone would not catch the two oversized pictures.
    const auto widest = eng::decodeImage(blackBmp(eng::kMaxImageSide, 1));
    ASSERT_TRUE(widest);
    EXPECT_EQ(widest->width, eng::kMaxImageSide);
    EXPECT_EQ(widest->rgba.size(), size_t(eng::kMaxImageSide) * 4);
    EXPECT_FALSE(eng::decodeImage(blackBmp(eng::kMaxImageSide + 1, 1)));
    EXPECT_FALSE(eng::decodeImage(blackBmp(1, eng::kMaxImageSide + 1)));
}
