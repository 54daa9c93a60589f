/*
 * Builds a slider out of sprites and a touch listener, and keeps percent_ as the one value the
 * picture follows. setPercent() and dragTo() both store a percentage and call layout(), which cuts
 * the progress picture and places the thumbs. Touches come in through began(), which opens a drag
 * that dragTo() then follows until the release.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace eng {

RefPtr<Slider> Slider::create(const std::string& trackFile, const std::string& progressFile,
                              const std::string& thumbFile, const std::string& thumbPressedFile) {
    RefPtr<Slider> s(new Slider);
    s->track_ = Sprite::create(trackFile);
    s->progress_ = Sprite::create(progressFile);
    s->thumb_ = Sprite::create(thumbFile);
    if (!s->track_ || !s->progress_ || !s->thumb_) return nullptr;
    if (!thumbPressedFile.empty()) s->thumbPressed_ = Sprite::create(thumbPressedFile);
    // The uncut rectangle is saved before layout() first trims the sprite, so each cut starts from
    // the full width instead of shrinking the last one.
    s->progressRect_ = s->progress_->getSpriteFrame()->getRect();
    s->setContentSize(s->track_->getContentSize());
    s->track_->setAnchorPoint({0, 0});
    s->progress_->setAnchorPoint({0, 0.5f});
    s->addChild(s->track_);
    s->addChild(s->progress_);
    s->addChild(s->thumb_);
    if (s->thumbPressed_) {
        s->thumbPressed_->setVisible(false);
        s->addChild(s->thumbPressed_);
    }

    s->touch_ = TouchListener::create();
    s->touch_->setSwallowTouches(true);
    // A counted reference in these callbacks would make the slider and its listener keep each
    // other alive.
    Slider* self = s.get();  // the listener lives no longer than the slider
    s->touch_->onTouchBegan = [self](Touch* t) { return self->began(t); };
    s->touch_->onTouchMoved = [self](Touch* t) { self->dragTo(t->getLocation()); };
    auto release = [self](Touch*) {
        self->dragging_ = false;
        if (self->thumbPressed_) self->thumbPressed_->setVisible(false);
        self->thumb_->setVisible(true);
    };
    s->touch_->onTouchEnded = release;
    s->touch_->onTouchCancelled = release;
    s->layout();
    return s;
}

Slider::~Slider() { TouchDispatcher::shared().removeListener(touch_.get()); }

void Slider::onEnter() {
    Node::onEnter();
    TouchDispatcher::shared().addListener(touch_.get(), this);
}

void Slider::onExit() {
    TouchDispatcher::shared().removeListener(touch_.get());
    dragging_ = false;
    Node::onExit();
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    layout();
}

void Slider::layout() {
    const Size size = getContentSize();
    const float f = static_cast<float>(percent_) / 100.0f;
    Rect r = progressRect_;
    // At 40 %, a progress picture 200 wide is cut to 80.
    r.size.width = progressRect_.size.width * f;
    progress_->setTextureRect(r);
    progress_->setPosition(0, size.height * 0.5f);
    const Vec2 thumbAt(size.width * f, size.height * 0.5f);
    thumb_->setPosition(thumbAt);
    if (thumbPressed_) thumbPressed_->setPosition(thumbAt);
}

bool Slider::began(Touch* t) {
    if (!enabled_ || !isVisible()) return false;
    const Vec2 p = convertToNodeSpace(t->getLocation());
    const Size size = getContentSize();
    const float halfThumbW = thumb_->getContentSize().width * 0.5f;
    const float h = std::max(size.height, thumb_->getContentSize().height);
    // The thumb hangs half its width over each end at 0 and 100, so the hit area is widened to
    // match. A 200 x 10 track with a 30 x 30 thumb takes x from -15 to 215 and y from -10 to 20.
    const Rect hit(-halfThumbW, size.height * 0.5f - h * 0.5f, size.width + 2 * halfThumbW, h);
    if (!hit.containsPoint(p)) return false;
    // Must be set before dragTo(), which does nothing outside a drag.
    dragging_ = true;
    if (thumbPressed_) {
        thumbPressed_->setVisible(true);
        thumb_->setVisible(false);
    }
    dragTo(t->getLocation());
    return true;
}

void Slider::dragTo(Vec2 worldPoint) {
    if (!dragging_) return;
    const float w = getContentSize().width;
    const float x = convertToNodeSpace(worldPoint).x;
    // On a 200 wide slider x 130 gives 65; a finger beyond either end is held at 0 or 100, and a
    // slider without width gives 0.
    const int p = w > 0 ? std::clamp(static_cast<int>(std::lround(x / w * 100)), 0, 100) : 0;
    if (p == percent_) return;
    percent_ = p;
    // The picture is brought up to date first, so the listener sees the new state.
    layout();
    if (listener_) listener_(this, SliderEventType::ValueChanged);
}

}  // namespace eng
