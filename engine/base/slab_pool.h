#pragma once
// Fixed-size slots carved from large blocks, for objects made and dropped by
// the thousand (a field of bullets). The objects of a pool lie side by side
// in a few blocks instead of among everything else on the heap, each slot
// starts on a cache line, and a freed slot is the first one handed out again.
// A fresh block hands its slots out in address order, so objects made one
// after another (and stepped in that order) lie one after another.
//
// Single-threaded, like the rest of the game. Under AddressSanitizer a free
// slot and the padding after each object are poisoned, so a use after free
// or an overrun still stops the run.
#include <cstddef>
#include <new>
#include <vector>

namespace eng {

class SlabPool {
public:
    static constexpr size_t kAlign = 64;  // a cache line

    explicit SlabPool(size_t objectSize, size_t slotsPerBlock = 256);
    ~SlabPool();
    SlabPool(const SlabPool&) = delete;
    SlabPool& operator=(const SlabPool&) = delete;

    void* allocate();
    // p came from this pool's allocate and is not freed yet.
    void release(void* p);

    size_t objectSize() const { return objectSize_; }
    size_t slotSize() const { return slotSize_; }
    size_t liveCount() const { return live_; }
    size_t capacity() const { return blocks_.size() * slotsPerBlock_; }

private:
    void grow();

    size_t objectSize_;
    size_t slotSize_;
    size_t slotsPerBlock_;
    std::vector<void*> blocks_;
    std::vector<void*> free_;  // handed out from the back
    size_t live_ = 0;
};

// Class-specific new and delete that take T's objects from a pool of T's own.
// A class derives from it as `public eng::Pooled<T>`; a subclass of another
// size (T need not be final) falls through to the ordinary heap.
template <class T>
struct Pooled {
    static void* operator new(size_t size) {
        return size == sizeof(T) ? pool().allocate() : ::operator new(size);
    }
    static void operator delete(void* p, size_t size) {
        if (!p) return;
        if (size == sizeof(T)) {
            pool().release(p);
        } else {
            ::operator delete(p);
        }
    }
    // Never destroyed: objects may still be released while statics go away.
    static SlabPool& pool() {
        static SlabPool* p = new SlabPool(sizeof(T));
        return *p;
    }
};

}  // namespace eng
