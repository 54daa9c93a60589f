#pragma once
// A part of a bomb (beams, rings, blasts, orbs, knives...). Each part moves,
// scales, turns and fades by itself once per frame, following the character
// chosen for the game and the role (variant) it plays in that character's
// bomb. Parts under the colliding bomb tag erase enemy shots inside their hit
// radius and hurt the bosses there; the collision pass reads the getters.
#include "engine/scene/sprite.h"
#include "player/my_bullet_kind.h"

class MyBomb : public eng::Sprite {
public:
    // A bomb part, not yet added anywhere, with its step scheduled; null for a
    // kind that is no bomb part or whose frame is not loaded.
    static eng::RefPtr<MyBomb> spriteWithFile(kMyBullet bombType, int bombDamage, float bombAngle,
                                              int bombRemainTime, int variant, int bombParam1, int bombParam2,
                                              int bombParam3);
    MyBomb(int bombDamage, float bombAngle, int bombRemainTime, int variant, int bombParam1, int bombParam2,
           int bombParam3);
    ~MyBomb() override = default;

    virtual int getBombDamage() const { return bombDamage; }
    virtual void setBombDamage(int d) { bombDamage = d; }
    virtual bool getFinished() const { return finished; }
    virtual void setFinished(bool f) { finished = f; }
    virtual bool getHitHantei() const { return hitHantei; }
    virtual void setHitHantei(bool h) { hitHantei = h; }
    virtual float getHitBombDiag() const { return hitBombDiag; }
    virtual void setHitBombDiag(float r) { hitBombDiag = r; }
    virtual kMyBullet getBombType() const { return bombType; }
    virtual void setBombType(kMyBullet k) { bombType = k; }
    virtual eng::Vec2 getOldPoint() const { return oldPoint; }
    virtual void setOldPoint(eng::Vec2 p) { oldPoint = p; }
    virtual eng::Vec2 getTarPoint() const { return tarPoint; }
    virtual void setTarPoint(eng::Vec2 p) { tarPoint = p; }

    void update(float dt) override;
    // A fade step; nothing in the game uses it.
    void vanish();
    void setBomb(kMyBullet) {}

    // Shakes the play scene by a random offset, or puts it back in place.
    static void shakeScreen(bool still);

    // Read-outs for tests and tools.
    int getFrameCount() const { return frameCount; }
    int getVariant() const { return variant; }
    int getBombRemainTime() const { return bombRemainTime; }
    int getBombParam1() const { return bombParam1; }
    int getBombParam2() const { return bombParam2; }
    float getBombAngle() const { return bombAngle; }
    bool getEndFlg() const { return endFlg; }
    int getOutCheckDelay() const { return outCheckDelay; }
    int getCharaId() const { return charaId; }
    int getExtraDelay() const { return extraDelay; }

private:
    // The step of each character's parts. Each returns the point the
    // off-screen test looks at: the start of the frame, or where a part that
    // moves by a step has just arrived.
    eng::Vec2 stepTolvie(eng::Vec2 start);
    eng::Vec2 stepGrenda(eng::Vec2 start);
    eng::Vec2 stepOvlin(eng::Vec2 start);
    eng::Vec2 stepDelphe(eng::Vec2 start);
    eng::Vec2 stepQuilla(eng::Vec2 start);
    eng::Vec2 stepBastre(eng::Vec2 start);
    eng::Vec2 stepNerth(eng::Vec2 start);
    eng::Vec2 stepValko(eng::Vec2 start);
    eng::Vec2 stepHimbel(eng::Vec2 start);
    eng::Vec2 stepOstrid(eng::Vec2 start);
    eng::Vec2 stepMurrow(eng::Vec2 start);
    eng::Vec2 stepPellane(eng::Vec2 start);
    eng::Vec2 stepDrossa(eng::Vec2 start);
    eng::Vec2 stepBehaviour(eng::Vec2 start);
    bool offScreen(eng::Vec2 p) const;
    // The part's course is over at frame n: it leaves on the next step.
    void endAt(int n);
    // Moves by `length` along `angle` degrees; returns the new position.
    eng::Vec2 advance(eng::Vec2 start, float angle, float length);

    int bombDamage;
    bool finished = false;
    bool hitHantei = true;
    float hitBombDiag = 0;
    kMyBullet bombType = kMyBulletTolvieBomb;
    eng::Vec2 oldPoint;
    eng::Vec2 tarPoint;
    eng::Size winSize;
    float bombAngle;
    int bombRemainTime;
    int variant;
    int bombParam1;
    int bombParam2;
    int bombParam3;
    int frameCount = 0;
    int vanishStep = 0;
    bool endFlg = false;
    int outCheckDelay = 0;
    int charaId = 0;
    int growCount = 0;
    int extraDelay = 0;
    eng::Vec2 workPoint;
};
