#include "enemies/enemy.h"

#include "play/game_layer.h"

bool Enemy::damage(int power, kMyBullet /*kind*/) {
    if (finished || finishSetFlg) return true;
    vitality -= power;
    if (vitality >= 0) return false;
    distroyPoint = getPosition();
    FinishSelf();
    return true;
}

void Enemy::FinishSelf() {
    if (finishSetFlg) return;
    finishSetFlg = true;
    setVisible(false);
    // The real countdown lasts 60 frames; the stand-in is done at once.
    finished = true;
}

void Enemy::deleteAllSpellObject() {
    if (GameLayer* game = GameLayer::getGameLayer()) game->setGameEffect(0);
}
