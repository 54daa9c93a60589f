#pragma once
// How the 320 x 480 design area sits in an output of any size: scaled
// uniformly (by whole numbers when integerScale is on and the output allows
// at least 1x), centred, with black bars around it.
#include "engine/base/types.h"

namespace eng {

struct Letterbox {
    Size design{320, 480};
    int outputWidth = 320, outputHeight = 480;
    float scale = 1;
    float offsetX = 0, offsetY = 0;  // output pixels of the design area's top-left corner

    static Letterbox fit(int outputWidth, int outputHeight, Size design, bool integerScale = true);

    // Design point (y up) to output pixel position (y down), and back. Points
    // outside the design area map to design coordinates outside it.
    Vec2 toPixels(Vec2 p) const { return {offsetX + p.x * scale, offsetY + (design.height - p.y) * scale}; }
    Vec2 toDesign(float px, float py) const {
        return {(px - offsetX) / scale, design.height - (py - offsetY) / scale};
    }
    // The design area in output pixels (x, y of the top-left corner, y down).
    Rect viewport() const { return {offsetX, offsetY, design.width * scale, design.height * scale}; }
    // The same letterbox measured in the points of a window of that size,
    // which differ from output pixels on high-density screens (pointer
    // positions come in points).
    Letterbox inWindowPoints(int windowWidth, int windowHeight) const;
};

// The largest whole-number scale at which the design area fits in an area
// of that many pixels; 1 when even that does not fit.
int largestScaleThatFits(Size design, int areaWidth, int areaHeight);

}  // namespace eng
