// The play field's background: two copies of the stage's picture scrolling
// down one unit a frame and, during spell cards, two copies of an overlay
// that fade in over them and turn slowly in opposite directions.
#include "play/fight_pictures.h"
#include "play/game_layer.h"
#include "play/play_assets.h"
#include "play/play_files.h"
#include "play/selection.h"

namespace {

// Picture code of a stage's background files ("bg_03_01.png"); null outside 11..22.
const char* backgroundCode(int stage) {
    // The codes follow the stage order, not the stage number: stage 20 gives "10", but 21 gives
    // "20" and 22 gives "30". The index needs the stage constants to be consecutive.
    static constexpr const char* kCodes[12] = {"01", "02", "03", "04", "05", "06",
                                               "07", "08", "09", "10", "20", "30"};
    if (stage < kStage01 || stage > kStagePh) return nullptr;
    return kCodes[stage - kStage01];
}

}  // namespace

namespace velmora {

// The scrolling picture comes first and the spell-card overlay second, and buildBackground relies
// on that order. Stage 13 gives bg_03_01.png and bg_03_02.png; an unknown stage gives an empty
// list, never a single name.
std::vector<std::string> stageBackgroundFiles(int stage) {
    const char* code = backgroundCode(stage);
    if (!code) return {};
    const std::string base = std::string("bg_") + code;
    return {base + "_01.png", base + "_02.png"};
}

}  // namespace velmora

namespace {

void addBackground(GameLayer* layer, const std::string& file, float scale, eng::Vec2 at, bool visible, int z,
                   int tag) {
    auto sprite = PlayAssets::createSpriteFromFile(file);
    // A picture that cannot be made is left out, and updateBackgroundImage then finds no node
    // under its tag and skips that pair.
    if (!sprite) return;
    sprite->setScale(scale);
    sprite->setPosition(at);
    sprite->setVisible(visible);
    layer->addChild(sprite, z, tag);
}

enum Overlays { kStageOverlays, kDarkOverlays, kNoOverlays };

void buildBackground(GameLayer* layer, int stage, Overlays overlays) {
    const std::vector<std::string> files = velmora::stageBackgroundFiles(stage);
    if (files.empty()) return;
    // The two tiles stand 512 apart, the distance that the scrolling in updateBackgroundImage
    // assumes. Both overlays share one centre and start hidden, waiting for the fade.
    addBackground(layer, files[0], 2.0f, {160, 240}, true, GameLayer::kZOrderBackGround,
                  GameLayer::kTagBackGround0);
    addBackground(layer, files[0], 2.0f, {160, 752}, true, GameLayer::kZOrderBackGround,
                  GameLayer::kTagBackGround1);
    if (overlays == kStageOverlays) {
        addBackground(layer, files[1], 2.4f, {160, 240}, false, 2, GameLayer::kTagBackGround2);
        addBackground(layer, files[1], 2.4f, {160, 240}, false, 2, GameLayer::kTagBackGround3);
    } else if (overlays == kDarkOverlays) {
        addBackground(layer, playfiles::pictureFile(playfiles::Picture::DarkCover), 1.0f, {160, 240}, false, 2,
                      GameLayer::kTagBackGround2);
        addBackground(layer, playfiles::pictureFile(playfiles::Picture::TitleBackdrop), 1.0f, {160, 240}, false, 2,
                      GameLayer::kTagBackGround3);
    }
}

// Phases that clear (N) and set (S) the spell-card background of a fight;
// phases listed in neither leave it as it is.
struct SpellBgRow {
    // An initializer_list is just a view of its array, so the rows have to stay static and
    // brace-initialized; a row built locally and returned would point at a dead array.
    std::initializer_list<int> clear, set;
};

const SpellBgRow* spellBgRow(int stage, int boss) {
    static const SpellBgRow kFirstBosses{{11, 13, 15}, {12, 14}};
    static const SpellBgRow kMidBosses{{11, 13, 16}, {12, 14, 15}};
    static const SpellBgRow kLateBosses{{11, 13, 15, 18}, {12, 14, 16, 17}};
    static const SpellBgRow kStage02First{{11, 13, 15}, {12, 14, 17, 18}};
    static const SpellBgRow kStage02Mid{{11, 13, 16}, {12, 14, 15, 17, 18}};
    static const SpellBgRow kStage02Last{{11, 13, 15, 19}, {12, 14, 16, 17, 18}};
    static const SpellBgRow kExFirst{{11, 13, 15, 17, 19, 21, 23, 25}, {12, 14, 16, 18, 20, 22, 24, 26, 27, 28}};
    static const SpellBgRow kStagePhFirst{{11, 13, 15, 17, 19, 21, 23, 25},
                                          {12, 14, 16, 18, 20, 22, 24, 26, 27, 28, 29}};
    static const SpellBgRow kStagePhSecond{{}, {11}};

    const bool mainStage = stage >= kStage01 && stage <= kStage10;
    // The stage 02 rows must be tested before the main-stage ones, which would otherwise match
    // bosses 11 to 14 there too. Bosses 15 to 17 of stage 02 still fall through to kLateBosses.
    if (stage == kStage02 && (boss == 11 || boss == 12)) return &kStage02First;
    if (stage == kStage02 && (boss == 13 || boss == 14)) return &kStage02Mid;
    if (stage == kStage02 && boss == 18) return &kStage02Last;
    if (mainStage && (boss == 11 || boss == 12)) return &kFirstBosses;
    if (mainStage && (boss == 13 || boss == 14)) return &kMidBosses;
    if (mainStage && boss >= 15 && boss <= 17) return &kLateBosses;
    if (stage == kStage03 && boss == 18) return &kLateBosses;
    if (stage == kStageEx && boss == 11) return &kExFirst;
    if (stage == kStagePh && boss == 11) return &kStagePhFirst;
    if (stage == kStagePh && boss == 12) return &kStagePhSecond;
    return nullptr;
}

bool listed(std::initializer_list<int> phases, int phase) {
    for (int p : phases) {
        if (p == phase) return true;
    }
    return false;
}

}  // namespace

void GameLayer::createBackGround() {
    // On kStagePh the overlays depend on the boss, so none are built here; resetBackGround chooses
    // them by selectBossNum.
    buildBackground(this, selectStageNum, selectStageNum == kStagePh ? kNoOverlays : kStageOverlays);
}

void GameLayer::resetBackGround() {
    if (bossRushFlg && gameEndFlg) return;  // an ended rush keeps its last background
    // The loop needs the four background tags to be consecutive. Old nodes go first, so that the
    // tags find the new ones; a scroll count of 0 matches the heights at which the tiles are
    // built.
    for (int tag = kTagBackGround0; tag <= kTagBackGround3; ++tag) removeChildByTag(tag);
    bgScrollCount = 0;
    Overlays overlays = kStageOverlays;
    if (selectStageNum == kStagePh) overlays = selectBossNum == 11 ? kStageOverlays
                                             : selectBossNum == 12 ? kDarkOverlays
                                                                   : kNoOverlays;
    buildBackground(this, selectStageNum, overlays);
}

void GameLayer::setBackground() {
    const SpellBgRow* row = spellBgRow(selectStageNum, selectBossNum);
    if (!row) return;
    // Just the flag changes here; updateBackgroundImage does the fading and switching on its later
    // calls.
    if (listed(row->clear, selectPhaseNum)) spellBgFlg = false;
    if (listed(row->set, selectPhaseNum)) spellBgFlg = true;
}

void GameLayer::updateBackgroundImage() {
    eng::Node* tile0 = getChildByTag(kTagBackGround0);
    eng::Node* tile1 = getChildByTag(kTagBackGround1);
    eng::Node* over2 = getChildByTag(kTagBackGround2);
    eng::Node* over3 = getChildByTag(kTagBackGround3);
    const bool tiles = tile0 && tile1;
    const bool overlays = over2 && over3;
    // d is the fade's own clock: negative while the delay lasts, 1 to 128 while the overlays come
    // in, and 129 once the fade is over.
    const int d = spellBgCount - spellBgDelay;
    const int f = bgScrollCount;
    auto scroll = [&] {
        if (!tiles) return;
        // Each tile falls from 752 and wraps after 1024 units, half a cycle from the other. At f =
        // 0 they stand at 240 and 752, at f = 300 at -60 and 452, and at f = 512 they have changed
        // places.
        tile0->setPosition(160, static_cast<float>(752 - (f + 512) % 1024));
        tile1->setPosition(160, static_cast<float>(752 - f % 1024));
    };

    if (spellBgFlg) {
        if (d == 1 && overlays) {
            over2->setVisible(true);
            over3->setVisible(true);
        }
        if (d >= 0 && d <= 128 && overlays) {
            // Opacity grows by 2 a frame, so d = 64 gives 128. The last step is set to 255 by hand
            // because 256 would wrap to 0 in a uint8_t.
            const uint8_t opacity = d == 128 ? 255 : static_cast<uint8_t>(2 * d);
            over2->setOpacity(opacity);
            over3->setOpacity(opacity);
        } else if (d == 129 && tiles) {
            // The tiles are hidden one frame after the overlays reach full opacity, so no gap
            // shows between the two.
            tile0->setVisible(false);
            tile1->setVisible(false);
        }
        // The count stops once d reaches 129, and the return to the tiles below tests for exactly
        // that value. While the card's background is on, the tiles move just during the fade, and
        // just in spell practice.
        if (d <= 128) {
            spellBgCount += 1;
            if (spellPracticeFlg) scroll();
        }
        if (overlays) {
            // resetBackGround builds overlays hidden, and d passes 1 just once in a fade, so in a
            // rush they are shown again on each call.
            if (bossRushFlg) {
                over2->setVisible(true);
                over3->setVisible(true);
            }
            if (selectStageNum == kStagePh && (selectBossNum == 12 || selectBossNum == 13)) {
                over2->setRotation(360);
                over3->setRotation(360);
            } else {
                // A quarter degree per count makes a full turn in 1440; the 360 above leaves the
                // pictures upright.
                over2->setRotation(static_cast<float>(f) * 0.25f);
                over3->setRotation(-static_cast<float>(f) * 0.25f);
            }
        }
        return;
    }
    // Setting the count back to 1 lets the next card fade in afresh, even when the sprites are
    // absent.
    if (d == 129 && !spellPracticeFlg && !(selectBossNum == 11 && selectPhaseNum == 11)) {
        spellBgCount = 1;
        if (tiles && overlays) {
            tile0->setVisible(true);
            tile1->setVisible(true);
            over2->setVisible(false);
            over3->setVisible(false);
        }
    }
    scroll();
}
