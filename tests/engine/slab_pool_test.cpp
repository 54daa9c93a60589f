// The slab pool: slots on cache lines, freed slots handed out first, fresh
// blocks in address order, and class-specific new and delete through it.
#include "engine/base/slab_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

using eng::SlabPool;

namespace {

uintptr_t addr(const void* p) { return reinterpret_cast<uintptr_t>(p); }

TEST(SlabPool, SlotsAreWholeCacheLinesHandedOutInAddressOrder) {
    // Sizes round up to the next multiple of 64: 65 needs two lines (128), 464 runs past seven
    // lines and takes 512, while 448 is exactly seven and gets no padding.
    struct Case {
        size_t object, slot;
    } cases[] = {{1, 64}, {64, 64}, {65, 128}, {464, 512}, {448, 448}};
    for (const Case& c : cases) {
        SlabPool pool(c.object, 8);
        EXPECT_EQ(pool.slotSize(), c.slot) << c.object;
        std::vector<void*> got;
        for (int i = 0; i < 8; ++i) got.push_back(pool.allocate());
        EXPECT_EQ(pool.capacity(), 8u);
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(addr(got[i]) % SlabPool::kAlign, 0u) << c.object;
            // All eight slots come from the first block, so neighbours must lie exactly one slot
            // apart. The subtraction is unsigned: a descending pair would wrap to a huge number
            // and fail.
            if (i > 0) {
                EXPECT_EQ(addr(got[i]) - addr(got[i - 1]), c.slot) << c.object << " slot " << i;
            }
            std::memset(got[i], 0xab, c.object);  // the whole object is usable
        }
        for (void* p : got) pool.release(p);
        EXPECT_EQ(pool.liveCount(), 0u);
    }
}

TEST(SlabPool, AFreedSlotIsTheNextHandedOutAndBlocksAreAddedAsNeeded) {
    SlabPool pool(100, 4);
    std::vector<void*> live;
    for (int i = 0; i < 10; ++i) live.push_back(pool.allocate());
    EXPECT_EQ(pool.liveCount(), 10u);
    // With four slots to a block, ten objects need three blocks, which leaves two slots unused.
    EXPECT_EQ(pool.capacity(), 12u);
    EXPECT_EQ(std::set<void*>(live.begin(), live.end()).size(), 10u);

    void* freed = live[3];
    pool.release(freed);
    EXPECT_EQ(pool.liveCount(), 9u);
    EXPECT_EQ(pool.allocate(), freed);
    // The last slot freed comes out first: 7 then 1 go back, 1 then 7 return. All ten pointers in
    // live are then in use again, so the loop below releases each exactly once.
    pool.release(live[7]);
    pool.release(live[1]);
    EXPECT_EQ(pool.allocate(), live[1]);
    EXPECT_EQ(pool.allocate(), live[7]);
    EXPECT_EQ(pool.capacity(), 12u);  // reused, not grown
    for (void* p : live) pool.release(p);
    EXPECT_EQ(pool.liveCount(), 0u);
}

struct Counted : eng::Pooled<Counted> {
    explicit Counted(int v) : value(v) {}
    // Lets a Bigger be deleted through a Counted pointer; a class delete that takes a size is then
    // given that of the real object.
    virtual ~Counted() = default;
    int value;
};
struct Bigger final : Counted {
    Bigger() : Counted(2) {}
    char more[200] = {};
};

TEST(SlabPool, PooledClassesTakeTheirObjectsFromTheirPoolAndSubclassesFromTheHeap) {
    SlabPool& pool = Counted::pool();
    // The pool is shared by the whole class, so the counts below are relative to this one.
    const size_t before = pool.liveCount();
    Counted* a = new Counted(7);
    Counted* b = new Counted(8);
    EXPECT_EQ(pool.liveCount(), before + 2);
    EXPECT_EQ(addr(a) % SlabPool::kAlign, 0u);
    EXPECT_EQ(a->value + b->value, 15);
    Counted* big = new Bigger;  // another size: the ordinary heap
    EXPECT_EQ(pool.liveCount(), before + 2);
    EXPECT_EQ(big->value, 2);
    delete big;
    delete a;
    EXPECT_EQ(pool.liveCount(), before + 1);
    Counted* c = new Counted(9);
    EXPECT_EQ(c, a);  // a's slot again
    delete b;
    delete c;
    EXPECT_EQ(pool.liveCount(), before);
}

}  // namespace
