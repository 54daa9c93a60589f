// Screen effects of the play scene. So far only the death-bomb window's flash
// and shrinking circle exist; the animations, control area, bomb pictures,
// spell-card start and charge effects come with the effects code.
#include "app/my_math_util.h"
#include "play/game_layer.h"
#include "play/play_assets.h"
#include "player/my_ship.h"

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
                circle->setScale(std::max(0.0f, static_cast<float>(hitAcceptTime) / static_cast<float>(hitAcceptTimeMax)));
            }
        }
        return;
    }
    // A missing picture still leaves a node, so the window's step finds it.
    eng::RefPtr<eng::Node> node;
    if (kind == 0) {
        eng::RefPtr<eng::Sprite> flash = PlayAssets::createSpriteFromFile("img_reverse_effect.png");
        if (!flash) flash = eng::Sprite::create();
        flash->setScale(1.56f, 10.0f);
        flash->setPosition(160, 260);
        flash->setOpacity(100);
        flash->setColor({255, 0, 60});
        node = flash.get();
    } else {
        eng::RefPtr<eng::Sprite> circle = PlayAssets::createSpriteFromFrame("enemy_circle_06.png");
        if (!circle) circle = PlayAssets::createSpriteFromFile("enemy_circle_06.png");
        if (!circle) circle = eng::Sprite::create();
        circle->setPosition(getMyShipPos());
        circle->setScale(0.5f);
        circle->setRotation(static_cast<float>(MyMathUtil::random(1, 360)));
        circle->setBlendFunc(eng::BlendFunc::additive());
        node = circle.get();
    }
    addChild(node, kZOrderHitFlash, tag);
}

void GameLayer::createAnimationCache() {}
void GameLayer::createControlLayer() {}
void GameLayer::setStageTitle() {}
void GameLayer::createBombBG() {}
void GameLayer::setSpellCardEffect() {}
void GameLayer::deleteSpellCardEffect() {}
void GameLayer::showBombCutIn() {}
void GameLayer::BossChargeEffect(eng::Vec2 /*pos*/, int /*type*/, int /*a*/, int /*b*/, float /*f1*/, float /*f2*/) {}
void GameLayer::addParticle(eng::Node* particle) {
    if (particle && particleLayer) particleLayer->addChild(particle);
}
