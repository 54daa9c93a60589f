/*
 * Declares actions that are started on a node with startWithTarget() and then driven through
 * advance(), which takes a frame budget by reference and returns true when the action is done.
 * Interval actions turn their elapsed frames into a fraction for update(), while instant ones do
 * their work inside advance() itself. The combinators own child actions and have an advance() of
 * their own. Progress and start values live in the action object, so one object can't serve two
 * nodes at the same time. Constructors are private or protected, and objects come from the
 * create() functions.
 */
#pragma once
// The engine's actions: timed changes of a node (move, scale, turn, fade, tint,
// blink, wait, frame animation), instant ones (call, show, hide, flip, remove),
// and the combinators (sequence, spawn, repeat, repeat forever, easing).
// Durations are in seconds and become whole frames by framesFor().
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/types.h"

namespace eng {

class Animation;

// Base of the actions with a known length. Sequence, Spawn and Repeat accept only these as
// children, so a RepeatForever, which derives from Action directly, can't be put inside them.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    int durationFrames() const override { return frames_; }

protected:
    explicit FiniteTimeAction(float seconds);
    float duration_;
    int frames_;
};

// An action spread over its frames: update(t) is called with t = k / n.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool advance(int& budget) override;
    // t is the progress over the whole action, not the step since the last call: frame 3 of 4
    // gives 0.75.
    virtual void update(float t) = 0;
    int elapsedFrames() const { return elapsed_; }

protected:
    explicit ActionInterval(float seconds) : FiniteTimeAction(seconds) {}
    int elapsed_ = 0;
};

// An action of zero length. It is still a FiniteTimeAction, so it can stand beside timed ones in a
// Sequence or Spawn.
class ActionInstant : public FiniteTimeAction {
public:
    // Takes nothing from the budget and is done at the first call. There is no done flag here:
    // another call would run execute() again, so whoever drives it must stop once it gets true.
    bool advance(int&) override {
        execute();
        return true;
    }
    virtual void execute() = 0;

protected:
    ActionInstant() : FiniteTimeAction(0) {}
};

// ---- timed -----------------------------------------------------------------

class DelayTime : public ActionInterval {
public:
    static RefPtr<DelayTime> create(float seconds) { return RefPtr<DelayTime>(new DelayTime(seconds)); }
    // Nothing to change on the node; the waiting is just the frame counting of ActionInterval.
    void update(float) override {}

private:
    explicit DelayTime(float s) : ActionInterval(s) {}
};

class MoveTo : public ActionInterval {
public:
    static RefPtr<MoveTo> create(float seconds, Vec2 to) { return RefPtr<MoveTo>(new MoveTo(seconds, to)); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Only the end point is known here. The start depends on the node, which is first given in
    // startWithTarget().
    MoveTo(float s, Vec2 to) : ActionInterval(s), end_(to) {}
    Vec2 start_, end_;
};

class MoveBy : public MoveTo {
public:
    static RefPtr<MoveBy> create(float seconds, Vec2 delta) { return RefPtr<MoveBy>(new MoveBy(seconds, delta)); }
    void startWithTarget(Node* target) override;

private:
    // Until startWithTarget() has run, end_ holds the offset and not a destination. The offset is
    // also kept in delta_, so that it survives whatever a start does to end_.
    MoveBy(float s, Vec2 d) : MoveTo(s, d), delta_(d) {}
    Vec2 delta_;
};

class ScaleTo : public ActionInterval {
public:
    static RefPtr<ScaleTo> create(float seconds, float s) { return create(seconds, s, s); }
    static RefPtr<ScaleTo> create(float seconds, float sx, float sy) {
        return RefPtr<ScaleTo>(new ScaleTo(seconds, sx, sy, false));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // arg_ keeps the numbers as given; relative_ tells whether they are a scale to reach or a
    // factor on the node's own scale.
    ScaleTo(float s, float sx, float sy, bool relative) : ActionInterval(s), arg_(sx, sy), relative_(relative) {}
    Vec2 start_, end_, arg_;
    bool relative_;
};

// Differs from ScaleTo only in the relative flag; starting and updating are inherited.
class ScaleBy : public ScaleTo {
public:
    // Both overloads are declared again because ScaleBy::create() would otherwise find the
    // inherited ones and build an absolute ScaleTo.
    static RefPtr<ScaleBy> create(float seconds, float s) { return create(seconds, s, s); }
    static RefPtr<ScaleBy> create(float seconds, float sx, float sy) {
        return RefPtr<ScaleBy>(new ScaleBy(seconds, sx, sy));
    }

private:
    ScaleBy(float s, float sx, float sy) : ScaleTo(s, sx, sy, true) {}
};

// Turns to an angle the short way round (the difference is brought into -180..180).
class RotateTo : public ActionInterval {
public:
    static RefPtr<RotateTo> create(float seconds, float degrees) {
        return RefPtr<RotateTo>(new RotateTo(seconds, degrees));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateTo(float s, float d) : ActionInterval(s), to_(d) {}
    // From 350 to 10 degrees the plain difference is -340, which becomes 20 in diff_, so the node
    // turns 20 degrees onwards instead of nearly a full turn back.
    float to_, start_ = 0, diff_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RefPtr<RotateBy> create(float seconds, float degrees) {
        return RefPtr<RotateBy>(new RotateBy(seconds, degrees));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateBy(float s, float d) : ActionInterval(s), delta_(d) {}
    // The turn is stored as given, so 720 stays 720 here.
    float delta_, start_ = 0;
};

class FadeTo : public ActionInterval {
public:
    static RefPtr<FadeTo> create(float seconds, uint8_t opacity) {
        return RefPtr<FadeTo>(new FadeTo(seconds, opacity));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float s, uint8_t o) : ActionInterval(s), to_(o) {}
    // Both are unsigned bytes, but their difference is signed: a fade from 255 to 0 spans -255,
    // which a uint8_t can't hold.
    uint8_t to_, start_ = 0;
};

// Fades from the node's present opacity to 255 (FadeIn) or 0 (FadeOut).
struct FadeIn {
    // FadeIn and FadeOut are only names for a create(); what they return is a plain FadeTo. A node
    // already at 255 shows no change, since its opacity isn't first set to 0.
    static RefPtr<FadeTo> create(float seconds) { return FadeTo::create(seconds, 255); }
};
struct FadeOut {
    static RefPtr<FadeTo> create(float seconds) { return FadeTo::create(seconds, 0); }
};

class TintTo : public ActionInterval {
public:
    static RefPtr<TintTo> create(float seconds, uint8_t r, uint8_t g, uint8_t b) {
        return RefPtr<TintTo>(new TintTo(seconds, Color3B(r, g, b)));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    TintTo(float s, Color3B c) : ActionInterval(s), to_(c) {}
    Color3B to_, start_;
};

// Toggles visibility `times` times over the duration; the original visibility
// comes back when it ends or is stopped.
class Blink : public ActionInterval {
public:
    static RefPtr<Blink> create(float seconds, int times) { return RefPtr<Blink>(new Blink(seconds, times)); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    // A count of 0 or -3 becomes one blink.
    Blink(float s, int times) : ActionInterval(s), times_(times > 0 ? times : 1) {}
    int times_;
    bool originalVisible_ = true;
};

// Shows the frames of an animation in turn on a sprite.
class Animate : public ActionInterval {
public:
    static RefPtr<Animate> create(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    // The base class needs its length at construction, so the seconds come in beside the
    // animation; create() has to supply them, as its own caller gives none.
    Animate(Animation* a, float seconds);
    RefPtr<Animation> animation_;
    // Held as a plain Ref, so this header needn't know the frame's type; the reference keeps the
    // frame alive for as long as it is held.
    RefPtr<Ref> originalFrame_;
    // -1 is no frame's index, so even frame 0 differs from it at the first update.
    int lastIndex_ = -1;
};

// ---- instant ---------------------------------------------------------------

class CallFunc : public ActionInstant {
public:
    static RefPtr<CallFunc> create(std::function<void()> fn) { return RefPtr<CallFunc>(new CallFunc(std::move(fn))); }
    void execute() override {
        // Calling an empty std::function throws, so an empty one does nothing instead. The
        // function is kept after the call and runs again if the action is repeated.
        if (fn_) fn_();
    }

private:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    std::function<void()> fn_;
};

class RemoveSelf : public ActionInstant {
public:
    static RefPtr<RemoveSelf> create(bool cleanup = true) { return RefPtr<RemoveSelf>(new RemoveSelf(cleanup)); }
    void execute() override;

private:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    bool cleanup_;
};

class Show : public ActionInstant {
public:
    static RefPtr<Show> create() { return RefPtr<Show>(new Show); }
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static RefPtr<Hide> create() { return RefPtr<Hide>(new Hide); }
    void execute() override;
};

class FlipX : public ActionInstant {
public:
    static RefPtr<FlipX> create(bool flipped) { return RefPtr<FlipX>(new FlipX(flipped)); }
    void execute() override;

private:
    explicit FlipX(bool f) : flipped_(f) {}
    bool flipped_;
};

// ---- combinators -----------------------------------------------------------

// Runs its actions one after the other.
class Sequence : public FiniteTimeAction {
public:
    static RefPtr<Sequence> create(std::initializer_list<RefPtr<FiniteTimeAction>> actions);
    // For lists built at run time; the overload above serves lists written out in the code.
    static RefPtr<Sequence> create(const std::vector<RefPtr<FiniteTimeAction>>& actions);
    void startWithTarget(Node* target) override;
    bool advance(int& budget) override;
    void stop() override;

private:
    explicit Sequence(std::vector<RefPtr<FiniteTimeAction>> actions);
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    size_t index_ = 0;
    // Tells whether the child at index_ has been started. Children can't all be started up front:
    // a second MoveBy has to begin where the first one left the node.
    bool currentStarted_ = false;
};

// Runs its actions side by side; it lasts as long as the longest.
class Spawn : public FiniteTimeAction {
public:
    static RefPtr<Spawn> create(std::initializer_list<RefPtr<FiniteTimeAction>> actions);
    void startWithTarget(Node* target) override;
    bool advance(int& budget) override;
    void stop() override;

private:
    explicit Spawn(std::vector<RefPtr<FiniteTimeAction>> actions);
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    // One flag for each child, at the same index. A child of 10 frames beside one of 30 is done
    // for the last 20, and advancing it then would be wrong: a finished instant would execute
    // again.
    std::vector<bool> done_;
};

class Repeat : public FiniteTimeAction {
public:
    static RefPtr<Repeat> create(FiniteTimeAction* action, unsigned times) {
        return RefPtr<Repeat>(new Repeat(action, times));
    }
    void startWithTarget(Node* target) override;
    bool advance(int& budget) override;
    void stop() override;

private:
    Repeat(FiniteTimeAction* a, unsigned times);
    // One object is run again for every round, not a copy, so anything it keeps from one round is
    // still there in the next unless its startWithTarget() resets it.
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_, count_ = 0;
};

// Repeats until stopped; an instant inner action runs once per step.
class RepeatForever : public Action {
public:
    static RefPtr<RepeatForever> create(FiniteTimeAction* action) {
        return RefPtr<RepeatForever>(new RepeatForever(action));
    }
    void startWithTarget(Node* target) override;
    // An instant inner action uses none of the budget, so looping until the budget is spent would
    // never end; hence the limit of one run per step.
    bool advance(int& budget) override;
    void stop() override;
    // The largest 32-bit int stands for no end. Compare with it but don't add to it, as the sum
    // would overflow.
    int durationFrames() const override { return 0x7fffffff; }

private:
    explicit RepeatForever(FiniteTimeAction* a) : inner_(a) {}
    RefPtr<FiniteTimeAction> inner_;
};

// Easing: wraps a timed action and reshapes its progress.
class EaseAction : public ActionInterval {
public:
    enum class Curve { In, Out, InOut, SineIn, SineOut, SineInOut, ExponentialIn, ExponentialOut };
    // The inner action must be an ActionInterval because easing works on the t given to update(),
    // which a Sequence or an instant doesn't have.
    static RefPtr<EaseAction> create(ActionInterval* inner, Curve curve, float rate = 2.0f) {
        return RefPtr<EaseAction>(new EaseAction(inner, curve, rate));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    // Static, so a curve can be evaluated without an action or a node.
    static float ease(Curve curve, float rate, float t);

private:
    EaseAction(ActionInterval* inner, Curve curve, float rate);
    RefPtr<ActionInterval> inner_;
    Curve curve_;
    float rate_;
};

}  // namespace eng
