// Every asset name the game uses resolves in the generated pack, and every
// frame sits in a frame list that is loaded wherever the frame is used.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "assets/asset_pack.h"

namespace fs = std::filesystem;
using namespace asset_pack;

namespace {

// Parses each frame list once and keeps it for the life of the test program, because the name loop
// asks about the same few lists again and again. A list without the frame gives false, and so does
// one whose frames dictionary is empty.
bool frame_in_sheet(const std::string& frame, const std::string& sheet) {
  static std::map<std::string, Dict> cache;
  auto it = cache.find(sheet);
  if (it == cache.end()) it = cache.emplace(sheet, read_plist(dir() / sheet)).first;
  return it->second.dicts["frames"].dicts.count(frame) == 1;
}

// Cuts at the last dot only, so "se_p_dead.m4a" gives "se_p_dead". A name without a dot comes back
// whole, as rfind then returns npos.
std::string stem(const std::string& name) { return name.substr(0, name.rfind('.')); }

}  // namespace

// A name may resolve as a file of its own, as a frame in one or more lists, or as both. One hit is
// enough, but each list the index claims for the name must really hold it.
TEST(AssetCoverage, EveryListedNameResolves) {
  const auto names = listed_names();
  ASSERT_GT(names.size(), 900u) << "assets/names.txt looks truncated";
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // Sounds are asked for by their .m4a name but are stored as .wav or .ogg, so only the stem is
    // looked up. They are never frames, hence the early continue.
    if (name.ends_with(".m4a")) {
      EXPECT_TRUE(fs::exists(dir() / (stem(name) + ".wav")) || fs::exists(dir() / (stem(name) + ".ogg")));
      continue;
    }
    const auto frames = frame_entries(name);
    bool resolved = fs::exists(dir() / name);
    for (const Entry& f : frames) {
      EXPECT_TRUE(frame_in_sheet(name, f.sheet)) << "index puts it in " << f.sheet;
      resolved = true;
    }
    EXPECT_TRUE(resolved);
  }
}

TEST(AssetCoverage, FrameListsAreFormatTwoAndFitTheirTexture) {
  int sheets = 0;
  for (const Entry& e : index()) {
    if (e.kind != "sheet") continue;
    SCOPED_TRACE(e.name);
    ++sheets;
    Dict plist = read_plist(dir() / e.name);
    Dict& meta = plist.dicts["metadata"];
    EXPECT_EQ(meta.values["format"], "2");
    const std::string texture = meta.values["textureFileName"];
    ASSERT_TRUE(fs::exists(dir() / texture)) << texture;
    const Rgba page = load_png(dir() / texture);
    // The size is compared as text, so it must be written without spaces, as in "{512,256}" for a
    // page 512 wide and 256 high.
    EXPECT_EQ(meta.values["size"], "{" + std::to_string(page.w) + "," + std::to_string(page.h) + "}");
    ASSERT_FALSE(plist.dicts["frames"].dicts.empty());
    std::vector<Rect> placed;
    for (auto& [frame, d] : plist.dicts["frames"].dicts) {
      SCOPED_TRACE(frame);
      const Rect r = parse_rect(d.values["frame"]);
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.x + r.w, page.w);
      EXPECT_LE(r.y + r.h, page.h);
      // Frames are stored upright and untrimmed: with no rotation, no offset and a source size
      // equal to the packed size, the rectangle on the page is the whole sprite.
      EXPECT_EQ(d.values["rotated"], "false");
      EXPECT_EQ(d.values["offset"], "{0,0}");
      EXPECT_EQ(d.values["sourceSize"], "{" + std::to_string(r.w) + "," + std::to_string(r.h) + "}");
      EXPECT_EQ(parse_rect(d.values["sourceColorRect"]).w, r.w);
      // Two rectangles are apart when one ends at or before the start of the other on either axis,
      // so touching is allowed: x 0 with width 16 next to x 16 passes. Checking against the frames
      // placed so far covers each pair once.
      for (const Rect& o : placed)
        EXPECT_TRUE(r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y)
            << "overlaps another frame";
      placed.push_back(r);
    }
  }
  EXPECT_EQ(sheets, 24);  // 5 bullet lists, vanish, effects, 4 enemy lists, 13 shot lists
}

// Which frame lists a frame must be in: the play scene always loads the bullet,
// vanish and effect lists, one enemy list per stage (all four in a boss rush)
// and the character's shot list.
TEST(AssetCoverage, FramesSitInTheListsLoadedWhereTheyAreUsed) {
  const std::set<std::string> always = {"bulletlist01.plist", "bulletlist02.plist", "bulletlist04.plist",
                                        "bulletlist05.plist", "bulletlist06.plist", "bulletvanish.plist",
                                        "ply_effect_01.plist"};
  const std::set<std::string> all_enemy = {"enemylist01.plist", "enemylist02.plist", "enemylist03.plist",
                                           "enemylist04.plist"};
  const std::regex boss(R"(stage_boss_(?:damage_)?(\d\d)_\d\d\.png)");
  // These patterns overlap: "doll_01.png" also fits the loose bullet pattern below. The enemy test
  // must therefore come first in the chain, or such frames would be asked to sit in the
  // always-loaded lists.
  const std::regex common_enemy(
      R"((?:damage_)?enemy_0\d(?:_\d)?\.png|(?:sf_)?fairy_0\d\.png|doll_0\d\.png|onmyo_0\d\.png|spirit_circle.*|enemy_boss_01\.png|stage_boss_01_damege\.png|moon_01\.png|diffusion_0\d\.png)");
  const std::regex bullet(R"([a-z]+_0\d\.png|(?:en|onpu)_\d\d_0\d\.png)");
  // The captured name is lower case only, so the A or B of a shot variant is left out:
  // "myshot_bastreA_01.png" captures "bastre".
  const std::regex shot(R"(my(?:shot|bomb)_([a-z]+)[AB]?_\d\d\.png)");
  // The order is the numbering of the shot lists: "tolvie" is first and belongs to
  // ply_shot_01.plist, "bastre" is sixth and belongs to ply_shot_06.plist. Reordering the names
  // breaks the match.
  const std::vector<std::string> charas = {"tolvie", "grenda", "ovlin", "delphe", "quilla", "bastre", "nerth",
                                           "valko", "himbel", "ostrid", "murrow", "pellane", "drossa"};
  std::smatch m;
  for (const std::string& name : listed_names()) {
    const auto sheets = sheets_of(name);
    // Names that are in no frame list, such as sounds and pictures with their own file, have no
    // list to check.
    if (sheets.empty()) continue;
    SCOPED_TRACE(name);
    const std::string first = *sheets.begin();
    if (std::regex_match(name, m, boss) && name != "stage_boss_01_damege.png") {
      const int stage = std::stoi(m[1]);
      // Three stages share an enemy list up to stage 9, and later ones use the fourth. Stage 5
      // gives 1 + 4 / 3 = 2, stage 9 gives 1 + 8 / 3 = 3, stage 10 gives 4.
      const int group = stage <= 9 ? 1 + (stage - 1) / 3 : 4;
      EXPECT_TRUE(sheets.count("enemylist0" + std::to_string(group) + ".plist"));
    } else if (std::regex_match(name, common_enemy)) {
      EXPECT_EQ(sheets, all_enemy) << "used on every stage";
    } else if (std::regex_match(name, m, shot)) {
      // A name not in charas yields position 13, so the frame would be expected in
      // ply_shot_14.plist.
      const auto pos = std::find(charas.begin(), charas.end(), m[1].str()) - charas.begin();
      char want[32];
      std::snprintf(want, sizeof want, "ply_shot_%02d.plist", static_cast<int>(pos) + 1);
      EXPECT_EQ(sheets, std::set<std::string>{want});
    } else if (std::regex_match(name, std::regex(R"(player_\d\d\.png)"))) {
      // The two digits after "player_" are the list number, so "player_05.png" must be in
      // ply_shot_05.plist and nowhere else.
      EXPECT_EQ(sheets, std::set<std::string>{"ply_shot_" + name.substr(7, 2) + ".plist"});
    } else if (std::regex_match(name, bullet)) {
      EXPECT_TRUE(always.count(first)) << first << " is not always loaded";
    }
  }
  // The item names also fit the bullet pattern, which accepts any always-loaded list. Here they
  // must be in the effect list alone.
  for (const char* name : {"item_01.png", "item_02.png", "item_03.png", "item_04.png", "player_graze.png"})
    EXPECT_EQ(sheets_of(name), std::set<std::string>{"ply_effect_01.plist"}) << name;
}
