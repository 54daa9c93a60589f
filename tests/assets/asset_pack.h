// Read-only view of the generated placeholder asset pack (build/assets):
// its index.tsv, frame lists and pictures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace asset_pack {

struct Entry {
  std::string name, kind, sheet, file;
  int width = 0, height = 0;
};

std::filesystem::path dir();                        // the generated folder
std::vector<std::string> listed_names();            // assets/names.txt
std::vector<std::string> listed_names_matching(const std::string& pattern);  // whole-name regex
const std::vector<Entry>& index();                  // every row of index.tsv
std::optional<Entry> file_entry(const std::string& name);           // non-frame row
std::vector<Entry> frame_entries(const std::string& name);          // one per sheet
std::set<std::string> sheets_of(const std::string& frame);

// plist dictionary as nested maps of strings (arrays are not used by the pack)
struct Dict {
  std::map<std::string, std::string> values;
  std::map<std::string, Dict> dicts;
};
Dict read_plist(const std::filesystem::path& path);

struct Rect { int x, y, w, h; };
Rect parse_rect(const std::string& text);           // "{{x,y},{w,h}}"

struct Rgba { int w = 0, h = 0; std::vector<uint8_t> px; };  // rows top-down, 4 bytes a pixel
Rgba load_png(const std::filesystem::path& path);

// A loose picture, or a frame cut out of the first sheet that holds it;
// empty (0 x 0) when the pack has neither.
Rgba load_picture(const std::string& name);

}  // namespace asset_pack
