#pragma once
// An enemy or boss on the field. For now this is the least the play scene
// needs: vitality, the finished flags and the getters it asks; the command
// lists, the scripts and the boss phases come with the enemies themselves.
#include "engine/scene/sprite.h"
#include "player/my_bullet_kind.h"

class Enemy : public eng::Sprite {
public:
    Enemy() = default;
    ~Enemy() override = default;

    // Takes damage; true when this blow finished the enemy. A finished enemy
    // answers true at once and changes nothing.
    virtual bool damage(int power, kMyBullet kind);
    // Starts the death countdown without explosion or score; a second call does nothing.
    virtual void FinishSelf();

    virtual bool getFinished() const { return finished; }
    virtual void setFinished(bool f) { finished = f; }
    virtual bool getFinishSetFlg() const { return finishSetFlg; }
    virtual bool getHitIs() const { return hitIs; }
    virtual bool getHitByBombIs() const { return hitByBombIs; }
    virtual float getHitDis() const { return hitDis; }
    virtual int getScore() const { return score; }
    virtual int getVitality() const { return vitality; }
    virtual void setVitality(int v) { vitality = v; }
    virtual int getVitalityIni() const { return vitalityIni; }
    virtual bool getLaserLocked() const { return laserLocked; }
    virtual void setLaserLocked(bool l) { laserLocked = l; }
    virtual eng::Sprite* getShadow() const { return nullptr; }
    virtual eng::Vec2 getDistroyPoint() const { return distroyPoint; }
    virtual eng::Vec2 getEOldPoint() const { return eOldPoint; }
    virtual void setEOldPoint(eng::Vec2 p) { eOldPoint = p; }

    virtual void setBossNextVitality() {}
    virtual void resetBulletVariable() {}
    virtual void deleteAllSpellObject();

    // Read and written directly by the play scene.
    int patternId = 0;
    int bossRushPhaseCnt = 0;
    eng::Vec2 eOldPoint;

protected:
    bool finished = false;
    bool finishSetFlg = false;
    bool hitIs = true;
    bool hitByBombIs = true;
    bool laserLocked = false;
    float hitDis = 10.0f;
    int score = 0;
    int vitality = 1000;
    int vitalityIni = 1000;
    eng::Vec2 distroyPoint;
};
