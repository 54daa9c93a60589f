#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "app/my_math_util.h"
#include "engine/base/random.h"

TEST(MyMathUtil, SineAndCosineInDegrees) {
    EXPECT_NEAR(MyMathUtil::sin(90), 1.0f, 1e-6);
    EXPECT_NEAR(MyMathUtil::cos(180), -1.0f, 1e-6);
    EXPECT_NEAR(MyMathUtil::sin(-30), -0.5f, 1e-6);
    EXPECT_NEAR(MyMathUtil::cos(450), 0.0f, 1e-6);
}

// Bullets take both at once; a replay only stays the same if the pair is the
// very same bits as the two apart, over every range of angle a pattern makes.
TEST(MyMathUtil, SineAndCosineTogetherAreTheSameBitsAsApart) {
    std::vector<float> angles = {0, 90, 180, 270, 360, -90, 45.5f, 1e-9f, -1e-9f, 12345.678f, -98765.4f, 3e7f};
    for (int i = 0; i < 20000; ++i) angles.push_back(static_cast<float>(i) * 0.0731f - 700.0f);
    for (float a : angles) {
        float s = 0, c = 0;
        MyMathUtil::sinCos(a, s, c);
        const float s1 = MyMathUtil::sin(a), c1 = MyMathUtil::cos(a);
        ASSERT_EQ(std::memcmp(&s, &s1, sizeof s), 0) << "sine of " << a;
        ASSERT_EQ(std::memcmp(&c, &c1, sizeof c), 0) << "cosine of " << a;
    }
}

TEST(MyMathUtil, RandomStaysWithinItsBoundsAndRepeatsWithTheSeed) {
    eng::Random::game().seed(99);
    EXPECT_EQ(MyMathUtil::random(5, 5), 5);
    bool seen0 = false, seen1 = false;
    for (int i = 0; i < 200; ++i) {
        int r = MyMathUtil::random(0, 1);
        seen0 |= r == 0;
        seen1 |= r == 1;
        int s = MyMathUtil::random(10, -10);  // swapped bounds
        EXPECT_GE(s, -10);
        EXPECT_LE(s, 10);
        int w = MyMathUtil::random(INT_MIN, INT_MAX);  // the whole range does not divide by zero
        (void)w;
    }
    EXPECT_TRUE(seen0 && seen1);
    eng::Random::game().seed(7);
    int a = MyMathUtil::random(0, 1000);
    eng::Random::game().seed(7);
    EXPECT_EQ(MyMathUtil::random(0, 1000), a);
    EXPECT_EQ(eng::Random::game().drawCount(), 1u);
}
