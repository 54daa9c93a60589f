/*
 * Implements the timed, instant and combining actions that change a node frame by frame. Timed
 * actions capture the node's state when started, then turn elapsed frames into a progress from 0
 * to 1 for update(). Combinators pass the frame budget down to their children, start and stop
 * them, and report their own end. An action must be started before it is advanced, and starting it
 * again rewinds it, which the repeating actions rely on.
 */
#include "engine/actions/actions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/frame_time.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace eng {

namespace {
float lerp(float a, float b, float t) { return a + (b - a) * t; }
// Drops the fraction, so halfway from 0 to 255 gives 127. The clamp keeps a progress outside 0 to
// 1 from producing a value that a byte cannot hold.
uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    float v = lerp(static_cast<float>(a), static_cast<float>(b), t);
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}
// Adds in 64 bits and caps at the largest int, so a long list cannot wrap to a negative length.
int sumFrames(const std::vector<RefPtr<FiniteTimeAction>>& v) {
    long long s = 0;
    for (auto& a : v) s += a->durationFrames();
    return static_cast<int>(std::min<long long>(s, 0x7fffffff));
}
}  // namespace

FiniteTimeAction::FiniteTimeAction(float seconds) : duration_(seconds), frames_(framesFor(seconds)) {}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

// A zero-length action applies its end state without touching the budget, so it can finish in a
// step whose frame is already spent. Otherwise each call uses one frame: with 30 frames the first
// gives 1/30, and the last passes exactly 1 rather than a rounded quotient.
bool ActionInterval::advance(int& budget) {
    if (frames_ == 0) {
        update(1.0f);
        return true;
    }
    if (elapsed_ >= frames_) return true;
    if (budget <= 0) return false;
    --budget;
    ++elapsed_;
    update(elapsed_ >= frames_ ? 1.0f : static_cast<float>(elapsed_) / static_cast<float>(frames_));
    return elapsed_ >= frames_;
}

// ---- timed -----------------------------------------------------------------

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}
void MoveTo::update(float t) { target_->setPosition(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t)); }

// The end point is worked out at each start, so a repeated MoveBy carries on from where the last
// lap left the node. MoveTo::update does the moving.
void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    end_ = start_ + delta_;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = Vec2(target->getScaleX(), target->getScaleY());
    // A relative scale multiplies the starting one: 2 with an argument of 1.5 ends at 3.
    end_ = relative_ ? Vec2(start_.x * arg_.x, start_.y * arg_.y) : arg_;
}
void ScaleTo::update(float t) { target_->setScale(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t)); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // fmod with either sign of divisor keeps the sign of start_, leaving it strictly between -360
    // and 360. The single correction below then picks the shorter way for nearby angles: from 350
    // to 10 the difference is -340, which becomes 20, so the node ends at 370, the same heading as
    // 10.
    start_ = std::fmod(start_, start_ > 0 ? 360.0f : -360.0f);
    diff_ = to_ - start_;
    if (diff_ > 180) diff_ -= 360;
    if (diff_ < -180) diff_ += 360;
}
void RotateTo::update(float t) { target_->setRotation(start_ + diff_ * t); }

// No wrapping here: a delta of 720 makes two full turns.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}
void RotateBy::update(float t) { target_->setRotation(start_ + delta_ * t); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}
void FadeTo::update(float t) { target_->setOpacity(lerpByte(start_, to_, t)); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}
void TintTo::update(float t) {
    target_->setColor(Color3B(lerpByte(start_.r, to_.r, t), lerpByte(start_.g, to_.g, t), lerpByte(start_.b, to_.b, t)));
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}
// Each blink is hidden for its first half and visible for its second: with 2 blinks, t = 0.2 is
// hidden and t = 0.4 is visible. At t = 1 the remainder can fall on either side, so stop() has the
// last word and restores the visibility saved at the start.
void Blink::update(float t) {
    float slice = 1.0f / static_cast<float>(times_);
    float m = std::fmod(t, slice);
    target_->setVisible(m > slice / 2);
}
void Blink::stop() {
    if (target_) target_->setVisible(originalVisible_);
}

RefPtr<Animate> Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    return RefPtr<Animate>(new Animate(animation, animation->getDuration()));
}
Animate::Animate(Animation* a, float seconds) : ActionInterval(seconds), animation_(a) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    lastIndex_ = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    // A target that is not a Sprite leaves this null, and update() then does nothing.
    originalFrame_ = sprite ? sprite->getSpriteFrame() : nullptr;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    const size_t n = frames.size();
    const unsigned loops = animation_->getLoops();
    // Frame i of a lap shows from i/n of the lap on.
    float lap = t * static_cast<float>(loops);
    // With 4 frames and 2 loops, t = 0.75 gives lap 1.5, so 0.5 of the second lap and index 2.
    float inLap = lap - std::floor(lap);
    // At the end the lap number is whole and its fraction 0, which would flash the first frame
    // again; this holds the last one. The min below covers rounding up to n.
    if (t >= 1.0f) inLap = 0.9999999f;
    int index = std::min(static_cast<int>(inLap * static_cast<float>(n)), static_cast<int>(n) - 1);
    if (index != lastIndex_) {
        sprite->setSpriteFrame(frames[index].get());
        lastIndex_ = index;
    }
}

void Animate::stop() {
    if (animation_->getRestoreOriginalFrame() && originalFrame_) {
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setSpriteFrame(static_cast<SpriteFrame*>(originalFrame_.get()));
    }
}

// ---- instant ---------------------------------------------------------------

void RemoveSelf::execute() {
    if (target_) target_->removeFromParent(cleanup_);
}
void Show::execute() {
    if (target_) target_->setVisible(true);
}
void Hide::execute() {
    if (target_) target_->setVisible(false);
}
void FlipX::execute() {
    if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlippedX(flipped_);
}

// ---- combinators -----------------------------------------------------------

RefPtr<Sequence> Sequence::create(std::initializer_list<RefPtr<FiniteTimeAction>> actions) {
    return create(std::vector<RefPtr<FiniteTimeAction>>(actions));
}
// Null entries are dropped here, because advance() and stop() use the children unchecked.
RefPtr<Sequence> Sequence::create(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> v;
    for (auto& a : actions) {
        if (a) v.push_back(a);
    }
    return RefPtr<Sequence>(new Sequence(std::move(v)));
}
Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> actions) : FiniteTimeAction(0), actions_(std::move(actions)) {
    frames_ = sumFrames(actions_);
    duration_ = static_cast<float>(frames_) * kFrameDelta;
}

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    index_ = 0;
    currentStarted_ = false;
}

// Children start only when their turn comes, so each captures the state its predecessor left. When
// a timed child uses the step's frame and finishes, the loop goes on with a budget of 0: instant
// children run now, while the next timed one starts but waits for a frame. A 2-frame move followed
// by Hide thus ends on step 2.
bool Sequence::advance(int& budget) {
    while (index_ < actions_.size()) {
        FiniteTimeAction* a = actions_[index_].get();
        if (!currentStarted_) {
            a->startWithTarget(target_);
            currentStarted_ = true;
        }
        if (!a->advance(budget)) return false;
        a->stop();
        ++index_;
        currentStarted_ = false;
    }
    return true;
}

void Sequence::stop() {
    // Finished children were already stopped in advance(), so only the one in progress needs it.
    if (currentStarted_ && index_ < actions_.size()) actions_[index_]->stop();
    currentStarted_ = false;
}

RefPtr<Spawn> Spawn::create(std::initializer_list<RefPtr<FiniteTimeAction>> actions) {
    std::vector<RefPtr<FiniteTimeAction>> v;
    for (auto& a : actions) {
        if (a) v.push_back(a);
    }
    return RefPtr<Spawn>(new Spawn(std::move(v)));
}
Spawn::Spawn(std::vector<RefPtr<FiniteTimeAction>> actions) : FiniteTimeAction(0), actions_(std::move(actions)) {
    for (auto& a : actions_) frames_ = std::max(frames_, a->durationFrames());
    duration_ = static_cast<float>(frames_) * kFrameDelta;
}

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_.assign(actions_.size(), false);
    for (auto& a : actions_) a->startWithTarget(target);
}

// Every child gets its own copy of the budget, since they run side by side, and the parent is
// charged the largest amount used, not the sum. Children of 10 and 30 frames end together after 30
// steps; done_ keeps the shorter from being advanced or stopped again.
bool Spawn::advance(int& budget) {
    int used = 0;
    bool all = true;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (done_[i]) continue;
        int b = budget;
        if (actions_[i]->advance(b)) {
            done_[i] = true;
            actions_[i]->stop();
        } else {
            all = false;
        }
        used = std::max(used, budget - b);
    }
    budget -= used;
    return all;
}

void Spawn::stop() {
    // The done_ bound covers a Spawn stopped before it was ever started, when done_ is still
    // empty.
    for (size_t i = 0; i < actions_.size() && i < done_.size(); ++i) {
        if (!done_[i]) actions_[i]->stop();
    }
}

Repeat::Repeat(FiniteTimeAction* a, unsigned times) : FiniteTimeAction(0), inner_(a), times_(times) {
    long long f = a ? static_cast<long long>(a->durationFrames()) * times : 0;
    frames_ = static_cast<int>(std::min<long long>(f, 0x7fffffff));
    duration_ = static_cast<float>(frames_) * kFrameDelta;
}

void Repeat::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    count_ = 0;
    if (inner_) inner_->startWithTarget(target);
}

// Instant laps use no frames, so all of them run in a single call. For timed laps, restarting
// right after the stop lets the inner action capture its new starting state in the step that ended
// the old lap.
bool Repeat::advance(int& budget) {
    if (!inner_ || count_ >= times_) return true;
    while (true) {
        if (!inner_->advance(budget)) return false;
        inner_->stop();
        if (++count_ >= times_) return true;
        inner_->startWithTarget(target_);
        // A lap that ended with this step's frame spent starts on the next step.
        if (budget == 0 && inner_->durationFrames() > 0) return false;
    }
}

void Repeat::stop() {
    if (inner_ && count_ < times_) inner_->stop();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

bool RepeatForever::advance(int& budget) {
    if (!inner_) return true;
    while (true) {
        if (!inner_->advance(budget)) return false;
        inner_->stop();
        // Returning after an instant lap is what ends this loop: such laps never spend the budget,
        // so waiting for it to reach 0 could spin forever.
        inner_->startWithTarget(target_);
        // An instant lap, or a lap that ended with this step's frame spent, waits for the next step.
        if (inner_->durationFrames() == 0 || budget == 0) return false;
    }
}

void RepeatForever::stop() {
    if (inner_) inner_->stop();
}

EaseAction::EaseAction(ActionInterval* inner, Curve curve, float rate)
    : ActionInterval(inner ? inner->getDuration() : 0), inner_(inner), curve_(curve), rate_(rate) {
    // Takes the inner action's own frame count, so both lengths agree even where it was not
    // derived from the seconds.
    if (inner) frames_ = inner->durationFrames();
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

// The wrapper counts the frames and calls the inner update() directly, so the inner action's
// advance() and frame counter play no part.
void EaseAction::update(float t) {
    if (inner_) inner_->update(ease(curve_, rate_, t));
}

void EaseAction::stop() {
    if (inner_) inner_->stop();
}

float EaseAction::ease(Curve curve, float rate, float t) {
    constexpr float kPi = 3.14159265358979f;
    switch (curve) {
        case Curve::In: return std::pow(t, rate);
        case Curve::Out: return std::pow(t, 1.0f / rate);
        case Curve::InOut: {
            float u = t * 2;
            // Two mirrored halves meet at 0.5: with rate 2, t = 0.25 gives 0.125 and t = 0.75
            // gives 0.875.
            return u < 1 ? 0.5f * std::pow(u, rate) : 1.0f - 0.5f * std::pow(2 - u, rate);
        }
        case Curve::SineIn: return 1.0f - std::cos(t * kPi / 2);
        case Curve::SineOut: return std::sin(t * kPi / 2);
        case Curve::SineInOut: return -0.5f * (std::cos(kPi * t) - 1);
        // The formula gives about -0.00002 at t = 0, hence the exact 0.
        case Curve::ExponentialIn: return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1)) - 0.001f;
        // Without the special case the end would be 1 - 1/1024, just short of the target.
        case Curve::ExponentialOut: return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    }
    return t;
}

}  // namespace eng
