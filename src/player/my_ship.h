#pragma once
// The player's ship: fires the character's main and sub shots on a fixed frame
// cadence, runs the bomb schedule, takes hits, blinks and re-enters from the
// bottom of the field, and throws graze sparks. Moving it by touch, the
// death-bomb window and the decision when a hit lands belong to the play scene.
#include <cstdint>
#include <initializer_list>

#include "engine/scene/sprite.h"
#include "player/my_bullet_kind.h"

class MyBullet;

// How a shot of a volley looks.
struct MyShotStyle {
    int opacity = 255;
    float scale = 1.0f;
    float scaleX = 1.0f;
    bool additive = false;
};

// One shot of a volley relative to the ship: direction and offset.
struct MyShotAim {
    float angle;
    float dx;
    float dy;
};

class MyShip : public eng::Sprite {
public:
    // The ship showing the named frame, with its per-frame step scheduled;
    // null when the frame is not loaded.
    static eng::RefPtr<MyShip> spriteWithFile(const char* frameName, kMyBullet bullet, int bulletDamage,
                                              int vitality);
    MyShip(kMyBullet bullet, int bulletDamage, int vitality);
    ~MyShip() override = default;

    void update(float dt) override;
    // Applies a hit; true when a life was lost. Ignored (false) while the
    // ship is still recovering from the last one.
    bool damage(int amount);
    // Starts a bomb unless one runs; its first wave comes in the next step.
    void createBomb();
    // Sound and sparks of one graze.
    void createGraze();
    // The seventh character's bomb part at the bomb's start; both arguments
    // are ignored. The bomb builds the same part itself and nothing calls this.
    void createBombNerth(int phase, int arg);

    kMyBullet getBullet() const { return bullet; }
    void setBullet(kMyBullet) {}

    virtual bool getIsMoved() const { return isMoved; }
    virtual void setIsMoved(bool m) { isMoved = m; }
    virtual int getCharaFlg() const { return charaFlg; }
    virtual void setCharaFlg(int c) { charaFlg = c; }
    virtual eng::Vec2 getTouchPos() const { return touchPos; }
    virtual void setTouchPos(eng::Vec2 p) { touchPos = p; }
    virtual eng::Vec2 getTouchDelta() const { return touchDelta; }
    virtual void setTouchDelta(eng::Vec2 d) { touchDelta = d; }
    virtual int getBulletDamage() const { return bulletDamage; }
    virtual int getVitality() const { return vitality; }
    virtual int getSinceDamaged() const { return sinceDamaged; }
    virtual bool getBombFlg() const { return bombFlg; }
    virtual void setBombFlg(bool b) { bombFlg = b; }
    virtual bool getBombNoDamageFlg() const { return bombNoDamageFlg; }
    virtual void setBombNoDamageFlg(bool b) { bombNoDamageFlg = b; }
    virtual int getBombDurationCnt() const { return bombDurationCnt; }
    virtual void setBombDurationCnt(int c) { bombDurationCnt = c; }
    virtual int getBombRemainTime() const { return bombRemainTime; }
    virtual void setBombRemainTime(int t) { bombRemainTime = t; }
    virtual int getBombMutekiCnt() const { return bombMutekiCnt; }
    virtual void setBombMutekiCnt(int c) { bombMutekiCnt = c; }
    virtual int getMyShotValidFlg() const { return myShotValidFlg; }
    virtual void setMyShotValidFlg(int v) { myShotValidFlg = v; }
    virtual bool getNoBombInReturnFlg() const { return noBombInReturnFlg; }
    virtual void setNoBombInReturnFlg(bool b) { noBombInReturnFlg = b; }
    virtual int getAfterDamagedCnt() const { return afterDamagedCnt; }
    virtual void setAfterDamagedCnt(int c) { afterDamagedCnt = c; }
    virtual eng::Vec2 getEOldPoint0() const { return eOldPoint0; }
    virtual void setEOldPoint0(eng::Vec2 p) { eOldPoint0 = p; }
    virtual eng::Vec2 getEOldPoint1() const { return eOldPoint1; }
    virtual void setEOldPoint1(eng::Vec2 p) { eOldPoint1 = p; }
    virtual eng::Vec2 getEOldPoint2() const { return eOldPoint2; }
    virtual void setEOldPoint2(eng::Vec2 p) { eOldPoint2 = p; }
    virtual eng::Vec2 getEOldPoint3() const { return eOldPoint3; }
    virtual void setEOldPoint3(eng::Vec2 p) { eOldPoint3 = p; }
    virtual eng::Vec2 getEOldPoint4() const { return eOldPoint4; }
    virtual void setEOldPoint4(eng::Vec2 p) { eOldPoint4 = p; }

    // Read-outs of the shot and bomb clocks (tests, the bomb builders).
    int getShotFrameCount() const { return shotFrameCount; }
    int getShotCounter() const { return shotCounter; }
    int getSlashCycleCount() const { return slashCycleCount; }
    float getSubShotAngle() const { return subShotAngle; }
    eng::Vec2 getBombPos() const { return bombPos; }
    int getBombSubCount() const { return bombSubCount; }
    float getSeVolume() const { return seVolume; }

    // Bomb length and the invulnerability a bomb gives, by character id.
    struct BombTiming {
        int remainTime;
        int mutekiCnt;
    };
    static BombTiming bombTimingFor(int charaId);

    // One main or sub volley of the ship's shot type, as the cadence fires
    // it (nothing for a type without one).
    void createMainShot();
    void createSubShot();

private:
    void fireShots(int n);
    void runReentry();
    void runBombSchedule(int d);
    void shake(bool still);
    void playShotSound() const;

    // --- shot building (shared by every volley) ---
    MyBullet* fire(kMyBullet kind, float angle, float speed, eng::Vec2 at, const MyShotStyle& style = {},
                   int mode = 0, int variant = 0, float accel = 0, float limit = 0);
    void fireFromShip(kMyBullet kind, float speed, const MyShotStyle& style, std::initializer_list<MyShotAim> aims);
    void firePair(kMyBullet kind, float speed, const MyShotStyle& style, eng::Vec2 a, eng::Vec2 b);

    // --- the main (1) and sub (2) volley of every character and shot type ---
    void createBulletsTolvieA1();
    void createBulletsTolvieA2();
    void createBulletsTolvieB1();
    void createBulletsTolvieB2();
    void createBulletsGrendaA1();
    void createBulletsGrendaA2();
    void createBulletsGrendaB1();
    void createBulletsGrendaB2();
    void createBulletsOvlinA1();
    void createBulletsOvlinA2();
    void createBulletsOvlinB1();
    void createBulletsOvlinB2();
    void createBulletsDelpheA1();
    void createBulletsDelpheA2();
    void createBulletsDelpheB1();
    void createBulletsDelpheB2();
    void createBulletsQuillaA1();
    void createBulletsQuillaA2();
    void createBulletsQuillaB1();
    void createBulletsQuillaB2();
    void createBulletsBastreA1();
    void createBulletsBastreA2();
    void createBulletsBastreB1();
    void createBulletsBastreB2();
    void createBulletsNerthA1();
    void createBulletsNerthA2();
    void createBulletsNerthB1();
    void createBulletsNerthB2();
    void createBulletsValkoA1();
    void createBulletsValkoA2();
    void createBulletsValkoB1();
    void createBulletsValkoB2();
    void createBulletsHimbelA1();
    void createBulletsHimbelA2();
    void createBulletsHimbelB1();
    void createBulletsHimbelB2();
    void createBulletsOstridA1();
    void createBulletsOstridA2();
    void createBulletsOstridB1();
    void createBulletsOstridB2() {}
    void createBulletsMurrowA1();
    void createBulletsMurrowA2() {}
    void createBulletsMurrowB1();
    void createBulletsMurrowB2();
    void createBulletsPellaneA1();
    void createBulletsPellaneA2();
    void createBulletsPellaneB1();
    void createBulletsPellaneB2();
    void createBulletsDrossaA1();
    void createBulletsDrossaA2();
    void createBulletsDrossaB1();
    void createBulletsDrossaB2();

    // --- bomb waves; the bomb parts themselves come with the bombs ---
    void createBombTolvie(int phase, int wave);
    void createBombGrenda(int phase, int frame);
    void createBombOvlin(int phase, int arg);
    void createBombDelphe(int phase, int arg);
    void createBombQuilla(int phase, int arg);
    void createBombBastre(int wave, int arg);
    void createBombValko(int phase, int arg);
    void createBombHimbel(int phase, int arg);
    void createBombOstrid(int phase, int wave);
    void createBombMurrow(int phase, int wave);
    void createBombPellane(int phase, int arg);
    void createBombDrossa(int phase, int arg);
    // The parts the schedule makes itself, the same as the first wave of
    // the seventh and the eleventh characters' builders.
    void addNerthBombPart();
    void addMurrowFirstPart();

    bool isMoved = false;
    int charaFlg = 11;
    eng::Vec2 touchPos;
    eng::Vec2 touchDelta;
    int bulletDamage;
    int vitality;
    int sinceDamaged = 0;
    bool bombFlg = false;
    bool bombNoDamageFlg = false;
    int bombDurationCnt = 0;
    int bombRemainTime = 200;
    int bombMutekiCnt = 0;
    int myShotValidFlg = 0;
    bool noBombInReturnFlg = false;
    int afterDamagedCnt = 0;
    eng::Vec2 eOldPoint0{160, 100};
    eng::Vec2 eOldPoint1{160, 100};
    eng::Vec2 eOldPoint2{160, 100};
    eng::Vec2 eOldPoint3{160, 100};
    eng::Vec2 eOldPoint4{160, 100};

    kMyBullet bullet;
    eng::Size winSize;
    float lastShipX = 160;
    float subShotAngle = 90;
    int activeFlg = 1;
    int shotFrameCount = 0;
    int shotCounter = 0;
    int slashCycleCount = 0;
    eng::Vec2 bombPos;
    int bombSubCount = 0;
    float seVolume = 0.5f;
};
