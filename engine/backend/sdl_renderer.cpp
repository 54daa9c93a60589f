#include "engine/backend/sdl_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/backend/soft_triangles.h"
#include "engine/scene/node.h"

namespace eng {

namespace {

SDL_BlendFactor sdlFactor(uint32_t gl) {
    switch (gl) {
        case kBlendZero: return SDL_BLENDFACTOR_ZERO;
        case kBlendOne: return SDL_BLENDFACTOR_ONE;
        case kBlendSrcColor: return SDL_BLENDFACTOR_SRC_COLOR;
        case kBlendOneMinusSrcColor: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case kBlendSrcAlpha: return SDL_BLENDFACTOR_SRC_ALPHA;
        case kBlendOneMinusSrcAlpha: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case kBlendDstAlpha: return SDL_BLENDFACTOR_DST_ALPHA;
        case kBlendOneMinusDstAlpha: return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
        case kBlendDstColor: return SDL_BLENDFACTOR_DST_COLOR;
        case kBlendOneMinusDstColor: return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
        default: return SDL_BLENDFACTOR_ONE;
    }
}

// The built-in mode closest to a blend function, for renderers that compose none.
SDL_BlendMode nearestBuiltIn(const BlendFunc& b) {
    if (b.dst == kBlendOne) return SDL_BLENDMODE_ADD;
    if (b.src == kBlendDstColor && b.dst == kBlendZero) return SDL_BLENDMODE_MOD;
    if (b.src == kBlendOne && b.dst == kBlendZero) return SDL_BLENDMODE_NONE;
    return SDL_BLENDMODE_BLEND;
}

SDL_BlendMode exactMode(const BlendFunc& b) {
    if (b == BlendFunc::alpha()) return SDL_BLENDMODE_BLEND;
    if (b == BlendFunc::additive()) return SDL_BLENDMODE_ADD;
    // Colour as asked; alpha kept as the usual "over" (the inverting flash keeps it as it is).
    const bool keepAlpha = b == BlendFunc::invert();
    return SDL_ComposeCustomBlendMode(sdlFactor(b.src), sdlFactor(b.dst), SDL_BLENDOPERATION_ADD,
                                      keepAlpha ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE,
                                      keepAlpha ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD);
}

// Quads as drawQuad gives them, one after another.
bool isQuadList(size_t vertexCount, const int* indices, size_t indexCount) {
    if (vertexCount % 4 != 0 || indexCount != vertexCount / 4 * 6) return false;
    static constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
    for (size_t i = 0; i < indexCount; ++i) {
        if (indices[i] != static_cast<int>(i / 6 * 4) + kQuad[i % 6]) return false;
    }
    return true;
}

// Whether SDL's software renderer sees a quad (corners in drawQuad's order,
// mirrored ones put back) as a rectangle: only when its corners share rows and
// columns exactly; otherwise it draws the two triangles.
bool linesUpExactly(const SDL_Vertex* q) {
    return q[0].position.x == q[2].position.x && q[1].position.x == q[3].position.x &&
           q[0].position.y == q[1].position.y && q[2].position.y == q[3].position.y;
}

uint8_t mul8(int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// SDL's software copies of a quad that hangs off the output (turned or
// stretched) go through a picture the size of the whole quad, so a quad far
// larger than the output (a damaged sheet frame, an effect scaled up until it
// covers the screen many times over) is cut down to the output first,
// keeping its texture coordinates where they were.
constexpr float kLargestCopySide = 4096;
constexpr float kLargestCopyArea = 4096.0f * 1024;

// Cuts an axis-aligned quad that is too large to copy to `clip` (`cut` says
// whether it was); false when nothing of it is left.
bool clipAxisAlignedQuad(SDL_Vertex* q, const SDL_FRect& clip, bool* cut = nullptr) {
    float x0 = q[0].position.x, x1 = x0, y0 = q[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, q[i].position.x), x1 = std::max(x1, q[i].position.x);
        y0 = std::min(y0, q[i].position.y), y1 = std::max(y1, q[i].position.y);
    }
    if (cut) *cut = false;
    if (!(x1 - x0 > kLargestCopySide || y1 - y0 > kLargestCopySide || (x1 - x0) * (y1 - y0) > kLargestCopyArea))
        return true;
    if (cut) *cut = true;
    const float cx0 = std::max(x0, clip.x), cx1 = std::min(x1, clip.x + clip.w);
    const float cy0 = std::max(y0, clip.y), cy1 = std::min(y1, clip.y + clip.h);
    if (!(cx0 < cx1 && cy0 < cy1)) return false;  // also refuses NaN
    // The texture coordinate of each corner of the bounding box.
    SDL_FPoint corner[2][2] = {};
    for (int i = 0; i < 4; ++i) {
        const int cx = q[i].position.x - x0 > (x1 - x0) * 0.5f, cy = q[i].position.y - y0 > (y1 - y0) * 0.5f;
        corner[cx][cy] = q[i].tex_coord;
    }
    auto texAt = [&](float x, float y) {
        const double s = (double(x) - x0) / (double(x1) - x0), t = (double(y) - y0) / (double(y1) - y0);
        auto mix = [&](float a00, float a10, float a01, float a11) {
            return static_cast<float>((1 - s) * (1 - t) * a00 + s * (1 - t) * a10 + (1 - s) * t * a01 + s * t * a11);
        };
        return SDL_FPoint{mix(corner[0][0].x, corner[1][0].x, corner[0][1].x, corner[1][1].x),
                          mix(corner[0][0].y, corner[1][0].y, corner[0][1].y, corner[1][1].y)};
    };
    for (int i = 0; i < 4; ++i) {
        const bool right = q[i].position.x - x0 > (x1 - x0) * 0.5f, below = q[i].position.y - y0 > (y1 - y0) * 0.5f;
        q[i].position = SDL_FPoint{right ? cx1 : cx0, below ? cy1 : cy0};
        q[i].tex_coord = texAt(q[i].position.x, q[i].position.y);
    }
    return true;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* softwareTarget)
    : renderer_(renderer), surface_(softwareTarget) {
    int w = 320, h = 480;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    letterbox_ = Letterbox::fit(w, h, Size(320, 480));
    SDL_RendererInfo info;
    software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, e] : textures_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
    if (fadeTarget_) SDL_DestroyTexture(fadeTarget_);
}

void SdlRenderer::applyClip() {
    Rect vp = letterbox_.viewport();
    SDL_Rect clip{static_cast<int>(std::lround(vp.origin.x)), static_cast<int>(std::lround(vp.origin.y)),
                  static_cast<int>(std::lround(vp.size.width)), static_cast<int>(std::lround(vp.size.height))};
    SDL_RenderSetClipRect(renderer_, &clip);
    clip_ = clip;
}

void SdlRenderer::beginFrame() {
    drawCalls_ = 0;
    lastNoted_ = nullptr;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    applyClip();
}

void SdlRenderer::endFrame() {
    flush();
    SDL_RenderFlush(renderer_);
    ++frame_;
    if (++framesSinceSweep_ >= 60) {
        framesSinceSweep_ = 0;
        for (auto it = textures_.begin(); it != textures_.end();) {
            const bool gone = it->second.alive.expired();
            const bool idle = letIdleGo_ && frame_ - it->second.lastDrawn > kIdleFrames;
            if (!gone && idle) it->first->releaseImage();  // decoded again when drawn again
            if (gone || idle) {
                auto next = std::next(it);
                dropEntry(it);
                it = next;
            } else {
                ++it;
            }
        }
    }
}

size_t SdlRenderer::tintedTablesHeld() const {
    size_t n = 0;
    for (const auto& [key, e] : textures_) {
        for (const TextureEntry::Tinted& t : e.tinted) n += t.texels != nullptr;
    }
    return n;
}

void SdlRenderer::dropEntry(std::unordered_map<const Texture2D*, TextureEntry>::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    if (it->first == lastNoted_) lastNoted_ = nullptr;
    textures_.erase(it);
}

void SdlRenderer::renderNode(Node* root) {
    if (root) root->visit(this, AffineTransform{}, 255, Color3B{});
}

SdlRenderer::TextureEntry& SdlRenderer::noteDrawn(Texture2D* t) {
    auto it = textures_.find(t);
    if (it != textures_.end() && it->second.alive.expired()) {
        dropEntry(it);  // a new texture where a released one lay
        it = textures_.end();
    }
    if (it == textures_.end()) {
        TextureEntry e;
        e.alive = t->lifetime();
        it = textures_.emplace(t, std::move(e)).first;
    }
    it->second.lastDrawn = frame_;
    lastNoted_ = t;
    return it->second;
}

SdlRenderer::TextureEntry* SdlRenderer::entryFor(Texture2D* t) {
    if (!t) return nullptr;
    TextureEntry& e = noteDrawn(t);
    if (e.uploaded) return &e;
    e.uploaded = true;
    if (const DecodedImage* img = t->getImage()) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img->width,
                                      img->height);
        if (e.texture) {
            SDL_UpdateTexture(e.texture, nullptr, img->rgba.data(), img->width * 4);
            const bool nearest = t->getSampling() == Sampling::Nearest;
            SDL_SetTextureScaleMode(e.texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
            // A window keeps SDL's copy only; an offscreen target may read
            // the pixels again (inverting blends), and is short-lived anyway.
            if (!surface_) t->releaseImage();
        }
    }
    return &e;
}

SDL_Texture* SdlRenderer::sdlTexture(Texture2D* t) {
    TextureEntry* e = entryFor(t);
    return e ? e->texture : nullptr;
}

bool SdlRenderer::applyBlend(SDL_Texture* t, const BlendFunc& b) {
    SDL_BlendMode mode = exactMode(b);
    int rc = -1;
    if (!software_ || mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD)
        rc = t ? SDL_SetTextureBlendMode(t, mode) : SDL_SetRenderDrawBlendMode(renderer_, mode);
    if (rc == 0) return true;
    mode = nearestBuiltIn(b);
    if (t)
        SDL_SetTextureBlendMode(t, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    return false;
}

void SdlRenderer::submit(SDL_Texture* texture) {
    if (verts_.empty()) return;
    SDL_RenderGeometry(renderer_, texture, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    verts_.clear();
    indices_.clear();
}

void SdlRenderer::flush() {
    if (verts_.empty()) return;
    SDL_Texture* tex = sdlTexture(batchTexture_.get());
    if (batchTexture_ && !tex) {  // a picture that does not decode draws nothing
        verts_.clear();
        indices_.clear();
        return;
    }
    applyBlend(tex, batchBlend_);
    submit(tex);
}

void SdlRenderer::drawTriangles(Texture2D* texture, const Vertex* vertices, size_t vertexCount, const int* indices,
                                size_t indexCount, const BlendFunc& blend) {
    if (vertexCount == 0 || indexCount == 0) return;
    // Pictures drawn only by hand never need SDL's texture, but are drawn all the same.
    if (texture && texture != lastNoted_) noteDrawn(texture);
    if (software_ && vertexCount > 4 && isQuadList(vertexCount, indices, indexCount)) {
        // Quad by quad, so each one is told apart as a blit or triangles.
        static constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
        for (size_t q = 0; q < vertexCount; q += 4) drawTriangles(texture, vertices + q, 4, kQuad, 6, blend);
        return;
    }
    // The software renderer composes no blend functions of its own.
    if (blend == BlendFunc::invert() && software_ && surface_ && !toTexture_) {
        flush();
        drawInvertedByHand(texture, vertices, indices, indexCount);
        return;
    }
    if (texture != batchTexture_ || !(blend == batchBlend_)) {
        flush();
        batchTexture_ = texture;
        batchBlend_ = blend;
    }
    int base = static_cast<int>(verts_.size());
    for (size_t i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        Vec2 p = letterbox_.toPixels(v.pos);
        verts_.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a},
                                    SDL_FPoint{v.u, v.v}});
    }
    if (software_) {
        const bool quad = vertexCount == 4 && isQuadList(vertexCount, indices, indexCount);
        const SoftwareQuad kind = quad ? classifySoftwareQuad(base) : SoftwareQuad::Triangles;
        if (kind == SoftwareQuad::Turned) {
            // Sent on its own, between the batches before and after it.
            std::array<SDL_Vertex, 4> mine;
            std::copy(verts_.begin() + base, verts_.end(), mine.begin());
            verts_.resize(size_t(base));
            flush();
            verts_.insert(verts_.end(), mine.begin(), mine.end());
            const bool done = copyTurnedQuad(texture, 0);
            verts_.clear();
            if (done) return;
            verts_.insert(verts_.end(), mine.begin(), mine.end());
            base = 0;
        }
        static constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
        if (quad && kind == SoftwareQuad::Blit) {
            int outW = 0, outH = 0;
            SDL_GetRendererOutputSize(renderer_, &outW, &outH);
            bool cut = false;
            if (!clipAxisAlignedQuad(&verts_[size_t(base)], SDL_FRect{-1, -1, float(outW) + 2, float(outH) + 2}, &cut)) {
                verts_.resize(size_t(base));  // wholly off the output
                return;
            }
            // The cut corners lie between texels, which a copy would round
            // to whole ones: the part left is drawn as triangles.
            if (cut && drawTrianglesByHand(texture, base, blend, kQuad, 6)) return;
        }
        // A turned quad (not axis-aligned) is drawn as triangles. Other
        // triangle lists are left as they are: the stretch could squash
        // parts of them that the renderer takes for blits.
        if (quad && kind == SoftwareQuad::Blit && copyScaledByHand(texture, base, blend)) return;
        // A quad whose corners line up only nearly (a sprite at a turn of a
        // hair) is two triangles to SDL, drawn as they are.
        if (quad && kind == SoftwareQuad::Blit && !linesUpExactly(&verts_[size_t(base)]) &&
            drawTrianglesByHand(texture, base, blend, kQuad, 6))
            return;
        if (quad && kind != SoftwareQuad::Blit) adjustForSoftwareTriangles(texture, base);
        if (quad && kind == SoftwareQuad::Triangles && drawTrianglesByHand(texture, base, blend, kQuad, 6)) return;
        const auto inRange = [&](int i) { return i >= 0 && size_t(i) < vertexCount; };
        if (!quad && indexCount % 3 == 0 && std::all_of(indices, indices + indexCount, inRange) &&
            !holdsRectanglePair(base, indices, indexCount) &&
            drawTrianglesByHand(texture, base, blend, indices, indexCount))
            return;
    }
    for (size_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

// SDL's software triangles sample texel floor(u * (width - 1)) and refuse
// coordinates above 1; stretching the coordinates by width / (width - 1)
// (held at 1) makes them sample texel floor(u * width) as the other renderers do.
void SdlRenderer::adjustForSoftwareTriangles(Texture2D* texture, int base) {
    if (!texture) return;
    const float w = static_cast<float>(texture->getPixelsWide()), h = static_cast<float>(texture->getPixelsHigh());
    const float su = w > 1 ? w / (w - 1) : 1, sv = h > 1 ? h / (h - 1) : 1;
    for (size_t i = size_t(base); i < verts_.size(); ++i) {
        verts_[i].tex_coord.x = std::min(1.0f, verts_[i].tex_coord.x * su);
        verts_[i].tex_coord.y = std::min(1.0f, verts_[i].tex_coord.y * sv);
    }
}

// SDL's software renderer turns axis-aligned quads into plain blits, and in
// doing so loses mirrored corners and quarter-turned texture coordinates.
// Mirrored corners are put back in order (the blit mirrors the texture
// coordinates correctly) and the quad goes out as a blit; a quarter turn is
// copied turned.
SdlRenderer::SoftwareQuad SdlRenderer::classifySoftwareQuad(int base) {
    SDL_Vertex* q = &verts_[size_t(base)];
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    const bool rowsFirst = same(q[0].position.y, q[1].position.y) && same(q[2].position.y, q[3].position.y) &&
                           same(q[0].position.x, q[2].position.x) && same(q[1].position.x, q[3].position.x);
    const bool columnsFirst = same(q[0].position.x, q[1].position.x) && same(q[2].position.x, q[3].position.x) &&
                              same(q[0].position.y, q[2].position.y) && same(q[1].position.y, q[3].position.y);
    const float du = std::fabs(q[1].tex_coord.x - q[0].tex_coord.x);
    const float dv = std::fabs(q[1].tex_coord.y - q[0].tex_coord.y);
    if (rowsFirst && du >= dv) {
        if (q[1].position.x < q[0].position.x) std::swap(q[0], q[1]), std::swap(q[2], q[3]);
        if (q[0].position.y < q[2].position.y) std::swap(q[0], q[2]), std::swap(q[1], q[3]);
        return SoftwareQuad::Blit;
    }
    return rowsFirst || columnsFirst ? SoftwareQuad::Turned : SoftwareQuad::Triangles;
}


// An axis-aligned quad whose texture runs a quarter or half turn to the
// screen: one exact SDL_RenderCopyEx, trying each turn and mirror until the
// corners' texture coordinates agree. False when none does.
bool SdlRenderer::copyTurnedQuad(Texture2D* texture, int base) {
    SDL_Texture* tex = sdlTexture(texture);
    if (!tex) return false;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    if (!clipAxisAlignedQuad(&verts_[size_t(base)], SDL_FRect{-1, -1, float(outW) + 2, float(outH) + 2}))
        return true;  // wholly off the output: nothing to draw
    const SDL_Vertex* q = &verts_[size_t(base)];
    float x0 = q[0].position.x, x1 = x0, y0 = q[0].position.y, y1 = y0;
    float u0 = q[0].tex_coord.x, u1 = u0, v0 = q[0].tex_coord.y, v1 = v0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, q[i].position.x), x1 = std::max(x1, q[i].position.x);
        y0 = std::min(y0, q[i].position.y), y1 = std::max(y1, q[i].position.y);
        u0 = std::min(u0, q[i].tex_coord.x), u1 = std::max(u1, q[i].tex_coord.x);
        v0 = std::min(v0, q[i].tex_coord.y), v1 = std::max(v1, q[i].tex_coord.y);
    }
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f, bw = x1 - x0, bh = y1 - y0;
    const float kEps = 1e-3f;
    for (int turn = 0; turn < 4; ++turn) {
        const bool sideways = turn % 2 == 1;
        const float dw = sideways ? bh : bw, dh = sideways ? bw : bh;
        const float rad = static_cast<float>(turn) * 1.57079632679f;
        const float cs = std::cos(-rad), sn = std::sin(-rad);
        for (bool mirror : {false, true}) {
            bool match = true;
            for (int i = 0; i < 4 && match; ++i) {
                const float dx = q[i].position.x - cx, dy = q[i].position.y - cy;
                float s = (dx * cs - dy * sn + dw * 0.5f) / dw;
                const float t = (dx * sn + dy * cs + dh * 0.5f) / dh;
                if (mirror) s = 1 - s;
                match = std::fabs(u0 + s * (u1 - u0) - q[i].tex_coord.x) < kEps &&
                        std::fabs(v0 + t * (v1 - v0) - q[i].tex_coord.y) < kEps;
            }
            if (!match) continue;
            const float tw = static_cast<float>(texture->getPixelsWide()), th = static_cast<float>(texture->getPixelsHigh());
            // At least one texel, however small the part of it left on screen.
            SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                         std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
                         std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
            if (src.x >= texture->getPixelsWide()) src.x = texture->getPixelsWide() - 1;
            if (src.y >= texture->getPixelsHigh()) src.y = texture->getPixelsHigh() - 1;
            SDL_FRect dst{cx - dw * 0.5f, cy - dh * 0.5f, dw, dh};
            applyBlend(tex, batchBlend_);
            SDL_SetTextureColorMod(tex, q[0].color.r, q[0].color.g, q[0].color.b);
            SDL_SetTextureAlphaMod(tex, q[0].color.a);
            SDL_RenderCopyExF(renderer_, tex, &src, &dst, turn * 90.0, nullptr,
                              mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            ++drawCalls_;
            return true;
        }
    }
    return false;
}

// A scaled copy hanging off the output: SDL would stretch it into a fresh
// picture and blend that; the stretched picture is kept with the texture and
// only the blend is done here, as SDL does it. The batch so far goes out
// first. False when the quad is left to SDL, its vertices from `base` on.
bool SdlRenderer::copyScaledByHand(Texture2D* texture, int& base, const BlendFunc& blend) {
    if (!surface_ || toTexture_ || !texture) return false;
    const bool alpha = blend == BlendFunc::alpha();
    if (!alpha && !(blend == BlendFunc::additive())) return false;
    const DecodedImage* img = texture->getImage();
    if (!img || img->rgba.size() != size_t(img->width) * size_t(img->height) * 4) return false;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // SDL places copies in its viewport at its scale; only the plain output is reproduced.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    if (viewport.x != 0 || viewport.y != 0 || viewport.w != outW || viewport.h != outH || scaleX != 1 || scaleY != 1)
        return false;
    SoftScaledCopy copy;
    if (!softScaledCopyOf(&verts_[size_t(base)], img->width, img->height, outW, outH, copy)) return false;
    SDL_Rect clip{0, 0, outW, outH};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect r{};
        SDL_RenderGetClipRect(renderer_, &r);
        if (!SDL_IntersectRect(&clip, &r, &clip)) return false;
    }
    TextureEntry* entry = entryFor(texture);
    SDL_Texture* tex = entry ? entry->texture : nullptr;
    if (!tex) return false;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(tex, &scale);
    SDL_Surface* picture = entry->scaled.get(img->rgba.data(), img->width, img->height, scale, copy.src,
                                             copy.dst.w, copy.dst.h);
    if (!picture) return false;
    // Only this quad: what came before it goes out first.
    const SDL_Vertex mine[4] = {verts_[size_t(base)], verts_[size_t(base) + 1], verts_[size_t(base) + 2],
                                verts_[size_t(base) + 3]};
    verts_.resize(size_t(base));
    flush();
    SDL_RenderFlush(renderer_);
    // The texture's state as SDL's own copy leaves it.
    applyBlend(tex, blend);
    SDL_SetTextureAlphaMod(tex, copy.mod.a);
    SDL_SetTextureColorMod(tex, copy.mod.r, copy.mod.g, copy.mod.b);
    if (drawSoftScaledCopy(surface_, clip, picture, copy, alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD)) {
        ++drawCalls_;
        return true;
    }
    base = static_cast<int>(verts_.size());
    verts_.insert(verts_.end(), mine, mine + 4);
    return false;
}

// Triangles of a picture (a turned quad, or a list SDL draws as plain
// triangles), drawn into the target surface directly rather than through SDL:
// the same pixels, far faster. The batch so far goes out first. False when
// they are left to SDL, their vertices from `base` on.
bool SdlRenderer::drawTrianglesByHand(Texture2D* texture, int& base, const BlendFunc& blend, const int* indices,
                                      size_t indexCount) {
    if (!surface_ || toTexture_ || !texture) return false;
    const bool alpha = blend == BlendFunc::alpha();
    if (!alpha && !(blend == BlendFunc::additive())) return false;
    const DecodedImage* img = texture->getImage();
    if (!img || img->rgba.size() != size_t(img->width) * size_t(img->height) * 4) return false;
    // Only these vertices: what came before them goes out first.
    handVerts_.assign(verts_.begin() + base, verts_.end());
    verts_.resize(size_t(base));
    flush();
    SDL_RenderFlush(renderer_);
    SoftTexels texels{img->rgba.data(), img->width, img->height};
    const SDL_Vertex& first = handVerts_[0];
    if (std::all_of(handVerts_.begin(), handVerts_.end(), [&](const SDL_Vertex& v) { return sameColor(v.color, first.color); })) {
        float x0 = first.position.x, x1 = x0, y0 = first.position.y, y1 = y0;
        float u0 = first.tex_coord.x, u1 = u0, v0 = first.tex_coord.y, v1 = v0;
        for (const SDL_Vertex& v : handVerts_) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
            u0 = std::min(u0, v.tex_coord.x), u1 = std::max(u1, v.tex_coord.x);
            v0 = std::min(v0, v.tex_coord.y), v1 = std::max(v1, v.tex_coord.y);
        }
        // The texels the triangles read lie between those of their corners
        // (taken as the triangles take them); one more all round to spare.
        const auto texel = [](float c, int size) {
            const float at = std::clamp(c, 0.0f, 1.0f) * static_cast<float>(size);
            return std::clamp(static_cast<int>(at), 0, size - 1);
        };
        const TexelBox reads{std::max(0, texel(u0, img->width) - 1), std::max(0, texel(v0, img->height) - 1),
                             std::min(img->width - 1, texel(u1, img->width) + 1),
                             std::min(img->height - 1, texel(v1, img->height) + 1)};
        texels.tint = first.color;
        texels.premultiplied = tintedTexels(texture, *img, first.color, (x1 - x0) * (y1 - y0) * 0.5f, reads);
    }
    const bool drawn = drawSoftTriangles(surface_, clip_, texels, alpha ? SoftBlend::Alpha : SoftBlend::Add,
                                         handVerts_.data(), indices, static_cast<int>(indexCount));
    if (drawn) return true;
    base = static_cast<int>(verts_.size());
    verts_.insert(verts_.end(), handVerts_.begin(), handVerts_.end());
    return false;
}

// SDL's software renderer draws two triangles in a row that share an edge and
// make an axis-aligned rectangle as a blit; true when a list has such a pair
// (any four corners on two columns and two rows), so that it is left to SDL.
bool SdlRenderer::holdsRectanglePair(int base, const int* indices, size_t indexCount) const {
    for (size_t t = 3; t + 2 < indexCount; t += 3) {
        const int* a = indices + t - 3;
        const int* b = indices + t;
        int shared = 0;
        for (int i = 0; i < 3; ++i) shared += (b[i] == a[0] || b[i] == a[1] || b[i] == a[2]);
        if (shared != 2) continue;
        float xs[2] = {}, ys[2] = {};
        int nx = 0, ny = 0;
        bool rect = true;
        for (const int* tri : {a, b}) {
            for (int i = 0; i < 3 && rect; ++i) {
                const SDL_FPoint p = verts_[size_t(base + tri[i])].position;
                if (!(nx > 0 && xs[0] == p.x) && !(nx > 1 && xs[1] == p.x)) {
                    if (nx == 2) rect = false; else xs[nx++] = p.x;
                }
                if (!(ny > 0 && ys[0] == p.y) && !(ny > 1 && ys[1] == p.y)) {
                    if (ny == 2) rect = false; else ys[ny++] = p.y;
                }
            }
        }
        if (rect) return true;
    }
    return false;
}

namespace {

// Tinted tables are filled in square blocks of this many texels a side.
constexpr int kTintBlock = 32;

}  // namespace

// The picture's texels tinted, once its quads of that tint have covered
// about as many pixels as it has texels (so that a tint seen once on a small
// sprite costs no table); null until then. The blocks `reads` touches are
// tinted by the time it returns; the others wait for a quad that reads them.
const uint32_t* SdlRenderer::tintedTexels(Texture2D* texture, const DecodedImage& img, SDL_Color tint, float pixels,
                                          const TexelBox& reads) {
    TextureEntry* entry = entryFor(texture);
    if (!entry || !entry->texture) return nullptr;
    auto& slots = entry->tinted;
    auto same = [&](const TextureEntry::Tinted& t) { return sameColor(t.tint, tint); };
    auto slot = std::find_if(std::begin(slots), std::end(slots), same);
    if (slot == std::end(slots)) {
        // The least used tint makes way.
        slot = std::min_element(std::begin(slots), std::end(slots),
                                [](const TextureEntry::Tinted& a, const TextureEntry::Tinted& b) { return a.pixels < b.pixels; });
        *slot = TextureEntry::Tinted{tint, 0, {}, {}};
    }
    const size_t texelCount = size_t(img.width) * size_t(img.height);
    const int blocksWide = (img.width + kTintBlock - 1) / kTintBlock;
    const int blocksHigh = (img.height + kTintBlock - 1) / kTintBlock;
    if (!slot->texels) {
        slot->pixels += static_cast<size_t>(std::max(0.0f, std::min(pixels, 1e9f)));
        if (slot->pixels < texelCount) return nullptr;
        slot->texels.reset(new uint32_t[texelCount]);
        slot->made.assign(size_t(blocksWide) * size_t(blocksHigh), false);
    }
    for (int by = reads.y0 / kTintBlock; by <= reads.y1 / kTintBlock; ++by) {
        for (int bx = reads.x0 / kTintBlock; bx <= reads.x1 / kTintBlock; ++bx) {
            const size_t block = size_t(by) * size_t(blocksWide) + size_t(bx);
            if (slot->made[block]) continue;
            slot->made[block] = true;
            const int x = bx * kTintBlock, w = std::min(kTintBlock, img.width - x);
            for (int y = by * kTintBlock; y < std::min((by + 1) * kTintBlock, img.height); ++y) {
                const size_t at = size_t(y) * size_t(img.width) + size_t(x);
                premultiplyTexels(img.rgba.data() + at * 4, size_t(w), tint, slot->texels.get() + at);
            }
        }
    }
    return slot->texels.get();
}

// out = src * (1 - dst), weighted by the source's coverage so that the
// picture's transparent parts leave what lies below alone.
void SdlRenderer::drawInvertedByHand(Texture2D* texture, const Vertex* vertices, const int* indices,
                                     size_t indexCount) {
    SDL_RenderFlush(renderer_);
    const DecodedImage* img = texture ? texture->getImage() : nullptr;
    if (texture && !img) return;
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    Rect vp = letterbox_.viewport();
    const int clipX0 = std::max(0, static_cast<int>(vp.origin.x));
    const int clipY0 = std::max(0, static_cast<int>(vp.origin.y));
    const int clipX1 = std::min(surface_->w, static_cast<int>(vp.origin.x + vp.size.width));
    const int clipY1 = std::min(surface_->h, static_cast<int>(vp.origin.y + vp.size.height));
    for (size_t t = 0; t + 2 < indexCount; t += 3) {
        const Vertex* tv[3] = {&vertices[indices[t]], &vertices[indices[t + 1]], &vertices[indices[t + 2]]};
        Vec2 p[3];
        for (int k = 0; k < 3; ++k) p[k] = letterbox_.toPixels(tv[k]->pos);
        const float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
        if (area == 0) continue;
        const int x0 = std::max(clipX0, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
        const int x1 = std::min(clipX1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
        const int y0 = std::max(clipY0, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
        const int y1 = std::min(clipY1, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
        for (int y = y0; y < y1; ++y) {
            auto* row = reinterpret_cast<uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch);
            for (int x = x0; x < x1; ++x) {
                // Sampled a hair off the pixel centre, so that a centre on an
                // edge two triangles share is drawn by exactly one of them.
                const float cx = static_cast<float>(x) + 0.50024f, cy = static_cast<float>(y) + 0.50037f;
                const float w0 = ((p[1].x - cx) * (p[2].y - cy) - (p[2].x - cx) * (p[1].y - cy)) / area;
                const float w1 = ((p[2].x - cx) * (p[0].y - cy) - (p[0].x - cx) * (p[2].y - cy)) / area;
                const float w2 = 1 - w0 - w1;
                if (w0 <= 0 || w1 <= 0 || w2 <= 0) continue;
                int sr = 255, sg = 255, sb = 255, sa = 255;
                if (img) {
                    const float u = w0 * tv[0]->u + w1 * tv[1]->u + w2 * tv[2]->u;
                    const float v = w0 * tv[0]->v + w1 * tv[1]->v + w2 * tv[2]->v;
                    const int tx = std::clamp(static_cast<int>(u * static_cast<float>(img->width)), 0, img->width - 1);
                    const int ty = std::clamp(static_cast<int>(v * static_cast<float>(img->height)), 0, img->height - 1);
                    const uint8_t* texel = img->rgba.data() + (size_t(ty) * size_t(img->width) + size_t(tx)) * 4;
                    sr = texel[0], sg = texel[1], sb = texel[2], sa = texel[3];
                }
                const Color4B& c = tv[0]->color;
                sr = mul8(sr, c.r), sg = mul8(sg, c.g), sb = mul8(sb, c.b), sa = mul8(sa, c.a);
                if (sa == 0) continue;
                uint32_t* px = reinterpret_cast<uint32_t*>(row) + x;
                uint8_t dr, dg, db, da;
                SDL_GetRGBA(*px, surface_->format, &dr, &dg, &db, &da);
                auto mix = [&](int s, int d) {
                    int inverted = mul8(s, 255 - d);
                    return static_cast<uint8_t>(d + ((inverted - d) * sa) / 255);
                };
                *px = SDL_MapRGBA(surface_->format, mix(sr, dr), mix(sg, dg), mix(sb, db), da);
            }
        }
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
}

void SdlRenderer::drawTiledFade(Scene* out, Scene* in, float progress, FadeCorner from) {
    flush();
    const int w = letterbox_.outputWidth, h = letterbox_.outputHeight;
    if (!fadeTarget_ || fadeTargetW_ != w || fadeTargetH_ != h) {
        if (fadeTarget_) SDL_DestroyTexture(fadeTarget_);
        fadeTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        fadeTargetW_ = w;
        fadeTargetH_ = h;
    }
    if (!fadeTarget_ || SDL_SetRenderTarget(renderer_, fadeTarget_) != 0) {
        // No render targets: show the incoming scene once the front has passed half way.
        renderNode(progress < 0.5f ? static_cast<Node*>(out) : static_cast<Node*>(in));
        return;
    }
    // The outgoing scene into its own picture...
    toTexture_ = true;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    applyClip();
    renderNode(out);
    flush();
    SDL_SetRenderTarget(renderer_, nullptr);
    toTexture_ = false;
    applyClip();
    // ...the incoming one behind it, then the old picture tile by tile on top.
    renderNode(in);
    flush();
    const float tw = letterbox_.design.width / TransitionTiledFade::kColumns;
    const float th = letterbox_.design.height / TransitionTiledFade::kRows;
    for (int row = 0; row < TransitionTiledFade::kRows; ++row) {
        for (int col = 0; col < TransitionTiledFade::kColumns; ++col) {
            float fade = TransitionTiledFade::tileFade(col, row, progress, from);
            if (fade >= 1) continue;
            const uint8_t a = static_cast<uint8_t>(std::lround(255 * (1 - fade)));
            const int base = static_cast<int>(verts_.size());
            const Vec2 corners[4] = {{col * tw, row * th}, {(col + 1) * tw, row * th},
                                     {col * tw, (row + 1) * th}, {(col + 1) * tw, (row + 1) * th}};
            for (const Vec2& c : corners) {
                Vec2 p = letterbox_.toPixels(c);
                verts_.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, SDL_Color{255, 255, 255, a},
                                            SDL_FPoint{p.x / static_cast<float>(w), p.y / static_cast<float>(h)}});
            }
            for (int k : {0, 1, 2, 2, 1, 3}) indices_.push_back(base + k);
        }
    }
    SDL_SetTextureBlendMode(fadeTarget_, SDL_BLENDMODE_BLEND);
    submit(fadeTarget_);
}

}  // namespace eng
