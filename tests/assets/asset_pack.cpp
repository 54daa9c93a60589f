/*
 * Looks up pictures of the built asset pack by name and decodes them to plain RGBA bytes for
 * tests. The rows of index.tsv are the hub: the lookups filter them by name and kind, and
 * load_picture uses the result to choose between a whole PNG and a rectangle cut from a sheet.
 * Parse and load failures throw std::runtime_error, while a name without a row gives an empty
 * result.
 */
#include "assets/asset_pack.h"

#include <SDL.h>
#include <SDL_image.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace asset_pack {

std::filesystem::path dir() { return std::filesystem::path(VELMORA_BINARY_DIR) / "assets"; }

std::vector<std::string> listed_names() {
  std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" / "names.txt");
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) names.push_back(line);
  return names;
}

std::vector<std::string> listed_names_matching(const std::string& pattern) {
  const std::regex re(pattern);
  std::vector<std::string> out;
  for (const std::string& n : listed_names())
    if (std::regex_match(n, re)) out.push_back(n);
  return out;
}

// The table is parsed on the first call and kept for the life of the process, so later changes to
// index.tsv are not seen.
const std::vector<Entry>& index() {
  static const std::vector<Entry> rows = [] {
    std::vector<Entry> out;
    std::ifstream in(dir() / "index.tsv");
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
      std::istringstream cells(line);
      Entry e;
      std::string w, h;
      std::getline(cells, e.name, '\t');
      std::getline(cells, e.kind, '\t');
      std::getline(cells, w, '\t');
      std::getline(cells, h, '\t');
      std::getline(cells, e.sheet, '\t');
      std::getline(cells, e.file, '\t');
      // std::stoi throws on an empty cell, so each row after the header needs a number in both
      // size columns.
      e.width = std::stoi(w);
      e.height = std::stoi(h);
      out.push_back(e);
    }
    return out;
  }();
  return rows;
}

std::optional<Entry> file_entry(const std::string& name) {
  for (const Entry& e : index())
    if (e.name == name && e.kind != "frame") return e;
  return std::nullopt;
}

std::vector<Entry> frame_entries(const std::string& name) {
  std::vector<Entry> out;
  for (const Entry& e : index())
    if (e.name == name && e.kind == "frame") out.push_back(e);
  return out;
}

std::set<std::string> sheets_of(const std::string& frame) {
  std::set<std::string> out;
  for (const Entry& e : frame_entries(frame)) out.insert(e.sheet);
  return out;
}

// A plist dict is a flat run of siblings, each key followed by its value, so the last key read is
// held until the next element claims it.
static Dict read_dict(const pugi::xml_node& node) {
  Dict d;
  std::string key;
  for (pugi::xml_node child : node.children()) {
    std::string tag = child.name();
    if (tag == "key") {
      key = child.text().get();
    } else if (tag == "dict") {
      d.dicts[key] = read_dict(child);
    } else if (tag == "true" || tag == "false") {
      // A boolean element has no text; its tag name is stored as the value instead.
      d.values[key] = tag;
    } else {
      d.values[key] = child.text().get();
    }
  }
  return d;
}

Dict read_plist(const std::filesystem::path& path) {
  pugi::xml_document doc;
  if (!doc.load_file(path.c_str())) throw std::runtime_error("cannot parse " + path.string());
  return read_dict(doc.child("plist").child("dict"));
}

Rect parse_rect(const std::string& text) {
  Rect r{-1, -1, -1, -1};
  if (std::sscanf(text.c_str(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.w, &r.h) != 4)
    throw std::runtime_error("bad rect " + text);
  return r;
}

Rgba load_png(const std::filesystem::path& path) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) throw std::runtime_error("cannot load " + path.string());
  // RGBA32 fixes the byte order as R, G, B, A on any endianness, so alpha is at offset 3 of each
  // pixel.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  Rgba out;
  out.w = s->w;
  out.h = s->h;
  out.px.resize(static_cast<size_t>(s->w) * s->h * 4);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    // Rows are copied singly because pitch may exceed w * 4; the output has no padding.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    std::copy(row, row + s->w * 4, out.px.begin() + static_cast<ptrdiff_t>(y) * s->w * 4);
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return out;
}

Rgba load_picture(const std::string& name) {
  const auto frames = frame_entries(name);
  if (frames.empty()) {
    const auto file = file_entry(name);
    return file ? load_png(dir() / file->file) : Rgba{};
  }
  // A frame's sheet cell is the path of its plist and its file cell that of the page image.
  const Dict list = read_plist(dir() / frames[0].sheet);
  const Rect r = parse_rect(list.dicts.at("frames").dicts.at(name).values.at("frame"));
  const Rgba page = load_png(dir() / frames[0].file);
  Rgba out{r.w, r.h, {}};
  out.px.resize(static_cast<size_t>(r.w) * r.h * 4);
  // With a page 64 wide and a rect at x 8, y 2, row 0 starts at byte (2 * 64 + 8) * 4 = 544.
  for (int y = 0; y < r.h; ++y)
    std::copy_n(page.px.begin() + ((static_cast<ptrdiff_t>(r.y + y) * page.w + r.x) * 4), r.w * 4,
                out.px.begin() + static_cast<ptrdiff_t>(y) * r.w * 4);
  return out;
}

}  // namespace asset_pack
