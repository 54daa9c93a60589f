#pragma once
// The picture files a fight shows beyond its sprites: the portraits that sweep
// across at the start of its spell cards and of the bomb, the stage's
// background and the road stages' title logos.
#include <string>
#include <vector>

namespace velmora {

// The portraits of a boss fight's group, first the boss itself.
std::vector<std::string> bossPortraitFiles(int stage, int boss, int chara);

// The stage's background picture and its spell-card overlay; none outside 11..22.
std::vector<std::string> stageBackgroundFiles(int stage);

// The portrait of a character (11..36) that its bomb's cut-in shows.
const char* bombCutInPortraitFile(int chara);

// The title logos 1..kRoadStageLogos of the extra and phantasm stages, in a
// text language (kTextLang).
inline constexpr int kRoadStageLogos = 3;
std::string roadStageLogoFile(int stage, int n, int lang);

}  // namespace velmora
