/*
 * Cuts a sprite down to the share of it that a percentage stands for and draws that share itself,
 * using the sprite's frame, flips, colour, opacity and blend function. shownPolygon() turns the
 * percentage, type, midpoint and direction into an outline in node space. draw() maps that outline
 * onto the sprite's quad and sends it as a triangle fan.
 */
#include "engine/ui/progress_timer.h"

#include <algorithm>
#include <cmath>

namespace eng {

RefPtr<ProgressTimer> ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    RefPtr<ProgressTimer> p(new ProgressTimer);
    p->sprite_ = sprite;
    // The size is taken once, here; shownPolygon() works from this node's size, not from the
    // sprite's.
    p->setContentSize(sprite->getContentSize());
    return p;
}

void ProgressTimer::setPercentage(float p) { percentage_ = std::clamp(p, 0.0f, 100.0f); }

std::vector<Vec2> ProgressTimer::shownPolygon() const {
    const Size s = getContentSize();
    std::vector<Vec2> poly;
    if (percentage_ <= 0 || s.width <= 0 || s.height <= 0) return poly;
    const float f = percentage_ / 100.0f;
    if (type_ == Type::Bar) {
        // An axis without a change rate keeps its full length. At 25 % of a 100 wide node, w is
        // 25, and midpoint x 0.5 puts x0 at 37.5, so the bar grows both ways.
        const float w = barChangeRate_.x > 0 ? s.width * f : s.width;
        const float h = barChangeRate_.y > 0 ? s.height * f : s.height;
        const float x0 = (s.width - w) * midpoint_.x, y0 = (s.height - h) * midpoint_.y;
        return {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
    }
    const Vec2 c(s.width * midpoint_.x, s.height * midpoint_.y);
    const float dir = reverse_ ? -1.0f : 1.0f;
    // Where the ray at `deg` (clockwise from up, mirrored when reversed) leaves the rectangle.
    auto edgePoint = [&](float deg) {
        const float rad = deg * 3.14159265f / 180.0f;
        const float dx = std::sin(rad) * dir, dy = std::cos(rad);
        // The nearest edge the ray meets wins; components close to zero are skipped, which avoids
        // dividing by them.
        float t = 1e30f;
        if (dx > 1e-6f) t = std::min(t, (s.width - c.x) / dx);
        if (dx < -1e-6f) t = std::min(t, -c.x / dx);
        if (dy > 1e-6f) t = std::min(t, (s.height - c.y) / dy);
        if (dy < -1e-6f) t = std::min(t, -c.y / dy);
        return Vec2(c.x + dx * t, c.y + dy * t);
    };
    // Corners in sweep order, by their angle from up.
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 k : {Vec2(s.width, s.height), Vec2(s.width, 0), Vec2(0, 0), Vec2(0, s.height)}) {
        float a = std::atan2((k.x - c.x) * dir, k.y - c.y) * 180.0f / 3.14159265f;
        if (a < 0) a += 360;
        corners.emplace_back(a, k);
    }
    std::sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.first < b.first; });
    const float sweep = f * 360.0f;
    poly.push_back(c);
    poly.push_back(edgePoint(0));
    for (auto& [a, k] : corners) {
        // Only corners the sweep has passed belong to the outline. On a 100 x 100 node at 25 % the
        // sweep is 90 degrees, giving (50,50), (50,100), the corner (100,100) at 45 degrees, then
        // (100,50).
        if (a > 0 && a < sweep) poly.push_back(k);
    }
    poly.push_back(sweep >= 360 ? edgePoint(0) : edgePoint(sweep));
    return poly;
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity, Color3B color) {
    SpriteFrame* frame = sprite_->getSpriteFrame();
    if (!renderer || !frame || !frame->getTexture()) return;
    std::vector<Vec2> poly = shownPolygon();
    if (poly.size() < 3) return;
    // Texture coordinates from the sprite's quad, which maps node space affinely.
    const FrameQuad q = frameQuad(*frame, sprite_->isFlippedX(), sprite_->isFlippedY());
    const Vec2 o = q.pos[0], ex = q.pos[1] - q.pos[0], ey = q.pos[2] - q.pos[0];
    const float det = ex.x * ey.y - ex.y * ey.x;
    if (det == 0) return;
    const Color3B sc = sprite_->getColor();
    const Color4B c(static_cast<uint8_t>(color.r * sc.r / 255), static_cast<uint8_t>(color.g * sc.g / 255),
                    static_cast<uint8_t>(color.b * sc.b / 255),
                    static_cast<uint8_t>(opacity * sprite_->getOpacity() / 255));
    verts_.clear();
    indices_.clear();
    for (Vec2 p : poly) {
        const Vec2 d = p - o;
        // a and b are the point's shares along the quad's two edges. Clamping them holds both the
        // position and the texture coordinates inside the frame.
        const float a = std::clamp((d.x * ey.y - d.y * ey.x) / det, 0.0f, 1.0f);
        const float b = std::clamp((ex.x * d.y - ex.y * d.x) / det, 0.0f, 1.0f);
        const float u = q.u[0] + a * (q.u[1] - q.u[0]) + b * (q.u[2] - q.u[0]);
        const float v = q.v[0] + a * (q.v[1] - q.v[0]) + b * (q.v[2] - q.v[0]);
        verts_.push_back({transform.apply(o + ex * a + ey * b), c, u, v});
    }
    // Fanning from point 0 also suits a sweep past 180 degrees, where the outline is not convex,
    // because point 0 is the midpoint.
    for (size_t i = 1; i + 1 < verts_.size(); ++i) {
        indices_.push_back(0);
        indices_.push_back(static_cast<int>(i));
        indices_.push_back(static_cast<int>(i + 1));
    }
    renderer->drawTriangles(frame->getTexture(), verts_.data(), verts_.size(), indices_.data(), indices_.size(),
                            sprite_->getBlendFunc());
}

}  // namespace eng
