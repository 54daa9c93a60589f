/*
 * Passes pointer events on to the shared TouchDispatcher as touch 0, in design coordinates. A
 * press counts only while nothing holds the touch, and moves and releases only from its holder, so
 * each end follows a begin.
 */
#include "engine/backend/mouse_touch.h"

#include "engine/input/touch.h"

namespace eng {

void MouseTouch::buttonDown(float px, float py) {
    if (isPressed()) return;
    pressed_ = true;
    TouchDispatcher::shared().touchBegan(0, letterbox_.toDesign(px, py));
}

void MouseTouch::motion(float px, float py) {
    if (pressed_) TouchDispatcher::shared().touchMoved(0, letterbox_.toDesign(px, py));
}

void MouseTouch::buttonUp(float px, float py) {
    if (!pressed_) return;
    // Cleared before the dispatch, so a handler called from it already finds isPressed() false.
    pressed_ = false;
    TouchDispatcher::shared().touchEnded(0, letterbox_.toDesign(px, py));
}

void MouseTouch::fingerDown(int64_t finger, float px, float py) {
    if (isPressed()) return;
    finger_ = finger;
    TouchDispatcher::shared().touchBegan(0, letterbox_.toDesign(px, py));
}

void MouseTouch::fingerMotion(int64_t finger, float px, float py) {
    if (finger_ == finger) TouchDispatcher::shared().touchMoved(0, letterbox_.toDesign(px, py));
}

void MouseTouch::fingerUp(int64_t finger, float px, float py) {
    // An empty finger_ equals no id, so a lift without a held touch is dropped too.
    if (finger_ != finger) return;
    finger_.reset();
    TouchDispatcher::shared().touchEnded(0, letterbox_.toDesign(px, py));
}

}  // namespace eng
