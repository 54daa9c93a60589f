#pragma once
// Scaled copies that hang off the output, drawn as SDL's software renderer
// draws them but without its per-copy scratch picture.
//
// SDL's software renderer takes an axis-aligned quad of one colour for a
// rectangle copy: source texels from the corner coordinates (truncated), the
// destination from the corner positions (truncated). A copy that changes size
// and pokes out past any edge of the output is first stretched, with neither
// tint nor blend, into a fresh picture the size of the destination, and that
// picture is then blended onto the output at the destination. The stretched
// picture depends only on the texture, the source rectangle and the
// destination size, not on where the copy lands, so a scrolling background is
// stretched once and kept; only the blend runs each frame.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng {

// A copy SDL stretches through a scratch picture: which texels and where.
struct SoftScaledCopy {
    SDL_Rect src{};  // texels of the texture
    SDL_Rect dst{};  // output pixels, partly outside the output
    SDL_Color mod{255, 255, 255, 255};
};

// The copy SDL 2.26's software renderer makes of a quad given as drawQuad
// gives it (bottom-left, bottom-right, top-left, top-right; positions in
// output pixels, normalised texture coordinates) on a texture of texW x texH
// texels and an output of outW x outH pixels. False for anything else: not
// exactly a rectangle of one colour, mirrored, drawn 1:1 or stretched in
// place, or wholly off the output. Those stay with SDL.
bool softScaledCopyOf(const SDL_Vertex* quad, int texW, int texH, int outW, int outH, SoftScaledCopy& out);

// The stretched pictures of one texture, the few used lately.
class SoftScaledPictures {
public:
    SoftScaledPictures() = default;
    ~SoftScaledPictures();
    SoftScaledPictures(SoftScaledPictures&& o) noexcept : kept_(std::move(o.kept_)), uses_(o.uses_) { o.kept_.clear(); }
    SoftScaledPictures& operator=(SoftScaledPictures&&) = delete;
    SoftScaledPictures(const SoftScaledPictures&) = delete;
    SoftScaledPictures& operator=(const SoftScaledPictures&) = delete;

    // The texture's `src` texels stretched to dstW x dstH as SDL stretches
    // them (`rgba`: the texture's texels, RGBA bytes, rows top to bottom).
    SDL_Surface* get(const uint8_t* rgba, int texW, int texH, SDL_ScaleMode scale, const SDL_Rect& src, int dstW,
                     int dstH);

private:
    struct Kept {
        SDL_Rect src;
        int w, h;
        SDL_ScaleMode scale;
        SDL_Surface* surface;
        uint64_t lastUse;
    };
    std::vector<Kept> kept_;
    uint64_t uses_ = 0;
};

// Blends a stretched picture onto `target` at copy.dst, clipped to `clip`,
// with the copy's tint and `mode`, as SDL's renderer blends its scratch
// picture. False when SDL refuses the blit.
bool drawSoftScaledCopy(SDL_Surface* target, const SDL_Rect& clip, SDL_Surface* picture, const SoftScaledCopy& copy,
                        SDL_BlendMode mode);

}  // namespace eng
