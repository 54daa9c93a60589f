// Marks on the setup screens: the lock over a stage or boss not open yet
// says so without a word and leaves what it covers readable, and the extra
// and phantasm panels carry marks of their own, not their files' numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "assets/asset_pack.h"

using namespace asset_pack;

namespace {

struct Picture {
  Rgba img;
  const uint8_t* at(int x, int y) const { return &img.px[(static_cast<size_t>(y) * img.w + x) * 4]; }
  int alpha(int x, int y) const { return at(x, y)[3]; }
  bool white(int x, int y) const { return alpha(x, y) >= 200 && std::min({at(x, y)[0], at(x, y)[1], at(x, y)[2]}) >= 230; }
  double luminance(int x, int y) const { return 0.299 * at(x, y)[0] + 0.587 * at(x, y)[1] + 0.114 * at(x, y)[2]; }
};

Picture load(const std::string& name) {
  const auto file = file_entry(name);
  EXPECT_TRUE(file.has_value()) << name;
  return file ? Picture{load_png(dir() / file->file)} : Picture{};
}

// The rows of a stage panel that hold its name: white letters.
std::vector<int> nameRows(const Picture& panel) {
  std::vector<int> rows;
  for (int y = 0; y < panel.img.h; ++y) {
    int n = 0;
    for (int x = 0; x < panel.img.w; ++x) n += panel.white(x, y);
    if (n >= 3) rows.push_back(y);
  }
  return rows;
}

bool hasCaption(const std::string& name) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/assets/captions.txt");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(name + "\t", 0) == 0) return true;
  return false;
}

}  // namespace

// The lock is shown over the stage panel on the stage select (same centre,
// same turn) and, larger, over the boss picture on boss practice. No caption
// is baked into it, so it says nothing in any one language; over the panel's
// name it is clear, over the panel's mark and the boss a faint veil under thin lines.
TEST(AssetScreenMarks, LockMarkIsWordlessAndLeavesWhatItCoversReadable) {
  EXPECT_FALSE(hasCaption("img_nullity_mark.png"));
  const Picture lock = load("img_nullity_mark.png");
  const Picture panel = load("game_title_20.png");
  ASSERT_GT(lock.img.w, 0);
  ASSERT_GT(panel.img.w, 0);
  const std::vector<int> names = nameRows(panel);
  ASSERT_FALSE(names.empty());
  const int dy = (panel.img.h - lock.img.h) / 2;  // panel row of the lock's top row
  int overName = 0, overMark = 0, solid = 0;
  double sum = 0;
  for (int y = 0; y < lock.img.h; ++y)
    for (int x = 0; x < lock.img.w; ++x) {
      const int a = lock.alpha(x, y);
      sum += a;
      solid += a >= 128;
      if (y + dy >= names.front()) overName = std::max(overName, a);
      else overMark = std::max(overMark, a);
    }
  const double pixels = static_cast<double>(lock.img.w) * lock.img.h;
  EXPECT_LE(overName, 8) << "the stage's name stays clear";
  EXPECT_GT(overMark, 150) << "the lock can be seen";
  EXPECT_LE(sum / pixels, 24) << "a veil, not a cover";
  EXPECT_LE(solid / pixels, 0.08) << "thin lines";
}

// A mark of one's own: the main panels show their stage's number, the extra
// and phantasm panels a mark that reads the same mirrored (no number does),
// and not the same mark twice.
TEST(AssetScreenMarks, ExtraPanelsCarryMarksOfTheirOwn) {
  std::vector<std::vector<bool>> marks;
  for (const char* name : {"game_title_20.png", "game_title_30.png"}) {
    SCOPED_TRACE(name);
    const Picture p = load(name);
    ASSERT_GT(p.img.w, 0);
    const std::vector<int> names = nameRows(p);
    ASSERT_FALSE(names.empty());
    // the mark: lighter than the panel's fill, above the name, inside the border
    const double fill = p.luminance(p.img.w / 8, names.front() / 2);
    std::vector<bool> mark(static_cast<size_t>(p.img.w) * p.img.h, false);
    int size = 0, mirrored = 0;
    for (int y = 6; y < names.front() - 2; ++y)
      for (int x = 6; x < p.img.w - 6; ++x) size += mark[static_cast<size_t>(y) * p.img.w + x] = p.luminance(x, y) > fill + 60;
    for (int y = 0; y < p.img.h; ++y)
      for (int x = 0; x < p.img.w; ++x)
        mirrored += mark[static_cast<size_t>(y) * p.img.w + x] && mark[static_cast<size_t>(y) * p.img.w + (p.img.w - 1 - x)];
    ASSERT_GT(size, 400) << "a mark fills the panel's upper part";
    EXPECT_GE(mirrored, 0.9 * size);
    marks.push_back(mark);
  }
  int both = 0, either = 0;
  for (size_t i = 0; i < marks[0].size(); ++i) both += marks[0][i] && marks[1][i], either += marks[0][i] || marks[1][i];
  EXPECT_LE(both, 0.6 * either) << "each has its own";
}
