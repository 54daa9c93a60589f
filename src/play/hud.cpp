// The play scene's heads-up display. Only the buttons are built so far; the
// numbers, counters, icons and boss gauges come with the HUD itself.
#include "engine/ui/menu.h"
#include "play/game_layer.h"
#include "play/play_assets.h"

namespace {

// A one-picture button in a menu of its own, placed by its bottom-left corner.
eng::RefPtr<eng::Menu> makeButton(const char* picture, eng::Vec2 at, eng::MenuItem::Callback callback) {
    auto normal = PlayAssets::createSpriteFromFile(picture);
    auto pressed = PlayAssets::createSpriteFromFile(picture);
    auto item = eng::MenuItemSprite::create(normal, pressed, std::move(callback));
    item->setAnchorPoint({0, 0});
    item->setPosition(at);
    item->setScale(1.2f);
    auto menu = eng::Menu::create({item.get()});
    menu->setPosition(0, 0);
    return menu;
}

}  // namespace

void GameLayer::createPausebtn() {
    auto menu = makeButton("btn_pause.png", {27, 456}, [this](eng::MenuItem* item) { menuChangeScene(item); });
    menu->setOpacity(200);
    addChild(menu, kZOrderHud, kTagPauseButton);
}

void GameLayer::createBombbtn() {
    auto menu = makeButton("btn_bomb.png", {250, 44}, [this](eng::MenuItem* item) { bombFireButton(item); });
    addChild(menu, kZOrderHud, kTagBombButton);
    setBombBtn();
}

void GameLayer::setBombBtn() {}
void GameLayer::createMyShipStatus() {}
void GameLayer::createGameScoreLabel() {}
void GameLayer::updateLabel() {}
void GameLayer::setSpellCountIcon(int /*n*/) {}
void GameLayer::createEnemyLifeGage(int /*slot*/) {}
void GameLayer::setEnemyLifeGageOpacity(int /*slot*/, int /*opacity*/) {}
void GameLayer::setEnemyLifeGage(float /*percent*/, int /*slot*/) {}
void GameLayer::deleteEnemyLifeGage(int /*slot*/) {}
