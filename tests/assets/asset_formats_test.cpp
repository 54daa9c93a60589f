// The non-picture assets: sounds, particle definitions and fonts.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "assets/asset_pack.h"
#include "engine/platform/temp_dir.h"

namespace fs = std::filesystem;
using namespace asset_pack;

namespace {

using testing_support::slurp;

// Copies the bytes in the host's own order, so the result is right on a little-endian machine. The
// caller must make sure that four bytes exist from the offset on.
uint32_t le32(const std::string& s, size_t at) {
  uint32_t v;
  std::memcpy(&v, s.data() + at, 4);
  return v;
}

uint16_t le16(const std::string& s, size_t at) {
  uint16_t v;
  std::memcpy(&v, s.data() + at, 2);
  return v;
}

struct Wav { int channels = 0, rate = 0, bits = 0; double seconds = 0; };

// Reads fixed offsets, which holds for the plain 44-byte header with the data chunk right after a
// 16-byte format chunk. Mono 16-bit sound at 22050 Hz takes 22050 * 1 * 16 / 8 = 44100 bytes a
// second, so a data size of 22050 gives 0.5 seconds. Data that is too short or not RIFF/WAVE
// returns all zeros, which the channel and bit checks then reject.
Wav read_wav(const std::string& data) {
  Wav w;
  if (data.size() < 44 || data.compare(0, 4, "RIFF") || data.compare(8, 4, "WAVE")) return w;
  w.channels = le16(data, 22);
  w.rate = static_cast<int>(le32(data, 24));
  w.bits = le16(data, 34);
  w.seconds = static_cast<double>(le32(data, 40)) / (w.rate * w.channels * w.bits / 8);
  return w;
}

}  // namespace

TEST(AssetFormats, SoundsAreShortDistinctWaves) {
  std::map<std::string, std::string> seen;  // data -> first name
  int effects = 0, tracks = 0;
  for (const Entry& e : index()) {
    if (e.kind != "sound" && e.kind != "music") continue;
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.file, e.name.substr(0, e.name.size() - 4) + ".wav");
    const std::string data = slurp(dir() / e.file);
    const Wav w = read_wav(data);
    EXPECT_EQ(w.channels, 1);
    EXPECT_LE(w.rate, 22050);
    EXPECT_EQ(w.bits, 16);
    EXPECT_GT(w.seconds, 0.03);
    EXPECT_LE(w.seconds, e.kind == "music" ? 6.0 : 2.0);
    // The whole file is the key, so emplace refuses a second sound with identical bytes and hands
    // back the entry of the first, whose name goes into the message.
    const auto [it, fresh] = seen.emplace(data, e.name);
    EXPECT_TRUE(fresh) << "sounds the same as " << it->second;
    (e.kind == "music" ? tracks : effects)++;
  }
  EXPECT_GE(effects, 41);  // at least the effects the title screen preloads
  EXPECT_EQ(tracks, 79);   // the menu theme, 77 music-room tracks and one heard only in play
}

TEST(AssetFormats, ParticleDefinitionsEndAndHaveTheirTexture) {
  const char* keys[] = {"maxParticles", "duration", "emitterType", "gravityx", "gravityy", "speed", "angle",
                        "particleLifespan", "startColorRed", "startColorGreen", "startColorBlue",
                        "startColorAlpha", "finishColorAlpha", "startParticleSize", "finishParticleSize",
                        "blendFuncSource", "blendFuncDestination", "textureFileName"};
  int count = 0;
  for (const Entry& e : index()) {
    if (e.kind != "particle") continue;
    SCOPED_TRACE(e.name);
    ++count;
    Dict p = read_plist(dir() / e.name);
    // Presence is tested with count before the lookups by [] below, which would add a missing key
    // as an empty string.
    for (const char* k : keys) EXPECT_TRUE(p.values.count(k)) << k;
    const double duration = std::stod(p.values["duration"]);
    if (e.name != "title_particle_texture.plist") {  // the menu sparkles run for ever
      EXPECT_GT(duration, 0.0);  // removed when done: the emitter must stop
      EXPECT_LE(duration, 5.0);
    }
    EXPECT_GT(std::stoi(p.values["maxParticles"]), 0);
    EXPECT_TRUE(fs::exists(dir() / p.values["textureFileName"]));
  }
  EXPECT_EQ(count, 6);
}

TEST(AssetFormats, BitmapFontHasEveryPrintableCharacter) {
  std::ifstream in(dir() / "fonts/ascii01.fnt");
  ASSERT_TRUE(in);
  std::set<int> ids;
  std::string page, line;
  int line_height = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string tag, word;
    words >> tag;
    while (words >> word) {
      // The tag must be exactly "char", which keeps the "chars" count line out of the set.
      if (tag == "char" && word.starts_with("id=")) ids.insert(std::stoi(word.substr(3)));
      // Drops the six characters of file=" and the closing quote: file="ascii01.png" has 18
      // characters, and the 11 from position 6 are the name.
      if (tag == "page" && word.starts_with("file=")) page = word.substr(6, word.size() - 7);
      if (tag == "common" && word.starts_with("lineHeight=")) line_height = std::stoi(word.substr(11));
    }
  }
  // Codes 32 to 126 run from the space to the tilde, 95 characters in all.
  for (int c = 32; c < 127; ++c) EXPECT_TRUE(ids.count(c)) << "character " << c;
  EXPECT_GT(line_height, 0);
  ASSERT_EQ(page, "ascii01.png");
  EXPECT_TRUE(fs::exists(dir() / "fonts" / page));
}

TEST(AssetFormats, TrueTypeFontsAreRealFonts) {
  for (const Entry& e : index()) {
    if (e.kind != "ttf") continue;
    const std::string data = slurp(dir() / e.file);
    ASSERT_GE(data.size(), 1000u) << e.name;
    // The length is given because the literal starts with a zero byte; without it the string would
    // end there and be empty. These four bytes open a font with TrueType outlines.
    EXPECT_EQ(data.substr(0, 4), std::string("\0\1\0\0", 4)) << e.name;
  }
  // The loop passes when the index has no fonts at all, so one is asked for by name.
  EXPECT_TRUE(file_entry("fonts/arial.ttf").has_value());
}
