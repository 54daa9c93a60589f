/*
 * Keeps one texture per key and gives out plain pointers while the cache holds a reference of its
 * own. Both loading methods look in the map first, decode on a miss, and finish in added(), which
 * stores the texture, stamps it and tells the listener. The stamps from asked() give
 * trimUnusedTextures its order of age.
 */
#include "engine/resources/texture_cache.h"

#include <algorithm>

#include "engine/resources/asset_file.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/load_report.h"

namespace eng {

TextureCache& TextureCache::shared() {
    static TextureCache instance;
    return instance;
}

Texture2D* TextureCache::addImage(const std::string& file, Sampling sampling) {
    std::string path = FileUtils::shared().fullPathForFilename(file);
    if (path.empty()) {
        reportMissingAsset(file, "picture");
        return nullptr;
    }
    // Not a name a file can have: the nearest texture never meets a path.
    const std::string key = sampling == Sampling::Nearest ? path + '\0' + "nearest" : path;
    // A hit refreshes the stamp and returns before the file is read; the listener is not called.
    if (auto it = textures_.find(key); it != textures_.end()) return asked(it->second);
    std::string why;
    const auto bytes = readAssetFile(path, "a picture", why);
    RefPtr<Texture2D> t = bytes ? Texture2D::createWithEncodedData(std::vector<uint8_t>(bytes->begin(), bytes->end()),
                                                                   file, sampling, path, &why)
                                : nullptr;
    if (!t) {
        reportLoadFailure(path, why);
        return nullptr;
    }
    return added(key, std::move(t));
}

Texture2D* TextureCache::added(const std::string& key, RefPtr<Texture2D> t) {
    // The texture is stored before the listener runs, so a listener that looks in the cache
    // already finds it.
    Texture2D* made = asked(textures_.emplace(key, Entry{std::move(t)}).first->second);
    if (added_) added_(made);
    return made;
}

Texture2D* TextureCache::addImageData(const std::vector<uint8_t>& encoded, const std::string& key,
                                      const std::string& file) {
    if (auto it = textures_.find(key); it != textures_.end()) return asked(it->second);
    RefPtr<Texture2D> t = Texture2D::createWithEncodedData(encoded, key, Sampling::Smooth, file);
    if (!t) return nullptr;
    return added(key, std::move(t));
}

// Neither loads a file nor renews the stamp, so looking a texture up here does not make it younger
// for trimming. The text is tried as a key first, then as a file name.
Texture2D* TextureCache::getTextureForKey(const std::string& fileOrKey) const {
    if (auto it = textures_.find(fileOrKey); it != textures_.end()) return it->second.texture.get();
    std::string path = FileUtils::shared().fullPathForFilename(fileOrKey);
    if (auto it = textures_.find(path); !path.empty() && it != textures_.end()) return it->second.texture.get();
    return nullptr;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.texture.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::trimUnusedTextures(size_t keepBytes) {
    std::vector<decltype(textures_)::iterator> unused;
    size_t unusedBytes = 0;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        const Texture2D& t = *it->second.texture;
        // A count of 1 is the cache's own reference, so nobody else holds this texture.
        if (t.referenceCount() != 1) continue;
        unused.push_back(it);
        unusedBytes += size_t(t.getPixelsWide()) * size_t(t.getPixelsHigh()) * 4;
    }
    std::sort(unused.begin(), unused.end(), [](auto a, auto b) { return a->second.lastAsked < b->second.lastAsked; });
    // Erasing from an unordered_map leaves the other iterators valid, so the collected ones stay
    // usable. With unused textures of 40, 30 and 20 MB from oldest to newest and keepBytes at 50
    // MB, only the 40 MB one goes.
    for (auto it : unused) {
        if (unusedBytes <= keepBytes) break;
        const Texture2D& t = *it->second.texture;
        unusedBytes -= size_t(t.getPixelsWide()) * size_t(t.getPixelsHigh()) * 4;
        textures_.erase(it);
    }
}

}  // namespace eng
