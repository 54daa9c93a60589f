#pragma once
// Labels, particles and language choices shared by the HUD, the effects and
// the cut-ins. Every factory returns null when its font or file is missing;
// callers skip a null node.
#include <string>

#include "engine/scene/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/particle_system.h"

namespace playnodes {

// A number in the HUD's bitmap font, left-aligned, showing "0".
eng::RefPtr<eng::Label> createNumberLabel();
// A system-font text with a black outline.
eng::RefPtr<eng::Label> createOutlinedLabel(const std::string& text, const std::string& font, float size, int outline);
// A particle system from the asset pack.
eng::RefPtr<eng::ParticleSystem> createParticle(const std::string& plist);
// A picture file, or an empty sprite so a step that looks it up still finds it.
eng::RefPtr<eng::Sprite> createPictureOrEmpty(const std::string& file, eng::Sampling sampling = eng::Sampling::Smooth);

// The text language (kTextLang) of the "SystemLangVal" setting.
int textLanguage();
// Whether pictures with a Russian variant take it.
bool russianPictures();
// "img_score.png" -> "img_score_rs.png" when the Russian pictures are in use.
std::string languagePicture(const std::string& plain);

}  // namespace playnodes
