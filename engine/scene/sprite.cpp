#include "engine/scene/sprite.h"

namespace eng {

RefPtr<SpriteFrame> SpriteFrame::create(const std::string& textureName, const Rect& rect, bool rotated, Vec2 offset,
                                        Size originalSize) {
    RefPtr<SpriteFrame> f(new SpriteFrame);
    f->textureName_ = textureName;
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    f->originalSize_ = (originalSize.width > 0 || originalSize.height > 0) ? originalSize : rect.size;
    return f;
}

RefPtr<Sprite> Sprite::create() { return makeRef<Sprite>(); }

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    RefPtr<Sprite> s = makeRef<Sprite>();
    s->setSpriteFrame(frame);
    return s;
}

Sprite::Sprite() { anchorPoint_ = Vec2(0.5f, 0.5f); }

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    if (frame) setContentSize(frame->getOriginalSize());
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity, Color3B color) {
    if (renderer && frame_) renderer->drawSprite(*this, transform, opacity, color);
}

RefPtr<Animation> Animation::create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit, unsigned loops) {
    RefPtr<Animation> a(new Animation);
    for (auto& f : frames) {
        if (f) a->frames_.push_back(f);  // a missing frame shortens the animation
    }
    a->delay_ = delayPerUnit;
    a->loops_ = loops == 0 ? 1 : loops;
    return a;
}

}  // namespace eng
