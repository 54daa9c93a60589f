#pragma once
// Pictures by file name, loaded once. The key is the file's full path, so a
// name and its full path share one texture.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace eng {

class TextureCache {
public:
    static TextureCache& shared();

    // The texture of an image file (through the search paths), or null when
    // the file is missing or not a picture.
    Texture2D* addImage(const std::string& file);
    // A texture from encoded bytes stored under key (particle textures
    // embedded in their definition); an existing key is returned as it is.
    Texture2D* addImageData(const std::vector<uint8_t>& encoded, const std::string& key);
    Texture2D* getTextureForKey(const std::string& fileOrKey) const;

    void removeTexture(Texture2D* texture);
    // Drops textures nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures() { textures_.clear(); }
    size_t textureCount() const { return textures_.size(); }

private:
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace eng
