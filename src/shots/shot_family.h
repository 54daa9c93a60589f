#pragma once
// Kind tables of the stretched shots (lasers and beams): each row is one shape
// family, either one kind or nine colours in a row, and carries the shape's
// hit dimensions at scale 1. Frame names are the family's prefix and the
// two-digit colour number ("kome_07.png" is the blue rice shape).
#include <cstdio>

struct ShotFamily {
    int first, last;         // kinds of the family
    const char* prefix;      // frame name without "_NN.png"
    float halfLength;        // half the hit rectangle's length
    float halfWidth;         // half its width
    float offset;            // tail to rectangle centre (lasers)
    float height;            // frame height the timing assumes (lasers)
    float thinWidth;         // warning-line width (beams)
};

struct ShotFamilyKind {
    const ShotFamily* family = nullptr;
    int colour = 0;          // 1..9; a single-kind family counts as White
    char frame[32] = {};
};

// Looks `kind` up in a family table; false for a kind no row holds.
template <int N>
bool shotFamilyKind(const ShotFamily (&rows)[N], int kind, ShotFamilyKind& out) {
    for (const ShotFamily& f : rows) {
        if (kind < f.first || kind > f.last) continue;
        out.family = &f;
        out.colour = kind - f.first + 1;
        std::snprintf(out.frame, sizeof out.frame, "%s_%02d.png", f.prefix, out.colour);
        return true;
    }
    return false;
}
