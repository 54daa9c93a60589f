#pragma once
// Scenes and layers. Both fill the 320 x 480 design area and are placed by
// their bottom-left corner; they scale and turn about their centre.
#include "engine/base/types.h"
#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace eng {

inline constexpr Size kDesignSize{320, 480};

class Scene : public Node {
public:
    static RefPtr<Scene> create();
    Scene();
};

class Layer : public Node {
public:
    static RefPtr<Layer> create();
    Layer();
    ~Layer() override;

    // One-by-one touch for the layer's own handlers below.
    void setTouchEnabled(bool enabled, bool swallow = false);
    bool isTouchEnabled() const { return listener_ != nullptr; }

    virtual bool onTouchBegan(Touch*) { return false; }
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}

private:
    RefPtr<TouchListener> listener_;
};

// A plain node that draws its children; the play scene makes one and leaves it empty.
class SpriteBatchNode : public Node {
public:
    static RefPtr<SpriteBatchNode> create() { return makeRef<SpriteBatchNode>(); }
};

}  // namespace eng
