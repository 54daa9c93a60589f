// Making and unmaking enemies: the factory, the constructor's copy of the
// running game's selections and the boss decorations.
#include "enemies/enemy.h"

#include "app/settings.h"

#include "enemies/enemy_pictures.h"
#include "engine/director/director.h"
#include "play/game_layer.h"

namespace {

// The two fixed arguments, false and 0, fill the constructor's backLayerFlg and look, which it
// ignores; spriteWithFile stores the real look afterwards. Every kind inherits Enemy's
// constructor, so one template serves them all.
template <class T>
eng::RefPtr<Enemy> make(int t, int patternId, float x, float y, float moveAngle, int vitality, int score,
                        int noVanishTime, int p1, int p2, int p3, int p4) {
    return eng::RefPtr<Enemy>(new T(t, patternId, x, y, moveAngle, vitality, score, false, noVanishTime, p1, p2, p3,
                                    p4, 0));
}

// The class of each kind.
eng::RefPtr<Enemy> makeOfKind(int t, int patternId, float x, float y, float moveAngle, int vitality, int score,
                              int noVanishTime, int p1, int p2, int p3, int p4) {
    // The kind number is handed on unchanged, because all boss kinds share one class and differ
    // only by enemyType. The default branch would also accept a negative number, so the caller
    // must check the range first, as spriteWithFile does.
    switch (t) {
        case 0: return make<Enemy01>(t, patternId, x, y, moveAngle, vitality, score, noVanishTime, p1, p2, p3, p4);
        case 1: return make<Enemy02>(t, patternId, x, y, moveAngle, vitality, score, noVanishTime, p1, p2, p3, p4);
        case 2: return make<Enemy03>(t, patternId, x, y, moveAngle, vitality, score, noVanishTime, p1, p2, p3, p4);
        case 3: return make<Enemy04>(t, patternId, x, y, moveAngle, vitality, score, noVanishTime, p1, p2, p3, p4);
        case 4: return make<Enemy05>(t, patternId, x, y, moveAngle, vitality, score, noVanishTime, p1, p2, p3, p4);
        case 5: return make<Enemy06>(t, patternId, x, y, moveAngle, vitality, score, noVanishTime, p1, p2, p3, p4);
        case 6: return make<Enemy07>(t, patternId, x, y, moveAngle, vitality, score, noVanishTime, p1, p2, p3, p4);
        case 7: return make<Enemy08>(t, patternId, x, y, moveAngle, vitality, score, noVanishTime, p1, p2, p3, p4);
        case 8: return make<Enemy09>(t, patternId, x, y, moveAngle, vitality, score, noVanishTime, p1, p2, p3, p4);
        default:
            return make<EnemyBoss01>(t, patternId, x, y, moveAngle, vitality, score, noVanishTime, p1, p2, p3, p4);
    }
}

// A decoration picture; a plain empty sprite stands in for a missing file so
// that a boss always has all four.
eng::RefPtr<eng::Sprite> decoration(playfiles::Picture picture) {
    eng::RefPtr<eng::Sprite> s = enemyImage(playfiles::pictureFile(picture));
    // addDecorations uses the result at once without a check, so this must not return null.
    return s ? s : eng::Sprite::create();
}

}  // namespace

eng::RefPtr<Enemy> Enemy::spriteWithFile(int enemyType, int patternId, float x, float y, float moveAngle,
                                         int vitality, int score, bool /*backLayerFlg*/, int noVanishTime,
                                         int scriptParam1, int scriptParam2, int scriptParam3, int scriptParam4,
                                         int look) {
    if (enemyType < 0 || enemyType > 89) return nullptr;
    const Look picture = lookOf(enemyType, look);
    // The picture is found before the enemy is built, so a failure here returns null with no
    // half-made enemy to undo.
    eng::RefPtr<eng::SpriteFrame> frame = enemyFrame(picture.frame);
    if (!frame) return nullptr;

    eng::RefPtr<Enemy> e = makeOfKind(enemyType, patternId, x, y, moveAngle, vitality, score, noVanishTime,
                                      scriptParam1, scriptParam2, scriptParam3, scriptParam4);
    // The constructor sets neither look nor hitDis, which would otherwise stay 0. Both are stored
    // before init(), so an override of it can rely on them.
    e->look = look;
    e->hitDis = picture.hitDis;
    e->setSpriteFrame(frame.get());
    e->init();
    e->scheduleUpdate();
    if (enemyType == kEnemyBossPhB2) e->setOpacity(0);
    // Both ends count, 192 and 204. Only look is tested, not the kind.
    if (look >= 192 && look <= 204) e->setBlendFunc(eng::BlendFunc::additive());
    // Enemy01::update2 gives this id growth in scale but no fade-in, so a kind 0 enemy stays
    // unseen until its opacity is raised elsewhere.
    if (patternId == 1957) e->setOpacity(0);
    // The decorations copy the enemy's position, which the constructor has already set.
    if (isBossKind(enemyType)) e->addDecorations();
    return e;
}

eng::RefPtr<Enemy> Enemy::createEnemy(int enemyType, int patternId, float x, float y, float moveAngle, int vitality,
                                      int score, bool backLayerFlg, int noVanishTime, int scriptParam1,
                                      int scriptParam2, int scriptParam3, int scriptParam4, int look) {
    return spriteWithFile(enemyType, patternId, x, y, moveAngle, vitality, score, backLayerFlg, noVanishTime,
                          scriptParam1, scriptParam2, scriptParam3, scriptParam4, look);
}

// Needs a running play scene, since the game layer is used without a null check. The starting
// vitality is kept twice, so vitalityIni still holds the full amount once vitality drops.
Enemy::Enemy(int enemyType_, int patternId_, float x, float y, float moveAngle_, int vitality_, int score_,
             bool /*backLayerFlg*/, int noVanishTime_, int scriptParam1_, int scriptParam2_, int scriptParam3_,
             int scriptParam4_, int /*look*/)
    : enemyType(enemyType_),
      vitality(vitality_),
      vitalityIni(vitality_),
      score(score_),
      noVanishTime(noVanishTime_),
      patternId(patternId_),
      moveAngle(moveAngle_),
      scriptParam1(scriptParam1_),
      scriptParam2(scriptParam2_),
      scriptParam3(scriptParam3_),
      scriptParam4(scriptParam4_) {
    setNodeKind(kNodeKind);
    winSize = eng::Director::shared().getWinSize();
    setPosition(x, y);
    // Rotation runs opposite to the moving angle and is a quarter turn off it: 90 gives 360, an
    // unturned picture, while 270, straight down, gives 180.
    setRotation(360.0f - moveAngle_ + 90.0f);

    GameLayer* game = GameLayer::getGameLayer();
    selectLevelNum = game->getSelectLevelNum();
    selectStageNum = game->getSelectStageNum();
    selectBossNum = game->getSelectBossNum();
    selectPhaseNum = game->getSelectPhaseNum();
    selectCharaNum = game->getSelectCharaNum();
    spellPracticeFlg = game->getSpellPracticeFlg();
    bossPracticeFlg = game->getBossPracticeFlg();
    bossRushFlg = game->getBossRushFlg();
    bossRushMode = game->getBossRushMode();
    // Set for every enemy in every mode; only the vitality setup below depends on the mode.
    bossPhase = selectPhaseNum;

    // In the practice modes and the boss rush an enemy starts in the phase
    // being played, familiars included.
    if (spellPracticeFlg) {
        phaseStartDelay = 50;
        // This runs inside the constructor, so look and hitDis still hold their defaults, and any
        // virtual call would reach Enemy's own version rather than the kind's.
        setBossNextVitality();
    } else if (bossPracticeFlg || (bossRushFlg && (bossRushMode == 11 || bossRushMode == 12))) {
        // A boss rush in any mode other than 11 or 12 keeps the vitality passed in. Spell practice
        // is tested first, so the call is made at most once.
        setBossNextVitality();
    }
    // Read once per enemy; this copy does not follow a later change of the setting by itself.
    seVolume = readSettingVolume(Setting::SeVolume);
}

// Touches no game layer, so it works without a play scene. The selections keep their default of
// 11, and hitDis is given here because lookOf is not consulted.
Enemy::Enemy() : hitDis(10) {
    setNodeKind(kNodeKind);
    winSize = eng::Director::shared().getWinSize();
}

Enemy::~Enemy() {
    // A decoration still on a shadow layer is taken off it; one whose layer is
    // gone (the play scene was torn down first) just goes with us.
    for (eng::RefPtr<eng::Sprite>* d : {&shadow, &shadow2, &shadow3, &enemyMarker}) {
        // Enemies without decorations hold null pointers and skip this. For a boss, the strong
        // reference keeps the sprite alive during removal and is dropped with the members
        // afterwards.
        if (*d && (*d)->getParent()) (*d)->removeFromParent(true);
    }
}

// Builds and sets up all four sprites before looking for the layer, so the getters return sprites
// even when there is none. The three circles start at scale 0 and stay unseen until something
// scales them up.
void Enemy::addDecorations() {
    GameLayer* game = GameLayer::getGameLayer();
    const eng::Vec2 p = getPosition();
    using playfiles::Picture;
    shadow = decoration(Picture::EnemyCircle01);
    shadow->setPosition(p);
    shadow->setScale(0);
    shadow->setOpacity(200);
    for (eng::RefPtr<eng::Sprite>* circle : {&shadow2, &shadow3}) {
        *circle = decoration(circle == &shadow2 ? Picture::EnemyCircle06 : Picture::EnemyCircle07);
        (*circle)->setPosition(p);
        (*circle)->setOpacity(224);
        (*circle)->setScale(0);
        (*circle)->setBlendFunc(eng::BlendFunc::additive());
    }
    enemyMarker = decoration(Picture::EnemyMarker);
    // The marker takes the boss's x but a fixed y of 40, and this anchor puts the middle of its
    // lower edge there.
    enemyMarker->setAnchorPoint({0.5f, 0.0f});
    enemyMarker->setPosition(p.x, 40);
    const int mode = game->getGameMode();
    // In modes 1 and 2 the marker is still made and added, only fully transparent, so code using
    // it needs no special case.
    enemyMarker->setOpacity(mode == 1 || mode == 2 ? 0 : 224);

    // Without the layer the sprites have no parent and live only through the RefPtr fields; the
    // destructor's parent test covers that case.
    if (eng::Node* layer = game->getChildByTag(GameLayer::kTagEnemyShadowLayer)) {
        layer->addChild(shadow.get(), 4, GameLayer::kTagEnemyShadow);
        layer->addChild(shadow2.get(), 4, GameLayer::kTagEnemyShadow);
        layer->addChild(shadow3.get(), 4, GameLayer::kTagEnemyShadow);
        // All four share one tag, so a lookup by tag cannot tell them apart; use the fields or
        // getters. Order 63 draws the marker above the circles at 4.
        layer->addChild(enemyMarker.get(), 63, GameLayer::kTagEnemyShadow);
    }
}
