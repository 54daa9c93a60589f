// The end of a spell card: was it captured, the result picture over the
// field, the capture bonus and the capture records.
#include <string>

#include "app/game_data.h"
#include "app/settings.h"
#include "catalogue/text_lang.h"
#include "engine/actions/actions.h"
#include "engine/platform/audio_engine.h"
#include "play/capture.h"
#include "play/game_layer.h"
#include "play/play_assets.h"
#include "play/play_files.h"
#include "play/sound_effect.h"

bool spellCaptured(int gameMode, bool usedBomb, bool usedLife, int limitTime) {
    if (usedBomb || usedLife) return false;
    switch (gameMode) {
        case 0: return limitTime != 0;  // the boss fell before the time ran out
        case 1: return limitTime == 0;  // a survival card lasted to its end
        default: return false;          // a phase that is no card to capture
    }
}

int spellCaptureBonus(int limitTime, int bossId, int spellGrazeCount) {
    // Worked in 32 bits, wrapping as the game always has.
    const unsigned sum = static_cast<unsigned>(limitTime) * 110u + static_cast<unsigned>(bossId) * 300000u +
                         static_cast<unsigned>(spellGrazeCount) * 1100u - 2000000u;
    return static_cast<int>(sum);
}

namespace {

// Fades in, stays, folds away to nothing and leaves the scene.
void showThenFold(eng::Node* node, float stay) {
    node->runAction(eng::Sequence::create({eng::FadeIn::create(0.5f), eng::DelayTime::create(stay),
                                           eng::ScaleTo::create(0.2f, 0.5f, 0.0f), eng::RemoveSelf::create()}));
}

void addResultPicture(GameLayer& g, bool russian, bool captured) {
    using playfiles::Picture;
    const Picture plate = captured ? (russian ? Picture::CardCapturedRussian : Picture::CardCaptured)
                                   : (russian ? Picture::CardFailedRussian : Picture::CardFailed);
    const char* file = playfiles::pictureFile(plate);
    // Drawn at half size with nearest sampling, as crisp as its pixels.
    eng::RefPtr<eng::Sprite> picture = PlayAssets::createSpriteFromFile(file, eng::Sampling::Nearest);
    if (!picture) return;
    picture->setScale(0.5f);
    picture->setPosition(160, 384);
    picture->setOpacity(0);
    g.addChild(picture, GameLayer::kZOrderHud, GameLayer::kTagSpellBonusImage);
    showThenFold(picture, captured ? 1.0f : 2.0f);
}

}  // namespace

void GameLayer::setSpellBonus() {
    textLang = currentTextLang();
    const bool russian = textLang == kTextLangRussian;
    if (!spellCaptured(gameMode, usedBombInSpellFlg, usedLifeInSpellFlg, limitTime)) {
        ExeSoundEffect(kSeShot3);
        addResultPicture(*this, russian, false);
    } else {
        eng::AudioEngine::current().play(playfiles::soundFile(playfiles::Sound::SpellGet), false, seVolume);
        addResultPicture(*this, russian, true);
        const int bonus = spellCaptureBonus(limitTime, selectBossNum, spellGrazeCount);
        eng::RefPtr<eng::Node> label = PlayAssets::createLabel(std::to_string(bonus));
        label->setPosition(160, 360);
        label->setScale(0.5f);
        label->setOpacity(0);
        addChild(label, kZOrderHud, kTagSpellBonusLabel);
        showThenFold(label, 1.0f);
        addScore(bonus);
        itemBonusCount += 1;
        GameData::getInstance()->setSpellGetCount();
        // Spell practice keeps its final score under this key instead.
        if (!spellPracticeFlg) saveSpellHighScore(bonus);
        saveSpellGetCount();
    }
    spellGrazeCount = 0;
}
