// Building a play scene: what it reads from the store, how each mode starts,
// and the layers, sheets and ship every game begins with.
#include "play/game_layer.h"

#include <iterator>
#include <string>

#include "app/frame_trace.h"
#include "app/game_data.h"
#include "app/my_math_util.h"
#include "app/settings.h"
#include "app/stored_values.h"
#include "enemies/enemy.h"
#include "enemies/enemy_controller.h"
#include "engine/director/director.h"
#include "engine/platform/key_value_store.h"
#include "play/play_assets.h"
#include "play/play_files.h"
#include "play/selection.h"
#include "player/my_ship.h"
#include "shots/shot_scene.h"

namespace {

GameLayer* sGameLayer = nullptr;

// A stored selection code, or its default when the store holds something no
// set-up screen writes (a damaged store): set-up must always make a ship.
int readCode(const char* key, int low, int high) { return velmora::readStoredCode(key, low, high); }

int readInt(const std::string& key, int def) { return eng::KeyValueStore::shared().getIntegerForKey(key, def); }

void countTagRange(eng::Node* layer, int lo, int hi, int& count) {
    layer->forEachChildWithTagIn(lo, hi, [&](eng::Node*) { ++count; });
}

// --trace reports the running game's score, lives, bombs and objects.
bool traceRunningGame(velmora::FrameTraceCounts& c);

}  // namespace

// --- creation and destruction ---

eng::RefPtr<eng::Scene> GameLayer::scene() { return buildScene(eng::makeRef<GameLayer>()); }

eng::RefPtr<eng::Scene> GameLayer::buildScene(eng::RefPtr<GameLayer> layer) {
    auto scene = eng::Scene::create();
    if (layer->init()) {
        scene->addChild(layer);
        sGameLayer = layer.get();
    } else {
        sGameLayer = nullptr;
    }
    ShotScene::playSceneChanged();
    velmora::setTraceProvider(traceRunningGame);
    return scene;
}

GameLayer* GameLayer::getGameLayer() { return sGameLayer; }

GameLayer::GameLayer() : enemyController(std::make_unique<EnemyController>()) {}

GameLayer::~GameLayer() {
    // An older play scene going away must not forget a newer one.
    if (sGameLayer == this) {
        sGameLayer = nullptr;
        ShotScene::playSceneChanged();
    }
}

// --- set-up ---

bool GameLayer::init() {
    setTouchEnabled(true);
    readSettings();
    MyMathUtil::Init();
    winSize = eng::Director::shared().getWinSize();

    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    bgmVolume = readSettingVolume(Setting::BgmVolume);
    seVolume = readSettingVolume(Setting::SeVolume);
    bgmAudioId = store.getIntegerForKey("BGMMenuId", 0);
    adMobHomeFlg = static_cast<int>(store.getFloatForKey("AdMobHomeFlg", 0.0f));

    readSelections();
    if (bossRushFlg && bossRushMode == kBossRushModeAll) {
        lifeCount = 100;
        bombCount = 99;
    } else {
        lifeCount = 3;
        bombCount = startBombCount();
    }

    GameData* data = GameData::getInstance();
    data->initSpellGetCount(0);
    data->initSpellTotalCount(0);
    // The result screens add these to the records: never an earlier game's.
    data->setGameTimeCount(0);
    data->setHitCount(0);
    data->setBombCount(0);

    setUpMode();
    if (!spellPracticeFlg) myBombCutInFlg = readSetting(Setting::BombCutInValid);
    preloadPlayLabels();

    loadSpriteSheets();
    setGameMode(0);
    setMyshipShotFlg(true);
    createAnimationCache();
    createLayers();
    createMyShip();
    createHitHantei();
    scheduleUpdate();
    setLimitTime();

    const bool tolvie = selectCharaNum == kCharaTolvieA || selectCharaNum == kCharaTolvieB;
    hitRadius = tolvie ? 1.2f : 2.0f;
    setHitAcceptTime();
    grazeRadius = (selectCharaNum == kCharaHimbelA || selectCharaNum == kCharaHimbelB) ? 22 : 15;
    itemCloseRadius = (selectCharaNum == kCharaMurrowA || selectCharaNum == kCharaMurrowB) ? 90 : 50;

    if (store.getIntegerForKey("CheatFlg", 0) == 1) cheatNoHitFlg = true;
    return true;
}

void GameLayer::readSettings() {
    slideValue = readSettingInRange(Setting::Slide);
    bombStyle = readSetting(Setting::BombStyle);
    if (bombStyle == 2) {
        bombBtnPosValue = readSetting(Setting::BombButtonPos);
        bombBtnOpaValue = readSetting(Setting::BombButtonOpa);
    } else if (bombStyle == 1) {
        doubleTapValue = readSettingInRange(Setting::DoubleTap);
    }
}

void GameLayer::readSelections() {
    spellPracticeFlg = readInt("SpellPracticeFlg", 0) != 0;
    bossPracticeFlg = readInt("BossPracticeFlg", 0) != 0;
    bossRushFlg = readInt("BossRushFlg", 0) != 0;
    bossRushMode = readCode("BossRushMode", kBossRushModeAll, kBossRushModeInf);
    selectCharaNum = readCode("SelectChara", kCharaTolvieA, kCharaDrossaB);
    selectLevelNum = readCode("SelectLevel", kLevelEasy, kLevelLunatic);
    selectStageNum = readCode("SelectStage", kStage01, kStagePh);
}

void GameLayer::setUpMode() {
    if (spellPracticeFlg) {
        // One spell card: no lives or bombs shown, no bomb button, nothing counted.
        selectBossNum = readCode("SelectBoss", 11, 18);
        selectPhaseNum = readCode("SelectPhase", 11, 28);
        spellBgDelay = 60;
        setBackground();
        onWayFlg = false;
        return;
    }
    // The extra and phantasm stages open with their road part.
    if (selectStageNum == kStageEx || selectStageNum == kStagePh) onWayFlg = true;

    if (bossPracticeFlg) {
        createMyShipStatus();
        selectStageNum = readCode("BossPracticeSelectStage", kStage01, kStagePh);
        selectBossNum = readCode("BossPracticeSelectBoss", 11, 18);
        selectPhaseNum = 11;
        setBackground();
        onWayFlg = false;
        if (bombStyle == 2) createBombbtn();
        saveBossRetryCount();
    } else if (bossRushFlg) {
        resumeBossRushAll();
        keepBossRushPictures();
        createMyShipStatus();
        setBossRushBossNormalStatus();
        onWayFlg = false;
        if (bombStyle == 2) createBombbtn();
        saveBossRushRetryCount();
    } else {
        createMyShipStatus();
        savePlayCount();
        if (bombStyle == 2) createBombbtn();
    }
}

// An "All Mode" run saved from the pause menu picks up where it was left.
void GameLayer::resumeBossRushAll() {
    const std::string level = std::to_string(selectLevelNum);
    if (readInt("BossRushAllRetryDataSetFlg" + level, 0) != 1) return;
    if (readInt("BossRushAllRetryDataRestartFlg", 0) != 1) return;
    score = velmora::readStoredClamped("BossRushAllRetryDataScore" + level, 0, 0, kScoreMax);
    dispScore = score;
    int chara = readInt("BossRushAllRetryDataChara" + level, 0);
    selectCharaNum = (chara >= kCharaTolvieA && chara <= kCharaDrossaB) ? chara : kCharaTolvieA;
    // A saved count of finished entries outside the table is not trusted: the
    // run starts at its first entry.
    bossRushTableNum = readInt("BossRushAllRetryDataClearBoss" + level, 0);
    if (bossRushTableNum < 0 || bossRushTableNum >= kBossRushTableSize) bossRushTableNum = 0;
    GameData::getInstance()->initSpellGetCount(
        velmora::readStoredClamped("BossRushAllRetryDataSpell" + level, 0, 0, kBossRushTableSize));
    GameData::getInstance()->initSpellTotalCount(74);
    grazeCount = velmora::readStoredCount("BossRushAllRetryDataGraze" + level);
    myShipHitCnt = velmora::readStoredCount("BossRushAllRetryDataHit" + level);
    myBombUsedCnt = velmora::readStoredCount("BossRushAllRetryDataBomb" + level);
    lifeCount = velmora::readStoredCount("BossRushAllRetryDataRemainLife" + level);
    bombCount = velmora::readStoredCount("BossRushAllRetryDataRemainBomb" + level);
}

void GameLayer::loadSpriteSheets() {
    std::vector<std::string> lists;
    for (const playfiles::FrameListRow& sheet : playfiles::kShotSheets) lists.push_back(sheet.list);
    if (bossRushFlg) {
        for (int i = 1; i <= playfiles::kEnemySheetCount; ++i) lists.push_back(playfiles::enemySheet(i));
    } else {
        lists.push_back(playfiles::enemySheet(playfiles::enemySheetOfStage(selectStageNum)));
    }
    lists.push_back(playfiles::shotSheet(selectCharaNum));
    // The enemy sheets share frame names (the dolls, the damage flashes), and
    // a name finds the frame of the sheet loaded last: every play scene loads
    // its enemy sheets afresh, in its own order, so that a stage shows the
    // same frames whether or not a boss rush loaded all four before it.
    for (int i = 1; i <= playfiles::kEnemySheetCount; ++i) PlayAssets::forgetFrameList(playfiles::enemySheet(i));
    for (const std::string& list : lists) {
        PlayAssets::loadFrameList(list);
        addChild(eng::SpriteBatchNode::create());
    }
}

void GameLayer::createLayers() {
    auto makeLayer = [&](int z, int tag) {
        auto layer = eng::Layer::create();
        layer->setContentSize(winSize);
        layer->setPosition(0, 0);
        addChild(layer, z, tag);
        return layer.get();
    };
    particleLayer = makeLayer(kZOrderEffect, kTagParticleLayer);
    makeLayer(kZOrderShadowLayer, kTagEnemyShadowLayer);
    createBackGround();
    labelLayer = makeLayer(kZOrderHud, kTagLabelLayer);
    createControlLayer();
    createGameScoreLabel();
    createPausebtn();
    makeLayer(kZOrderHitMarker, kTagMyShipShadowLayer);
}

void GameLayer::createMyShip() {
    const std::string frame = "player_" + playfiles::charaDigits(selectCharaNum) + ".png";
    eng::RefPtr<MyShip> ship = MyShip::spriteWithFile(frame.c_str(), kMyBulletNone, 100, 1);
    if (!ship) return;  // no picture: the game runs on without a ship
    myShip = ship.get();
    myShip->setPosition(160, 100);
    lastShipPos = myShip->getPosition();
    addChild(myShip, kZOrderMyShip, kTagMyShip);
}

void GameLayer::createHitHantei() {
    const eng::Vec2 at = getMyShipPos();
    if (auto marker = PlayAssets::createSpriteFromFrame("ply_border_01.png")) {
        marker->setPosition(at);
        addChild(marker, kZOrderHitMarker, kTagHitMarker);
    }
    if (auto marker = PlayAssets::createSpriteFromFrame("ply_border_02.png")) {
        marker->setPosition(at);
        addChild(marker, kZOrderTop, kTagHitMarker2);
    }
}

bool GameLayer::isBastre() const { return selectCharaNum == kCharaBastreA || selectCharaNum == kCharaBastreB; }

int GameLayer::startBombCount() const { return isBastre() ? 4 : 3; }

namespace {

bool traceRunningGame(velmora::FrameTraceCounts& c) {
    GameLayer* game = GameLayer::getGameLayer();
    if (!game || !game->isRunning()) return false;
    c.score = game->getScore();
    c.lives = game->getLifeCount();
    c.bombs = game->getMyShipBombNum();
    c.enemies = static_cast<int>(game->getEnemyList().size());
    countTagRange(game, GameLayer::kTagEnemyBulletOther, GameLayer::kTagEnemyBulletOther, c.enemyBullets);
    countTagRange(game, GameLayer::kTagEnemyBulletWedge, GameLayer::kTagEnemyBulletMax, c.enemyBullets);
    countTagRange(game, GameLayer::kTagEnemyLaserPlain, GameLayer::kTagEnemyLaserPlain, c.lasers);
    countTagRange(game, GameLayer::kTagEnemyLaser, GameLayer::kTagEnemyLaserDelay, c.lasers);
    countTagRange(game, GameLayer::kTagEnemyBeamPlain, GameLayer::kTagEnemyBeamPlain, c.beams);
    countTagRange(game, GameLayer::kTagEnemyBeam, GameLayer::kTagEnemyBeamDelay, c.beams);
    countTagRange(game, GameLayer::kTagItemLife, GameLayer::kTagItemShower, c.items);
    countTagRange(game, GameLayer::kTagMyBullet, GameLayer::kTagMyBullet, c.playerShots);
    return true;
}

}  // namespace
