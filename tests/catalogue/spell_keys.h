#pragma once

#include <initializer_list>
#include <vector>

// The key of a spell card: the stage, boss and phase of its spell phase (on
// the extra and phantasm stages the fight's real boss and phase).
struct SpellKey {
    int stage, boss, phase;
    auto operator<=>(const SpellKey&) const = default;
};

// The spell phases of every boss fight: the 250 cards.
inline std::vector<SpellKey> spellKeys()
{
    std::vector<SpellKey> keys;
    auto add = [&](int stage, int boss, std::initializer_list<int> phases) {
        for (int p : phases) keys.push_back({stage, boss, p});
    };
    for (int stage = 11; stage <= 20; ++stage) {
        for (int boss : {11, 12}) add(stage, boss, {12, 14});
        for (int boss : {13, 14}) add(stage, boss, {12, 14, 15});
        for (int boss : {15, 16, 17}) add(stage, boss, {12, 14, 16, 17});
    }
    add(12, 18, {12, 14, 16, 17, 18});
    add(13, 18, {12, 14, 16, 17});
    add(21, 11, {12, 14, 16, 18, 20, 22, 24, 26, 27, 28});
    add(22, 11, {12, 14, 16, 18, 20, 22, 24, 26, 27, 28});
    add(22, 12, {11});
    return keys;
}
