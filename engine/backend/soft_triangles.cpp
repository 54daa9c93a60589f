#include "engine/backend/soft_triangles.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace eng {

namespace {

bool processorHasWideLanes() {
#if defined(__GNUC__) && defined(__x86_64__)
    __builtin_cpu_init();  // may run before the library's own start-up has asked the processor
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

bool wideLanes = processorHasWideLanes();

// Positions are whole pixels times two (the pixel centres fall on odd
// numbers); beyond this size the edge products would leave 32 bits.
constexpr float kLargestCoordinate = 4096;
constexpr int kLargestSurface = 4096;
constexpr int kMostTriangles = 16;

struct Point {
    int x, y;
};

int cross(Point a, Point b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

// The fill rule: pixels whose centre lies exactly on an edge belong to the
// triangle only on its top and left edges.
bool topLeft(Point a, Point b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t floorDiv(int64_t n, int64_t d) {  // d > 0
    int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

// One triangle, ready to fill: the clipped pixel box, the three edge
// functions at its first pixel centre and their steps, and the texture
// coordinate as a fraction of the doubled area.
struct Setup {
    int x = 0, y = 0, w = 0, h = 0;
    int64_t area = 0;
    int64_t row[3] = {}, stepX[3] = {}, stepY[3] = {}, bias[3] = {};
    int64_t s2s0x = 0, s2s1x = 0, s2s0y = 0, s2s1y = 0, s2ax = 0, s2ay = 0;
    SDL_Color c[3] = {};
    bool uniform = true, modColor = false, modAlpha = false;
};

// False when the triangle is beyond what is reproduced exactly; an empty
// setup (w or h 0) draws nothing.
bool prepare(const SDL_Surface* dst, const SDL_Rect& clip, const SoftTexels& tex, const SDL_Vertex* v[3],
             Setup& t) {
    Point d[3], s[3];
    for (int i = 0; i < 3; ++i) {
        const SDL_Vertex& p = *v[i];
        if (!(std::fabs(p.position.x) < kLargestCoordinate && std::fabs(p.position.y) < kLargestCoordinate))
            return false;
        if (!(p.tex_coord.x >= 0 && p.tex_coord.x <= 1 && p.tex_coord.y >= 0 && p.tex_coord.y <= 1)) return false;
        d[i] = {static_cast<int>(p.position.x) * 2, static_cast<int>(p.position.y) * 2};
        s[i] = {static_cast<int>(p.tex_coord.x * static_cast<float>(tex.width)),
                static_cast<int>(p.tex_coord.y * static_cast<float>(tex.height))};
        t.c[i] = p.color;
    }
    // The texel lookup reaches the largest coordinate itself, so the far
    // column and row are pulled in by one.
    const int maxU = std::max({s[0].x, s[1].x, s[2].x}), minU = std::min({s[0].x, s[1].x, s[2].x});
    const int maxV = std::max({s[0].y, s[1].y, s[2].y}), minV = std::min({s[0].y, s[1].y, s[2].y});
    for (Point& p : s) {
        if (maxU > minU && p.x == maxU) --p.x;
        if (maxV > minV && p.y == maxV) --p.y;
        if (p.x < 0 || p.y < 0 || p.x >= tex.width || p.y >= tex.height) return false;
    }

    int area = cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) return true;  // flat: nothing to draw

    t.uniform = sameColor(t.c[0], t.c[1]) && sameColor(t.c[1], t.c[2]);
    for (const SDL_Color& c : t.c) {
        if (c.r != 255 || c.g != 255 || c.b != 255) t.modColor = true;
        if (c.a != 255) t.modAlpha = true;
    }

    // The bounding box in pixels, clipped to the surface and the clip rectangle.
    const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
    const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
    const int bx = minX >> 1, by = minY >> 1, bw = (maxX - minX) >> 1, bh = (maxY - minY) >> 1;
    if (bw <= 0 || bh <= 0) return true;
    const int x0 = std::max({bx, 0, clip.x}), x1 = std::min({bx + bw, dst->w, clip.x + clip.w});
    const int y0 = std::max({by, 0, clip.y}), y1 = std::min({by + bh, dst->h, clip.y + clip.h});
    if (x1 <= x0 || y1 <= y0) return true;

    const bool clockwise = area > 0;
    area = std::abs(area);
    if (int64_t(std::max({s[2].x, s[2].y})) * area > INT32_MAX) return false;
    const int sign = clockwise ? 1 : -1;
    const Point p{x0 * 2 + 1, y0 * 2 + 1};
    const int e[3][2] = {{1, 2}, {2, 0}, {0, 1}};  // edge i runs from d[e[i][0]] to d[e[i][1]]
    for (int i = 0; i < 3; ++i) {
        const Point a = d[e[i][0]], b = d[e[i][1]];
        t.stepX[i] = int64_t(sign) * (a.y - b.y) * 2;
        t.stepY[i] = int64_t(sign) * (b.x - a.x) * 2;
        t.row[i] = int64_t(sign) * cross(a, b, p.x, p.y);
        t.bias[i] = topLeft(a, b, clockwise) ? 0 : -1;
    }
    t.area = area;
    t.s2s0x = s[0].x - s[2].x, t.s2s1x = s[1].x - s[2].x;
    t.s2s0y = s[0].y - s[2].y, t.s2s1y = s[1].y - s[2].y;
    t.s2ax = int64_t(s[2].x) * area, t.s2ay = int64_t(s[2].y) * area;
    t.x = x0, t.y = y0, t.w = x1 - x0, t.h = y1 - y0;
    return true;
}

// floor(n / d) for a quantity n that grows by dn a step, kept as a whole part
// and a remainder so that stepping needs no division (d > 0).
struct Stepper {
    int64_t q, r, dq, dr, d;
    Stepper(int64_t n, int64_t dn, int64_t den)
        : q(floorDiv(n, den)), r(n - q * den), dq(floorDiv(dn, den)), dr(dn - dq * den), d(den) {}
    void next() {
        q += dq;
        r += dr;
        const int64_t carry = -static_cast<int64_t>(r >= d);
        r -= d & carry;
        q += 1 & carry;
    }
    // n steps at once.
    void advance(int64_t n) {
        q += n * dq;
        r += n * dr;
        if (r >= d) {
            const int64_t carry = r / d;
            q += carry;
            r -= carry * d;
        }
    }
};

inline uint32_t div255(uint32_t x) { return x / 255; }

// A texel as SDL's blitter takes it: modulated by the vertex colour, its
// colour weighted by its alpha; 0xAARRGGBB.
template <bool kModColor, bool kModAlpha>
inline uint32_t tinted(const uint8_t* texel, const uint32_t mod[4]) {
    uint32_t sa = texel[3];
    if (sa == 0) return 0;
    uint32_t sr = texel[0], sg = texel[1], sb = texel[2];
    if (kModColor) sr = div255(sr * mod[0]), sg = div255(sg * mod[1]), sb = div255(sb * mod[2]);
    if (kModAlpha) sa = div255(sa * mod[3]);
    if (sa < 255) sr = div255(sr * sa), sg = div255(sg * sa), sb = div255(sb * sa);
    return (sa << 24) | (sr << 16) | (sg << 8) | sb;
}

// A tinted texel over or added to the pixel. Nothing is added by a texel of
// no colour, and "over" leaves the pixel as it is under a clear one.
template <SoftBlend kBlend>
inline void blendTinted(uint32_t* px, uint32_t s) {
    if (kBlend == SoftBlend::Alpha) {
        const uint32_t sa = s >> 24;
        if (sa == 0) return;
        if (sa == 255) {
            *px = s;
            return;
        }
        const uint32_t d = *px, k = 255 - sa;
#if defined(__SSE2__)
        // All four channels at once: s + (k d) / 255, the division exact as
        // (x + 1 + (x >> 8)) >> 8 for every product of two bytes. The sums
        // stay within a byte, the colour being weighted by the alpha.
        const __m128i zero = _mm_setzero_si128();
        const __m128i kd = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(d)), zero),
                                           _mm_set1_epi16(static_cast<short>(k)));
        const __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(kd, _mm_set1_epi16(1)), _mm_srli_epi16(kd, 8)), 8);
        const __m128i sum = _mm_add_epi16(q, _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(s)), zero));
        *px = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
#else
        const uint32_t da = sa + div255(k * (d >> 24)), dr = ((s >> 16) & 0xff) + div255(k * ((d >> 16) & 0xff));
        const uint32_t dg = ((s >> 8) & 0xff) + div255(k * ((d >> 8) & 0xff)), db = (s & 0xff) + div255(k * (d & 0xff));
        *px = (da << 24) | (dr << 16) | (dg << 8) | db;
#endif
    } else {
        s &= 0xffffff;  // the pixel keeps its alpha
        if (s == 0) return;
#if defined(__SSE2__)
        *px = static_cast<uint32_t>(_mm_cvtsi128_si32(
            _mm_adds_epu8(_mm_cvtsi32_si128(static_cast<int>(*px)), _mm_cvtsi32_si128(static_cast<int>(s)))));
#else
        const uint32_t d = *px;
        const uint32_t dr = std::min(255u, (s >> 16) + ((d >> 16) & 0xff));
        const uint32_t dg = std::min(255u, ((s >> 8) & 0xff) + ((d >> 8) & 0xff));
        const uint32_t db = std::min(255u, (s & 0xff) + (d & 0xff));
        *px = (d & 0xff000000u) | (dr << 16) | (dg << 8) | db;
#endif
    }
}

template <SoftBlend kBlend, bool kModColor, bool kModAlpha>
inline void blendPixel(uint32_t* px, const uint8_t* texel, const uint32_t mod[4]) {
    blendTinted<kBlend>(px, tinted<kModColor, kModAlpha>(texel, mod));
}

using PixelFn = void (*)(uint32_t*, const uint8_t*, const uint32_t*);

template <SoftBlend kBlend>
PixelFn pixelFn(bool modColor, bool modAlpha) {
    if (modColor) return modAlpha ? blendPixel<kBlend, true, true> : blendPixel<kBlend, true, false>;
    return modAlpha ? blendPixel<kBlend, false, true> : blendPixel<kBlend, false, false>;
}

// What the spans of one triangle share: the picture, the tint, where the
// surface ends, and the texel walk of the premultiplied spans.
struct SpanContext {
    const SoftTexels* tex = nullptr;
    uint32_t mod[4] = {};
    const uint32_t* end = nullptr;  // one past the surface's last pixel
    // One pixel's step of the folded texel index and of each remainder
    // (below d, the doubled area).
    int64_t width = 0, d = 1, step = 0, dru = 0, drv = 0;
#if defined(__SSE2__)
    // Four or eight pixels at once, one a lane: lane k stands k pixels on
    // from the first, its index k whole steps on and its remainders k * dr
    // mod d ahead (carried once more where they reach d); each step of four
    // or eight adds the same to every lane. Only when the remainders and
    // indices fit 32-bit lanes.
    bool lanes = false;
    alignas(32) int32_t laneAt[8] = {}, laneRu[8] = {}, laneRv[8] = {};
    int32_t stepAt[2] = {}, stepRu[2] = {}, stepRv[2] = {};  // four pixels, eight pixels
#endif
};

// A span of one row whose texel steps evenly: numerator / area, stepped.
template <SoftBlend kBlend, bool kModColor, bool kModAlpha>
inline void steppedSpan(uint32_t* out, int64_t n, const SpanContext& c, Stepper u, Stepper v) {
    const SoftTexels& tex = *c.tex;
    for (int64_t x = 0; x < n; ++x) {
        blendPixel<kBlend, kModColor, kModAlpha>(out + x, tex.rgba + (size_t(v.q) * size_t(tex.width) + size_t(u.q)) * 4,
                                                 c.mod);
        u.next();
        v.next();
    }
}

#if defined(__SSE2__)
// Four tinted texels over four pixels: s + (255 - sa) d / 255 in every
// channel, the division exact as in blendTinted. A clear texel (all zero)
// gives the pixel back and an opaque one itself, so no pixel needs a test.
inline __m128i over4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), full = _mm_set1_epi16(255);
    auto half = [&](__m128i s16, __m128i d16) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i kd = _mm_mullo_epi16(d16, _mm_sub_epi16(full, a));
        const __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(kd, one), _mm_srli_epi16(kd, 8)), 8);
        return _mm_add_epi16(q, s16);
    };
    return _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                            half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
}

// Four tinted texels added to four pixels, saturating; the pixels keep their
// alpha. A texel of no colour adds nothing, so no pixel needs a test.
inline __m128i add4(__m128i s, __m128i d) { return _mm_adds_epu8(d, _mm_and_si128(s, _mm_set1_epi32(0xffffff))); }

template <SoftBlend kBlend>
inline void blend4(uint32_t* out, __m128i s) {
    auto* px = reinterpret_cast<__m128i*>(out);
    const __m128i d = _mm_loadu_si128(px);
    _mm_storeu_si128(px, kBlend == SoftBlend::Alpha ? over4(s, d) : add4(s, d));
}
#endif

void prepareTexelWalk(SpanContext& c, const Stepper& u, const Stepper& v) {
    c.width = c.tex->width, c.d = u.d, c.step = v.dq * c.width + u.dq, c.dru = u.dr, c.drv = v.dr;
#if defined(__SSE2__)
    constexpr int64_t kLaneLimit = int64_t(1) << 30;
    c.lanes = c.d < kLaneLimit && c.width * c.tex->height < kLaneLimit;
    if (!c.lanes) return;
    // Lane by lane, one pixel's step each: each remainder step is below d,
    // so it carries at most once.
    int64_t a = 0, r = 0, s = 0;
    for (int k = 1; k <= 8; ++k) {
        a += c.step, r += c.dru, s += c.drv;
        if (r >= c.d) r -= c.d, a += 1;
        if (s >= c.d) s -= c.d, a += c.width;
        int32_t* at = k < 8 ? &c.laneAt[k] : &c.stepAt[1];
        int32_t* ru = k < 8 ? &c.laneRu[k] : &c.stepRu[1];
        int32_t* rv = k < 8 ? &c.laneRv[k] : &c.stepRv[1];
        *at = static_cast<int32_t>(a), *ru = static_cast<int32_t>(r), *rv = static_cast<int32_t>(s);
        if (k == 4) c.stepAt[0] = *at, c.stepRu[0] = *ru, c.stepRv[0] = *rv;
    }
#endif
}

// Pixels one by one from texels tinted beforehand (or, kTint, tinted on the
// spot), starting at texel index `at` with remainders ru and rv.
template <SoftBlend kBlend, bool kTint = false>
inline void premultipliedPixels(uint32_t* out, int64_t n, const SpanContext& c, int64_t at, int64_t ru, int64_t rv) {
    const uint32_t* texels = c.tex->premultiplied;
    const int64_t width = c.width, d = c.d, step = c.step, dru = c.dru, drv = c.drv;
    for (int64_t x = 0; x < n; ++x) {
        blendTinted<kBlend>(out + x, kTint ? tinted<true, true>(c.tex->rgba + size_t(at) * 4, c.mod) : texels[at]);
        at += step;
        ru += dru;
        rv += drv;
        // Without branches: the carries follow no pattern a predictor learns.
        const int64_t cu = -static_cast<int64_t>(ru >= d), cv = -static_cast<int64_t>(rv >= d);
        ru -= d & cu;
        rv -= d & cv;
        at += (1 & cu) + (width & cv);
    }
}

// The same from texels tinted beforehand.
template <SoftBlend kBlend>
inline void premultipliedSpan(uint32_t* out, int64_t n, const SpanContext& c, Stepper u, Stepper v) {
    // Both coordinates folded into one texel index: whole steps together,
    // each remainder carrying one texel or one row.
    int64_t at = v.q * c.width + u.q, ru = u.r, rv = v.r;
    int64_t x = 0;
#if defined(__SSE2__)
    if (c.lanes) {
        const uint32_t* texels = c.tex->premultiplied;
        const int64_t width = c.width, d = c.d;
        const __m128i dL = _mm_set1_epi32(static_cast<int32_t>(d)), dLess1 = _mm_set1_epi32(static_cast<int32_t>(d - 1));
        const __m128i one = _mm_set1_epi32(1), widthL = _mm_set1_epi32(static_cast<int32_t>(width));
        auto lanes = [](int64_t first, const int32_t* offsets) {
            return _mm_add_epi32(_mm_set1_epi32(static_cast<int32_t>(first)),
                                 _mm_load_si128(reinterpret_cast<const __m128i*>(offsets)));
        };
        __m128i atL = lanes(at, c.laneAt), ruL = lanes(ru, c.laneRu), rvL = lanes(rv, c.laneRv);
        const __m128i step4 = _mm_set1_epi32(c.stepAt[0]), dru4 = _mm_set1_epi32(c.stepRu[0]);
        const __m128i drv4 = _mm_set1_epi32(c.stepRv[0]);
        // Each remainder below d again, its carry a texel or a row.
        auto carry = [&] {
            const __m128i cu = _mm_cmpgt_epi32(ruL, dLess1), cv = _mm_cmpgt_epi32(rvL, dLess1);
            ruL = _mm_sub_epi32(ruL, _mm_and_si128(dL, cu));
            rvL = _mm_sub_epi32(rvL, _mm_and_si128(dL, cv));
            atL = _mm_add_epi32(atL, _mm_add_epi32(_mm_and_si128(one, cu), _mm_and_si128(widthL, cv)));
        };
        carry();
        for (; x + 4 <= n; x += 4) {
            alignas(16) int32_t idx[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(idx), atL);
            const __m128i s = _mm_setr_epi32(static_cast<int>(texels[idx[0]]), static_cast<int>(texels[idx[1]]),
                                             static_cast<int>(texels[idx[2]]), static_cast<int>(texels[idx[3]]));
            atL = _mm_add_epi32(atL, step4);
            ruL = _mm_add_epi32(ruL, dru4);
            rvL = _mm_add_epi32(rvL, drv4);
            carry();
            // Clear texels too: testing for them costs more than it saves,
            // their pattern being one no predictor learns.
            blend4<kBlend>(out + x, s);
        }
        const int64_t left = n - x;
        if (left > 0 && out + x + 4 <= c.end) {
            // The last one to three pixels as four, the lanes past the span
            // clear: a clear texel leaves its pixel as it was under either
            // blend, and only lanes inside the span read the picture.
            alignas(16) int32_t idx[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(idx), atL);
            const int s0 = static_cast<int>(texels[idx[0]]);
            const int s1 = left > 1 ? static_cast<int>(texels[idx[1]]) : 0;
            const int s2 = left > 2 ? static_cast<int>(texels[idx[2]]) : 0;
            blend4<kBlend>(out + x, _mm_setr_epi32(s0, s1, s2, 0));
            return;
        }
        // Otherwise the rest one by one from the first lane, which stands at pixel x.
        at = _mm_cvtsi128_si32(atL), ru = _mm_cvtsi128_si32(ruL), rv = _mm_cvtsi128_si32(rvL);
    }
#endif
    premultipliedPixels<kBlend>(out + x, n - x, c, at, ru, rv);
}

#if defined(__GNUC__) && defined(__x86_64__)
#define VELMORA_WIDE_LANES 1
// The premultiplied span eight pixels a step, where the processor has AVX2
// (most do): the same lanes as premultipliedSpan, twice as many, the texels
// gathered in one instruction and the last pixels of a span masked.

// x * y / 255 in each 16-bit lane (bytes x and y), exact as in blendTinted.
__attribute__((target("avx2"))) inline __m256i mulDiv255(__m256i x, __m256i y) {
    const __m256i p = _mm256_mullo_epi16(x, y);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(p, _mm256_set1_epi16(1)), _mm256_srli_epi16(p, 8)), 8);
}

__attribute__((target("avx2"))) inline __m256i overHalf8(__m256i s16, __m256i d16) {
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    return _mm256_add_epi16(mulDiv255(d16, _mm256_sub_epi16(_mm256_set1_epi16(255), a)), s16);
}

// over4 on eight pixels (each half of the register on its own, as the
// unpacking and packing work).
__attribute__((target("avx2"))) inline __m256i over8(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(overHalf8(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)),
                               overHalf8(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
}

__attribute__((target("avx2"))) inline __m256i lanes8(int64_t first, const int32_t* offsets) {
    return _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(first)),
                            _mm256_load_si256(reinterpret_cast<const __m256i*>(offsets)));
}

template <SoftBlend kBlend>
__attribute__((target("avx2"))) inline void blend8(uint32_t* out, __m256i s) {
    auto* px = reinterpret_cast<__m256i*>(out);
    const __m256i d = _mm256_loadu_si256(px);
    _mm256_storeu_si256(px, kBlend == SoftBlend::Alpha
                                ? over8(s, d)
                                : _mm256_adds_epu8(d, _mm256_and_si256(s, _mm256_set1_epi32(0xffffff))));
}

// Eight tinted texels as blend8 blends them, with the two commonest runs of a
// sprite's texels taken short: all clear leaves the pixels as they are, and
// all opaque over them is the texels themselves (what blend8 gives for both).
template <SoftBlend kBlend>
__attribute__((target("avx2"))) inline void blend8Short(uint32_t* out, __m256i s) {
    if (_mm256_testz_si256(s, s)) return;
    if (kBlend == SoftBlend::Alpha) {
        const unsigned opaque = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(s, _mm256_set1_epi8(-1))));
        if ((opaque & 0x88888888u) == 0x88888888u) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), s);
            return;
        }
    }
    blend8<kBlend>(out, s);
}

// Half of eight texels (0xAABBGGRR, two pixels to each 128-bit half) in
// 16-bit lanes, tinted as `tinted` does: each channel times its tint, then
// the colour times the alpha so reached. A tint of 255 and an alpha of 255
// leave a channel as it was, so all four tints apply to every texel.
__attribute__((target("avx2"))) inline __m256i tintHalf8(__m256i t16, __m256i mod16) {
    const __m256i m = mulDiv255(t16, mod16);
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(m, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    return mulDiv255(m, _mm256_blend_epi16(a, _mm256_set1_epi16(255), 0x88));  // the alpha kept
}

// Eight picture texels as tinted texels (0xAARRGGBB).
__attribute__((target("avx2"))) inline __m256i tint8(__m256i texels, __m256i mod16) {
    // Red and blue change places: 0xAABBGGRR to 0xAARRGGBB.
    const __m256i swap = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3, 6, 5, 4, 7, 10,
                                          9, 8, 11, 14, 13, 12, 15);
    const __m256i t = _mm256_shuffle_epi8(texels, swap), zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(tintHalf8(_mm256_unpacklo_epi8(t, zero), mod16),
                               tintHalf8(_mm256_unpackhi_epi8(t, zero), mod16));
}

// kTint: from the picture's own texels, tinted on the way by the one vertex
// colour; otherwise from texels tinted beforehand.
template <SoftBlend kBlend, bool kTint>
__attribute__((target("avx2"))) void widePremultipliedSpan(uint32_t* out, int64_t n, const SpanContext& c, Stepper u,
                                                           Stepper v) {
    if (!c.lanes) {
        if (kTint) return steppedSpan<kBlend, true, true>(out, n, c, u, v);
        return premultipliedSpan<kBlend>(out, n, c, u, v);
    }
    const int64_t width = c.width, d = c.d;
    const int* texels = kTint ? reinterpret_cast<const int*>(c.tex->rgba) : reinterpret_cast<const int*>(c.tex->premultiplied);
    // The tint in the lanes' channel order (blue, green, red, alpha).
    const __m256i mod16 = _mm256_setr_epi16(
        static_cast<short>(c.mod[2]), static_cast<short>(c.mod[1]), static_cast<short>(c.mod[0]), static_cast<short>(c.mod[3]),
        static_cast<short>(c.mod[2]), static_cast<short>(c.mod[1]), static_cast<short>(c.mod[0]), static_cast<short>(c.mod[3]),
        static_cast<short>(c.mod[2]), static_cast<short>(c.mod[1]), static_cast<short>(c.mod[0]), static_cast<short>(c.mod[3]),
        static_cast<short>(c.mod[2]), static_cast<short>(c.mod[1]), static_cast<short>(c.mod[0]), static_cast<short>(c.mod[3]));
    const int64_t at = v.q * width + u.q;
    __m256i atL = lanes8(at, c.laneAt), ruL = lanes8(u.r, c.laneRu), rvL = lanes8(v.r, c.laneRv);
    const __m256i step8 = _mm256_set1_epi32(c.stepAt[1]), dru8 = _mm256_set1_epi32(c.stepRu[1]);
    const __m256i drv8 = _mm256_set1_epi32(c.stepRv[1]);
    const __m256i dL = _mm256_set1_epi32(static_cast<int32_t>(d)), dLess1 = _mm256_set1_epi32(static_cast<int32_t>(d - 1));
    const __m256i one = _mm256_set1_epi32(1), widthL = _mm256_set1_epi32(static_cast<int32_t>(width));
    // Each remainder below d again, its carry a texel or a row.
#define VELMORA_CARRY8()                                                                                          \
    do {                                                                                                          \
        const __m256i cu = _mm256_cmpgt_epi32(ruL, dLess1), cv = _mm256_cmpgt_epi32(rvL, dLess1);                 \
        ruL = _mm256_sub_epi32(ruL, _mm256_and_si256(dL, cu));                                                    \
        rvL = _mm256_sub_epi32(rvL, _mm256_and_si256(dL, cv));                                                    \
        atL = _mm256_add_epi32(atL, _mm256_add_epi32(_mm256_and_si256(one, cu), _mm256_and_si256(widthL, cv))); \
    } while (false)
    VELMORA_CARRY8();
    int64_t x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i s = _mm256_i32gather_epi32(texels, atL, 4);
        atL = _mm256_add_epi32(atL, step8);
        ruL = _mm256_add_epi32(ruL, dru8);
        rvL = _mm256_add_epi32(rvL, drv8);
        VELMORA_CARRY8();
        blend8Short<kBlend>(out + x, kTint ? tint8(s, mod16) : s);
    }
#undef VELMORA_CARRY8
    const int64_t left = n - x;
    if (left == 0) return;
    if (out + x + 8 <= c.end) {
        // As in premultipliedSpan: the lanes past the span clear, and
        // reading nothing.
        const __m256i inside = _mm256_cmpgt_epi32(_mm256_set1_epi32(static_cast<int32_t>(left)),
                                                  _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        const __m256i s = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), texels, atL, inside, 4);
        blend8<kBlend>(out + x, kTint ? tint8(s, mod16) : s);
        return;
    }
    // The rest one by one from the first lane, which stands at pixel x.
    premultipliedPixels<kBlend, kTint>(out + x, left, c, _mm256_cvtsi256_si32(atL), _mm256_cvtsi256_si32(ruL),
                                _mm256_cvtsi256_si32(rvL));
}
#endif

// Inside the triangle every texel numerator is at least 0, where SDL's
// rounding toward zero is the floor the steppers keep; the span bounds of a
// row are floors of the edge functions too, so a row costs no division.
template <void (*kSpan)(uint32_t*, int64_t, const SpanContext&, Stepper, Stepper)>
void fillRows(SDL_Surface* dst, const SoftTexels& tex, PixelFn pixel, const Setup& t) {
    SpanContext span;
    span.tex = &tex;
    uint32_t* mod = span.mod;
    mod[0] = t.c[0].r, mod[1] = t.c[0].g, mod[2] = t.c[0].b, mod[3] = t.c[0].a;
    span.end = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(dst->pixels) +
                                                 size_t(dst->h) * size_t(dst->pitch));
    const int64_t dnx = t.stepX[0] * t.s2s0x + t.stepX[1] * t.s2s1x;
    const int64_t dny = t.stepX[0] * t.s2s0y + t.stepX[1] * t.s2s1y;
    // Edge i holds for x >= lo_i (rising) or x < hi_i (falling), each a floor
    // of the edge function at x = 0 over its step, moving row by row.
    enum Kind { Always, Never, Rising, Falling };
    Kind kind[3];
    Stepper bound[3] = {Stepper(0, 0, 1), Stepper(0, 0, 1), Stepper(0, 0, 1)};
    for (int i = 0; i < 3; ++i) {
        const int64_t w = t.row[i] + t.bias[i], s = t.stepX[i];
        if (s == 0) {
            kind[i] = Always;  // decided row by row below
        } else if (s > 0) {
            kind[i] = Rising, bound[i] = Stepper(w, t.stepY[i], s);  // lo = -q
        } else {
            kind[i] = Falling, bound[i] = Stepper(w, t.stepY[i], -s);  // hi = q + 1
        }
    }
    int64_t flat[3] = {t.row[0] + t.bias[0], t.row[1] + t.bias[1], t.row[2] + t.bias[2]};
    // Texel numerators at x = 0 of each row.
    const int64_t nx0 = t.row[0] * t.s2s0x + t.row[1] * t.s2s1x + t.s2ax;
    const int64_t ny0 = t.row[0] * t.s2s0y + t.row[1] * t.s2s1y + t.s2ay;
    Stepper ux(nx0, t.stepY[0] * t.s2s0x + t.stepY[1] * t.s2s1x, t.area);
    Stepper uy(ny0, t.stepY[0] * t.s2s0y + t.stepY[1] * t.s2s1y, t.area);
    const Stepper rowU(0, dnx, t.area), rowV(0, dny, t.area);
    if (t.uniform) prepareTexelWalk(span, rowU, rowV);
    for (int y = 0; y < t.h; ++y) {
        int64_t lo = 0, hi = t.w;
        for (int i = 0; i < 3; ++i) {
            if (kind[i] == Rising) {
                lo = std::max(lo, -bound[i].q);
            } else if (kind[i] == Falling) {
                hi = std::min(hi, bound[i].q + 1);
            } else if (flat[i] < 0) {
                hi = lo;
            }
        }
        if (lo < hi) {
            auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) +
                                                    size_t(t.y + y) * size_t(dst->pitch)) + t.x;
            if (t.uniform) {
                Stepper u = rowU, v = rowV;
                u.q += ux.q, u.r = ux.r, v.q += uy.q, v.r = uy.r;
                u.advance(lo);
                v.advance(lo);
                kSpan(out + lo, hi - lo, span, u, v);
            } else {
                const int64_t w0 = t.row[0] + int64_t(y) * t.stepY[0], w1 = t.row[1] + int64_t(y) * t.stepY[1];
                const int64_t w2 = t.row[2] + int64_t(y) * t.stepY[2];
                int64_t e0 = w0 + lo * t.stepX[0], e1 = w1 + lo * t.stepX[1], e2 = w2 + lo * t.stepX[2];
                for (int64_t x = lo; x < hi; ++x) {
                    const int64_t sx = (e0 * t.s2s0x + e1 * t.s2s1x + t.s2ax) / t.area;
                    const int64_t sy = (e0 * t.s2s0y + e1 * t.s2s1y + t.s2ay) / t.area;
                    mod[0] = static_cast<uint32_t>((e0 * t.c[0].r + e1 * t.c[1].r + e2 * t.c[2].r) / t.area);
                    mod[1] = static_cast<uint32_t>((e0 * t.c[0].g + e1 * t.c[1].g + e2 * t.c[2].g) / t.area);
                    mod[2] = static_cast<uint32_t>((e0 * t.c[0].b + e1 * t.c[1].b + e2 * t.c[2].b) / t.area);
                    mod[3] = static_cast<uint32_t>((e0 * t.c[0].a + e1 * t.c[1].a + e2 * t.c[2].a) / t.area);
                    pixel(out + x, tex.rgba + (size_t(sy) * size_t(tex.width) + size_t(sx)) * 4, mod);
                    e0 += t.stepX[0], e1 += t.stepX[1], e2 += t.stepX[2];
                }
            }
        }
        for (int i = 0; i < 3; ++i) {
            if (kind[i] != Always) bound[i].next();
            flat[i] += t.stepY[i];
        }
        ux.next();
        uy.next();
    }
}

void fill(SDL_Surface* dst, const SoftTexels& tex, SoftBlend blend, const Setup& t) {
    const bool alpha = blend == SoftBlend::Alpha, mc = t.modColor, ma = t.modAlpha;
    const PixelFn pixel = alpha ? pixelFn<SoftBlend::Alpha>(mc, ma) : pixelFn<SoftBlend::Add>(mc, ma);
    if (tex.premultiplied && t.uniform && sameColor(t.c[0], tex.tint)) {
#if defined(VELMORA_WIDE_LANES)
        if (wideLanes) {
            return alpha ? fillRows<widePremultipliedSpan<SoftBlend::Alpha, false>>(dst, tex, pixel, t)
                         : fillRows<widePremultipliedSpan<SoftBlend::Add, false>>(dst, tex, pixel, t);
        }
#endif
        return alpha ? fillRows<premultipliedSpan<SoftBlend::Alpha>>(dst, tex, pixel, t)
                     : fillRows<premultipliedSpan<SoftBlend::Add>>(dst, tex, pixel, t);
    }
#if defined(VELMORA_WIDE_LANES)
    // One colour for the whole triangle: its rows tinted on the way (the
    // rows of a triangle of several colours are drawn pixel by pixel).
    if (wideLanes && t.uniform) {
        return alpha ? fillRows<widePremultipliedSpan<SoftBlend::Alpha, true>>(dst, tex, pixel, t)
                     : fillRows<widePremultipliedSpan<SoftBlend::Add, true>>(dst, tex, pixel, t);
    }
#endif
    if (alpha) {
        if (mc) return ma ? fillRows<steppedSpan<SoftBlend::Alpha, true, true>>(dst, tex, pixel, t)
                          : fillRows<steppedSpan<SoftBlend::Alpha, true, false>>(dst, tex, pixel, t);
        return ma ? fillRows<steppedSpan<SoftBlend::Alpha, false, true>>(dst, tex, pixel, t)
                  : fillRows<steppedSpan<SoftBlend::Alpha, false, false>>(dst, tex, pixel, t);
    }
    if (mc) return ma ? fillRows<steppedSpan<SoftBlend::Add, true, true>>(dst, tex, pixel, t)
                      : fillRows<steppedSpan<SoftBlend::Add, true, false>>(dst, tex, pixel, t);
    return ma ? fillRows<steppedSpan<SoftBlend::Add, false, true>>(dst, tex, pixel, t)
              : fillRows<steppedSpan<SoftBlend::Add, false, false>>(dst, tex, pixel, t);
}

}  // namespace

bool drawSoftTriangles(SDL_Surface* dst, const SDL_Rect& clip, const SoftTexels& tex, SoftBlend blend,
                       const SDL_Vertex* v, const int* indices, int indexCount) {
    if (!dst || !tex.rgba || tex.width <= 0 || tex.height <= 0 || indexCount % 3 != 0) return false;
    if (indexCount / 3 > kMostTriangles || dst->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(dst) ||
        dst->w > kLargestSurface || dst->h > kLargestSurface)
        return false;
    Setup setups[kMostTriangles];
    const int count = indexCount / 3;
    for (int i = 0; i < count; ++i) {
        const SDL_Vertex* tri[3] = {&v[indices[3 * i]], &v[indices[3 * i + 1]], &v[indices[3 * i + 2]]};
        if (!prepare(dst, clip, tex, tri, setups[i])) return false;
    }
    for (int i = 0; i < count; ++i) {
        if (setups[i].w > 0 && setups[i].h > 0) fill(dst, tex, blend, setups[i]);
    }
    return true;
}

bool useWideSoftLanes(bool wide) {
#if defined(VELMORA_WIDE_LANES)
    static const bool available = wideLanes;
    wideLanes = wide && available;
#else
    (void)wide;
#endif
    return wideLanes;
}

void premultiplyTexels(const uint8_t* rgba, size_t texelCount, SDL_Color tint, uint32_t* out) {
    const uint32_t mod[4] = {tint.r, tint.g, tint.b, tint.a};
    for (size_t i = 0; i < texelCount; ++i) out[i] = tinted<true, true>(rgba + i * 4, mod);
}

}  // namespace eng
