#pragma once
// Pictures by file name, loaded once. The key is the file's full path, so a
// name and its full path share one texture.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace eng {

class TextureCache {
public:
    static TextureCache& shared();

    // The texture of an image file (through the search paths), or null when
    // the file is missing or not a picture. A picture asked for with nearest
    // sampling is a texture of its own beside the smooth one, so that how one
    // sprite wants it drawn never changes how another draws.
    Texture2D* addImage(const std::string& file, Sampling sampling = Sampling::Smooth);
    // A texture from encoded bytes stored under key (particle textures
    // embedded in their definition); an existing key is returned as it is.
    // `file`, where the bytes came from, is named if they do not decode.
    Texture2D* addImageData(const std::vector<uint8_t>& encoded, const std::string& key, const std::string& file = {});
    // The smooth texture of a file, or the texture stored under a key.
    Texture2D* getTextureForKey(const std::string& fileOrKey) const;

    void removeTexture(Texture2D* texture);
    // Drops textures nothing else holds.
    void removeUnusedTextures() { trimUnusedTextures(0); }
    // Drops textures nothing else holds, the longest unasked-for first, until
    // those left take at most keepBytes of pixels: a long session keeps the
    // pictures it is likely to ask for again, within a bound.
    void trimUnusedTextures(size_t keepBytes);
    void removeAllTextures() { textures_.clear(); }
    size_t textureCount() const { return textures_.size(); }
    // Called with each texture the cache makes from then on (none: no call).
    void setAddedListener(std::function<void(Texture2D*)> listener) { added_ = std::move(listener); }
    // Every texture held, in no particular order.
    template <typename F>
    void forEachTexture(F&& f) const {
        for (const auto& [key, e] : textures_) f(e.texture.get());
    }

private:
    struct Entry {
        RefPtr<Texture2D> texture;
        uint64_t lastAsked = 0;  // the cache's clock when it was last asked for
    };
    Texture2D* asked(Entry& e) {
        e.lastAsked = ++clock_;
        return e.texture.get();
    }
    Texture2D* added(const std::string& key, RefPtr<Texture2D> t);
    std::unordered_map<std::string, Entry> textures_;
    uint64_t clock_ = 0;
    std::function<void(Texture2D*)> added_;
};

}  // namespace eng
