#pragma once
// What lasers and beams share: the finished, graze and hit flags the
// collision pass reads, and the four corners of the hit rectangle (corner k
// is the k-th x with the k-th y, in order round the rectangle).
#include "engine/scene/sprite.h"
#include "shots/shot_fade.h"

class StretchedShot : public eng::Sprite {
public:
    virtual bool getFinished() const { return finished; }
    virtual void setFinished(bool v) { finished = v; }
    virtual bool getGrazeFlg() const { return grazeFlg; }
    virtual void setGrazeFlg(bool v) { grazeFlg = v; }
    virtual int getGrazeCount() const { return grazeCount; }
    virtual void setGrazeCount(int v) { grazeCount = v; }
    virtual float getStructX1() const { return structX1; }
    virtual void setStructX1(float v) { structX1 = v; }
    virtual float getStructX2() const { return structX2; }
    virtual void setStructX2(float v) { structX2 = v; }
    virtual float getStructX3() const { return structX3; }
    virtual void setStructX3(float v) { structX3 = v; }
    virtual float getStructX4() const { return structX4; }
    virtual void setStructX4(float v) { structX4 = v; }
    virtual float getStructY1() const { return structY1; }
    virtual void setStructY1(float v) { structY1 = v; }
    virtual float getStructY2() const { return structY2; }
    virtual void setStructY2(float v) { structY2 = v; }
    virtual float getStructY3() const { return structY3; }
    virtual void setStructY3(float v) { structY3 = v; }
    virtual float getStructY4() const { return structY4; }
    virtual void setStructY4(float v) { structY4 = v; }
    virtual bool getHitHantei() const { return hitHantei; }
    virtual void setHitHantei(bool v) { hitHantei = v; }

    // One fade step, and the clear's finish; the step does its own fading.
    void vanish() { shotFadeStep(*this, vanishStep); }
    void vanishFlgSet() {
        if (!finished) finished = true;
    }
    int getVanishStep() const { return vanishStep; }
    int getFrameCount() const { return frameCount; }

protected:
    explicit StretchedShot(bool hits) : hitHantei(hits) {}
    void setCorners(const ShotCorners& c) {
        structX1 = c.x[0], structY1 = c.y[0];
        structX2 = c.x[1], structY2 = c.y[1];
        structX3 = c.x[2], structY3 = c.y[2];
        structX4 = c.x[3], structY4 = c.y[3];
    }
    // The finished shot's frame: harmless and still while it fades.
    void fadeFrame() {
        hitHantei = false;
        shotFadeFrame(*this, frameCount, vanishStep, vanishStart);
    }

    bool finished = false;
    bool grazeFlg = false;
    int grazeCount = 0;
    float structX1 = 0, structX2 = 0, structX3 = 0, structX4 = 0;
    float structY1 = 0, structY2 = 0, structY3 = 0, structY4 = 0;
    bool hitHantei;
    int frameCount = 0, vanishStep = 0, vanishStart = 0;
};
