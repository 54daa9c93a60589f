#pragma once
// Sprites and the frames they show. A frame names a rectangle of a texture and
// carries the picture's untrimmed size, which becomes the sprite's content
// size: game logic reads it (off-screen margins, wrap-arounds, entry heights),
// so it is the same headless and windowed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace eng {

// Blend factors, numbered as the graphics library numbers them.
enum : uint32_t {
    kBlendZero = 0,
    kBlendOne = 1,
    kBlendSrcAlpha = 0x0302,
    kBlendOneMinusSrcAlpha = 0x0303,
    kBlendDstColor = 0x0306,
    kBlendOneMinusDstColor = 0x0307,
};

struct BlendFunc {
    uint32_t src = kBlendSrcAlpha;
    uint32_t dst = kBlendOneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc&) const = default;
    static constexpr BlendFunc alpha() { return {kBlendSrcAlpha, kBlendOneMinusSrcAlpha}; }
    static constexpr BlendFunc additive() { return {kBlendSrcAlpha, kBlendOne}; }
    static constexpr BlendFunc invert() { return {kBlendOneMinusDstColor, kBlendZero}; }
};

class SpriteFrame : public Ref {
public:
    static RefPtr<SpriteFrame> create(const std::string& textureName, const Rect& rect, bool rotated = false,
                                      Vec2 offset = {}, Size originalSize = {});
    const std::string& getTextureName() const { return textureName_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }
    // Filled by the renderer's texture cache when the texture is loaded.
    Ref* getTexture() const { return texture_.get(); }
    void setTexture(Ref* t) { texture_ = t; }

private:
    std::string textureName_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    RefPtr<Ref> texture_;
};

class Sprite : public Node {
public:
    static RefPtr<Sprite> create();
    static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    Sprite();

    virtual void setSpriteFrame(SpriteFrame* frame);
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

// Filled in by the drawing backend; the core only forwards to it.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void drawSprite(const Sprite& sprite, const AffineTransform& transform, uint8_t opacity,
                            Color3B color) = 0;
};

}  // namespace eng
