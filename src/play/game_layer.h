#pragma once
// The play scene: one instance runs one game, from the start button that
// builds it to the screen that replaces it. It reads the mode and the
// selections from the store when it is set up, steps the game once a frame,
// moves the ship by touch, keeps lives, bombs, score and the time limit, and
// is the one place every game object asks about the running game.
#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "player/my_bullet_kind.h"

namespace eng {
class AnimationCache;
}
class Enemy;
class EnemyController;
class MyShip;

class GameLayer : public eng::Layer {
public:
    // Node tags of everything added to the play scene. Collision, the clear
    // operations and the queries find objects by these tags and tag ranges.
    enum kTag : int {
        kTagBackGround0 = 0,
        kTagBackGround1 = 1,
        kTagBackGround2 = 2,
        kTagBackGround3 = 3,
        kTagMyBullet = 4,
        kTagMyBomb = 5,
        kTagMyBombEffect = 6,
        kTagBombBG = 7,
        kTagBombCutIn = 8,
        kTagBombNameLabel = 9,
        kTagBombNamePlate = 10,
        kTagGrazeSpark = 11,
        kTagEnemyBulletOther = 12,
        kTagEnemyLaserPlain = 13,
        kTagEnemyBeamPlain = 14,
        kTagEnemyDelayOther = 15,
        kTagMyShip = 16,
        kTagHitFlash = 17,
        kTagHitCircle = 18,
        kTagEnemyOther = 19,
        kTagEnemyShadow = 20,
        kTagHitMarker = 21,
        kTagPauseButton = 22,
        kTagBombButton = 23,
        kTagItemLife = 24,
        kTagItemBomb = 25,
        kTagItemPoint = 26,
        kTagItemShower = 27,
        kTagEnemyMarker = 28,
        kTagSpellIcon = 31,  // + i, i = 0..9
        kTagBossLifeFrame0 = 41,
        kTagBossLifeBar0 = 42,
        kTagBossLifeFrame1 = 43,
        kTagBossLifeBar1 = 44,
        kTagBossLifeFrame2 = 45,
        kTagBossLifeBar2 = 46,
        kTagSpellEffect1 = 47,
        kTagSpellEffect2 = 48,
        kTagSpellEffect3 = 49,
        kTagSpellEffect4 = 50,
        kTagStageTitle1 = 51,
        kTagStageTitle2 = 52,
        kTagStageTitle3 = 53,
        kTagSpellName = 54,
        kTagSpellNamePlate = 55,
        kTagSpellBonusImage = 56,
        kTagSpellBonusLabel = 57,
        kTagHitMarker2 = 58,
        kTagEnemy01 = 59,  // + kind 0..8; familiars are kind 0
        kTagEnemy02,
        kTagEnemy03,
        kTagEnemy04,
        kTagEnemy05,
        kTagEnemy06,
        kTagEnemy07,
        kTagEnemy08,
        kTagEnemy09,  // 67
        kTagBossPlain = 69,
        kTagBossMin = 70,  // boss of kind k at 60 + k
        kTagBossMax = 149,
        kTagEnemyExtraMin = 150,
        kTagEnemyExtraMax = 158,
        kTagBossEffect1 = 159,
        kTagBossEffect2,
        kTagBossEffect3,
        kTagBossEffect4,
        kTagBossEffect5,  // 163
        kTagEnemyShadowLayer = 164,
        kTagMyShipShadowLayer = 165,
        kTagParticleLayer = 166,
        kTagLaserStreakLayer = 167,
        kTagLaserLockLayer = 168,
        kTagLabelLayer = 169,
        kTagControlArea = 170,
        kTagHudImage = 171,
        kTagScoreLabel = 173,
        kTagLifeGage = 174,
        kTagTimeLabel = 175,
        kTagInfCountLabel = 176,
        kTagGrazeLabel = 177,
        kTagEnemyBulletWedge = 178,  // first of the bullet families
        kTagEnemyBulletTalisman,
        kTagEnemyBulletRing,
        kTagEnemyBulletSmallBall,
        kTagEnemyBulletRice,
        kTagEnemyBulletRice2,
        kTagEnemyBulletSmallStar,
        kTagEnemyBulletTinyBall,
        kTagEnemyBulletTinyBall2,
        kTagEnemyBulletArrow,
        kTagEnemyBulletDrop,
        kTagEnemyBulletHail,
        kTagEnemyBulletShell,
        kTagEnemyBulletKunai,
        kTagEnemyBulletCoin,
        kTagEnemyBulletMidStar,
        kTagEnemyBulletMidBall,
        kTagEnemyBulletButterfly,
        kTagEnemyBulletBean,
        kTagEnemyBulletHeart,
        kTagEnemyBulletKnife,
        kTagEnemyBulletBigBall,
        kTagEnemyBulletGlow,
        kTagEnemyBulletSun,  // 201
        kTagEnemyBulletFlame = 203,
        kTagEnemyBulletNote,
        kTagEnemyBulletBird,
        kTagEnemyBulletHuman,
        kTagEnemyBulletDark,
        kTagEnemyBulletPoison,
        kTagEnemyBulletAnchor,
        kTagEnemyBulletSpark,
        kTagEnemyBulletGiant,  // 211
        kTagEnemyBulletMax = 212,
        kTagEnemyLaser = 213,
        kTagEnemyLaserWedge = 214,
        kTagEnemyLaserRice = 215,
        kTagEnemyLaserBean = 216,
        kTagEnemyLaserDelay = 217,
        kTagEnemyBeam = 218,
        kTagEnemyBeamWedge = 219,
        kTagEnemyBeamRice = 220,
        kTagEnemyBeamGiant = 221,
        kTagEnemyBeamDelay = 222,
        kTagLifeLabel = 225,
        kTagBombLabel = 226,
    };

    // Drawing levels; enemy shots take 16..59 by kind.
    static constexpr int kZOrderBackGround = 1;
    static constexpr int kZOrderEnemyLow = 3;
    static constexpr int kZOrderShadowLayer = 4;
    static constexpr int kZOrderEnemy = 5;
    static constexpr int kZOrderBombBG = 7;
    static constexpr int kZOrderMyShip = 8;
    static constexpr int kZOrderHitMarker = 9;
    static constexpr int kZOrderMyBullet = 11;
    static constexpr int kZOrderMyBomb = 12;
    static constexpr int kZOrderBombCutIn = 13;
    static constexpr int kZOrderItem = 15;
    static constexpr int kZOrderHitFlash = 58;
    static constexpr int kZOrderEffect = 60;
    static constexpr int kZOrderControlArea = 61;
    static constexpr int kZOrderHud = 62;
    static constexpr int kZOrderTop = 64;

    static constexpr int kSoundEffectCount = 20;
    static constexpr int kScoreMax = 2147483647;
    // Entries of the boss-rush table ("All Mode" fights them all in order).
    static constexpr int kBossRushTableSize = 74;

    // A new scene holding a new play scene set up from the store (an empty
    // scene when set-up fails). The play scene becomes getGameLayer().
    static eng::RefPtr<eng::Scene> scene();
    // The play scene created last, or null.
    static GameLayer* getGameLayer();

    GameLayer();
    ~GameLayer() override;

    // --- engine hooks ---
    void update(float dt) override;  // the frame step
    virtual bool init();             // the set-up
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    // --- play state, one getter/setter pair per member ---
    virtual bool getEBulettFlg() const { return eBulettFlg; }
    virtual void setEBulettFlg(bool v) { eBulettFlg = v; }
    virtual bool getBulettClearFlg() const { return bulettClearFlg; }
    virtual void setBulettClearFlg(bool v) { bulettClearFlg = v; }
    virtual int getSlideValue() const { return slideValue; }
    virtual void setSlideValue(int v) { slideValue = v; }
    virtual int getDoubleTapValue() const { return doubleTapValue; }
    virtual void setDoubleTapValue(int v) { doubleTapValue = v; }
    virtual int getBombBtnPosValue() const { return bombBtnPosValue; }
    virtual void setBombBtnPosValue(int v) { bombBtnPosValue = v; }
    virtual int getBombBtnOpaValue() const { return bombBtnOpaValue; }
    virtual void setBombBtnOpaValue(int v) { bombBtnOpaValue = v; }
    virtual int getGameMode() const { return gameMode; }
    virtual void setGameMode(int v) { gameMode = v; }
    virtual int getBossExistCount() const { return bossExistCount; }
    virtual void setBossExistCount(int v) { bossExistCount = v; }
    virtual int getGameEffect() const { return gameEffect; }
    virtual void setGameEffect(int v) { gameEffect = v; }
    virtual bool getMyshipShotFlg() const { return myshipShotFlg; }
    virtual void setMyshipShotFlg(bool v) { myshipShotFlg = v; }
    virtual int getSelectLevelNum() const { return selectLevelNum; }
    virtual void setSelectLevelNum(int v) { selectLevelNum = v; }
    virtual int getSelectStageNum() const { return selectStageNum; }
    virtual void setSelectStageNum(int v) { selectStageNum = v; }
    virtual int getSelectBossNum() const { return selectBossNum; }
    virtual void setSelectBossNum(int v) { selectBossNum = v; }
    virtual int getSelectPhaseNum() const { return selectPhaseNum; }
    virtual void setSelectPhaseNum(int v) { selectPhaseNum = v; }
    virtual int getSelectCharaNum() const { return selectCharaNum; }
    virtual void setSelectCharaNum(int v) { selectCharaNum = v; }
    virtual bool getSpellModeFlg() const { return spellModeFlg; }
    virtual void setSpellModeFlg(bool v) { spellModeFlg = v; }
    virtual bool getGameEndFlg() const { return gameEndFlg; }
    virtual void setGameEndFlg(bool v) { gameEndFlg = v; }
    virtual bool getSpellPracticeFlg() const { return spellPracticeFlg; }
    virtual void setSpellPracticeFlg(bool v) { spellPracticeFlg = v; }
    virtual bool getBossPracticeFlg() const { return bossPracticeFlg; }
    virtual void setBossPracticeFlg(bool v) { bossPracticeFlg = v; }
    virtual bool getBossRushFlg() const { return bossRushFlg; }
    virtual void setBossRushFlg(bool v) { bossRushFlg = v; }
    virtual int getBossRushMode() const { return bossRushMode; }
    virtual void setBossRushMode(int v) { bossRushMode = v; }
    virtual int getBossRushBossCnt() const { return bossRushBossCnt; }
    virtual void setBossRushBossCnt(int v) { bossRushBossCnt = v; }
    virtual int getBossRushPhaseCnt() const { return bossRushPhaseCnt; }
    virtual void setBossRushPhaseCnt(int v) { bossRushPhaseCnt = v; }
    virtual int getBossRushInfScoreCnt() const { return bossRushInfScoreCnt; }
    virtual void setBossRushInfScoreCnt(int v) { bossRushInfScoreCnt = v; }
    virtual bool getUsedBombInSpellFlg() const { return usedBombInSpellFlg; }
    virtual void setUsedBombInSpellFlg(bool v) { usedBombInSpellFlg = v; }
    virtual bool getUsedLifeInSpellFlg() const { return usedLifeInSpellFlg; }
    virtual void setUsedLifeInSpellFlg(bool v) { usedLifeInSpellFlg = v; }
    virtual int getItemBonusCount() const { return itemBonusCount; }
    virtual void setItemBonusCount(int v) { itemBonusCount = v; }
    virtual int getGameRetryCount() const { return gameRetryCount; }
    virtual void setGameRetryCount(int v) { gameRetryCount = v; }
    virtual bool getOnWayFlg() const { return onWayFlg; }
    virtual void setOnWayFlg(bool v) { onWayFlg = v; }
    virtual int getMyBombCutInFlg() const { return myBombCutInFlg; }
    virtual void setMyBombCutInFlg(int v) { myBombCutInFlg = v; }
    virtual bool getHitAcceptFlg() const { return hitAcceptFlg; }
    virtual void setHitAcceptFlg(bool v) { hitAcceptFlg = v; }
    virtual int getHitAcceptTime() const { return hitAcceptTime; }
    virtual void setHitAcceptTime(int v) { hitAcceptTime = v; }
    virtual int getMyShipHitCnt() const { return myShipHitCnt; }
    virtual void setMyShipHitCnt(int v) { myShipHitCnt = v; }
    virtual int getMyBombUsedCnt() const { return myBombUsedCnt; }
    virtual void setMyBombUsedCnt(int v) { myBombUsedCnt = v; }
    virtual bool getCheckHitToMyshipFlg() const { return checkHitToMyshipFlg; }
    virtual void setCheckHitToMyshipFlg(bool v) { checkHitToMyshipFlg = v; }
    virtual bool getCheckHitToBossFlg() const { return checkHitToBossFlg; }
    virtual void setCheckHitToBossFlg(bool v) { checkHitToBossFlg = v; }

    // --- queries (game_layer_queries.cpp) ---
    std::list<Enemy*>& getEnemyList() { return enemyList; }
    int getBackGroundMusic() const { return 1; }
    // The ship's position; its last known one when there is no ship.
    eng::Vec2 getMyShipPos() const;
    int getMyShipSinceDamaged() const;
    int getMyShipBombNum() const { return bombCount; }
    // Read-only views of the run for the HUD, the trace and the screens.
    int getScore() const { return score; }
    int getDispScore() const { return dispScore; }
    int getGrazeCount() const { return grazeCount; }
    int getLifeCount() const { return lifeCount; }
    int getFrameCount() const { return frameCount; }
    int getPlayClock() const { return playClock; }
    int getLimitTimeMax() const { return limitTimeMax; }
    // Frames left on the current phase's clock.
    int getLimitTime() const { return limitTime; }
    int getBombStyle() const { return bombStyle; }
    bool getGameClearFlg() const { return gameClearFlg; }
    float getSeVolume() const { return seVolume; }
    float getBgmVolume() const { return bgmVolume; }
    kMyBullet getMyShipBullet() const;
    // Angles in degrees, counter-clockwise from +x, in [0, 360).
    float getAngleToMyShip(float x, float y) const;
    float getAngleToPoint(float x1, float y1, float x2, float y2) const;
    float getAngleToEnemy(float x, float y, int n, float fallback) const;
    float getAngleToShortestEnemy(eng::Vec2 pos, float fallback) const;
    eng::Vec2 getEnemyPos(int n) const;
    eng::Vec2 getMyBombPos() const;
    eng::Vec2 getShortestEnemyForShotPos(eng::Vec2 pos) const;
    eng::Vec2 getShortestEnemyForShotForOstridPos(eng::Vec2 pos) const;
    eng::Vec2 getShortestEnemyForBombPos(eng::Vec2 pos) const;
    int getShortestEnemyNum(eng::Vec2 pos);
    float getEnemyvitality(int n) const;
    bool getEnemyFinishFlg(int n) const;
    void addScore(int points);
    void plusMyShipLife();
    void minusMyShipLife();
    void addParticle(eng::Node* particle);

    // --- lives, bombs and the death-bomb window (game_layer_frame.cpp) ---
    void setHitAcceptTime();
    void setMyShipLifeNum(int n);
    void setMyShipBombNum(int n);
    void bombFireButton(eng::Node* sender);
    void menuChangeScene(eng::Node* sender);
    void setBombBtn();
    void createExplosion(kTag tag, eng::Vec2 position, bool withSound);
    // A self-removing particle burst in the effect layer.
    void addExplosionParticle(const char* plist, eng::Vec2 at);
    virtual void cleanupEnemies();
    static eng::Rect shrinkRect(const eng::Rect& rect, float f);

    // --- time limits and boss progression (game_layer_progress.cpp) ---
    void setLimitTime();
    void setLimitTime_specify();
    // The time limit of a phase, in frames, for a character code.
    static int limitTimeFor(int stage, int boss, int phase, int chara);
    // The last boss code of a stage; 0 for a stage that never ends.
    static int lastBossOfStage(int stage);
    void setStageBossCountNext();
    void setGameBossPhaseNext();
    void resetAllBossVitality(int n);
    void setBossDamage();
    void setBossPosition();
    void getItem(int kind, bool flag);
    void powerupWeapon();
    void resetWeapon();

    // --- boss rush (game_layer_boss_rush.cpp) ---
    void setBossRushBossNormalStatus();
    // Reads the pictures of every fight of the rush once, at its start, and
    // keeps them for the scene's life: no fight's first card waits on a file,
    // and an hour-long rush does not keep growing as it meets new bosses.
    void keepBossRushPictures();
    int getBossRushBossSpellStatus(int stage, int boss);
    void saveBossRushRetryData();
    void setBossRushPhaseByBossCnt(int n, int count);

    // --- game over, continue and clear (game_layer_end.cpp) ---
    virtual void gameOver();
    virtual void gameClear();
    void gameStartCallback(eng::Node* sender);
    void backToTitle(eng::Node* sender);
    void backToMenu(eng::Node* sender);
    void resetGame(eng::Node* sender);

    // --- services filled in by the HUD, background, effects, audio, collision,
    //     clear and record code ---
    void createMyShipStatus();
    void createBombbtn();
    void createGameScoreLabel();
    void createPausebtn();
    virtual void updateLabel();
    void setSpellCountIcon(int n);
    void createEnemyLifeGage(int slot);
    void setEnemyLifeGageOpacity(int slot, int opacity);
    void setEnemyLifeGage(float percent, int slot);
    void deleteEnemyLifeGage(int slot);
    void setBackground();
    void createBackGround();
    void resetBackGround();
    virtual void updateImage();
    void createAnimationCache();
    void createControlLayer();
    void setStageTitle();
    void setMyShipBeShotBG(int kind, int mode);
    void createBombBG();
    void setSpellCardEffect();
    void deleteSpellCardEffect();
    void showBombCutIn();
    virtual void BossChargeEffect(eng::Vec2 pos, int type, int a, int b, float f1, float f2);
    void ExeSoundEffect(int id);
    virtual void setGameBGM(int stage, int boss);
    virtual void checkCollision();
    virtual void bulletAllItemClose();
    void bulletAllClear();
    void bulletAllClearOnlyFalse();
    void bulletAllClearAndItem();
    void bulletAllGradientClear(float rate);
    void laserAllClear();
    void beamAllClear();
    void EnemyAllClear();
    void BossAllClear();
    bool EnemySerchNum(int n);
    void setSpellBonus();
    void savePlayCount();
    void saveBossRetryCount();
    void saveBossRushRetryCount();
    void saveSpellRetryCount();
    void saveSpellHighScore(int value);
    void saveBossHighScore(int value);
    void saveBossGetCount();
    void saveGameHighScore();
    void saveLowPlayTime();
    void saveHitCount();
    void saveLowHitCount();
    void saveBombUseCount();
    void saveLowBombUseCount();
    void saveClearCountNoCont();
    void saveClearCountCont();
    void saveBossRushAllTotalHighScore();
    void saveBossRushAllTotalHighGetCount();
    void saveBossRushInfTotalHighScore();
    void saveBossRushInfTotalHighGetCount();
    void saveBossRushHighScore(int value);
    void saveBossRushGetCount();
    void saveBossRushClearCnt();
    void saveTotalPlayTime();
    void savePlayTime();

    // --- collision pass, clear and count operations, spell capture and records
    //     (collision.cpp, clear_ops.cpp, capture.cpp, records.cpp) ---
    static bool point2circle(float x1, float y1, float x2, float y2, float r);
    static bool dis2pointline(float x1, float y1, float x2, float y2, float px, float py, float r);
    static bool angle2vector(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                             float px, float py);
    int EnemySumCount();
    int BossSumCount();
    int bulletSumCount();
    int laserSumCount();
    int beamSumCount();
    void saveSpellGetCount();
    friend struct CollisionPass;
    int textLang = 0;

    // --- read directly by the enemies, shots and screens ---
    int limitTime = 5000;
    MyShip* myShip = nullptr;
    int effectWallX = 0;
    float effectPushX = 0, effectPushY = 0;

    // --- results screens: the run as it stood when the current "All Mode" boss began ---
    // saveBossRushRetryData keeps them; the pause menu's resume record saves
    // them, so a resumed boss does not count its points twice.
    struct BossStartValues {
        int score = 0, spellGetCount = 0, hits = 0, bombs = 0;
        bool kept = false;
    };
    void keepBossStartValues(int spellGetCount) { bossStart = {score, spellGetCount, myShipHitCnt, myBombUsedCnt, true}; }
    const BossStartValues& getBossStartValues() const { return bossStart; }
    BossStartValues bossStart;

protected:
    // Wraps a constructed play scene in a scene, sets it up and makes it the
    // running game (GameLayer::scene, and tests with a watching subclass).
    static eng::RefPtr<eng::Scene> buildScene(eng::RefPtr<GameLayer> layer);

    // Members with a getter/setter pair, in the order of the pairs.
    bool eBulettFlg = false;
    bool bulettClearFlg = false;
    int slideValue = 0;
    int doubleTapValue = 0;
    int bombBtnPosValue = 0;
    int bombBtnOpaValue = 0;
    int gameMode = 0;
    int bossExistCount = 0;
    int gameEffect = 0;
    bool myshipShotFlg = false;
    int selectLevelNum = 11;
    int selectStageNum = 11;
    int selectBossNum = 11;
    int selectPhaseNum = 11;
    int selectCharaNum = 11;
    bool spellModeFlg = false;
    bool gameEndFlg = false;
    bool spellPracticeFlg = false;
    bool bossPracticeFlg = false;
    bool bossRushFlg = false;
    int bossRushMode = 0;
    std::vector<eng::RefPtr<eng::Texture2D>> bossRushPictures;
    int bossRushBossCnt = 0;
    int bossRushPhaseCnt = 0;
    int bossRushInfScoreCnt = 0;
    bool usedBombInSpellFlg = false;
    bool usedLifeInSpellFlg = false;
    int itemBonusCount = 0;
    int gameRetryCount = 3;
    bool onWayFlg = false;
    int myBombCutInFlg = 0;
    bool hitAcceptFlg = false;
    int hitAcceptTime = 0;
    int myShipHitCnt = 0;
    int myBombUsedCnt = 0;
    bool checkHitToMyshipFlg = false;
    bool checkHitToBossFlg = false;

    // The rest of the play state.
    int limitTimeMax = 0;
    int bgScrollCount = 0;
    bool spellEffectFlg = false;
    int spellEffectCount = 0;
    int spellStartFrame = -1;  // the frame the last spell card started on
    bool spellBgFlg = false;
    int spellBgCount = 1;
    int spellIconCount = 2;
    eng::Size winSize;
    std::list<Enemy*> enemyList;
    std::vector<eng::Node*> removeList;
    eng::Layer* particleLayer = nullptr;
    eng::Layer* labelLayer = nullptr;
    eng::Vec2 lifeIconPos, bombIconPos;
    // The gauges of the older lives display, one per life it shows.
    std::vector<eng::RefPtr<eng::Sprite>> lifeGageList;
    std::unique_ptr<EnemyController> enemyController;

public:
    // The spawn script this play scene owns.
    EnemyController* getEnemyController() const { return enemyController.get(); }

protected:
    bool gameClearFlg = false;
    int frameCount = 0;
    int grazeCount = 0;
    int grazeSparkWait = 0;
    int spellGrazeCount = 0;
    int score = 0;
    int dispScore = 0;
    int playClock = 0;
    int lifeCount = 0;
    int bombCount = 0;
    int gameEndCount = 0;
    bool cheatNoHitFlg = false;
    bool clearStartFlg = false;
    int doubleTapCount = 0;
    int bombStyle = 1;
    float hitRadius = 2.0f;
    int hitAcceptTimeMax = 60;
    bool firstHitFlg = false;
    int grazeRadius = 0;
    int itemCloseRadius = 0;
    int spellBgDelay = 0;
    int adMobHomeFlg = 0;
    int bombBgCount = 0;
    int cutInCount = 0;
    int bossRushTableNum = 0;
    int bossRushLastTableNum = 0;
    int bgmAudioId = 0;
    float bgmVolume = 0;
    float seVolume = 0;
    std::array<int, kSoundEffectCount + 1> seAudioId{};
    std::array<int, kSoundEffectCount + 1> seLastFrame{};

    // Set once either ending has begun, so the other cannot follow it.
    bool gameOverFlg = false;
    // Where the ship was last seen, for queries made while there is none.
    eng::Vec2 lastShipPos{160, 100};

private:
    void createMyShip();
    void createHitHantei();
    void readSettings();
    void readSelections();
    void setUpMode();
    void resumeBossRushAll();
    void loadSpriteSheets();
    void createLayers();
    void resolvePendingHit();
    void applyHit(bool immediate);
    void closeHitWindow();
    void fireBomb();
    bool canFireBomb() const;
    void handOverRun();
    void continueStep();
    // The bosses of the enemy list, in list order.
    std::vector<Enemy*> bossesInList() const;
    void endingStep();
    bool isBastre() const;
    int startBombCount() const;
    void addClampedScore(int points);

    // --- presentation: HUD, backgrounds, screen effects, audio, spell start and cut-in ---
public:
    // The older lives display: a caption and a gauge (no fight builds it).
    void createLifeGage();
    void createEnemyMarker();
    void stopBackgroundScroll() {}
    void createParticleLayer();
    void createEnemyShadowLayer();
    void createLabelLayer();
    void createMyShipShadowLayer();
    void createLaserLayer();
    static void createDamageAnimationCache(eng::AnimationCache* cache, const std::string& damageFrame,
                                           const std::string& normalFrame, const std::string& name);
    void showBossSpellEffect();
    void showBossSpellName();
    // Opens the fonts of the labels that come up in the middle of play (the
    // spell-card name banners this play can raise and the bomb cut-in's name)
    // and measures their texts while the scene loads: a card's or a bomb's
    // first frame then opens no font (a large face at a new size costs
    // milliseconds).
    void preloadPlayLabels();
    int getLangValue() const;
    void preloadGameBGM(int stage);

protected:
    void updateHitMarkers();
    void updateBackgroundImage();
    void updateBossGauges();
    void updateSpellStartSprites();
    void updateBombBackground();
    void updateBombCutIn();
    void retireEndlessChargeEmitter();
    // The endless emitter of the charge effects that set a lasting control
    // effect, and that effect; it is stopped once the effect has ended.
    eng::RefPtr<eng::Node> endlessChargeEmitter;
    int endlessChargeEffect = 0;
};
