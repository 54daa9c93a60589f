#pragma once
// The mouse as the finger: a button press, the motion while it is held and
// the release become touch began, moved and ended (touch id 0) at the
// design point under the pointer, also when that lies outside the design area.
// A touch screen's fingers do the same, one touch at a time: the finger that
// comes down first is the touch until it lifts, and while the mouse or a
// finger holds the touch every other pointer is ignored.
#include <cstdint>
#include <optional>

#include "engine/backend/letterbox.h"

namespace eng {

class MouseTouch {
public:
    void setLetterbox(const Letterbox& lb) { letterbox_ = lb; }
    void buttonDown(float px, float py);
    void motion(float px, float py);
    void buttonUp(float px, float py);
    // Finger positions in the same window points as the mouse.
    void fingerDown(int64_t finger, float px, float py);
    void fingerMotion(int64_t finger, float px, float py);
    void fingerUp(int64_t finger, float px, float py);
    bool isPressed() const { return pressed_ || finger_.has_value(); }

private:
    Letterbox letterbox_;
    bool pressed_ = false;                // the mouse holds the touch
    std::optional<int64_t> finger_;       // the finger that holds it
};

}  // namespace eng
