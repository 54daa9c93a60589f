/*
 * Sets up nodes of design-area size and links a layer's virtual touch handlers to the shared
 * dispatcher through one listener at a time.
 */
#include "engine/scene/scene.h"

namespace eng {

namespace {
void fillDesignArea(Node* n) {
    n->setIgnoreAnchorPointForPosition(true);
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setContentSize(kDesignSize);
}
}  // namespace

RefPtr<Scene> Scene::create() { return makeRef<Scene>(); }
Scene::Scene() { fillDesignArea(this); }

RefPtr<Layer> Layer::create() { return makeRef<Layer>(); }
Layer::Layer() { fillDesignArea(this); }

Layer::~Layer() {
    // The listener's callbacks hold a raw pointer to this layer, so it must leave the dispatcher
    // before the layer is gone.
    if (listener_) TouchDispatcher::shared().removeListener(listener_);
}

void Layer::setTouchEnabled(bool enabled, bool swallow) {
    // Dropping the old listener first means that enabling twice replaces it, with the new swallow
    // setting, instead of adding a second one.
    if (listener_) {
        TouchDispatcher::shared().removeListener(listener_);
        listener_ = nullptr;
    }
    if (!enabled) return;
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(swallow);
    listener_->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t) { onTouchCancelled(t); };
    TouchDispatcher::shared().addListener(listener_, this);
}

}  // namespace eng
