// What the placeholder pictures on the play field must do for the player:
// effects that darken the field leave the ship and the bullets near it
// readable, the ship's own shots, bombs and markers do not hide the enemy
// bullets, and what hits is where it is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "assets/asset_pack.h"

using namespace asset_pack;

namespace {

struct Picture {
  Rgba img;
  int alpha(int x, int y) const { return img.px[(static_cast<size_t>(y) * img.w + x) * 4 + 3]; }
  int channel(int x, int y, int c) const { return img.px[(static_cast<size_t>(y) * img.w + x) * 4 + c]; }
  int peak_alpha() const {
    int top = 0;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) top = std::max(top, alpha(x, y));
    return top;
  }
  // Share of the pixels within r of (cx, cy) whose alpha is at least `min`.
  double solid_share(double cx, double cy, double r, int min) const {
    int in = 0, solid = 0;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) > r) continue;
        ++in;
        solid += alpha(x, y) >= min;
      }
    return in ? static_cast<double>(solid) / in : 0.0;
  }
  double mean_alpha_within(double cx, double cy, double r) const {
    double sum = 0;
    int in = 0;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x)
        if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r) sum += alpha(x, y), ++in;
    return in ? sum / in : 0.0;
  }
};

Picture load(const std::string& name) {
  Picture p{load_picture(name)};
  EXPECT_GT(p.img.w, 0) << name;
  return p;
}

std::vector<std::string> matching(const std::string& pattern) { return listed_names_matching(pattern); }

// Mean brightness of the outermost opaque pixels: what tells two small
// bullets apart at a glance.
double rim_brightness(const Picture& p) {
  double sum = 0;
  int n = 0;
  auto clear = [&](int x, int y) { return x < 0 || y < 0 || x >= p.img.w || y >= p.img.h || p.alpha(x, y) < 128; };
  for (int y = 0; y < p.img.h; ++y)
    for (int x = 0; x < p.img.w; ++x) {
      if (clear(x, y) || !(clear(x + 1, y) || clear(x - 1, y) || clear(x, y + 1) || clear(x, y - 1))) continue;
      sum += (p.channel(x, y, 0) + p.channel(x, y, 1) + p.channel(x, y, 2)) / 3.0;
      ++n;
    }
  return n ? sum / n : 0.0;
}

}  // namespace

// Stage 3's second boss darkens the field round the ship: the picture follows
// the ship and shrinks from scale 3.8 to 1.8.
TEST(AssetPlayRules, DarkeningKeepsTheShipInAClearSpot) {
  const Picture p = load("img_dark_effect.png");
  ASSERT_GT(p.img.w, 0);
  const double cx = p.img.w / 2.0, cy = p.img.h / 2.0;
  EXPECT_LE(p.mean_alpha_within(cx, cy, 16), 8) << "the ship's surroundings stay plain";
  for (const auto& [x, y] : {std::pair{0, 0}, {p.img.w - 1, 0}, {0, p.img.h - 1}, {p.img.w - 1, p.img.h - 1}})
    EXPECT_GE(p.alpha(x, y), 200) << "the field beyond is dark";
  // at its smallest it still covers the field wherever the ship is
  EXPECT_GE(1.8 * p.img.w / 2, 320);
  EXPECT_GE(1.8 * p.img.h / 2, 480);
}

// Stage 6's fifth boss pulses this veil up to full opacity over everything:
// the bullets must stay faintly visible at the peak.
TEST(AssetPlayRules, BlackoutLetsTheBulletsShowThrough) {
  const Picture p = load("img_dark_effect_2.png");
  ASSERT_GT(p.img.w, 0);
  EXPECT_LE(p.peak_alpha(), 200);
  EXPECT_GE(p.alpha(p.img.w / 2, p.img.h / 2), 150) << "still a darkening";
}

// The bouncing wall of stage 7's second boss stands at the anchored edge.
TEST(AssetPlayRules, WallIsBrightAtItsAnchoredEdge) {
  for (const auto& [name, anchored_right] : {std::pair{"img_grad_effect_01.png", true}, {"img_grad_effect_02.png", false}}) {
    SCOPED_TRACE(name);
    const Picture p = load(name);
    ASSERT_GT(p.img.w, 0);
    const int edge = anchored_right ? p.img.w - 1 : 0, far = anchored_right ? 0 : p.img.w - 1;
    EXPECT_GE(p.alpha(edge, p.img.h / 2), 240);
    EXPECT_LE(p.alpha(far, p.img.h / 2), 10);
  }
}

// The hit markers read on ships of every colour, red ones included.
TEST(AssetPlayRules, HitMarkersHoldLightAndDarkPixels) {
  for (const char* name : {"ply_border_01.png", "ply_border_02.png"}) {
    SCOPED_TRACE(name);
    const Picture p = load(name);
    bool light = false, dark = false;
    for (int y = 0; y < p.img.h; ++y)
      for (int x = 0; x < p.img.w; ++x) {
        if (p.alpha(x, y) < 200) continue;
        const int lo = std::min({p.channel(x, y, 0), p.channel(x, y, 1), p.channel(x, y, 2)});
        const int hi = std::max({p.channel(x, y, 0), p.channel(x, y, 1), p.channel(x, y, 2)});
        light |= lo >= 200;
        dark |= hi <= 60;
      }
    EXPECT_TRUE(light);
    EXPECT_TRUE(dark);
  }
}

// Bomb parts are drawn over the bullets, many of them additively and at
// scales up to 63: about half transparent at their strongest, and the ones
// that sit on the ship or grow past the screen are clear in the middle.
TEST(AssetPlayRules, BombPartsAreTranslucentAndTheBigOnesHollow) {
  const auto parts = matching(R"(mybomb_[a-z]+_0\d\.png)");
  EXPECT_EQ(parts.size(), 20u);
  for (const std::string& n : parts) {
    const int peak = load(n).peak_alpha();
    EXPECT_GE(peak, 64) << n << " can be seen";
    EXPECT_LE(peak, 160) << n;
  }
  for (const char* n : {"mybomb_ovlin_01.png", "mybomb_quilla_01.png", "mybomb_quilla_02.png", "mybomb_quilla_03.png",
                        "mybomb_nerth_01.png", "mybomb_valko_01.png", "mybomb_himbel_01.png", "mybomb_himbel_02.png",
                        "mybomb_ostrid_01.png", "mybomb_murrow_01.png"}) {
    const Picture p = load(n);
    EXPECT_LE(p.mean_alpha_within(p.img.w / 2.0, p.img.h / 2.0, 0.1 * p.img.w), 8) << n;
  }
}

TEST(AssetPlayRules, PlayerShotsAreTranslucent) {
  const auto shots = matching(R"(myshot_[a-zA-Z]+_\d\d\.png)");
  EXPECT_GT(shots.size(), 50u);
  for (const std::string& n : shots) {
    const int peak = load(n).peak_alpha();
    EXPECT_GE(peak, 90) << n;
    EXPECT_LE(peak, 150) << n;
  }
}

// The bomb button stands over the field, and in the upper right the score
// number crosses its upper middle (rows 7 to 17 of 30): that band lets the
// field and the digits through, the rim shows where to tap.
TEST(AssetPlayRules, BombButtonIsSeeThroughInsideItsRim) {
  const Picture p = load("btn_bomb.png");
  ASSERT_EQ(p.img.h, 30);
  EXPECT_LE(p.mean_alpha_within(p.img.w / 2.0, 12, 5), 128);
  EXPECT_GE(p.alpha(p.img.w / 2, 1), 200);
}

// What hits is drawn solid: each shape covers its hit circle round its anchor
// (fractions of the frame from the top left; the game's anchors count up
// from the bottom).
TEST(AssetPlayRules, ShapesCoverTheirHitCircles) {
  struct Case {
    const char* name;
    double ax, ay, radius;
  };
  const Case cases[] = {
      {"bolderon_01.png", 0.5, 0.25, 66}, {"sun_02.png", 0.5, 0.5, 86}, {"anchor_01.png", 0.5, 0.5, 37},
      {"kou_01.png", 0.5, 0.5, 8},        {"kou_07.png", 0.5, 0.5, 8},  {"onpu_05_01.png", 0.5, 1 - 0.1875, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Picture p = load(c.name);
    ASSERT_GT(p.img.w, 0);
    const double cx = c.ax * p.img.w, cy = c.ay * p.img.h;
    EXPECT_GE(p.solid_share(cx, cy, 0.9 * c.radius, 200), 0.9);
    // and the hit circle lies inside the frame
    EXPECT_GE(cx, c.radius - 1);
    EXPECT_GE(cy, c.radius - 1);
    EXPECT_GE(p.img.w - cx, c.radius - 1);
    EXPECT_GE(p.img.h - cy, c.radius - 1);
  }
  // the boulder's mass is centred on its anchor, not ahead of or behind it
  const Picture b = load("bolderon_01.png");
  double sx = 0, sy = 0, n = 0;
  for (int y = 0; y < b.img.h; ++y)
    for (int x = 0; x < b.img.w; ++x)
      if (b.alpha(x, y) >= 200) sx += x + 0.5, sy += y + 0.5, n += 1;
  ASSERT_GT(n, 0);
  EXPECT_NEAR(sx / n, b.img.w * 0.5, 3);
  EXPECT_NEAR(sy / n, b.img.h * 0.25, 3);
}

// Behaviour 65 swaps rice and rice2 as the speed changes; hail and the small
// ball fly together. Each pair has rims of their own.
TEST(AssetPlayRules, LookAlikeKindsHaveDistinctRims) {
  for (int colour = 1; colour <= 8; ++colour) {
    const std::string k = "_0" + std::to_string(colour) + ".png";
    EXPECT_GT(std::abs(rim_brightness(load("kome" + k)) - rim_brightness(load("dkome" + k))), 60) << k;
    EXPECT_GT(std::abs(rim_brightness(load("hyou" + k)) - rim_brightness(load("sstama" + k))), 60) << k;
  }
}

// The spell-start seal is shown twice, the copy turned 45 degrees.
TEST(AssetPlayRules, SpellStartSealChangesWhenTurnedAnEighth) {
  const Picture p = load("spell_effect_line_2.png");
  ASSERT_GT(p.img.w, 0);
  const double cx = p.img.w / 2.0, cy = p.img.h / 2.0, pi = std::acos(-1.0);
  double diff = 0;
  int n = 0;
  for (double r = 4; r < std::min(cx, cy) - 1; r += 2)
    for (int deg = 0; deg < 360; deg += 3) {
      const double a = deg * pi / 180, b = a + pi / 4;
      diff += std::abs(p.alpha(static_cast<int>(cx + r * std::cos(a)), static_cast<int>(cy + r * std::sin(a))) -
                       p.alpha(static_cast<int>(cx + r * std::cos(b)), static_cast<int>(cy + r * std::sin(b))));
      ++n;
    }
  EXPECT_GT(diff / n, 20);
}

// The portraits sweep over the fresh bullets at a card's start, and on the
// boss practice screen the lower part of the picture lies over the records.
TEST(AssetPlayRules, BossPortraitsAreTranslucentAndLeaveTheirLowerHalfEmpty) {
  const auto portraits = matching(R"(boss_\d\d_\d\d\.png)");
  EXPECT_GT(portraits.size(), 60u);
  for (const std::string& n : portraits) {
    const Picture p = load(n);
    EXPECT_LE(p.peak_alpha(), 210) << n;
    int lower = 0;
    for (int y = p.img.h / 2 + 2; y < p.img.h; ++y)
      for (int x = 0; x < p.img.w; ++x) lower = std::max(lower, p.alpha(x, y));
    EXPECT_EQ(lower, 0) << n;
  }
}
