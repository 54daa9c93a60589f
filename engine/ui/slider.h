#pragma once
// A horizontal slider: a track picture, a progress picture cut to the
// percentage from the left, and a thumb (with an optional pressed picture)
// at the percentage. A touch on the track or thumb drags the thumb; every
// change of the percentage while it is dragged calls the listener.
#include <functional>
#include <string>

#include "engine/input/touch.h"
#include "engine/scene/sprite.h"

namespace eng {

enum class SliderEventType { ValueChanged };

class Slider : public Node {
public:
    using Listener = std::function<void(Slider*, SliderEventType)>;
    // Null when the track, progress or thumb picture is missing.
    static RefPtr<Slider> create(const std::string& trackFile, const std::string& progressFile,
                                 const std::string& thumbFile, const std::string& thumbPressedFile = "");
    ~Slider() override;

    // 0..100 (held to that range); does not call the listener.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    void addEventListener(Listener l) { listener_ = std::move(l); }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    bool isDragging() const { return dragging_; }

    void onEnter() override;
    void onExit() override;

    Sprite* getThumb() const { return thumb_.get(); }
    Sprite* getProgressBar() const { return progress_.get(); }

private:
    Slider() { anchorPoint_ = Vec2(0.5f, 0.5f); }
    void layout();
    void dragTo(Vec2 worldPoint);
    bool began(Touch* t);

    RefPtr<Sprite> track_, progress_, thumb_, thumbPressed_;
    Rect progressRect_;
    RefPtr<TouchListener> touch_;
    Listener listener_;
    int percent_ = 0;
    bool enabled_ = true, dragging_ = false;
};

}  // namespace eng
