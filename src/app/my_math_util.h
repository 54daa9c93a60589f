#pragma once
// Angles in degrees and random numbers for every game object.

class MyMathUtil {
public:
    // Does nothing; the play scene calls it once while it sets up.
    static void Init() {}
    // Sine and cosine of an angle in degrees, in single precision.
    static float sin(float degrees);
    static float cos(float degrees);
    // Both at once, as one library call: the C library's joint sine and
    // cosine give the very same values as the two apart, for every float.
    // Kept out of line, like the two, so that no constant is folded at build
    // time to a value the library would not give.
    static void sinCos(float degrees, float& s, float& c);
    // A whole number from low to high, both included, drawn from the game's
    // random source. With high below low the bounds are swapped, so the result
    // always lies between the two.
    static int random(int low, int high);
};
