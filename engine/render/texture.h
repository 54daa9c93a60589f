#pragma once
// A picture the renderers draw from. Its size is known as soon as it is made
// (read from the PNG header), so headless runs get content sizes without
// decoding; the pixels are decoded the first time a renderer asks for them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/resources/image_decode.h"

namespace eng {

// How a picture is sampled where it is drawn scaled or between pixels:
// smooth (bilinear), or nearest ("aliased"), as crisp as its pixels.
enum class Sampling { Smooth, Nearest };

class Texture2D : public Ref {
public:
    // Null when the bytes are not a picture we can read, with the reason in
    // `why` when given. `file`, when given, is where the bytes were read
    // from: a failure to decode them later names it rather than the name.
    static RefPtr<Texture2D> createWithEncodedData(std::vector<uint8_t> encoded, const std::string& name,
                                                   Sampling sampling = Sampling::Smooth,
                                                   const std::string& file = {}, std::string* why = nullptr);
    // rgba: width * height * 4 bytes, rows top to bottom.
    static RefPtr<Texture2D> createWithPixels(int width, int height, std::vector<uint8_t> rgba,
                                              const std::string& name, Sampling sampling = Sampling::Smooth);

    const std::string& getName() const { return name_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    // The decoded pixels, or null when decoding fails.
    const DecodedImage* getImage() const;
    // Lets the decoded pixels go when they can be decoded again from the
    // picture's bytes: a window's renderer keeps its own copy, and the pixels
    // would otherwise sit in memory twice for the whole session.
    void releaseImage() const;
    bool hasDecodedImage() const { return decoded_; }
    // The picture's file bytes while its pixels are still to be decoded
    // (empty when there is nothing to decode them from).
    const std::vector<uint8_t>& encodedBytes() const { return encoded_; }
    // Takes pixels decoded from encodedBytes() elsewhere (another thread), as
    // getImage() would have decoded them; false, taking nothing, when the
    // pixels are there already or the picture is not the size its header said.
    bool adoptImage(DecodedImage&& img) const;

    // Fixed when the texture is made: every sprite of a picture shares its
    // texture, and a picture whose sampling one scene could switch would
    // draw another way on every later screen.
    Sampling getSampling() const { return sampling_; }

    // Expires when the texture goes: a renderer keeps its own copy of the
    // pixels against it without keeping the texture alive.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

private:
    Texture2D() = default;
    std::string name_;
    std::string file_;  // what a failure to decode names
    int width_ = 0, height_ = 0;
    Sampling sampling_ = Sampling::Smooth;
    mutable std::vector<uint8_t> encoded_;  // the picture's file bytes
    mutable DecodedImage image_;
    mutable bool decoded_ = false, decodeFailed_ = false;
    std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
};

// Width and height from a PNG header; false for anything else.
bool readPngSize(const std::vector<uint8_t>& bytes, int& width, int& height);

}  // namespace eng
