#pragma once
// Shows part of a sprite by a percentage: radial (a sweep from twelve
// o'clock about the midpoint, clockwise or, reversed, counter-clockwise) or
// bar (growing from the midpoint along the change rate's axes).
#include "engine/scene/sprite.h"

namespace eng {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };
    // Null without a sprite.
    static RefPtr<ProgressTimer> create(Sprite* sprite);

    void setType(Type t) { type_ = t; }
    Type getType() const { return type_; }
    void setPercentage(float p);
    float getPercentage() const { return percentage_; }
    void setReverseDirection(bool r) { reverse_ = r; }
    bool isReverseDirection() const { return reverse_; }
    // Normalised point of the sprite the sweep turns about (radial) or the bar grows from.
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    Vec2 getMidpoint() const { return midpoint_; }
    // Bar only: 1 on an axis lets the bar grow along it.
    void setBarChangeRate(Vec2 r) { barChangeRate_ = r; }
    Sprite* getSprite() const { return sprite_.get(); }

    // The shown part as a polygon in node space (a fan about its first point
    // for radial, a rectangle for bar); empty at 0 %.
    std::vector<Vec2> shownPolygon() const;

    void draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity, Color3B color) override;

private:
    ProgressTimer() { anchorPoint_ = Vec2(0.5f, 0.5f); }
    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 0};
    std::vector<Vertex> verts_;
    std::vector<int> indices_;
};

}  // namespace eng
