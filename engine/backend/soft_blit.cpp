#include "engine/backend/soft_blit.h"

#include <cmath>

#include "engine/backend/soft_triangles.h"

namespace eng {

namespace {

// Larger copies stay with SDL: a kept picture must not eat the memory.
constexpr int kLargestPicture = 4096;
constexpr long kLargestPictureArea = 4096L * 1024;
// Stretched pictures kept per texture: a scrolling background lands on one or
// two destination sizes (its width truncates one way or the other).
constexpr size_t kKeptPerTexture = 4;
// ...and at most one largest picture's worth of them: an effect that grows
// every frame makes a new size each frame, and keeping four of its largest
// would hold 64 MB for nothing.
constexpr size_t kKeptBytesPerTexture = size_t(kLargestPictureArea) * 4;

size_t bytesOf(int w, int h) { return size_t(w) * size_t(h) * 4; }

bool inUnit(float f) { return f >= 0.0f && f <= 1.0f; }

// Whether [at, at + extent) meets [0, limit), in the renderer's own float steps.
bool meets(float at, float extent, float limit) {
    float lo = at, hi = at + extent;
    if (0.0f > lo) lo = 0.0f;
    if (limit < hi) hi = limit;
    return hi > lo;
}

}  // namespace

bool softScaledCopyOf(const SDL_Vertex* quad, int texW, int texH, int outW, int outH, SoftScaledCopy& out) {
    const SDL_Vertex &bl = quad[0], &br = quad[1], &tl = quad[2], &tr = quad[3];
    // The renderer sees a rectangle only where the corners line up exactly.
    if (!(bl.position.x == tl.position.x && br.position.x == tr.position.x && bl.position.y == br.position.y &&
          tl.position.y == tr.position.y && tl.position.x < tr.position.x && tl.position.y < bl.position.y))
        return false;
    constexpr float kFar = 1e7f;
    for (int i = 0; i < 4; ++i) {
        if (!(std::fabs(quad[i].position.x) < kFar && std::fabs(quad[i].position.y) < kFar)) return false;
        if (!inUnit(quad[i].tex_coord.x) || !inUnit(quad[i].tex_coord.y)) return false;
        if (!sameColor(quad[i].color, quad[0].color)) return false;
    }
    if (texW <= 0 || texH <= 0) return false;
    // Texels from the top-left and bottom-right corners, each truncated.
    const float tw = static_cast<float>(texW), th = static_cast<float>(texH);
    SDL_Rect src;
    src.x = static_cast<int>(tl.tex_coord.x * tw);
    src.y = static_cast<int>(tl.tex_coord.y * th);
    src.w = static_cast<int>(br.tex_coord.x * tw - static_cast<float>(src.x));
    src.h = static_cast<int>(br.tex_coord.y * th - static_cast<float>(src.y));
    if (src.w <= 0 || src.h <= 0) return false;  // mirrored or empty: copied another way
    const SDL_Rect whole{0, 0, texW, texH};
    if (!SDL_IntersectRect(&src, &whole, &src)) return false;
    const float dx = tl.position.x, dy = tl.position.y;
    const float dw = br.position.x - dx, dh = br.position.y - dy;
    if (!meets(dx, dw, static_cast<float>(outW)) || !meets(dy, dh, static_cast<float>(outH))) return false;
    const SDL_Rect dst{static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(dw), static_cast<int>(dh)};
    if (dst.w <= 0 || dst.h <= 0 || dst.w > kLargestPicture || dst.h > kLargestPicture ||
        long(dst.w) * dst.h > kLargestPictureArea)
        return false;
    if (dst.w == src.w && dst.h == src.h) return false;  // a plain copy
    const bool pokesOut = dst.x < 0 || dst.y < 0 || dst.x + dst.w > outW || dst.y + dst.h > outH;
    if (!pokesOut) return false;  // stretched straight onto the output
    out.src = src;
    out.dst = dst;
    out.mod = quad[0].color;
    return true;
}

SoftScaledPictures::~SoftScaledPictures() {
    for (Kept& k : kept_) SDL_FreeSurface(k.surface);
}

SDL_Surface* SoftScaledPictures::get(const uint8_t* rgba, int texW, int texH, SDL_ScaleMode scale,
                                     const SDL_Rect& src, int dstW, int dstH) {
    ++uses_;
    for (Kept& k : kept_) {
        if (k.w == dstW && k.h == dstH && k.scale == scale && SDL_RectEquals(&k.src, &src)) {
            k.lastUse = uses_;
            return k.surface;
        }
    }
    SDL_Surface* texels = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), texW, texH, 32, texW * 4,
                                                             SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, dstW, dstH, 32, SDL_PIXELFORMAT_RGBA32);
    bool made = texels && picture;
    if (made) {
        // Stretched as they are: no tint, no blend.
        SDL_SetSurfaceBlendMode(texels, SDL_BLENDMODE_NONE);
        SDL_Rect from = src, to{0, 0, dstW, dstH};
        made = (scale == SDL_ScaleModeNearest ? SDL_BlitScaled(texels, &from, picture, &to)
                                              : SDL_SoftStretchLinear(texels, &from, picture, &to)) == 0;
    }
    SDL_FreeSurface(texels);
    if (!made) {
        SDL_FreeSurface(picture);
        return nullptr;
    }
    size_t keptBytes = bytesOf(dstW, dstH);
    for (const Kept& k : kept_) keptBytes += bytesOf(k.w, k.h);
    while (!kept_.empty() && (kept_.size() >= kKeptPerTexture || keptBytes > kKeptBytesPerTexture)) {
        size_t oldest = 0;
        for (size_t i = 1; i < kept_.size(); ++i) {
            if (kept_[i].lastUse < kept_[oldest].lastUse) oldest = i;
        }
        keptBytes -= bytesOf(kept_[oldest].w, kept_[oldest].h);
        SDL_FreeSurface(kept_[oldest].surface);
        kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(oldest));
    }
    kept_.push_back(Kept{src, dstW, dstH, scale, picture, uses_});
    return picture;
}

bool drawSoftScaledCopy(SDL_Surface* target, const SDL_Rect& clip, SDL_Surface* picture, const SoftScaledCopy& copy,
                        SDL_BlendMode mode) {
    SDL_SetClipRect(target, &clip);
    SDL_SetSurfaceColorMod(picture, copy.mod.r, copy.mod.g, copy.mod.b);
    SDL_SetSurfaceAlphaMod(picture, copy.mod.a);
    SDL_SetSurfaceBlendMode(picture, mode);
    SDL_Rect at = copy.dst;
    return SDL_BlitSurface(picture, nullptr, target, &at) == 0;
}

}  // namespace eng
