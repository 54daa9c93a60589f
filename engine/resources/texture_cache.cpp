#include "engine/resources/texture_cache.h"

#include "engine/resources/file_utils.h"
#include "engine/resources/text_util.h"

namespace eng {

TextureCache& TextureCache::shared() {
    static TextureCache instance;
    return instance;
}

Texture2D* TextureCache::addImage(const std::string& file) {
    std::string path = FileUtils::shared().fullPathForFilename(file);
    if (path.empty()) return nullptr;
    if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
    auto text = readFileText(path);
    if (!text) return nullptr;
    RefPtr<Texture2D> t = Texture2D::createWithEncodedData(std::vector<uint8_t>(text->begin(), text->end()), file);
    if (!t) return nullptr;
    return textures_.emplace(path, t).first->second.get();
}

Texture2D* TextureCache::addImageData(const std::vector<uint8_t>& encoded, const std::string& key) {
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
    RefPtr<Texture2D> t = Texture2D::createWithEncodedData(encoded, key);
    if (!t) return nullptr;
    return textures_.emplace(key, t).first->second.get();
}

Texture2D* TextureCache::getTextureForKey(const std::string& fileOrKey) const {
    if (auto it = textures_.find(fileOrKey); it != textures_.end()) return it->second.get();
    std::string path = FileUtils::shared().fullPathForFilename(fileOrKey);
    if (auto it = textures_.find(path); !path.empty() && it != textures_.end()) return it->second.get();
    return nullptr;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->referenceCount() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

}  // namespace eng
