/*
 * Works out the scale and the bar widths that centre the design area in an output, and converts
 * them to window points.
 */
#include "engine/backend/letterbox.h"

#include <algorithm>
#include <cmath>

namespace eng {

Letterbox Letterbox::fit(int outputWidth, int outputHeight, Size design, bool integerScale) {
    Letterbox lb;
    lb.design = design;
    // At least 1, so that the scale isn't 0 and inWindowPoints() doesn't divide by 0.
    lb.outputWidth = std::max(outputWidth, 1);
    lb.outputHeight = std::max(outputHeight, 1);
    float fitScale = std::min(static_cast<float>(lb.outputWidth) / design.width,
                              static_cast<float>(lb.outputHeight) / design.height);
    // 700 x 1000 for a 320 x 480 design fits 2.08 times, so the scale is 2 and the offsets are 30
    // and 20. Below 1 the fraction stays, as rounding down would give 0, by which toDesign() would
    // divide.
    lb.scale = (integerScale && fitScale >= 1) ? std::floor(fitScale) : fitScale;
    // Whole-pixel offsets keep integer scales crisp.
    lb.offsetX = std::floor((static_cast<float>(lb.outputWidth) - design.width * lb.scale) * 0.5f);
    lb.offsetY = std::floor((static_cast<float>(lb.outputHeight) - design.height * lb.scale) * 0.5f);
    return lb;
}

Letterbox Letterbox::inWindowPoints(int windowWidth, int windowHeight) const {
    Letterbox points = *this;
    const float sx = static_cast<float>(windowWidth) / static_cast<float>(outputWidth);
    points.scale *= sx;
    points.offsetX *= sx;
    points.offsetY *= static_cast<float>(windowHeight) / static_cast<float>(outputHeight);
    return points;
}

int largestScaleThatFits(Size design, int areaWidth, int areaHeight) {
    const int byWidth = static_cast<int>(std::floor(static_cast<float>(areaWidth) / design.width));
    const int byHeight = static_cast<int>(std::floor(static_cast<float>(areaHeight) / design.height));
    return std::max(1, std::min(byWidth, byHeight));
}

}  // namespace eng
