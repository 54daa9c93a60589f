#pragma once
// The mouse as the finger: a button press, the motion while it is held and
// the release become touch began, moved and ended (touch id 0) at the
// design point under the pointer, also when that lies outside the design area.
#include "engine/backend/letterbox.h"

namespace eng {

class MouseTouch {
public:
    void setLetterbox(const Letterbox& lb) { letterbox_ = lb; }
    void buttonDown(float px, float py);
    void motion(float px, float py);
    void buttonUp(float px, float py);
    bool isPressed() const { return pressed_; }

private:
    Letterbox letterbox_;
    bool pressed_ = false;
};

}  // namespace eng
