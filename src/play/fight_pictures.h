#pragma once
// The picture files a fight shows beyond its sprites: the portraits that sweep
// across at the start of its spell cards and the stage's background.
#include <string>
#include <vector>

namespace velmora {

// The portraits of a boss fight's group, first the boss itself.
std::vector<std::string> bossPortraitFiles(int stage, int boss, int chara);

// The stage's background picture and its spell-card overlay; none outside 11..22.
std::vector<std::string> stageBackgroundFiles(int stage);

}  // namespace velmora
