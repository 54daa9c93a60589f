// The play scene's heads-up display: score, graze (or cleared-card count)
// and time along the top, the lives and bombs counters in a corner chosen
// by the player, the remaining-spell icons, the pause and bomb buttons and
// the radial life gauges that follow the bosses.
#include <cstdio>

#include "app/settings.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/progress_timer.h"
#include "enemies/enemy.h"
#include "play/game_layer.h"
#include "play/play_assets.h"
#include "play/play_files.h"
#include "play/play_nodes.h"
#include "play/selection.h"

namespace {

using playfiles::Picture;

// The picture's file in the language's form where it has one.
std::string captionFile(Picture picture) {
    const char* file = playfiles::pictureFile(picture);
    return playfiles::hasRussianForm(picture) ? playnodes::languagePicture(file) : file;
}

// A one-picture button in a menu of its own; the menu stands at the
// button's centre and the item at the menu's origin. Until it is placed the
// menu stays where a new menu stands (the middle of the screen), so a bomb
// button whose stored place is none of the three is still whole and in reach.
eng::RefPtr<eng::Menu> makeButton(Picture picture, eng::MenuItem::Callback callback) {
    auto normal = PlayAssets::createSpriteFromFile(playfiles::pictureFile(picture));
    auto pressed = PlayAssets::createSpriteFromFile(playfiles::pictureFile(picture));
    auto item = eng::MenuItemSprite::create(normal, pressed, std::move(callback));
    item->setAnchorPoint({0.5f, 0.5f});
    item->setScale(1.2f);
    return eng::Menu::create({item.get()});
}

void addPicture(GameLayer* layer, const std::string& file, eng::Vec2 at, float scale, int tag) {
    if (auto sprite = PlayAssets::createSpriteFromFile(file)) {
        sprite->setPosition(at);
        sprite->setScale(scale);
        layer->addChild(sprite, GameLayer::kZOrderHud, tag);
    }
}

void addNumber(GameLayer* layer, eng::Vec2 at, eng::Vec2 anchor, float scale, int tag) {
    if (auto label = playnodes::createNumberLabel()) {
        label->setAnchorPoint(anchor);
        label->setPosition(at);
        label->setScale(scale);
        layer->addChild(label, GameLayer::kZOrderHud, tag);
    }
}

// Icon, "x" sign and number of the lives or bombs counter.
void addCounter(GameLayer* layer, Picture icon, eng::Vec2 at, int numberTag) {
    addPicture(layer, playfiles::pictureFile(icon), at, 1.0f, GameLayer::kTagHudImage);
    if (auto sign = playnodes::createOutlinedLabel("\u00d7", "Arial-BoldMT", 12, 2)) {
        sign->setPosition(at + eng::Vec2(12, -4));
        layer->addChild(sign, GameLayer::kZOrderHud, GameLayer::kTagHudImage);
    }
    addNumber(layer, {at.x + 16, at.y}, {0, 0.5f}, 0.35f, numberTag);
}

void setText(eng::Node* node, const char* text) {
    if (auto* label = dynamic_cast<eng::Label*>(node)) label->setString(text);
}

struct IconCorner {
    eng::Vec2 life, bomb;
};

// Where the lives and bombs counters stand for "IconPosVal".
IconCorner iconCorner(int value, int stage) {
    const bool road = stage == kStageEx || stage == kStagePh;
    switch (value) {
        case 1: return {{10, 66}, {10, 50}};
        case 2: return {{282, 66}, {282, 50}};
        case 3: return road ? IconCorner{{10, 406}, {10, 390}} : IconCorner{{10, 416}, {10, 400}};
        case 4: return {{282, 418}, {282, 402}};
        default: return {{0, 0}, {0, 0}};
    }
}

// The older lives display: its caption's TrueType font (only this display
// opens it, and no fight shows the display, so a pack need not hold it) and
// the gauge's two frames.
constexpr const char* kLifeCaptionFont = "fonts/arial.ttf";
constexpr const char* kLifeGaugeBack = "my_ship_life_gage_bg.png";
constexpr const char* kLifeGaugeFill = "my_ship_life_gage_01.png";
constexpr eng::Color3B kLifeGaugeLit{98, 252, 36};

constexpr int gaugeFrameTag(int slot) { return GameLayer::kTagBossLifeFrame0 + 2 * slot; }
constexpr int gaugeBarTag(int slot) { return GameLayer::kTagBossLifeBar0 + 2 * slot; }
constexpr eng::Vec2 kGaugeParking{160, 600};

}  // namespace

void GameLayer::createGameScoreLabel() {
    const bool countMode = bossRushFlg && bossRushMode == kBossRushModeInf;
    addPicture(this, captionFile(Picture::ScoreCaption), {220, 468}, 1.2f, kTagHudImage);
    addNumber(this, {310, 460}, {1, 0.5f}, 0.35f, kTagScoreLabel);
    addNumber(this, {196, 465}, {1, 0.5f}, 0.6f, kTagTimeLabel);
    addPicture(this, captionFile(countMode ? Picture::CountCaption : Picture::GrazeCaption), {65, 468}, 1.2f,
               kTagHudImage);
    addNumber(this, {110, 460}, {1, 0.5f}, 0.35f, countMode ? kTagInfCountLabel : kTagGrazeLabel);
}

void GameLayer::createMyShipStatus() {
    const IconCorner corner = iconCorner(readSetting(Setting::IconPos), selectStageNum);
    lifeIconPos = corner.life;
    bombIconPos = corner.bomb;
    addCounter(this, Picture::LifeIcon, lifeIconPos, kTagLifeLabel);
    addCounter(this, Picture::BombIcon, bombIconPos, kTagBombLabel);
}

void GameLayer::createPausebtn() {
    auto menu = makeButton(Picture::PauseButton, [this](eng::MenuItem* item) { menuChangeScene(item); });
    menu->setPosition(27, 456);
    menu->setOpacity(200);
    addChild(menu, kZOrderHud, kTagPauseButton);
}

void GameLayer::createBombbtn() {
    auto menu = makeButton(Picture::BombButton, [this](eng::MenuItem* item) { bombFireButton(item); });
    addChild(menu, kZOrderHud, kTagBombButton);
    setBombBtn();
}

void GameLayer::setBombBtn() {
    eng::Node* button = getChildByTag(kTagBombButton);
    if (!button) return;
    switch (bombBtnPosValue) {
        case 1: button->setPosition(27, 64); break;
        case 2: button->setPosition(293, 64); break;
        case 3: button->setPosition(293, 456); break;
        default: break;
    }
    switch (bombBtnOpaValue) {
        case 1: button->setOpacity(255); break;
        case 2: button->setOpacity(128); break;
        case 3: button->setOpacity(0); break;
        default: break;
    }
}

void GameLayer::updateLabel() {
    char text[32];
    if (eng::Node* time = getChildByTag(kTagTimeLabel); time && gameMode >= 0 && gameMode <= 2) {
        if (gameMode == 2) {
            std::snprintf(text, sizeof text, "%04.0f", static_cast<float>(playClock / 60));
        } else {
            const float seconds = static_cast<float>(limitTime) / 60.0f;
            std::snprintf(text, sizeof text, "%3.2f", seconds > 99.99f ? 99.99f : seconds);
        }
        setText(time, text);
        time->setOpacity(onWayFlg ? 0 : 255);
    }
    if (bossRushFlg && bossRushMode == kBossRushModeInf) {
        std::snprintf(text, sizeof text, "%d", bossRushInfScoreCnt);
        setText(getChildByTag(kTagInfCountLabel), text);
    } else {
        std::snprintf(text, sizeof text, "%d", grazeCount);
        setText(getChildByTag(kTagGrazeLabel), text);
    }
    std::snprintf(text, sizeof text, "%d", dispScore);
    setText(getChildByTag(kTagScoreLabel), text);
    if (!spellPracticeFlg) {
        // The life being played is not counted.
        std::snprintf(text, sizeof text, "%d", lifeCount > 0 ? lifeCount - 1 : 0);
        setText(getChildByTag(kTagLifeLabel), text);
        std::snprintf(text, sizeof text, "%d", bombCount);
        setText(getChildByTag(kTagBombLabel), text);
    }
}

void GameLayer::setSpellCountIcon(int n) {
    if (spellPracticeFlg || bossRushFlg) return;
    if (n == -1) {
        spellIconCount -= 1;
        if (spellIconCount >= 0 && spellIconCount <= 9) removeChildByTag(kTagSpellIcon + spellIconCount);
        return;
    }
    if (n < 0) return;
    // A new boss's icons replace whatever the last one left.
    for (int i = 0; i <= 9; ++i) removeChildByTag(kTagSpellIcon + i);
    spellIconCount = n;
    for (int i = 0; i < n && i <= 9; ++i) {
        const eng::Vec2 at = i <= 4 ? eng::Vec2(10.0f + 12.0f * i, 430) : eng::Vec2(12.0f * i - 50.0f, 420);
        addPicture(this, playfiles::pictureFile(Picture::SpellIcon), at, 1.0f, kTagSpellIcon + i);
    }
}

void GameLayer::createEnemyLifeGage(int slot) {
    if (slot < 0 || slot > 2) return;
    if (auto frame = PlayAssets::createSpriteFromFile(playfiles::pictureFile(Picture::BossGaugeRing))) {
        frame->setPosition(kGaugeParking);
        addChild(frame, kZOrderEffect, gaugeFrameTag(slot));
    }
    if (auto fill = PlayAssets::createSpriteFromFile(playfiles::pictureFile(Picture::BossGaugeFill))) {
        auto bar = eng::ProgressTimer::create(fill.get());
        bar->setReverseDirection(true);
        bar->setPercentage(99.9f);
        bar->setPosition(kGaugeParking);
        addChild(bar, kZOrderEffect, gaugeBarTag(slot));
    }
}

void GameLayer::setEnemyLifeGageOpacity(int slot, int opacity) {
    if (slot < 0 || slot > 2) return;
    if (eng::Node* frame = getChildByTag(gaugeFrameTag(slot))) frame->setOpacity(static_cast<uint8_t>(opacity));
}

void GameLayer::setEnemyLifeGage(float percent, int slot) {
    if (slot < 0 || slot > 2) return;
    // A restored vitality can pass the initial one; the gauge stays whole.
    if (percent < 0) percent = 0;
    if (percent > 100) percent = 100;
    if (auto* bar = dynamic_cast<eng::ProgressTimer*>(getChildByTag(gaugeBarTag(slot)))) bar->setPercentage(percent);
}

void GameLayer::deleteEnemyLifeGage(int slot) {
    if (slot < 0 || slot > 2) return;
    eng::Node* frame = getChildByTag(gaugeFrameTag(slot));
    eng::Node* bar = getChildByTag(gaugeBarTag(slot));
    if (!frame || !bar) return;
    frame->removeFromParent();
    bar->removeFromParent();
}

void GameLayer::updateBossGauges() {
    for (int s = 0; s < bossExistCount && s <= 2; ++s) {
        eng::Node* frame = getChildByTag(gaugeFrameTag(s));
        eng::Node* bar = getChildByTag(gaugeBarTag(s));
        if (!frame || !bar) continue;
        Enemy* first = nullptr;
        Enemy* live = nullptr;
        for (Enemy* e : enemyList) {
            const int tag = e->getTag();
            if (!first && tag >= 59 && tag <= 149 && e->patternId == s) first = e;
            const bool gaugeTag = tag == 59 || (tag >= 61 && tag <= 67) || (tag >= 70 && tag <= 149);
            if (!live && gaugeTag && e->patternId == s && e->getVitality() != 0) live = e;
        }
        if (first && first->getFinishSetFlg()) {
            frame->setPosition(kGaugeParking);
            bar->setPosition(kGaugeParking);
            if (s >= 1) {
                frame->setOpacity(0);
                bar->setOpacity(0);
            }
        } else if (live) {
            frame->setPosition(live->getPosition());
            bar->setPosition(live->getPosition());
        }
        // A gauge with no live boss of its slot stays where it was.
        if (gameMode == 1) {
            frame->setOpacity(0);
            bar->setOpacity(0);
        }
    }
}

// Nothing in the game builds this display; it is kept with the HUD. A piece
// whose font or frame is missing is left out.
void GameLayer::createLifeGage() {
    if (auto caption = eng::Label::createWithTTF("Life:", PlayAssets::assetFile(kLifeCaptionFont), 18)) {
        caption->setAnchorPoint({0, 0});
        caption->setPosition(10, 24);
        addChild(caption, kZOrderHud, kTagHudImage);
    }
    if (auto back = PlayAssets::createSpriteFromFrame(kLifeGaugeBack)) {
        back->setAnchorPoint({0, 0});
        back->setPosition(10, 6);
        addChild(back, 63, kTagLifeGage);
    }
    if (auto fill = PlayAssets::createSpriteFromFrame(kLifeGaugeFill)) {
        fill->setAnchorPoint({0, 0});
        fill->setPosition(20, 8.8f);
        fill->setColor(lifeCount < 1 ? eng::Color3B{0, 0, 0} : kLifeGaugeLit);
        addChild(fill, kZOrderTop, kTagLifeGage);
        lifeGageList.push_back(fill);
    }
}

void GameLayer::plusMyShipLife() {
    // Only while the display has a gauge for the new life, which lights up.
    if (lifeCount < 0 || static_cast<size_t>(lifeCount) >= lifeGageList.size()) return;
    lifeGageList[static_cast<size_t>(lifeCount)]->setColor(kLifeGaugeLit);
    lifeCount += 1;
}

void GameLayer::minusMyShipLife() {
    if (lifeCount > 0) lifeCount -= 1;
}

void GameLayer::createEnemyMarker() {
    static constexpr int kMarkerTags[3] = {29, 30, kTagEnemyMarker};
    for (int s = 0; s < bossExistCount && s <= 2; ++s) {
        const char* file = playfiles::pictureFile(Picture::EnemyMarker);
        auto marker = PlayAssets::createSpriteFromFrameOrFile(file);
        if (!marker) continue;
        marker->setScaleX(1.5f);
        marker->setPosition(getMyShipPos());
        if (gameMode == 1 || gameMode == 2) marker->setOpacity(0);
        addChild(marker, kZOrderHud, kMarkerTags[s]);
    }
}
