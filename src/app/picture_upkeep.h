#pragma once
// What the game does with its pictures between frames. When a new scene runs,
// the pictures only the scenes gone used are let go (the sheets stay with
// their frames); within one long scene (a boss rush without end) those no
// sprite shows are kept only up to a budget, the longest unasked-for going first.
#include <cstddef>
#include <cstdint>

namespace eng {
class Scene;
}

namespace velmora {

class PictureUpkeep {
public:
    static constexpr uint64_t kTrimFrames = 60;
    static constexpr size_t kUnusedBudget = size_t{32} << 20;  // bytes of pixels

    // After each frame's step.
    void afterFrame(uint64_t frame);

private:
    const eng::Scene* shownScene_ = nullptr;
};

}  // namespace velmora
