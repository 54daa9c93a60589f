/*
 * Makes textures from file bytes or ready pixels and moves them between two states, encoded only
 * and decoded. A PNG with a usable header starts encoded, and getImage() or adoptImage() fills in
 * its pixels later; anything else starts decoded. The file bytes stay beside the pixels, so
 * releaseImage() can drop the pixels and getImage() make them again.
 */
#include "engine/render/texture.h"

#include "engine/resources/load_report.h"

namespace eng {

bool readPngSize(const std::vector<uint8_t>& b, int& width, int& height) {
    // The length is tested before any index is used: the header's name sits at bytes 12 to 15, the
    // width at 16 to 19 and the height at 20 to 23, hence 24 bytes.
    if (!hasPngSignature(b) || b.size() < 24 || b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R')
        return false;
    auto be32 = [&](size_t i) {
        return (uint32_t(b[i]) << 24) | (uint32_t(b[i + 1]) << 16) | (uint32_t(b[i + 2]) << 8) | uint32_t(b[i + 3]);
    };
    uint32_t w = be32(16), h = be32(20);
    // Compared while unsigned, so a huge value cannot turn negative in the cast to int. The
    // outputs are written only on success.
    if (w < 1 || h < 1 || w > uint32_t(kMaxImageSide) || h > uint32_t(kMaxImageSide)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

RefPtr<Texture2D> Texture2D::createWithEncodedData(std::vector<uint8_t> encoded, const std::string& name,
                                                   Sampling sampling, const std::string& file, std::string* why) {
    RefPtr<Texture2D> t(new Texture2D);
    t->name_ = name;
    t->file_ = file.empty() ? name : file;
    t->sampling_ = sampling;
    if (readPngSize(encoded, t->width_, t->height_)) {
        t->encoded_ = std::move(encoded);
        return t;
    }
    // Not a PNG, or one whose header is no use: the size needs a full decode.
    auto img = decodeImage(encoded, why);
    if (!img) return nullptr;
    t->width_ = img->width;
    t->height_ = img->height;
    t->image_ = std::move(*img);
    t->decoded_ = true;
    return t;
}

RefPtr<Texture2D> Texture2D::createWithPixels(int width, int height, std::vector<uint8_t> rgba,
                                              const std::string& name, Sampling sampling) {
    // The sign tests come first because a negative side would wrap in the cast to size_t. A 2x3
    // picture needs exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) return nullptr;
    RefPtr<Texture2D> t(new Texture2D);
    t->name_ = name;
    t->sampling_ = sampling;
    t->width_ = width;
    t->height_ = height;
    t->image_.width = width;
    t->image_.height = height;
    t->image_.rgba = std::move(rgba);
    t->decoded_ = true;
    return t;
}

// Decodes at most once until the pixels are released, and a failure is remembered, so it is
// reported once and later calls return null at once. The pointer leads into this texture, and
// releaseImage() empties what it points at.
const DecodedImage* Texture2D::getImage() const {
    if (!decoded_ && !decodeFailed_) {
        std::string why;
        auto img = decodeImage(encoded_, &why);
        // A header that lied about the size counts as a failed decode.
        if (img && img->width == width_ && img->height == height_) {
            image_ = std::move(*img);
            decoded_ = true;
        } else {
            reportLoadFailure(file_, img ? "its pixels are " + std::to_string(img->width) + "x" +
                                               std::to_string(img->height) + ", not the " + std::to_string(width_) +
                                               "x" + std::to_string(height_) + " its header says"
                                         : why);
            decodeFailed_ = true;
            encoded_.clear();
            encoded_.shrink_to_fit();
        }
    }
    return decoded_ ? &image_ : nullptr;
}

bool Texture2D::adoptImage(DecodedImage&& img) const {
    // Tested before the move, so a refused picture stays whole with the caller. A wrong size is
    // not recorded here: the next getImage() decodes for itself and reports it.
    if (decoded_ || decodeFailed_ || img.width != width_ || img.height != height_) return false;
    image_ = std::move(img);
    decoded_ = true;
    return true;
}

void Texture2D::releaseImage() const {
    if (!decoded_ || encoded_.empty()) return;  // nothing to decode them from again
    image_ = DecodedImage();
    decoded_ = false;
}

}  // namespace eng
