#pragma once
// Sprites and the frames they show. A frame names a rectangle of a texture and
// carries the picture's untrimmed size, which becomes the sprite's content
// size: game logic reads it (off-screen margins, wrap-arounds, entry heights),
// so it is the same headless and windowed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/blend.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace eng {

class SpriteFrame : public Ref {
public:
    static RefPtr<SpriteFrame> create(const std::string& textureName, const Rect& rect, bool rotated = false,
                                      Vec2 offset = {}, Size originalSize = {});
    const std::string& getTextureName() const { return textureName_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }
    // The picture the rectangle lies in; null when it could not be loaded
    // (the frame still gives its sizes).
    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* t) { texture_ = t; }

private:
    std::string textureName_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    RefPtr<Texture2D> texture_;
};

// Where a frame is drawn in its sprite's space (corners bottom-left,
// bottom-right, top-left, top-right) and the texture coordinates of each.
struct FrameQuad {
    Vec2 pos[4];
    float u[4] = {}, v[4] = {};
};
FrameQuad frameQuad(const SpriteFrame& frame, bool flipX, bool flipY);

class Sprite : public Node {
public:
    static RefPtr<Sprite> create();
    static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    // From a frame in the sprite-frame cache; null when there is no such frame.
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& name);
    // From an image file; null when it is missing or unreadable. Nearest
    // sampling draws it from the picture's nearest texture (see TextureCache).
    static RefPtr<Sprite> create(const std::string& file, Sampling sampling = Sampling::Smooth);
    // The whole texture, or the rect of it (texture pixels, y down).
    static RefPtr<Sprite> createWithTexture(Texture2D* texture);
    static RefPtr<Sprite> createWithTexture(Texture2D* texture, const Rect& rect);
    Sprite();

    // Shows another image file; the content size follows it. On failure the
    // sprite stays as it was and false is returned.
    bool initWithFile(const std::string& file, Sampling sampling = Sampling::Smooth);

    virtual void setSpriteFrame(SpriteFrame* frame);
    // By name from the sprite-frame cache; an unknown name changes nothing.
    bool setSpriteFrame(const std::string& frameName);
    // Shows rect of the current texture (texture pixels, y down); the content size becomes its size.
    void setTextureRect(const Rect& rect);
    Texture2D* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame_.get() == frame; }

    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool f) { flippedX_ = f; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedY(bool f) { flippedY_ = f; }

    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }

    void draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity, Color3B color) override;

protected:
    RefPtr<SpriteFrame> frame_;
    bool flippedX_ = false, flippedY_ = false;
    BlendFunc blend_;
};

// A named frame animation: frames shown in turn, each for delayPerUnit seconds.
class Animation : public Ref {
public:
    static RefPtr<Animation> create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit,
                                    unsigned loops = 1);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    void addFrame(SpriteFrame* f) { if (f) frames_.emplace_back(f); }
    float getDelayPerUnit() const { return delay_; }
    void setDelayPerUnit(float d) { delay_ = d; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned l) { loops_ = l; }
    bool getRestoreOriginalFrame() const { return restore_; }
    void setRestoreOriginalFrame(bool r) { restore_ = r; }
    float getDuration() const { return delay_ * static_cast<float>(frames_.size()) * static_cast<float>(loops_); }

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restore_ = false;
};

}  // namespace eng
