// What the big glowing bullets and the items must do on a crowded field: a
// glowing bullet is an opaque body over its hit circle inside a see-through
// halo, and never near-white, so the HUD's white numbers, the boss and the
// bullets under it still read however many pile up; an item does not look
// like any bullet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "assets/asset_pack.h"
#include "shots/enemy_bullet_kind.h"

using namespace asset_pack;

namespace {

const uint8_t* at(const Rgba& p, int x, int y) { return &p.px[(static_cast<size_t>(y) * p.w + x) * 4]; }

// Near-white: every channel above 200.
bool nearWhite(const uint8_t* px) { return std::min({px[0], px[1], px[2]}) > 200; }

// The glowing kinds: mid-sized balls, big balls, glows and the sun.
struct GlowFamily {
  int first, last;
  int size;  // the frame's width and height
};
constexpr GlowFamily kGlowFamilies[] = {{147, 155, 24}, {192, 196, 48}, {197, 203, 28}, {204, 204, 256}};

struct Colour {
  double r = 0, g = 0, b = 0;
};
double distance(const Colour& a, const Colour& b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

// How a small sprite reads at a glance: the mean colour of its outermost
// opaque pixels (its outline) and of the opaque pixels within (its body).
struct Look {
  Colour body, rim;
};

Look lookOf(const Rgba& p) {
  auto opaque = [&](int x, int y) { return x >= 0 && y >= 0 && x < p.w && y < p.h && at(p, x, y)[3] >= 128; };
  Colour body, rim;
  int inner = 0, outer = 0;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      if (!opaque(x, y)) continue;
      const bool edge = !(opaque(x + 1, y) && opaque(x - 1, y) && opaque(x, y + 1) && opaque(x, y - 1));
      Colour& c = edge ? rim : body;
      (edge ? outer : inner) += 1;
      c.r += at(p, x, y)[0], c.g += at(p, x, y)[1], c.b += at(p, x, y)[2];
    }
  auto mean = [](Colour c, int n) { return n ? Colour{c.r / n, c.g / n, c.b / n} : Colour{}; };
  Look out{mean(body, inner), mean(rim, outer)};
  if (!inner) out.body = out.rim;
  return out;
}

// Every enemy bullet frame of the bullet sheets, without the appear glows
// ("delay_"), which do not hit.
std::map<std::string, Look> bulletLooks() {
  std::map<std::string, Look> out;
  for (const char* sheet : {"bulletlist01.plist", "bulletlist02.plist", "bulletlist04.plist", "bulletlist05.plist",
                            "bulletlist06.plist"}) {
    Dict list = read_plist(dir() / sheet);
    for (const auto& [name, frame] : list.dicts["frames"].dicts)
      if (!name.starts_with("delay_")) out[name] = lookOf(load_picture(name));
  }
  return out;
}

}  // namespace

// Each glowing bullet keeps its size and covers its hit circle with an
// opaque body; beyond the body's rim its halo lets at least half of what lies
// under it through; no pixel of either is near-white.
TEST(AssetFieldContrast, GlowingBulletsAreOpaqueBodiesInSeeThroughHalos) {
  int checked = 0;
  for (const GlowFamily& f : kGlowFamilies) {
    for (int kind = f.first; kind <= f.last; ++kind) {
      EnemyBulletKind k;
      ASSERT_TRUE(enemyBulletKind(kind, k)) << kind;
      SCOPED_TRACE(k.frame);
      const Rgba p = load_picture(k.frame);
      ASSERT_EQ(p.w, f.size);
      ASSERT_EQ(p.h, f.size);
      const double cx = p.w / 2.0, cy = p.h / 2.0;
      const double rim = k.hitDis * 1.1 + 1.5;  // the body's darker edge, antialiased
      int thin = 0, solid = 0, white = 0;
      for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
          const uint8_t* px = at(p, x, y);
          const double r = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
          if (r <= k.hitDis - 0.5) thin += px[3] < 250;
          if (r > rim) solid += px[3] > 128;
          if (px[3] >= 32) white += nearWhite(px);
        }
      EXPECT_EQ(thin, 0) << "pixels of the hit circle that are not opaque";
      EXPECT_EQ(solid, 0) << "pixels of the halo that hide more than half of what is under them";
      EXPECT_EQ(white, 0) << "near-white pixels";
      ++checked;
    }
  }
  EXPECT_EQ(checked, 22);
}

// Items read as items at a glance: each one's body or outline colour stands
// well apart from every bullet's (the shower stars once shared the yellow
// ring bullets' yellow, the letter tiles the white-rimmed rice's outline).
TEST(AssetFieldContrast, ItemsLookLikeNoBullet) {
  const std::map<std::string, Look> bullets = bulletLooks();
  ASSERT_GT(bullets.size(), 200u);
  for (const char* item : {"item_01.png", "item_02.png", "item_03.png", "item_04.png"}) {
    const Look mine = lookOf(load_picture(item));
    for (const auto& [name, theirs] : bullets) {
      const double apart = std::max(distance(mine.body, theirs.body), distance(mine.rim, theirs.rim));
      EXPECT_GE(apart, 80) << item << " looks like the bullet " << name;
    }
  }
}
