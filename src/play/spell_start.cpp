// The two short presentations of the play scene: the start of a spell card
// (start sound, boss portraits sweeping across, the card's name banner and
// the start sprites) and the bomb cut-in (the character's portrait, a name
// plate and the bomb's name).
#include <cmath>

#include "app/game_data.h"
#include "catalogue/spell_name_banner.h"
#include "catalogue/spell_names.h"
#include "catalogue/text_lang.h"
#include "engine/actions/actions.h"
#include "engine/platform/audio_engine.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "play/bomb_names.h"
#include "play/fight_pictures.h"
#include "play/game_layer.h"
#include "play/play_assets.h"
#include "play/play_files.h"
#include "play/play_nodes.h"
#include "play/selection.h"
#include "play/stage_codes.h"

namespace {

using playfiles::Picture;

struct PortraitScale {
    const char* file;
    float scale;
};

// The bomb cut-in portrait by character number 1..13.
constexpr PortraitScale kCutInPortraits[13] = {
    {"player_01.png", 1.2f}, {"player_02.png", 1.1f}, {"player_03.png", 1.2f}, {"player_04.png", 1.0f},
    {"player_05.png", 1.0f}, {"player_06.png", 1.2f}, {"player_07.png", 1.2f}, {"player_08.png", 1.2f},
    {"player_09.png", 1.4f}, {"player_10.png", 1.2f}, {"player_11.png", 1.2f}, {"player_12.png", 1.4f},
    {"player_13.png", 1.2f},
};

}  // namespace

namespace velmora {

const char* bombCutInPortraitFile(int chara) {
    if (chara < kCharaTolvieA || chara > kCharaDrossaB) return nullptr;
    return kCutInPortraits[charaNumber(chara) - 1].file;
}

std::vector<std::string> bossPortraitFiles(int stage, int boss, int chara) {
    std::vector<std::string> files;
    if (stage == kStageEx) return {"boss_20_11.png"};
    if (stage == kStagePh) return {"boss_30_11.png"};
    if (const char* code = bossPictureCode(stage, boss, chara)) files.push_back(std::string("boss_") + code + ".png");
    if (stage == kStage02 && boss == 14) files.insert(files.end(), {"boss_02_42.png", "boss_02_43.png"});
    if (stage == kStage08 && boss == 14) files.push_back("boss_08_42.png");
    if (stage == kStage10 && boss == 15) files.push_back("boss_10_52.png");
    return files;
}

}  // namespace velmora

namespace {

constexpr int kTagBossPortrait = 166;

// Whether a fight's first portrait rises from the bottom instead of sweeping.
bool firstPortraitRises(int stage, int boss) {
    if (stage == kStage02 && boss == 16) return true;
    if (boss == 17 && (stage == kStage04 || stage == kStage05 || stage == kStage08 || stage == kStage09 ||
                       stage == kStage10)) {
        return true;
    }
    return stage == kStagePh && (boss == 11 || boss == 12);
}

// A portrait's path: its start and three steps, in whole units.
struct PortraitPath {
    eng::Vec2 points[4];
};

PortraitPath portraitPath(float sx, float sy, const float (&steps)[3][2], float w, float h) {
    PortraitPath path;
    float x = sx * w, y = sy * h;
    path.points[0] = {std::trunc(x), std::trunc(y)};
    for (int i = 0; i < 3; ++i) {
        x += steps[i][0] * w;
        y += steps[i][1] * h;
        path.points[i + 1] = {std::trunc(x), std::trunc(y)};
    }
    return path;
}

constexpr int kSpellBannerOutline = static_cast<int>(kSpellBannerLabelOutline);
constexpr float kBombNameSize = 16;  // the bomb cut-in's name, in the banner's font

// A text label, or a text-only node when no font is at hand, so the nodes
// that belong together are always there together.
eng::RefPtr<eng::Node> makeText(const std::string& text, float size) {
    if (auto label = playnodes::createOutlinedLabel(text, kSpellBannerFont, size, kSpellBannerOutline)) return label;
    return PlayAssets::createLabel(text);
}

// The cut-in plate and label: fade in, hold, slide down, hold, fade out, gone.
void runCutInSlide(eng::Node* node, eng::Vec2 to) {
    node->runAction(eng::Sequence::create({eng::FadeIn::create(0.8f), eng::DelayTime::create(0.2f),
                                           eng::MoveTo::create(0.42f, to), eng::DelayTime::create(2.0f),
                                           eng::FadeOut::create(0.8f), eng::RemoveSelf::create()})
                        .get());
}

}  // namespace

void GameLayer::setSpellCardEffect() {
    // The bosses of a group start their one card together, in one frame:
    // the first call is the card's start, and the others add nothing.
    if (spellStartFrame == frameCount) return;
    spellStartFrame = frameCount;
    // A card that begins while the previous start presentation still runs
    // shows nothing of its own, but it is still counted as met, so that
    // the capture rate never passes 100 %.
    if (spellEffectFlg) {
        GameData::getInstance()->setSpellTotalCount();
        return;
    }
    showBossSpellEffect();
    showBossSpellName();
    GameData::getInstance()->setSpellTotalCount();

    eng::AudioEngine& audio = eng::AudioEngine::current();
    auto addStartSprite = [&](Picture picture, eng::Vec2 at, float rotation, int z, int tag) {
        eng::RefPtr<eng::Sprite> sprite = playnodes::createPictureOrEmpty(playfiles::pictureFile(picture));
        sprite->setPosition(at);
        sprite->setRotation(rotation);
        sprite->setOpacity(0);
        addChild(sprite, z, tag);
    };
    if (selectStageNum == kStage05 && selectBossNum == 17) {
        audio.play(playfiles::soundFile(playfiles::Sound::NonCardAlert), false, seVolume);
        addStartSprite(Picture::CautionBand, {120, 360}, 0, 61, kTagSpellEffect1);
        addStartSprite(Picture::CautionBand, {120, 160}, 0, 61, kTagSpellEffect2);
        addStartSprite(Picture::CautionSign, {280, 260}, 0, 61, kTagSpellEffect3);
    } else {
        audio.play(playfiles::soundFile(playfiles::Sound::SpellStart), false, seVolume);
        const float w = winSize.width, h = winSize.height;
        addStartSprite(Picture::SpellLine, {0, 0.4f * h}, -30, 59, kTagSpellEffect1);
        addStartSprite(Picture::SpellLine, {w, 0.7f * h}, -30, 59, kTagSpellEffect2);
        addStartSprite(Picture::SpellSeal, {0.8f * w, 0.2f * h}, 0, 59, kTagSpellEffect3);
        addStartSprite(Picture::SpellSeal, {0.8f * w, 0.2f * h}, 45, 59, kTagSpellEffect4);
    }
    spellEffectFlg = true;
}

void GameLayer::showBossSpellEffect() {
    static constexpr float kDownLeft[3][2] = {{-0.5f, -0.25f}, {-0.5f, -0.25f}, {-0.5f, -0.25f}};
    static constexpr float kDownRight[3][2] = {{0.5f, -0.25f}, {0.5f, -0.25f}, {0.5f, -0.25f}};
    static constexpr float kRise[3][2] = {{0, 0.25f}, {0, 0.25f}, {0, 0.5f}};
    const float w = std::trunc(winSize.width), h = std::trunc(winSize.height);
    const std::vector<std::string> files = velmora::bossPortraitFiles(selectStageNum, selectBossNum, selectCharaNum);
    for (int i = 0; i < bossExistCount && i < 3; ++i) {
        if (i >= static_cast<int>(files.size())) break;  // a member with no portrait shows nothing
        auto portrait = PlayAssets::createSpriteFromFile(files[i]);
        if (!portrait) continue;
        PortraitPath path;
        if (i == 2 || (i == 0 && firstPortraitRises(selectStageNum, selectBossNum))) {
            path = portraitPath(0.5f, 0.125f, kRise, w, h);
        } else if (i == 1) {
            path = portraitPath(-0.25f, 0.925f, kDownRight, w, h);
        } else {
            path = portraitPath(1.25f, 0.925f, kDownLeft, w, h);
            if (selectStageNum == kStage02 && selectBossNum == 18) portrait->setScale(1.2f);
        }
        portrait->setPosition(path.points[0]);
        portrait->runAction(eng::Sequence::create({eng::MoveTo::create(0.3f, path.points[1]),
                                                   eng::MoveTo::create(1.2f, path.points[2]),
                                                   eng::MoveTo::create(0.4f, path.points[3]),
                                                   eng::RemoveSelf::create()})
                                .get());
        addChild(portrait, kZOrderEffect, kTagBossPortrait);
    }
}

void GameLayer::showBossSpellName() {
    const velmora::SpellNameBanner banner = velmora::spellNameBanner(
        playnodes::textLanguage(), selectStageNum, selectBossNum, selectPhaseNum, selectCharaNum, selectLevelNum);
    auto slideIn = [](eng::Node* node, eng::Vec2 from, eng::Vec2 to) {
        node->setAnchorPoint({kSpellBannerAnchorX, kSpellBannerAnchorY});
        node->setPosition(from);
        node->setOpacity(0);
        node->runAction(eng::Sequence::create({eng::FadeIn::create(kSpellBannerFadeInTime),
                                               eng::DelayTime::create(kSpellBannerDelayTime),
                                               eng::MoveTo::create(kSpellBannerMoveTime, to)})
                            .get());
    };
    // The plate is drawn unsmoothed, as the bomb's name plate is.
    eng::RefPtr<eng::Sprite> plate =
        playnodes::createPictureOrEmpty(playfiles::pictureFile(Picture::SpellNamePlate), eng::Sampling::Nearest);
    slideIn(plate.get(), banner.plateStart, banner.plateEnd);
    addChild(plate, kSpellBannerZOrder, kSpellBannerPlateTag);
    eng::RefPtr<eng::Node> label = makeText(banner.text, banner.labelFontSize);
    slideIn(label.get(), banner.labelStart, banner.labelEnd);
    addChild(label, kSpellBannerZOrder, kSpellBannerLabelTag);
}

void GameLayer::preloadPlayLabels() {
    const int lang = playnodes::textLanguage();
    auto preload = [](const std::string& text, float size) {
        eng::Label::preloadSystemFont(text, kSpellBannerFont, size, kSpellBannerOutline);
    };
    if (myBombCutInFlg == 1) {
        if (const char* name = bombName(selectCharaNum, lang)) preload(name, kBombNameSize);
    }
    if (spellPracticeFlg) {
        const velmora::SpellNameBanner banner = velmora::spellNameBanner(
            lang, selectStageNum, selectBossNum, selectPhaseNum, selectCharaNum, selectLevelNum);
        preload(banner.text, banner.labelFontSize);
        return;
    }
    // Every card of the stage (a boss rush: of its first fight's stage; the
    // later fights find the fonts open and load only their names' glyphs).
    const int column = velmora::textLangColumn(lang);
    const float size = velmora::spellNameBannerFontSize(lang);
    for (const SpellNameRow& row : spellNameRows()) {
        if (row.stageId != selectStageNum || !row.text[column]) continue;
        preload(row.text[column], size);
    }
}

void GameLayer::deleteSpellCardEffect() {
    eng::Node* name = getChildByTag(kTagSpellName);
    eng::Node* plate = getChildByTag(kTagSpellNamePlate);
    if (!name || !plate) return;
    name->removeFromParent();
    plate->removeFromParent();
}

int GameLayer::getLangValue() const { return playnodes::textLanguage(); }

void GameLayer::showBombCutIn() {
    const int chara = selectCharaNum;
    if (chara >= kCharaTolvieA && chara <= kCharaDrossaB) {
        const PortraitScale& row = kCutInPortraits[charaNumber(chara) - 1];
        if (auto portrait = PlayAssets::createSpriteFromFile(row.file)) {
            portrait->setScale(row.scale);
            portrait->setPosition(80, 60);
            portrait->setOpacity(0);
            addChild(portrait, kZOrderBombCutIn, kTagBombCutIn);
            cutInCount = 1;
        }
    }
    // Drawn without smoothing; the spell practice list's marker, of the
    // same picture, stays smooth whether or not the player has bombed.
    const char* plateFile = playfiles::pictureFile(Picture::SpellNamePlate);
    if (auto plate = PlayAssets::createSpriteFromFile(plateFile, eng::Sampling::Nearest)) {
        plate->setFlippedX(true);
        plate->setAnchorPoint({0, 0});
        plate->setPosition(16, 300);
        plate->setOpacity(0);
        runCutInSlide(plate.get(), {16, 60});
        addChild(plate, kZOrderHud, kTagBombNamePlate);
    }
    const int lang = playnodes::textLanguage();
    const char* name = bombName(chara, lang);
    const float x = (lang == kTextLangChinese && (chara == kCharaOvlinA || chara == kCharaOvlinB)) ? 0.0f : 8.0f;
    eng::RefPtr<eng::Node> label = makeText(name ? name : "", kBombNameSize);
    label->setAnchorPoint({0, 0});
    label->setPosition(x, 313);
    label->setOpacity(0);
    runCutInSlide(label.get(), {x, 73});
    addChild(label, kZOrderHud, kTagBombNameLabel);
}
