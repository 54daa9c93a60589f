#pragma once
// Textured triangles drawn straight into an ARGB8888 surface, pixel for pixel
// as SDL's software renderer draws them (the same half-pixel fixed point, fill
// rule, texel choice and integer blending), only without its per-pixel
// divisions and tests: each row is cut to the span the triangle covers, and
// the texel steps along it by whole and remainder. Used for the turned and
// scaled sprites the software renderer spends most of a dense frame on.
#include <SDL.h>

#include <cstdint>

namespace eng {

// Two vertex colours the same in every channel.
inline bool sameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

struct SoftTexels {
    const uint8_t* rgba = nullptr;  // width * height * 4 bytes, rows top to bottom
    int width = 0, height = 0;
    // Optional: the texels already tinted by `tint` and weighted by their
    // alpha (premultiplyTexels), used for triangles of exactly that colour.
    const uint32_t* premultiplied = nullptr;
    SDL_Color tint{255, 255, 255, 255};
};

enum class SoftBlend { Alpha, Add };

// Draws triangles (v[i0], v[i1], v[i2]) for each index triple in `indices`
// with positions in output pixels and normalised texture coordinates, clipped
// to `clip` and the surface. False, having drawn nothing, when any triangle
// lies outside what this path reproduces exactly (coordinates out of range,
// texels outside the picture); the caller then leaves them to SDL.
bool drawSoftTriangles(SDL_Surface* dst, const SDL_Rect& clip, const SoftTexels& tex, SoftBlend blend,
                       const SDL_Vertex* v, const int* indices, int indexCount);

// Where the processor has them, texels tinted beforehand are drawn eight
// pixels at once rather than four. Tests turn that off and on to check both;
// returns whether the wide lanes are in use now.
bool useWideSoftLanes(bool wide);

// Each texel as the blend sees it once tinted by `tint`: alpha in the top
// byte, colour weighted by it below (0xAARRGGBB); width * height values.
void premultiplyTexels(const uint8_t* rgba, size_t texelCount, SDL_Color tint, uint32_t* out);

}  // namespace eng
