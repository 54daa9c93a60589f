#pragma once
// Angles in degrees and random numbers for every game object.

class MyMathUtil {
public:
    // Does nothing; the play scene calls it once while it sets up.
    static void Init() {}
    // Sine and cosine of an angle in degrees, in single precision.
    static float sin(float degrees);
    static float cos(float degrees);
    // A whole number from low to high, both included, drawn from the game's
    // random source. With high below low the bounds are swapped, so the result
    // always lies between the two.
    static int random(int low, int high);
};
