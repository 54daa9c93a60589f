#include "player/my_ship.h"

#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/platform/key_value_store.h"
#include "play/game_layer.h"
#include "play/play_assets.h"

namespace {

// Bomb length and the invulnerability a bomb gives, by character (the A and B
// shot types of a character agree).
struct BombTiming {
    int remainTime;
    int mutekiCnt;
};

BombTiming bombTimingFor(int chara) {
    switch ((chara - 9) / 2) {
        case 1: return {320, 440};   // Tolvie
        case 2: return {200, 320};   // Grenda
        case 3: return {250, 370};   // Ovlin
        case 4: return {200, 320};   // Delphe
        case 5: return {400, 520};   // Quilla
        case 6: return {260, 380};   // Bastre
        case 7: return {400, 520};   // Nerth
        case 8: return {200, 320};   // Valko
        case 9: return {300, 420};   // Himbel
        case 10: return {200, 440};  // Ostrid
        case 11: return {200, 320};  // Murrow
        case 12: return {200, 320};  // Pellane
        case 13: return {300, 420};  // Drossa
        default: return {200, 320};
    }
}

}  // namespace

eng::RefPtr<MyShip> MyShip::spriteWithFile(const char* frameName, kMyBullet bullet, int bulletDamage, int vitality) {
    eng::RefPtr<eng::SpriteFrame> frame = PlayAssets::findFrame(frameName);
    if (!frame) return nullptr;
    auto ship = eng::makeRef<MyShip>(bullet, bulletDamage, vitality);
    ship->setSpriteFrame(frame);
    ship->scheduleUpdate();
    return ship;
}

MyShip::MyShip(kMyBullet bullet_, int bulletDamage_, int vitality_)
    : bullet(bullet_), bulletDamage(bulletDamage_), vitality(vitality_) {
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    setCharaFlg(store.getIntegerForKey("SelectChara", 11));
    setMyShotValidFlg(store.getIntegerForKey("MyShotValidVal", 0));
    if (charaFlg >= 11 && charaFlg <= 36) bombRemainTime = bombTimingFor(charaFlg).remainTime;
    winSize = eng::Director::shared().getWinSize();
}

void MyShip::update(float /*dt*/) {
    GameLayer* game = GameLayer::getGameLayer();
    // Nothing moves while the death-bomb window is open.
    if (game && game->getHitAcceptFlg() && game->getHitAcceptTime() > 0) return;

    // Re-entry from below the field after a hit.
    if (sinceDamaged >= 1) {
        const int sd = sinceDamaged;
        if (sd >= 120 && sd <= 239) {
            setPosition(winSize.width * 0.5f,
                        static_cast<float>(240 - sd) * 0.5f + getContentSize().height * 0.5f - 15.0f);
        }
        if (sd == 1) {
            setOpacity(255);
        } else if (sd == 120) {
            noBombInReturnFlg = false;
        }
        sinceDamaged -= 1;
    }

    if (bombFlg) {
        if (bombDurationCnt == bombRemainTime) {
            bombFlg = false;
            bombDurationCnt = 0;
        } else {
            bombDurationCnt += 1;
        }
    }

    if (bombMutekiCnt > 0 && --bombMutekiCnt == 0) bombNoDamageFlg = false;
    if (afterDamagedCnt > 0) afterDamagedCnt -= 1;
}

bool MyShip::damage(int amount) {
    if (sinceDamaged > 0) return false;
    vitality -= amount;
    runAction(eng::Blink::create(1.8f, 5));
    setOpacity(128);
    sinceDamaged = 240;
    noBombInReturnFlg = true;
    afterDamagedCnt = 720;
    if (vitality > 0) return false;
    if (GameLayer* game = GameLayer::getGameLayer()) game->setMyShipLifeNum(-1);
    vitality = 1;
    return true;
}

void MyShip::createBomb() {
    if (bombFlg) return;
    bombFlg = true;
    bombNoDamageFlg = true;
    bombMutekiCnt = bombTimingFor(charaFlg).mutekiCnt;
}
