#include "play/play_assets.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <set>

#include "engine/platform/audio_engine.h"
#include "engine/resources/sprite_sheet.h"

#ifndef VELMORA_DEFAULT_ASSETS_DIR
#define VELMORA_DEFAULT_ASSETS_DIR "assets"
#endif

namespace {

struct AssetState {
    std::string directory;
    std::set<std::string> loadedLists;
    std::map<std::string, eng::RefPtr<eng::SpriteFrame>, std::less<>> frames;
    std::map<std::string, eng::RefPtr<eng::SpriteFrame>, std::less<>> images;
};

AssetState& state() {
    static AssetState s;
    return s;
}

std::string pathOf(const std::string& file) { return PlayAssets::assetDirectory() + "/" + file; }

// The size of a PNG file from its header; false for anything else.
bool readPngSize(const std::string& path, eng::Size& size) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i) {
        if (head[i] != kSignature[i]) return false;
    }
    auto be32 = [&](int at) {
        return (uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) | (uint32_t(head[at + 2]) << 8) |
               uint32_t(head[at + 3]);
    };
    size = eng::Size{static_cast<float>(be32(16)), static_cast<float>(be32(20))};
    return true;
}

}  // namespace

eng::RefPtr<PlayLabel> PlayLabel::create(const std::string& text) {
    auto label = eng::makeRef<PlayLabel>();
    label->setString(text);
    return label;
}

void PlayAssets::setAssetDirectory(const std::string& dir) { state().directory = dir; }

std::string PlayAssets::assetDirectory() {
    if (!state().directory.empty()) return state().directory;
    const std::string& audioDir = eng::AudioEngine::current().assetDirectory();
    if (!audioDir.empty()) return audioDir;
    return VELMORA_DEFAULT_ASSETS_DIR;
}

bool PlayAssets::loadFrameList(const std::string& plist) {
    AssetState& s = state();
    const std::string path = pathOf(plist);
    if (s.loadedLists.count(path)) return true;
    auto sheet = eng::loadSpriteSheet(path);
    if (!sheet) return false;
    for (const eng::SheetFrame& f : sheet->frames) {
        auto frame = eng::SpriteFrame::create(sheet->textureFileName, f.rect, f.rotated, f.offset, f.originalSize);
        s.frames[f.name] = frame;
        for (const std::string& alias : f.aliases) s.frames[alias] = frame;
    }
    s.loadedLists.insert(path);
    return true;
}

eng::RefPtr<eng::SpriteFrame> PlayAssets::findFrame(const std::string& name) {
    auto it = state().frames.find(name);
    return it == state().frames.end() ? nullptr : it->second;
}

eng::RefPtr<eng::Sprite> PlayAssets::createSpriteFromFrame(const std::string& name) {
    eng::RefPtr<eng::SpriteFrame> frame = findFrame(name);
    return frame ? eng::Sprite::createWithSpriteFrame(frame) : nullptr;
}

eng::RefPtr<eng::Sprite> PlayAssets::createSpriteFromFile(const std::string& file) {
    AssetState& s = state();
    auto it = s.images.find(file);
    if (it == s.images.end()) {
        eng::Size size;
        eng::RefPtr<eng::SpriteFrame> frame;
        if (readPngSize(pathOf(file), size)) frame = eng::SpriteFrame::create(file, eng::Rect(0, 0, size.width, size.height));
        it = s.images.emplace(file, frame).first;
    }
    return it->second ? eng::Sprite::createWithSpriteFrame(it->second) : nullptr;
}

void PlayAssets::clear() {
    AssetState& s = state();
    s.loadedLists.clear();
    s.frames.clear();
    s.images.clear();
}
