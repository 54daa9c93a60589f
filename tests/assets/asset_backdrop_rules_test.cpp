// What the pictures and sounds behind and around play must not do: stage and
// spell-card backgrounds that outshine the bullets, a flash that does not
// cover the screen, menu sparkles that stop, words on the control strip, and
// the ship's own sounds made by the enemies' recipes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "assets/asset_pack.h"

using namespace asset_pack;

namespace {

double luminance(const uint8_t* p) { return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]; }

// How a picture (or a part of a sheet) reads on the field.  Brightness: the
// highest luminance (0..255) of its opaque pixels (alpha of at least half).
// Contrast: the standard deviation of luminance over the part as it shows on
// the black field, each pixel's luminance weighted by its alpha.
struct Tone {
  double brightness = 0, contrast = 0;
};

Tone toneOf(const Rgba& img, const Rect& r) {
  double sum = 0, squares = 0;
  Tone t;
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      const uint8_t* p = &img.px[(static_cast<size_t>(y) * img.w + x) * 4];
      const double lum = luminance(p);
      if (p[3] >= 128) t.brightness = std::max(t.brightness, lum);
      const double shown = lum * p[3] / 255.0;
      sum += shown;
      squares += shown * shown;
    }
  }
  const double n = static_cast<double>(r.w) * r.h;
  t.contrast = std::sqrt(std::max(0.0, squares / n - (sum / n) * (sum / n)));
  return t;
}

// The enemy bullet frames of the bullet sheets, without the appear glows
// ("delay_"), which are harmless.
std::map<std::string, Tone> bulletTones() {
  std::map<std::string, Tone> out;
  for (const char* sheet : {"bulletlist01.plist", "bulletlist02.plist", "bulletlist04.plist", "bulletlist05.plist"}) {
    Dict list = read_plist(dir() / sheet);
    const Rgba texture = load_png(dir() / list.dicts["metadata"].values["textureFileName"]);
    for (auto& [name, frame] : list.dicts["frames"].dicts) {
      if (name.starts_with("delay_")) continue;
      out[name] = toneOf(texture, parse_rect(frame.values["frame"]));
    }
  }
  return out;
}

struct Sound {
  std::vector<double> samples;  // -1..1
};

Sound loadSound(const std::string& name) {
  const auto entry = file_entry(name);
  EXPECT_TRUE(entry.has_value()) << name;
  Sound s;
  if (!entry) return s;
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV((dir() / entry->file).c_str(), &spec, &buffer, &bytes)) {
    ADD_FAILURE() << name << ": " << SDL_GetError();
    return s;
  }
  EXPECT_EQ(spec.format, AUDIO_S16LSB) << name;
  EXPECT_EQ(spec.channels, 1) << name;
  for (Uint32 i = 0; i + 1 < bytes; i += 2)
    s.samples.push_back(static_cast<int16_t>(buffer[i] | (buffer[i + 1] << 8)) / 32768.0);
  SDL_FreeWAV(buffer);
  return s;
}

double rms(const std::vector<double>& v) {
  double squares = 0;
  for (double x : v) squares += x * x;
  return v.empty() ? 0 : std::sqrt(squares / v.size());
}

// The loudness over the sound's length: the level of each of 32 equal slices,
// whatever the sound's own length.
std::vector<double> envelope(const Sound& s) {
  constexpr size_t kSlices = 32;
  std::vector<double> out;
  const size_t n = s.samples.size();
  for (size_t k = 0; k < kSlices && n >= kSlices; ++k)
    out.push_back(rms({s.samples.begin() + k * n / kSlices, s.samples.begin() + (k + 1) * n / kSlices}));
  return out;
}

double correlation(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size() || a.empty()) return std::numeric_limits<double>::quiet_NaN();
  double ma = 0, mb = 0;
  for (size_t i = 0; i < a.size(); ++i) ma += a[i] / a.size(), mb += b[i] / b.size();
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    ab += (a[i] - ma) * (b[i] - mb);
    aa += (a[i] - ma) * (a[i] - ma);
    bb += (b[i] - mb) * (b[i] - mb);
  }
  return ab / std::sqrt(aa * bb);
}

}  // namespace

// Nothing behind the bullets may outshine or out-contrast the dimmest bullet
// core: the bullet frame whose brightest pixel is the lowest.
TEST(AssetBackdropRules, BackgroundsAreDimmerAndFlatterThanTheDimmestBulletCore) {
  const std::map<std::string, Tone> bullets = bulletTones();
  ASSERT_GT(bullets.size(), 200u);
  const auto dimmest = std::min_element(bullets.begin(), bullets.end(), [](const auto& a, const auto& b) {
    return a.second.brightness < b.second.brightness;
  });
  ASSERT_GT(dimmest->second.brightness, 0.0);
  int checked = 0;
  const std::regex backgrounds(R"(bg_\d\d_0[12]\.png)");
  for (const std::string& n : listed_names()) {
    if (!std::regex_match(n, backgrounds)) continue;
    const Rgba img = load_png(dir() / n);
    const Tone t = toneOf(img, {0, 0, img.w, img.h});
    EXPECT_LT(t.brightness, dimmest->second.brightness) << n << " is brighter than " << dimmest->first;
    EXPECT_LT(t.contrast, dimmest->second.contrast) << n << " has more contrast than " << dimmest->first;
    ++checked;
  }
  EXPECT_EQ(checked, 24);
}

TEST(AssetBackdropRules, ReverseFlashIsAFullScreenPicture) {
  const auto flash = file_entry("img_reverse_effect.png");
  ASSERT_TRUE(flash.has_value());
  EXPECT_EQ(flash->width, 320);
  EXPECT_EQ(flash->height, 480);
}

TEST(AssetBackdropRules, MenuSparklesRunAsLongAsTheMenu) {
  Dict sparkles = read_plist(dir() / "title_particle_texture.plist");
  EXPECT_EQ(std::stod(sparkles.values["duration"]), -1.0);
}

// Below its top edge line the strip is one colour across each row (a
// gradient down it is allowed): a word or a mark would break a row.
TEST(AssetBackdropRules, ControlStripCarriesNoMarks) {
  const Rgba strip = load_png(dir() / "control_area_01.png");
  ASSERT_GE(strip.h, 8);
  for (int y = 4; y < strip.h; ++y) {
    double lo = 255, hi = 0;
    for (int x = 0; x < strip.w; ++x) {
      const double lum = luminance(&strip.px[(static_cast<size_t>(y) * strip.w + x) * 4]);
      lo = std::min(lo, lum), hi = std::max(hi, lum);
    }
    EXPECT_LE(hi - lo, 6.0) << "row " << y;
  }
}

// Sounds of one recipe swell and fade alike over their length, whatever their
// pitch; the capture, the ship's loss and the enemies' sounds they were made
// like must not.
TEST(AssetBackdropRules, CaptureAndLossAreNotTheEnemiesRecipes) {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"se_p_spell_get.m4a", "se_e_spell_start.m4a"}, {"se_p_dead.m4a", "se_e_break.m4a"},
      {"se_p_dead.m4a", "se_e_break_2.m4a"},           {"se_p_dead.m4a", "se_p_bomb.m4a"},
      {"se_p_dead.m4a", "se_p_bomb_02.m4a"},
  };
  for (const auto& [ours, theirs] : pairs) {
    const double r = correlation(envelope(loadSound(ours)), envelope(loadSound(theirs)));
    EXPECT_LT(r, 0.8) << ours << " swells and fades like " << theirs;
  }
}

// The ship's shot and charge play all through a stage: softer than the
// softest enemy sound of the same kind.
TEST(AssetBackdropRules, ShipShotAndChargeAreSofterThanTheEnemies) {
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> kinds = {
      {{"se_p_shot_low1.m4a", "se_p_shot_bastreA.m4a"}, {"se_e_shot_01.m4a", "se_e_shot_02.m4a", "se_e_shot_03.m4a"}},
      {{"se_p_charge.m4a"}, {"se_e_charge.m4a"}},
  };
  for (const auto& [ours, theirs] : kinds) {
    double softestEnemy = 1;
    for (const std::string& n : theirs) softestEnemy = std::min(softestEnemy, rms(loadSound(n).samples));
    for (const std::string& n : ours) EXPECT_LT(rms(loadSound(n).samples), 0.75 * softestEnemy) << n;
  }
}
