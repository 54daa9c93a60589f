/*
 * Thin wrappers over the engine's and PlayAssets' factories, plus a language choice that is looked
 * up through currentTextLang on each call and not kept here, so a picture name follows whatever
 * language that returns at the moment.
 */
#include "play/play_nodes.h"

#include "app/settings.h"
#include "catalogue/text_lang.h"
#include "play/play_assets.h"
#include "play/play_files.h"

namespace playnodes {

eng::RefPtr<eng::Label> createNumberLabel() {
    return eng::Label::createWithBMFont(PlayAssets::assetFile(playfiles::kNumberFont), "0", eng::TextHAlignment::Left);
}

eng::RefPtr<eng::Label> createOutlinedLabel(const std::string& text, const std::string& font, float size, int outline) {
    auto label = eng::Label::createWithSystemFont(text, font, size);
    // A label that could not be made is passed on as null, so the outline must wait for this test.
    if (label) label->enableOutline(eng::Color4B{0, 0, 0, 255}, outline);
    return label;
}

eng::RefPtr<eng::ParticleSystem> createParticle(const std::string& plist) { return PlayAssets::createParticle(plist); }

eng::RefPtr<eng::Sprite> createPictureOrEmpty(const std::string& file, eng::Sampling sampling) {
    eng::RefPtr<eng::Sprite> sprite = PlayAssets::createSpriteFromFile(file, sampling);
    return sprite ? sprite : eng::Sprite::create();
}

int textLanguage() {
    return currentTextLang();
}

bool russianPictures() { return textLanguage() == kTextLangRussian; }

std::string languagePicture(const std::string& plain) {
    return russianPictures() ? playfiles::russianPicture(plain) : plain;
}

}  // namespace playnodes
