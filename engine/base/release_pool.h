#pragma once
// Objects removed from the scene graph during a frame are kept alive until the
// frame ends, so a node (or scene) removed or replaced while one of its own
// callbacks runs is never destroyed under that callback.
#include <vector>

#include "engine/base/ref.h"

namespace eng {

class ReleasePool {
public:
    static ReleasePool& shared();
    void hold(Ref* object) {
        if (object) held_.emplace_back(object);
    }
    // Called by the director at the end of every frame.
    void drain();
    size_t size() const { return held_.size(); }

private:
    std::vector<RefPtr<Ref>> held_;
};

}  // namespace eng
