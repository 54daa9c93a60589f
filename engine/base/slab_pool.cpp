/*
 * Serves fixed-size slots from a last-in, first-out free list and asks the heap for another
 * aligned block only when that list is empty. Blocks go back to the heap in the destructor alone,
 * so a released slot stays with the pool. Under AddressSanitizer allocate opens an object's bytes
 * and release closes the whole slot.
 */
#include "engine/base/slab_pool.h"

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_POOL_ASAN 1
#endif
#endif

#ifdef VELMORA_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace eng {

namespace {

void poison([[maybe_unused]] void* p, [[maybe_unused]] size_t n) {
#ifdef VELMORA_POOL_ASAN
    ASAN_POISON_MEMORY_REGION(p, n);
#endif
}

void unpoison([[maybe_unused]] void* p, [[maybe_unused]] size_t n) {
#ifdef VELMORA_POOL_ASAN
    ASAN_UNPOISON_MEMORY_REGION(p, n);
#endif
}

}  // namespace

// The slot is the object size rounded up to a multiple of kAlign: 65 bytes give (65 + 63) / 64 *
// 64 = 128. slotSize_ reads objectSize_, so objectSize_ has to stay declared before it.
SlabPool::SlabPool(size_t objectSize, size_t slotsPerBlock)
    : objectSize_(objectSize == 0 ? 1 : objectSize),
      slotSize_((objectSize_ + kAlign - 1) / kAlign * kAlign),
      slotsPerBlock_(slotsPerBlock == 0 ? 1 : slotsPerBlock) {}

SlabPool::~SlabPool() {
    for (void* b : blocks_) {
        unpoison(b, slotSize_ * slotsPerBlock_);
        ::operator delete(b, std::align_val_t{kAlign});
    }
}

void SlabPool::grow() {
    const size_t bytes = slotSize_ * slotsPerBlock_;
    auto* block = static_cast<unsigned char*>(::operator new(bytes, std::align_val_t{kAlign}));
    poison(block, bytes);
    blocks_.push_back(block);
    free_.reserve(free_.size() + slotsPerBlock_);
    // Pushed last slot first, so the first slot is handed out first.
    for (size_t i = slotsPerBlock_; i-- > 0;) free_.push_back(block + i * slotSize_);
}

void* SlabPool::allocate() {
    if (free_.empty()) grow();
    void* p = free_.back();
    free_.pop_back();
    unpoison(p, objectSize_);
    ++live_;
    return p;
}

void SlabPool::release(void* p) {
    if (!p) return;
    poison(p, slotSize_);
    free_.push_back(p);
    --live_;
}

}  // namespace eng
