#include "engine/base/release_pool.h"

namespace eng {

ReleasePool& ReleasePool::shared() {
    static ReleasePool* pool = new ReleasePool;  // never freed: outlives every node
    return *pool;
}

void ReleasePool::drain() {
    // Releasing may destroy objects whose destructors hold more objects; loop until empty.
    while (!held_.empty()) {
        std::vector<RefPtr<Ref>> batch;
        batch.swap(held_);
        batch.clear();
    }
}

}  // namespace eng
