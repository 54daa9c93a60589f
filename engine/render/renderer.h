#pragma once
// What the scene graph draws through. Everything arrives as textured
// triangles in design points (origin bottom-left, y up) with per-vertex
// colour; a backend batches consecutive triangles of one texture and one
// blend function.
#include <cstddef>
#include <cstdint>

#include "engine/base/types.h"
#include "engine/render/blend.h"
#include "engine/render/texture.h"

namespace eng {

struct Vertex {
    Vec2 pos;       // design points
    Color4B color;  // modulates the texture
    float u = 0, v = 0;  // normalised texture coordinates, v down
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // texture may be null: the triangles are filled with their vertex colour.
    virtual void drawTriangles(Texture2D* texture, const Vertex* vertices, size_t vertexCount, const int* indices,
                               size_t indexCount, const BlendFunc& blend) = 0;
    // Corners in the order bottom-left, bottom-right, top-left, top-right.
    void drawQuad(Texture2D* texture, const Vertex corners[4], const BlendFunc& blend) {
        static constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
        drawTriangles(texture, corners, 4, kQuad, 6, blend);
    }
};

// Vertex colour of a node: its colour with its opacity.
inline Color4B vertexColor(Color3B color, uint8_t opacity) { return {color.r, color.g, color.b, opacity}; }

}  // namespace eng
