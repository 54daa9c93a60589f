#pragma once
// Angles in degrees and random numbers for every game object.
#include <cmath>

class MyMathUtil {
public:
    // Does nothing; the play scene calls it once while it sets up.
    static void Init() {}
    // Sine and cosine of an angle in degrees, in single precision.
    static float sin(float degrees);
    static float cos(float degrees);
    // Both at once, as one library call: the C library's joint sine and
    // cosine give the very same values as the two apart, for every float.
    // Every moving shot asks each frame, so it is inline; the angle passes
    // through an empty asm so that, as out of line, no constant is folded at
    // build time to a value the library would not give.
    static void sinCos(float degrees, float& s, float& c) {
        float r = toRadians(degrees);
#if defined(__x86_64__) || defined(__i386__)
        __asm__("" : "+x"(r));
#elif defined(__aarch64__)
        __asm__("" : "+w"(r));
#else
        __asm__("" : "+m"(r));
#endif
        ::sincosf(r, &s, &c);
    }
    // Multiply first, then divide, as the game always has.
    static float toRadians(float degrees) { return degrees * 6.2831855f / 360.0f; }
    // A whole number from low to high, both included, drawn from the game's
    // random source. With high below low the bounds are swapped, so the result
    // always lies between the two.
    static int random(int low, int high);
};
