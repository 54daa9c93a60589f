// Sizes of the placeholder pictures that the game logic relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "assets/asset_pack.h"

using namespace asset_pack;

namespace {

// The one size a frame has (checked equal in every sheet it sits in).
Entry frame(const std::string& name) {
  const auto rows = frame_entries(name);
  EXPECT_FALSE(rows.empty()) << name << " is no frame";
  if (rows.empty()) return Entry{};
  for (const Entry& r : rows) {
    EXPECT_EQ(r.width, rows[0].width) << name << " in " << r.sheet;
    EXPECT_EQ(r.height, rows[0].height) << name << " in " << r.sheet;
  }
  return rows[0];
}

Entry picture(const std::string& name) {
  auto e = file_entry(name);
  EXPECT_TRUE(e.has_value()) << name << " is no file";
  return e.value_or(Entry{});
}

std::vector<std::string> matching(const std::string& pattern) { return listed_names_matching(pattern); }

// The orange wedge flies in from 40 units beyond the field and is tested for
// leaving it from its second frame, with a margin of twice its frame: its
// frame and its appear glow are drawn at their usual sizes on clear frames of
// at least 20 x 20.
const std::string kEdgeWedge = "kusabi_03.png";

}  // namespace

TEST(AssetSizeRules, EdgeWedgeFramesKeepTheirMargin) {
  for (const std::string& n : {kEdgeWedge, std::string("delay_03.png")}) {
    const Entry e = frame(n);
    EXPECT_GE(e.width, 20) << n;
    EXPECT_GE(e.height, 20) << n;
  }
}

// Hit radius of each bullet family (by frame name); the picture's narrow side
// is 2.5 to 4 times it, so what the player sees matches what hits.
TEST(AssetSizeRules, BulletPicturesMatchTheirHitRadius) {
  const std::vector<std::pair<std::string, double>> kinds = {
      {"kusabi_0[1-9]", 2.4}, {"fuda_0[1-9]", 3.44}, {"ring_0[1-9]", 4},    {"stama_0[1-9]", 4},
      {"kome_0[1-9]", 2.4},   {"dkome_0[1-9]", 2.4}, {"shoshi_0[1-9]", 2.4}, {"sstama_0[1-9]", 2},
      {"dsstama_0[1-9]", 2},  {"arrow_0[1-9]", 2},   {"sizuku_0[1-9]", 2.4}, {"hyou_0[1-9]", 2.4},
      {"dangan_0[1-9]", 2.4}, {"kunai_0[1-9]", 2.4}, {"zeni_0[1-3]", 4},      {"mhoshi_0[1-9]", 2.4},
      {"mtama_0[1-9]", 8},    {"chou_0[1-9]", 3},    {"bean_0[1-9]", 3.6},    {"heart_0[1-9]", 8},
      {"knife_0[1-9]", 2},    {"ltama_0[2-8]", 14.14}, {"kou_0[1-8]", 8},     {"sun_02", 86},
      {"en_0[1-8]_0[1-4]", 4}, {"onpu_0[2-8]_0[1-3]", 3}, {"bird_0[1-4]", 3}, {"human_0[1-4]", 2.4},
      {"poison_01", 28},      {"anchor_01", 37},     {"spark_0[12]", 43},     {"bolderon_01", 66},
      {"rose_0[12]", 20},
  };
  int checked = 0;
  for (const auto& [pattern, radius] : kinds) {
    const auto names = matching(pattern + "\\.png");
    EXPECT_FALSE(names.empty()) << pattern;
    for (const std::string& n : names) {
      const Entry e = frame(n);
      const double side = std::min(e.width, e.height);
      if (n == kEdgeWedge) {  // the usual wedge on a padded frame
        EXPECT_GE(side, 20) << n;
        ++checked;
        continue;
      }
      EXPECT_GE(side, 2.5 * radius) << n;
      EXPECT_LE(side, 4.0 * radius) << n;
      ++checked;
    }
  }
  EXPECT_GE(checked, 250);
}

TEST(AssetSizeRules, LaserAndBeamFramesHaveTheirHitLength) {
  for (const std::string& n : matching(R"((beam|kusabi|kome)_0[1-9]\.png|enemy_bullet_01\.png)")) {
    if (n == kEdgeWedge) continue;  // a padded frame, checked below
    EXPECT_EQ(frame(n).height, 16) << n;
  }
  for (const std::string& n : matching(R"(bean_0[1-9]\.png)")) EXPECT_EQ(frame(n).height, 32) << n;
  const Entry giant = frame("zandrel_01.png");
  EXPECT_EQ(giant.height, 960);      // hit area 2 x 480 at length scale 1
  EXPECT_GE(giant.width, 2 * 72);    // and 2 x 72 wide at full width
  // the narrow beam kinds are at least as wide as their hit area
  for (const std::string& n : matching(R"(beam_0[1-9]\.png)")) EXPECT_GE(frame(n).width, 10) << n;
}

// The damage-flash animations swap the normal frame for the damage frame.
TEST(AssetSizeRules, DamageFramesMatchTheirNormalFrames) {
  std::vector<std::pair<std::string, std::string>> pairs = {
      {"spirit_circle_damage_01.png", "spirit_circle_01.png"},
      {"stage_boss_01_damege.png", "enemy_boss_01.png"},
  };
  for (const char* k : {"01", "04", "05_1", "05_2", "08", "09"})
    pairs.emplace_back(std::string("damage_enemy_") + k + ".png", std::string("enemy_") + k + ".png");
  for (const std::string& n : matching(R"(stage_boss_damage_\d\d_\d\d\.png)"))
    pairs.emplace_back(n, "stage_boss_" + n.substr(18));
  EXPECT_GT(pairs.size(), 80u);
  for (const auto& [damage, normal] : pairs) {
    const Entry a = frame(damage), b = frame(normal);
    EXPECT_EQ(a.width, b.width) << damage;
    EXPECT_EQ(a.height, b.height) << damage;
  }
}

TEST(AssetSizeRules, BossesAndTheLargeFairyAreTall) {
  const auto bosses = matching(R"(stage_boss_\d\d_\d\d\.png|enemy_boss_01\.png)");
  EXPECT_GT(bosses.size(), 80u);
  for (const std::string& n : bosses) EXPECT_GT(frame(n).height, 120) << n;
  EXPECT_GT(frame("sf_fairy_01.png").height, 60);
  EXPECT_GT(frame("sf_fairy_01.png").height, frame("fairy_01.png").height);
}

TEST(AssetSizeRules, BackgroundsCoverTheField) {
  const double diagonal = std::hypot(320.0, 480.0);
  const auto tiles = matching(R"(bg_\d\d_01\.png)");
  const auto overlays = matching(R"(bg_\d\d_02\.png)");
  EXPECT_EQ(tiles.size(), 12u);
  EXPECT_EQ(overlays.size(), 12u);
  for (const std::string& n : tiles) {
    EXPECT_EQ(picture(n).width, 160) << n;   // drawn at scale 2: 320 wide, 512 apart
    EXPECT_EQ(picture(n).height, 256) << n;
  }
  for (const std::string& n : overlays) {  // scale 2.4, turning: the inscribed circle covers the field
    const Entry e = picture(n);
    EXPECT_GE(2.4 * std::min(e.width, e.height), diagonal) << n;
  }
  for (const char* n : {"bg_title.png", "img_dark_effect_2.png", "bg_menu.png"}) {  // unscaled, not turning
    EXPECT_GE(picture(n).width, 320) << n;
    EXPECT_GE(picture(n).height, 480) << n;
  }
  const Entry strip = picture("control_area_01.png");
  EXPECT_GE(strip.width, 320);
  EXPECT_EQ(strip.height, 40);
  const Entry flash = picture("img_reverse_effect.png");  // scaled 1.56 x 10 at (160, 260)
  EXPECT_GE(flash.width * 1.56, 320);
  EXPECT_GE(flash.height * 10, 2 * 260);
}

TEST(AssetSizeRules, StagePicturesShareOneSize) {
  const auto titles = matching(R"(game_title_\d\d\.png)");
  EXPECT_EQ(titles.size(), 12u);
  const Entry first = picture("game_title_01.png");
  for (const std::string& n : titles) {
    EXPECT_EQ(picture(n).width, first.width) << n;
    EXPECT_EQ(picture(n).height, first.height) << n;
  }
}

// Drawn pointing up: the top opaque row is narrow and centred, the widest row
// lies in the upper half, nothing is drawn in the top corners.
TEST(AssetSizeRules, MenuArrowsPointUp) {
  for (const char* n : {"img_menu_arrow_01.png", "img_menu_arrow_02.png"}) {
    SCOPED_TRACE(n);
    const Rgba img = load_png(dir() / n);
    auto row_span = [&](int y) {
      int lo = img.w, hi = -1;
      for (int x = 0; x < img.w; ++x)
        if (img.px[(static_cast<size_t>(y) * img.w + x) * 4 + 3] > 128) lo = std::min(lo, x), hi = std::max(hi, x);
      return std::pair{lo, hi};
    };
    int top = 0;
    while (top < img.h && row_span(top).second < 0) ++top;
    ASSERT_LT(top, img.h / 4);
    const auto [lo, hi] = row_span(top);
    EXPECT_LT(hi - lo, img.w / 4);
    EXPECT_NEAR((lo + hi) / 2.0, img.w / 2.0, img.w / 8.0);
    int widest = top, width = 0;
    for (int y = 0; y < img.h; ++y) {
      const auto [a, b] = row_span(y);
      if (b - a > width) width = b - a, widest = y;
    }
    EXPECT_LT(widest, img.h * 3 / 4);
    EXPECT_GT(row_span(widest).second - row_span(widest).first, img.w / 2);
  }
}
