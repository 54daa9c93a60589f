/*
 * Keeps a short list of past positions and draws them as one textured ribbon. update() ages the
 * points, drops those that reached the fade time and then records the current position; draw()
 * gives each point two vertices, one on either side of the path, and joins neighbours with
 * triangles. Alpha falls with a point's age, so the tail fades out first.
 */
#include "engine/ui/motion_streak.h"

#include <algorithm>
#include <cmath>

#include "engine/base/frame_time.h"
#include "engine/resources/texture_cache.h"

namespace eng {

RefPtr<MotionStreak> MotionStreak::create(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                          const std::string& textureFile) {
    return create(fadeSeconds, minSegment, stroke, color, TextureCache::shared().addImage(textureFile));
}

RefPtr<MotionStreak> MotionStreak::create(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                          Texture2D* texture) {
    if (!texture) return nullptr;
    RefPtr<MotionStreak> s(new MotionStreak);
    // Ages are divided by fade_ when drawing, so a zero or negative time becomes one frame
    // instead.
    s->fade_ = fadeSeconds > 0 ? fadeSeconds : kFrameDelta;
    s->minSeg_ = std::max(0.0f, minSegment);
    s->stroke_ = stroke;
    s->texture_ = texture;
    s->setColor(color);
    s->scheduleUpdate();
    return s;
}

void MotionStreak::update(float dt) {
    for (Point& p : points_) p.age += dt;
    points_.erase(std::remove_if(points_.begin(), points_.end(), [&](const Point& p) { return p.age >= fade_; }),
                  points_.end());
    const Vec2 here = getPosition();
    // The first point is taken whatever the distance. With a minimum segment of 5, a move of 3
    // adds nothing, and the next 3 in the same direction adds a point at 6.
    if (points_.empty() || (here - points_.back().pos).length() >= minSeg_) points_.push_back({here, 0});
}

void MotionStreak::draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity, Color3B color) {
    if (!renderer || points_.size() < 2) return;
    // The points lie in the parent's space.
    const AffineTransform parentWorld = transform.concat(nodeToParentTransform().inverted());
    verts_.clear();
    indices_.clear();
    const float half = stroke_ * 0.5f;
    const size_t n = points_.size();
    for (size_t i = 0; i < n; ++i) {
        // The direction at a point runs from its previous to its next neighbour, which smooths
        // corners; the end points stand in for their missing neighbour. Coinciding neighbours give
        // no direction, so the x axis is used.
        const Vec2 a = points_[i == 0 ? 0 : i - 1].pos, b = points_[i + 1 < n ? i + 1 : i].pos;
        Vec2 d = b - a;
        const float len = d.length();
        d = len > 0 ? d * (1.0f / len) : Vec2(1, 0);
        const Vec2 normal(-d.y * half, d.x * half);
        const float life = 1 - points_[i].age / fade_;
        const Color4B c(color.r, color.g, color.b, static_cast<uint8_t>(static_cast<float>(opacity) * life));
        const float v = static_cast<float>(i) / static_cast<float>(n - 1);
        verts_.push_back({parentWorld.apply(points_[i].pos + normal), c, 0, v});
        verts_.push_back({parentWorld.apply(points_[i].pos - normal), c, 1, v});
        if (i > 0) {
            const int k = static_cast<int>(2 * i);
            // Two triangles join this pair of vertices to the one before: for i = 1 they are 0, 1,
            // 2 and 2, 1, 3.
            for (int idx : {k - 2, k - 1, k, k, k - 1, k + 1}) indices_.push_back(idx);
        }
    }
    renderer->drawTriangles(texture_.get(), verts_.data(), verts_.size(), indices_.data(), indices_.size(), blend_);
}

}  // namespace eng
