#include "play/play_nodes.h"

#include "app/settings.h"
#include "catalogue/text_lang.h"
#include "play/play_assets.h"

namespace playnodes {

eng::RefPtr<eng::Label> createNumberLabel() {
    return eng::Label::createWithBMFont(PlayAssets::assetFile("fonts/ascii01.fnt"), "0", eng::TextHAlignment::Left);
}

eng::RefPtr<eng::Label> createOutlinedLabel(const std::string& text, const std::string& font, float size, int outline) {
    auto label = eng::Label::createWithSystemFont(text, font, size);
    if (label) label->enableOutline(eng::Color4B{0, 0, 0, 255}, outline);
    return label;
}

eng::RefPtr<eng::ParticleSystem> createParticle(const std::string& plist) {
    return eng::ParticleSystem::create(PlayAssets::assetFile(plist));
}

eng::RefPtr<eng::Sprite> createPictureOrEmpty(const std::string& file, eng::Sampling sampling) {
    eng::RefPtr<eng::Sprite> sprite = PlayAssets::createSpriteFromFile(file, sampling);
    return sprite ? sprite : eng::Sprite::create();
}

int textLanguage() {
    return currentTextLang();
}

bool russianPictures() { return textLanguage() == kTextLangRussian; }

std::string languagePicture(const std::string& plain) {
    if (!russianPictures()) return plain;
    const size_t dot = plain.rfind('.');
    return plain.substr(0, dot) + "_rs" + plain.substr(dot);
}

}  // namespace playnodes
