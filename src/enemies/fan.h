#pragma once
// The directions of one fan of shots, shared by every volley executor.
//
// n shots s degrees apart centred on c. An odd fan starts at c - s (n - 1) / 2.
// An even fan with an explicit spread starts at c - s (n / 2 - 1) - trunc(s / 2),
// the half step cut to whole degrees toward zero (n 2, s 15: c - 7 and c + 8).
// A full ring (spread -1, so s = 360 / n) has no half step: it puts a shot on
// c itself and the ship, aimed at by c, sits in a gap only for odd rings.
// A negative first direction gets 360 added; later ones are not wrapped.
#include <cmath>

template <class F>
void forEachFanDirection(int wayCount, float waySpread, float centre, F&& shoot) {
    if (wayCount <= 0) return;
    const bool ring = waySpread == -1.0f;
    const float s = ring ? 360.0f / static_cast<float>(wayCount) : waySpread;
    float first;
    if (wayCount % 2 == 1) {
        first = centre - s * static_cast<float>(wayCount - 1) / 2.0f;
    } else {
        first = centre - s * static_cast<float>(wayCount / 2 - 1);
        if (!ring) first -= std::trunc(s / 2.0f);
    }
    while (first < 0) first += 360.0f;
    float direction = first;
    for (int k = 0; k < wayCount; ++k) {
        shoot(direction);
        direction += s;
    }
}
