/*
 * Builds frames, sprites and animations, and turns a frame into the textured quad that is drawn.
 * Creating a sprite with an image ends in setSpriteFrame, which keeps the frame and takes its
 * untrimmed size as the content size. At draw time frameQuad works out the four corners from that
 * frame, and draw transforms them and hands them to the renderer.
 */
#include "engine/scene/sprite.h"

#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"

namespace eng {

RefPtr<SpriteFrame> SpriteFrame::create(const std::string& textureName, const Rect& rect, bool rotated, Vec2 offset,
                                        Size originalSize) {
    RefPtr<SpriteFrame> f(new SpriteFrame);
    f->textureName_ = textureName;
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    // Without a positive width or height the frame counts as untrimmed and takes the rect's own
    // size.
    f->originalSize_ = (originalSize.width > 0 || originalSize.height > 0) ? originalSize : rect.size;
    return f;
}

RefPtr<Sprite> Sprite::create() { return makeRef<Sprite>(); }

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    // Passing null through here lets the lookup by name hand over its result unchecked.
    if (!frame) return nullptr;
    RefPtr<Sprite> s = makeRef<Sprite>();
    s->setSpriteFrame(frame);
    return s;
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::shared().getSpriteFrameByName(name));
}

RefPtr<Sprite> Sprite::create(const std::string& file, Sampling sampling) {
    RefPtr<Sprite> s = makeRef<Sprite>();
    if (!s->initWithFile(file, sampling)) return nullptr;
    return s;
}

RefPtr<Sprite> Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
}

RefPtr<Sprite> Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    RefPtr<SpriteFrame> f = SpriteFrame::create(texture->getName(), rect);
    f->setTexture(texture);
    return createWithSpriteFrame(f);
}

Sprite::Sprite() { anchorPoint_ = Vec2(0.5f, 0.5f); }

bool Sprite::initWithFile(const std::string& file, Sampling sampling) {
    Texture2D* texture = TextureCache::shared().addImage(file, sampling);
    // On failure the sprite keeps the frame it had.
    if (!texture) return false;
    Size size = texture->getContentSize();
    RefPtr<SpriteFrame> f = SpriteFrame::create(file, Rect(0, 0, size.width, size.height));
    f->setTexture(texture);
    setSpriteFrame(f);
    return true;
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* f = SpriteFrameCache::shared().getSpriteFrameByName(frameName);
    if (!f) return false;
    setSpriteFrame(f);
    return true;
}

void Sprite::setTextureRect(const Rect& rect) {
    std::string name = frame_ ? frame_->getTextureName() : std::string();
    // A new frame is made because the current one may be shared with other sprites. It is upright
    // and has no offset, even if the old one was rotated or trimmed, and the content size becomes
    // that of the rect.
    RefPtr<SpriteFrame> f = SpriteFrame::create(name, rect);
    f->setTexture(getTexture());
    setSpriteFrame(f);
}

FrameQuad frameQuad(const SpriteFrame& frame, bool flipX, bool flipY) {
    FrameQuad q;
    const Rect& r = frame.getRect();
    const Size& full = frame.getOriginalSize();
    const float w = r.size.width, h = r.size.height;
    // The trimmed image sits at the centre of the untrimmed one, moved by the offset.
    const float x0 = (full.width - w) * 0.5f + frame.getOffset().x;
    const float y0 = (full.height - h) * 0.5f + frame.getOffset().y;
    float xs[4] = {x0, x0 + w, x0, x0 + w};
    float ys[4] = {y0, y0, y0 + h, y0 + h};
    for (int i = 0; i < 4; ++i) {
        // Corners run bottom-left, bottom-right, top-left, top-right. A flip mirrors them within
        // the untrimmed box while the texture coordinates stay with their corner: x 3 to 9 in a
        // width of 10 becomes 7 to 1, which moves the trimmed part across as well as reversing it.
        q.pos[i] = Vec2(flipX ? full.width - xs[i] : xs[i], flipY ? full.height - ys[i] : ys[i]);
    }
    const Texture2D* t = frame.getTexture();
    const float tw = t ? static_cast<float>(t->getPixelsWide()) : 1.0f;
    const float th = t ? static_cast<float>(t->getPixelsHigh()) : 1.0f;
    const float left = r.origin.x / tw, top = r.origin.y / th;
    if (!frame.isRotated()) {
        const float right = (r.origin.x + w) / tw, bottom = (r.origin.y + h) / th;
        // Texture v grows downwards while y grows upwards, so the two bottom corners take the
        // larger v.
        const float us[4] = {left, right, left, right}, vs[4] = {bottom, bottom, top, top};
        for (int i = 0; i < 4; ++i) q.u[i] = us[i], q.v[i] = vs[i];
    } else {
        // Stored turned a quarter clockwise: the picture's top edge runs down the region's right side.
        const float right = (r.origin.x + h) / tw, bottom = (r.origin.y + w) / th;
        // The rect keeps the upright width and height, so the stored region is h across and w
        // down: a 6 x 4 picture takes up 4 x 6 pixels. The bottom-left corner reads the region's
        // top left, and the top-left corner its top right.
        const float us[4] = {left, left, right, right}, vs[4] = {top, bottom, top, bottom};
        for (int i = 0; i < 4; ++i) q.u[i] = us[i], q.v[i] = vs[i];
    }
    return q;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    // Using the untrimmed size keeps the anchor steady when frames of one animation are trimmed
    // differently. A null frame leaves the last content size in place.
    if (frame) setContentSize(frame->getOriginalSize());
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity, Color3B color) {
    if (!renderer || !frame_ || !frame_->getTexture()) return;
    // Worked out afresh at each draw, so a changed frame or flip needs no cached quad to be
    // updated.
    FrameQuad q = frameQuad(*frame_, flippedX_, flippedY_);
    Vertex v[4];
    const Color4B c = vertexColor(color, opacity);
    for (int i = 0; i < 4; ++i) v[i] = Vertex{transform.apply(q.pos[i]), c, q.u[i], q.v[i]};
    renderer->drawQuad(frame_->getTexture(), v, blend_);
}

RefPtr<Animation> Animation::create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit, unsigned loops) {
    RefPtr<Animation> a(new Animation);
    for (auto& f : frames) {
        if (f) a->frames_.push_back(f);  // a missing frame shortens the animation
    }
    a->delay_ = delayPerUnit;
    // A loop count of 0 is taken as 1, so the stored count is at least one.
    a->loops_ = loops == 0 ? 1 : loops;
    return a;
}

}  // namespace eng
