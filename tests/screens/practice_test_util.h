#pragma once
// Where the practice screens' buttons stand, and how the tests reach the
// ones without a fixed place (spell rows, the hidden button).
#include "engine/ui/menu.h"
#include "screen_test_util.h"

namespace practicetest {

inline eng::Vec2 arrowAt(float fx, float fy) { return screenPoint(fx, fy) + eng::Vec2(0, 4); }
inline eng::Vec2 stageMinus() { return arrowAt(0.1f, 0.78f); }
inline eng::Vec2 stagePlus() { return arrowAt(0.9f, 0.78f); }
inline eng::Vec2 bossMinus() { return arrowAt(0.1f, 0.71f); }
inline eng::Vec2 bossPlus() { return arrowAt(0.9f, 0.71f); }
inline eng::Vec2 backToTitle() { return arrowAt(0.9f, 0.93f); }
inline eng::Vec2 backToChara() { return arrowAt(0.1f, 0.85f); }
inline eng::Vec2 startButton() { return screenPoint(0.5f, 0.11f); }

// The item of the invisible menu a screen keeps above its header bar.
inline eng::Node* hiddenButton(eng::Node* layer)
{
    for (auto& child : layer->getChildrenSnapshot()) {
        if (dynamic_cast<eng::Menu*>(child.get()) && child->getOpacity() == 0) {
            return child->getChildrenSnapshot().at(0).get();
        }
    }
    return nullptr;
}

// The text of the single label under a tag, or "<n labels>".
inline std::string taggedText(eng::Node* layer, int tag)
{
    auto nodes = screentest::childrenTagged(layer, tag);
    if (nodes.size() != 1) return "<" + std::to_string(nodes.size()) + " labels>";
    return labelText(nodes.front());
}

// Records that a card was met: the first spell card of the extra or the
// phantasm boss unlocks those stages.
inline std::string metKey(int level, int stage, int chara, int boss, int phase)
{
    return makeRecordKey("SpellRetryCount", {level, stage, chara, boss, phase});
}

}  // namespace practicetest
