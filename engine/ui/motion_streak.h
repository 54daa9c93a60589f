#pragma once
// A fading trail behind a moving node: each frame the streak's position is
// recorded when it has moved at least the minimum segment; points fade out
// over the fade time and the trail is drawn as a textured strip of the
// stroke width, in the streak's parent's space.
#include <string>
#include <vector>

#include "engine/scene/sprite.h"

namespace eng {

class MotionStreak : public Node {
public:
    // A missing texture file gives null.
    static RefPtr<MotionStreak> create(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                       const std::string& textureFile);
    static RefPtr<MotionStreak> create(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                       Texture2D* texture);

    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity, Color3B color) override;

    void reset() { points_.clear(); }
    size_t getPointCount() const { return points_.size(); }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    float getStroke() const { return stroke_; }

private:
    MotionStreak() = default;
    struct Point {
        Vec2 pos;
        float age;
    };
    float fade_ = 1, minSeg_ = 1, stroke_ = 1;
    RefPtr<Texture2D> texture_;
    BlendFunc blend_;
    std::vector<Point> points_;  // oldest first
    std::vector<Vertex> verts_;
    std::vector<int> indices_;
};

}  // namespace eng
