#pragma once

#include <string>

#include "engine/base/types.h"

// The spell-card name banner that the play scene raises when a card starts:
// a plate picture and a one-line label, both anchored at their bottom-right
// corner, fade in near the bottom of the field and slide up to the top right.
// This is the banner's data; the play scene builds the two nodes from it.

inline constexpr const char* kSpellBannerPlateImage = "img_spell_name.png";
inline constexpr const char* kSpellBannerFont = "Arial-BoldMT";
inline constexpr int kSpellBannerLabelTag = 54;  // the play scene's kTagSpellName
inline constexpr int kSpellBannerPlateTag = 55;  // the play scene's kTagSpellNamePlate
inline constexpr int kSpellBannerZOrder = 62;
inline constexpr float kSpellBannerAnchorX = 1.0f;
inline constexpr float kSpellBannerAnchorY = 0.0f;
inline constexpr float kSpellBannerLabelOutline = 2.0f;
// Both nodes start transparent and run: fade in, wait, move to the rest position.
inline constexpr float kSpellBannerFadeInTime = 0.8f;
inline constexpr float kSpellBannerDelayTime = 0.2f;
inline constexpr float kSpellBannerMoveTime = 0.42f;

namespace velmora {

struct SpellNameBanner {
    std::string text;  // empty when the card has no entry; the banner is shown anyway
    float labelFontSize;
    eng::Vec2 plateStart;
    eng::Vec2 plateEnd;
    eng::Vec2 labelStart;
    eng::Vec2 labelEnd;
};

// The label's font size in a text language.
float spellNameBannerFontSize(int textLang);

// The banner for the card now starting (the fight's real stage, boss and
// phase, the player's character and the difficulty).
SpellNameBanner spellNameBanner(int textLang, int stageId, int bossId, int phaseId, int charaId, int levelId);

}  // namespace velmora
