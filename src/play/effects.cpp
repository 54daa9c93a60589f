// The play scene's picture work outside the HUD and the background: its
// layers, the control-area picture, the damage-flash animations, the road
// stages' title logos, the bomb background, the death-bomb window's flash
// and circle, and the per-frame image step that ages and removes them.
#include <algorithm>

#include "app/my_math_util.h"
#include "catalogue/text_lang.h"
#include "engine/actions/actions.h"
#include "engine/resources/animation_cache.h"
#include "play/fight_pictures.h"
#include "play/game_layer.h"
#include "play/play_assets.h"
#include "play/play_files.h"
#include "play/play_nodes.h"
#include "play/selection.h"
#include "player/my_ship.h"

namespace {

using playfiles::Picture;

// createAnimationCache turns each row into one animation registered under its name. Rows may share
// pictures: 02, 03 and 07 all flash enemy_01.png, yet each keeps an entry of its own.
struct FlashRow {
    const char* name;
    const char* damageFrame;
    const char* normalFrame;
};

// The damage flashes of the ordinary enemies and the first boss picture.
constexpr FlashRow kEnemyFlashes[] = {
    {"anime_damage_enemy_01", "spirit_circle_damage_01.png", "spirit_circle_01.png"},
    {"anime_damage_enemy_02", "damage_enemy_01.png", "enemy_01.png"},
    {"anime_damage_enemy_03", "damage_enemy_01.png", "enemy_01.png"},
    {"anime_damage_enemy_04", "damage_enemy_04.png", "enemy_04.png"},
    {"anime_damage_enemy_05_1", "damage_enemy_05_1.png", "enemy_05_1.png"},
    {"anime_damage_enemy_05_2", "damage_enemy_05_2.png", "enemy_05_2.png"},
    {"anime_damage_enemy_06", "damage_enemy_04.png", "enemy_04.png"},
    {"anime_damage_enemy_07", "damage_enemy_01.png", "enemy_01.png"},
    {"anime_damage_enemy_08", "damage_enemy_08.png", "enemy_08.png"},
    {"anime_damage_enemy_09", "damage_enemy_09.png", "enemy_09.png"},
    {"anime_damage_enemy_boss_01", "stage_boss_01_damege.png", "enemy_boss_01.png"},
};

// Bomb background tint by character number 1..13.
constexpr eng::Color3B kBombTints[13] = {
    {255, 0, 0},     {255, 255, 0},   {0, 255, 0},    {0, 102, 255},  {167, 107, 223},
    {71, 234, 126},  {160, 82, 45},   {204, 50, 255}, {0, 255, 255},  {255, 0, 255},
    {255, 255, 101}, {255, 0, 63},    {235, 110, 159},
};

// The three title logos of a road stage: picture number n, start, scale,
// anchor and the wait before the fade in and the hold before the fade out.
struct LogoRow {
    int tag;
    eng::Vec2 at, anchor;
    // Both run on the clock of the action sequence built in setStageTitle, which adds a fade of 1
    // on either side of the hold.
    float waitBefore, hold;
};
// The timings are matched so that the three logos vanish together: 0+1+4+1, 1+1+3+1 and 3+1+1+1
// each make 6. Change a wait and the hold of that row has to change with it. setStageTitle indexes
// rows 0 to 2.
constexpr LogoRow kLogos[velmora::kRoadStageLogos] = {
    {GameLayer::kTagStageTitle1, {160, 360}, {0.5f, 0.5f}, 0, 4},
    {GameLayer::kTagStageTitle2, {160, 330}, {0.5f, 0.5f}, 1, 3},
    {GameLayer::kTagStageTitle3, {300, 287}, {1.0f, 0.0f}, 3, 1},
};

float logoScale(int stage, int n, int lang) {
    if (n != 2) return 0.5f;
    if (lang == kTextLangRussian) return 0.4f;
    if (lang == kTextLangSpanish) return stage == kStageEx ? 0.35f : 0.4f;
    return 0.5f;
}

}  // namespace

namespace velmora {

// Any stage other than kStageEx gets the "ph" prefix, so callers must filter the stage first.
// Stage kStageEx, n 2 in Chinese gives logo_stage_ex_ch_2.png, while logo 3 of kStagePh in Chinese
// falls through to the plain logo_stage_ph_3.png.
std::string roadStageLogoFile(int stage, int n, int lang) {
    const std::string prefix = stage == kStageEx ? "logo_stage_ex" : "logo_stage_ph";
    const std::string number = std::to_string(n);
    const bool chineseVariant = !(stage == kStagePh && n == 3);
    if (lang == kTextLangChinese && chineseVariant) return prefix + "_ch_" + number + ".png";
    if (lang == kTextLangRussian) return prefix + "_rs_" + number + ".png";
    if (lang == kTextLangSpanish) return prefix + "_sp_" + number + ".png";
    return prefix + "_" + number + ".png";
}

}  // namespace velmora

// --- layers ---

namespace {
// The scene holds the layer once it is added. The raw pointer returned is good only as long as the
// layer remains the scene's child.
eng::Layer* addLayer(GameLayer* scene, eng::Size size, int z, int tag) {
    auto layer = eng::Layer::create();
    layer->setContentSize(size);
    layer->setPosition(0, 0);
    scene->addChild(layer, z, tag);
    return layer.get();
}
}  // namespace

void GameLayer::createParticleLayer() { particleLayer = addLayer(this, winSize, kZOrderEffect, kTagParticleLayer); }
void GameLayer::createEnemyShadowLayer() { addLayer(this, winSize, kZOrderShadowLayer, kTagEnemyShadowLayer); }
void GameLayer::createLabelLayer() { labelLayer = addLayer(this, winSize, kZOrderHud, kTagLabelLayer); }
void GameLayer::createMyShipShadowLayer() { addLayer(this, winSize, kZOrderHitMarker, kTagMyShipShadowLayer); }
// Two layers at different depths, so that children with a z between 10 and 59 are drawn over one
// and under the other.
void GameLayer::createLaserLayer() {
    addLayer(this, winSize, 59, kTagLaserStreakLayer);
    addLayer(this, winSize, 10, kTagLaserLockLayer);
}

void GameLayer::createControlLayer() {
    auto area = PlayAssets::createSpriteFromFile(playfiles::pictureFile(Picture::ControlArea));
    if (!area) return;
    // Anchored by its top edge, the picture hangs down from y 40, the same line below which
    // CollisionPass::playerShot ignores shots.
    area->setAnchorPoint({0.5f, 1.0f});
    area->setPosition(160, 40);
    addChild(area, kZOrderControlArea, kTagControlArea);
}

// --- damage flashes ---

void GameLayer::createDamageAnimationCache(eng::AnimationCache* cache, const std::string& damageFrame,
                                           const std::string& normalFrame, const std::string& name) {
    // The damaged picture goes first so that the flash ends on the normal one. A frame that is not
    // found is left out, and the animation is still registered with whatever frames remain.
    std::vector<eng::RefPtr<eng::SpriteFrame>> frames;
    for (const std::string* frame : {&damageFrame, &normalFrame}) {
        if (auto f = PlayAssets::findFrame(*frame)) frames.push_back(f);
    }
    cache->addAnimation(eng::Animation::create(std::move(frames), 0.4f, 1).get(), name);
}

void GameLayer::createAnimationCache() {
    // Dropping the old cache first means no animation from an earlier setup survives. The pointer
    // must be fetched after this, never kept across it.
    eng::AnimationCache::destroyInstance();
    eng::AnimationCache* cache = eng::AnimationCache::getInstance();
    // The row lists its name first but the call takes it last. All three are strings, so a mix-up
    // would still compile.
    for (const FlashRow& row : kEnemyFlashes) createDamageAnimationCache(cache, row.damageFrame, row.normalFrame, row.name);
    for (const playfiles::BossPictureRow& row : playfiles::kBossPictures) {
        for (int code : row.codes) {
            const std::string c = playfiles::bossPictureCode(row, code);
            createDamageAnimationCache(cache, "stage_boss_damage_" + c + ".png", "stage_boss_" + c + ".png",
                                       "anime_damage_enemy_boss_" + c);
        }
    }
}

// --- stage titles ---

void GameLayer::setStageTitle() {
    if (selectStageNum != kStageEx && selectStageNum != kStagePh) return;
    const int lang = playnodes::textLanguage();
    for (int n = 1; n <= 3; ++n) {
        const LogoRow& row = kLogos[n - 1];
        auto logo = PlayAssets::createSpriteFromFile(velmora::roadStageLogoFile(selectStageNum, n, lang));
        if (!logo) continue;
        logo->setScale(logoScale(selectStageNum, n, lang));
        logo->setAnchorPoint(row.anchor);
        logo->setPosition(row.at);
        // Starts invisible, otherwise logos 2 and 3 would show during the wait before their fade
        // in.
        logo->setOpacity(0);
        std::vector<eng::RefPtr<eng::FiniteTimeAction>> steps;
        if (row.waitBefore > 0) steps.push_back(eng::DelayTime::create(row.waitBefore));
        steps.push_back(eng::FadeIn::create(1));
        steps.push_back(eng::DelayTime::create(row.hold));
        steps.push_back(eng::FadeOut::create(1));
        // A logo that has faded out is gone for good.
        steps.push_back(eng::RemoveSelf::create());
        logo->runAction(eng::Sequence::create(steps).get());
        addChild(logo, kZOrderHud, row.tag);
    }
}

// --- bomb background and the death-bomb window ---

void GameLayer::createBombBG() {
    auto bg = PlayAssets::createSpriteFromFile(playfiles::pictureFile(Picture::BombBackdrop));
    if (!bg) return;
    // The middle of the field as playerShot bounds it: x 0 to 320, y 40 to 480.
    bg->setPosition(160, 260);
    bg->setOpacity(0);
    const int chara = myShip ? myShip->getCharaFlg() : selectCharaNum;
    // The range test guards the table index: character numbers run from 1 to 13, the tints from 0
    // to 12. A character outside the range leaves the picture untinted.
    if (chara >= kCharaTolvieA && chara <= kCharaDrossaB) bg->setColor(kBombTints[charaNumber(chara) - 1]);
    addChild(bg, kZOrderBombBG, kTagBombBG);
    // A count of 1 starts updateBombBackground, which ignores the picture while the count is below
    // 1.
    bombBgCount = 1;
}

// Kind 0 is the flash, kind 1 the circle; other kinds do nothing. Mode 1 creates the node, -1
// removes it, and any other mode only resizes the circle to the share of the window left.
void GameLayer::setMyShipBeShotBG(int kind, int mode) {
    const int tag = kind == 0 ? kTagHitFlash : kTagHitCircle;
    if (kind != 0 && kind != 1) return;
    if (mode == -1) {
        removeChildByTag(tag);
        return;
    }
    if (mode != 1) {
        if (kind == 1) {
            if (eng::Node* circle = getChildByTag(kTagHitCircle)) {
                // With 6 of 12 frames left the scale is 0.5. The lower bound keeps a time below
                // zero from giving a negative scale.
                circle->setScale(std::max(0.0f, static_cast<float>(hitAcceptTime) / static_cast<float>(hitAcceptTimeMax)));
            }
        }
        return;
    }
    // A missing picture still leaves a node, so the window's step finds it.
    eng::RefPtr<eng::Node> node;
    if (kind == 0) {
        eng::RefPtr<eng::Sprite> flash = playnodes::createPictureOrEmpty(playfiles::pictureFile(Picture::ReverseFlash));
        flash->setScale(1.56f, 10.0f);
        flash->setPosition(160, 260);
        flash->setOpacity(100);
        flash->setColor({255, 0, 60});
        node = flash.get();
    } else {
        const char* file = playfiles::pictureFile(Picture::EnemyCircle06);
        eng::RefPtr<eng::Sprite> circle = PlayAssets::createSpriteFromFrameOrFile(file);
        if (!circle) circle = eng::Sprite::create();
        // Placed once, where the ship is now; the later modes change only its scale, so it does
        // not follow the ship.
        circle->setPosition(getMyShipPos());
        circle->setScale(0.5f);
        circle->setRotation(static_cast<float>(MyMathUtil::random(1, 360)));
        circle->setBlendFunc(eng::BlendFunc::additive());
        node = circle.get();
    }
    addChild(node, kZOrderHitFlash, tag);
}

// Without a particle layer the node is dropped silently, so createParticleLayer has to run first.
void GameLayer::addParticle(eng::Node* particle) {
    if (particle && particleLayer) particleLayer->addChild(particle);
}

// --- the per-frame image step ---

void GameLayer::updateImage() {
    // The spell, bomb and cut-in steps advance their counters by one per call. Their lengths are
    // therefore counted in calls, and a second call in one frame would make them run twice as
    // fast.
    updateHitMarkers();
    updateBackgroundImage();
    updateBossGauges();
    updateSpellStartSprites();
    updateBombBackground();
    updateBombCutIn();
    retireEndlessChargeEmitter();
}

void GameLayer::updateHitMarkers() {
    const eng::Vec2 ship = getMyShipPos();
    eng::Node* marker = getChildByTag(kTagHitMarker);
    if (marker) {
        marker->setPosition(ship);
        if (gameEffect != 4) marker->setRotation(marker->getRotation() + 0.4f);
    }
    eng::Node* marker2 = getChildByTag(kTagHitMarker2);
    if (!marker2) return;
    marker2->setPosition(ship);
    if (!marker) return;
    // Hidden when the ship is hit, back once 100 frames of invulnerability remain.
    const int since = getMyShipSinceDamaged();
    // Between 1 and 99 no opacity is written, so the markers keep what the step at exactly 100
    // gave them.
    if (since == 100) {
        marker->setOpacity(255);
        marker2->setOpacity(255);
    } else if (since >= 101) {
        marker->setOpacity(0);
        marker2->setOpacity(0);
    }
}

void GameLayer::updateSpellStartSprites() {
    if (!spellEffectFlg) return;
    const bool caution = selectStageNum == kStage05 && selectBossNum == 17;
    // The caution version has three sprites. Looking for a fourth would end the step at the search
    // below, before anything moved or faded.
    const int count = caution ? 3 : 4;
    eng::Node* sprites[4] = {};
    for (int i = 0; i < count; ++i) {
        sprites[i] = getChildByTag(kTagSpellEffect1 + i);
        if (!sprites[i]) return;
    }
    const int c = spellEffectCount;
    if (c == 160) {
        for (int i = 0; i < count; ++i) sprites[i]->removeFromParent();
        spellEffectFlg = false;
        spellEffectCount = 1;
        return;
    }
    if (c > 160) {
        spellEffectCount += 1;
        return;
    }
    const float fc = static_cast<float>(c);
    const int rise = caution ? 4 : 3;
    // Fades in up to frame 59 and out from frame 100. In between the last value stays: with a rise
    // of 3 that is 177, then 180 at frame 100 and down to 3 at frame 159.
    if (c <= 59 || c >= 100) {
        const int opacity = c <= 59 ? rise * c : rise * (160 - c);
        for (int i = 0; i < count; ++i) sprites[i]->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
    }
    if (caution) {
        // Two sprites slide right while the third slides left between them; they draw level in x
        // near frame 53, at about 200.
        sprites[0]->setPosition(120 + 1.5f * fc, 360);
        sprites[1]->setPosition(120 + 1.5f * fc, 160);
        sprites[2]->setPosition(280 - 1.5f * fc, 260);
    } else {
        // The first pair drifts in from opposite sides and passes at x 160 on frame 120. The
        // second pair spins at one speed, always 45 degrees apart.
        sprites[0]->setPosition(4.0f / 3.0f * fc, 192 + 0.7733333f * fc);
        sprites[1]->setPosition(320 - 4.0f / 3.0f * fc, 336 - 0.7733333f * fc);
        sprites[2]->setRotation(0.8f * fc);
        sprites[3]->setRotation(0.8f * fc + 45);
    }
    spellEffectCount += 1;
}

void GameLayer::updateBombBackground() {
    eng::Node* bg = getChildByTag(kTagBombBG);
    if (bombBgCount < 1 || !bg) return;
    const int remain = myShip ? myShip->getBombRemainTime() : 0;
    const int b = bombBgCount;
    // Tested before the opacity is set, so the picture goes on the frame the count meets the
    // ship's bomb time. With a steady 300 it holds 180 from frame 60, starts down after 240, shows
    // 3 at 299 and is removed at 300.
    if (b == remain) {
        bg->removeFromParent();
        bombBgCount = 0;
        return;
    }
    int opacity = 180;
    if (b <= 59) {
        opacity = 3 * b;
    } else if (b >= remain - 60) {
        opacity = 3 * (remain - b);
    }
    // Without a ship the bomb time is 0 and the fade-out sum turns negative from frame 60. The
    // clamp keeps that from wrapping round to a bright value.
    bg->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
    bombBgCount += 1;
}

void GameLayer::updateBombCutIn() {
    eng::Node* portrait = getChildByTag(kTagBombCutIn);
    if (cutInCount < 1 || !portrait) return;
    const int k = cutInCount;
    if (k == 180) {
        portrait->removeFromParent();
        cutInCount = 0;
        return;
    }
    int opacity = 200;
    if (k <= 29) {
        opacity = 7 * k;
    } else if (k >= 150) {
        // Meets the steady 200 exactly at frame 150 (1250 - 1050). By frame 179 the sum is -3,
        // which the lower bound turns into 0, one frame before the portrait is removed.
        opacity = std::max(0, 1250 - 7 * k);
    }
    portrait->setOpacity(static_cast<uint8_t>(std::min(opacity, 255)));
    portrait->setPosition(80, 60 + 1.4f * static_cast<float>(k));
    cutInCount += 1;
}
