#pragma once
// The player's ship. For now: the post-hit sequence (240 frames of re-entry
// and invulnerability), the bomb clock and the getters the play scene reads;
// the shots, the bomb patterns and the graze sparks come with the weapons.
#include "engine/scene/sprite.h"
#include "player/my_bullet_kind.h"

class MyShip : public eng::Sprite {
public:
    // The ship showing the named frame, with its per-frame step scheduled;
    // null when the frame is not loaded.
    static eng::RefPtr<MyShip> spriteWithFile(const char* frameName, kMyBullet bullet, int bulletDamage,
                                              int vitality);
    MyShip(kMyBullet bullet, int bulletDamage, int vitality);
    ~MyShip() override = default;

    void update(float dt) override;
    // Applies a hit; true when a life was lost.
    bool damage(int amount);
    // Starts a bomb unless one runs.
    void createBomb();
    // Sound and sparks of one graze.
    void createGraze() {}

    kMyBullet getBullet() const { return bullet; }
    void setBullet(kMyBullet) {}

    virtual int getCharaFlg() const { return charaFlg; }
    virtual void setCharaFlg(int c) { charaFlg = c; }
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

private:
    kMyBullet bullet;
    int charaFlg = 11;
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
    eng::Size winSize;
};
