#pragma once
// The renderer on top of SDL_Renderer: the window's GPU or software renderer,
// or a software renderer drawing into a surface for headless screenshots.
// Consecutive triangles of one texture and blend function go out as one
// SDL_RenderGeometry call. Blend functions the SDL renderer cannot compose
// fall back to the nearest built-in mode, except the inverting one, which is
// drawn by hand when the target is a surface we can reach.
#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backend/letterbox.h"
#include "engine/backend/soft_blit.h"
#include "engine/director/transition.h"
#include "engine/render/renderer.h"

namespace eng {

class Node;

class SdlRenderer : public Renderer, public TransitionTiledFade::TileRenderer {
public:
    // Neither is owned. softwareTarget: the surface a software renderer draws
    // into (lets the inverting blend be drawn exactly).
    explicit SdlRenderer(SDL_Renderer* renderer, SDL_Surface* softwareTarget = nullptr);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void setLetterbox(const Letterbox& lb) { letterbox_ = lb; }
    const Letterbox& letterbox() const { return letterbox_; }

    // Clears the output to black and clips drawing to the design area.
    void beginFrame();
    // Sends what is batched; drops SDL textures of pictures nobody holds any
    // more, and (see setLetIdlePicturesGo) of those not drawn for a while.
    void endFrame();
    // A window's renderer: the copies made of a picture (SDL's texture, its
    // decoded pixels, the tinted and stretched pictures of the hand-drawn
    // paths) are let go once it has not been drawn for kIdleFrames, even
    // though something still holds the picture (a boss rush holds every
    // fight's pictures for a whole run of any length), and made again if it
    // is drawn again. Off by default: a screenshot series keeps everything
    // it has prepared.
    static constexpr uint64_t kIdleFrames = 600;
    void setLetIdlePicturesGo(bool on) { letIdleGo_ = on; }
    // Pictures the renderer keeps anything of.
    size_t picturesHeld() const { return textures_.size(); }
    // Tables of tinted texels the hand-drawn paths keep (see TextureEntry::Tinted).
    size_t tintedTablesHeld() const;
    // Draws as on a GPU, whatever SDL's renderer is: every quad batched into
    // SDL's geometry with the blend asked of SDL, none of the paths drawn by
    // hand for SDL's software renderer. For tests, where SDL's software
    // renderer stands in for a GPU.
    void drawAsOnAGpu() { software_ = false; }
    // Draws a node tree (usually a scene) at the identity transform.
    void renderNode(Node* root);
    void flush();

    // Decodes and uploads a picture now rather than on the frame that first
    // draws it.
    void prepareTexture(Texture2D* texture) { entryFor(texture); }

    void drawTriangles(Texture2D* texture, const Vertex* vertices, size_t vertexCount, const int* indices,
                       size_t indexCount, const BlendFunc& blend) override;
    void drawTiledFade(Scene* out, Scene* in, float progress, FadeCorner from) override;

    // SDL_RenderGeometry calls since beginFrame.
    size_t drawCallsThisFrame() const { return drawCalls_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }

private:
    // SDL's copy of a texture, kept while the texture lives; the renderer
    // does not keep it alive (the scenes and the caches decide that).
    struct TextureEntry {
        std::weak_ptr<const void> alive;
        SDL_Texture* texture = nullptr;
        bool uploaded = false;  // texture made (null when the picture does not decode)
        uint64_t lastDrawn = 0;  // the renderer's frame
        // Software targets: the texels tinted for the hand-drawn quads, for
        // the few tints drawn most (a sheet of bullets is drawn in several
        // colours each frame); a tint's table is begun once its quads have
        // covered as many pixels as the picture has texels, and filled in a
        // block at a time as quads first read from each block, so that a
        // sheet of which a frame draws one bullet does not tint every texel.
        struct Tinted {
            SDL_Color tint{};
            size_t pixels = 0;
            // The whole picture, left unset until tinted (so a sheet's table
            // costs memory only where it is made); only made blocks are read.
            std::unique_ptr<uint32_t[]> texels;
            std::vector<bool> made;  // by block, rows of blocks top to bottom
        };
        Tinted tinted[4];
        // Software targets: the picture stretched for copies hanging off the output.
        SoftScaledPictures scaled;
    };
    // Texels from (x0, y0) to (x1, y1), both included.
    struct TexelBox {
        int x0, y0, x1, y1;
    };
    const uint32_t* tintedTexels(Texture2D* texture, const DecodedImage& img, SDL_Color tint, float pixels,
                                 const TexelBox& reads);
    // The texture's entry, uploading it on first use; null for no texture.
    TextureEntry* entryFor(Texture2D* t);
    // The texture's entry, made without uploading anything; marks it drawn this frame.
    TextureEntry& noteDrawn(Texture2D* t);
    void dropEntry(std::unordered_map<const Texture2D*, TextureEntry>::iterator it);
    SDL_Texture* sdlTexture(Texture2D* t);
    bool applyBlend(SDL_Texture* t, const BlendFunc& b);
    void applyClip();
    void drawInvertedByHand(Texture2D* texture, const Vertex* vertices, const int* indices, size_t indexCount);
    void submit(SDL_Texture* texture);
    enum class SoftwareQuad { Blit, Triangles, Turned };
    SoftwareQuad classifySoftwareQuad(int base);
    bool copyTurnedQuad(Texture2D* texture, int base);
    bool copyScaledByHand(Texture2D* texture, int& base, const BlendFunc& blend);
    void adjustForSoftwareTriangles(Texture2D* texture, int base);
    bool drawTrianglesByHand(Texture2D* texture, int& base, const BlendFunc& blend, const int* indices,
                             size_t indexCount);
    bool holdsRectanglePair(int base, const int* indices, size_t indexCount) const;

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    Letterbox letterbox_;
    SDL_Rect clip_{};  // the output's clip rectangle as SDL has it
    std::unordered_map<const Texture2D*, TextureEntry> textures_;
    SDL_Texture* fadeTarget_ = nullptr;
    int fadeTargetW_ = 0, fadeTargetH_ = 0;
    bool toTexture_ = false;
    bool software_ = false;

    // The batch being gathered.
    RefPtr<Texture2D> batchTexture_;
    BlendFunc batchBlend_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
    std::vector<SDL_Vertex> handVerts_;
    size_t drawCalls_ = 0;
    unsigned framesSinceSweep_ = 0;
    uint64_t frame_ = 0;
    bool letIdleGo_ = false;
    const Texture2D* lastNoted_ = nullptr;  // the texture noteDrawn saw last this frame
};

}  // namespace eng
