/*
 * Steps equally seeded generators side by side, expecting equal values, a count of 100 after 100
 * draws, and a fresh start on reseeding.
 */
#include <gtest/gtest.h>

#include "engine/base/random.h"

TEST(Random, RepeatsWithSeedAndCountsDraws) {
    eng::Random a(1234), b(1234), c(1235);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.next();
        EXPECT_EQ(x, b.next());
        differs |= x != c.next();
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.drawCount(), 100u);
    a.seed(1234);
    eng::Random d(1234);
    EXPECT_EQ(a.next(), d.next());
}
