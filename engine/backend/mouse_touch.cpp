#include "engine/backend/mouse_touch.h"

#include "engine/input/touch.h"

namespace eng {

void MouseTouch::buttonDown(float px, float py) {
    if (pressed_) return;
    pressed_ = true;
    TouchDispatcher::shared().touchBegan(0, letterbox_.toDesign(px, py));
}

void MouseTouch::motion(float px, float py) {
    if (pressed_) TouchDispatcher::shared().touchMoved(0, letterbox_.toDesign(px, py));
}

void MouseTouch::buttonUp(float px, float py) {
    if (!pressed_) return;
    pressed_ = false;
    TouchDispatcher::shared().touchEnded(0, letterbox_.toDesign(px, py));
}

}  // namespace eng
