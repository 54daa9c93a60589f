#pragma once
// What enemy shots and items ask of the running play scene: the death-bomb
// freeze, the release flag, the current control effect, the ship and the
// enemies, and the few services a behaviour triggers (sounds, screen shakes).
//
// Shots reach the play scene only through ShotScene::current(), so every
// question they ask is in this one place: the running GameLayer answers while
// there is one; without it a plain state holder answers (an empty field with
// the ship at its start point), whose members tests set directly.
#include "engine/base/types.h"

class ShotScene {
public:
    virtual ~ShotScene() = default;

    virtual bool getHitAcceptFlg() const { return hitAcceptFlg; }
    virtual int getHitAcceptTime() const { return hitAcceptTime; }
    virtual bool getEBulettFlg() const { return eBulettFlg; }
    virtual int getGameEffect() const { return gameEffect; }
    virtual eng::Vec2 getMyShipPos() const { return myShipPos; }
    // Whether there is a ship to aim at: without one getAngleToMyShip gives 0,
    // with one the angle to getMyShipPos().
    virtual bool shipInPlay() const { return hasShip; }
    virtual float getAngleToMyShip(float x, float y) const;
    virtual float getAngleToPoint(float x1, float y1, float x2, float y2) const;
    // Angle to the first enemy with this pattern id; `fallback` without one.
    virtual float getAngleToEnemy(float x, float y, int patternId, float fallback) const;
    // Position of the first live enemy with this pattern id; (0, 0) without one.
    virtual eng::Vec2 getEnemyPos(int patternId) const;
    virtual float getEffectWallX() const { return effectWallX; }
    virtual float getEffectPushX() const { return effectPushX; }
    virtual float getEffectPushY() const { return effectPushY; }
    virtual void ExeSoundEffect(int soundId);
    virtual void BossChargeEffect(eng::Vec2 position, int type, int a, int b, float c, float d);

    // True while the death-bomb window holds every object still. Every shot
    // asks first thing each frame: one call answers, from the same state as
    // getHitAcceptFlg and getHitAcceptTime (a scene that answers those from
    // elsewhere answers this from there too).
    virtual bool frozen() const { return hitAcceptFlg && hitAcceptTime > 0; }

    // The answers in force: the installed play scene's, else the stand-in's.
    // Every shot asks once a frame, so the answer is worked out only when the
    // play scene comes or goes (playSceneChanged) and read here.
    static ShotScene& current() { return *active_; }
    // The running play scene came or went: answers are taken from it now.
    static void playSceneChanged();
    // Installs (or, with null, removes) the play scene's answers.
    static void install(ShotScene* scene);
    // The stand-in, reset to an empty field (tests).
    static ShotScene& standIn();
    static void resetStandIn();

    // State of the stand-in.
    bool hitAcceptFlg = false;
    int hitAcceptTime = 0;
    bool eBulettFlg = false;
    int gameEffect = 0;
    eng::Vec2 myShipPos{160, 100};
    bool hasShip = true;
    struct EnemyAt {
        int patternId;
        eng::Vec2 pos;
    };
    static constexpr int kMaxEnemies = 8;
    EnemyAt enemies[kMaxEnemies] = {};
    int enemyCount = 0;
    float effectWallX = 160, effectPushX = 0, effectPushY = 0;
    // What the behaviours triggered, for tests.
    int soundCount = 0, lastSound = 0;
    int chargeCount = 0, lastChargeType = 0, lastChargeA = 0, lastChargeB = 0;
    eng::Vec2 lastChargePos;

    void addEnemy(int patternId, eng::Vec2 pos) {
        if (enemyCount < kMaxEnemies) enemies[enemyCount++] = {patternId, pos};
    }

private:
    static ShotScene* active_;  // never null
};
