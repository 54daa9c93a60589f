#pragma once
// The fixture of the bullet behaviour tests: a bullet of a given behaviour,
// its second motion values, and checks of its look and place.
#include <cmath>

#include "shot_test_util.h"
#include "shots/enemy_bullet_kind.h"

namespace shottest {

class BulletBehaviourFixture : public ShotTest {
protected:
    static BulletArgs rule(int funcNo, int p1 = 0, int p2 = 0, int p3 = 0) {
        BulletArgs a;
        a.funcNo = funcNo;
        a.p1 = p1;
        a.p2 = p2;
        a.p3 = p3;
        return a;
    }
    // Second speeds of `speed` that hold (no acceleration).
    static void secondSpeeds(BulletArgs& a, float speed) {
        a.speed2 = speed;
        a.accel2 = 0;
        a.speedLimit2 = speed;
    }
    // A second motion set heading `angle` at `speed`, without turning.
    static void secondSet(BulletArgs& a, float angle, float speed) {
        a.moveAngle2 = angle;
        a.angleSpeed2 = 0;
        a.angleRange2 = 0;
        secondSpeeds(a, speed);
    }
    // The frame a bullet of `kind` shows as its own.
    bool showsKind(const EnemyBullet* b, int kind) const {
        EnemyBulletKind k;
        return enemyBulletKind(kind, k) && shows(b, k.frame);
    }
    void expectAt(const EnemyBullet* b, float x, float y, const char* what) {
        EXPECT_NEAR(b->getPositionX(), x, 1e-3) << what;
        EXPECT_NEAR(b->getPositionY(), y, 1e-3) << what;
    }
    static float angleTo(float x1, float y1, float x2, float y2) {
        float a = std::atan2(y2 - y1, x2 - x1) * 57.29578f;
        return a < 0 ? a + 360 : a;
    }
};

}  // namespace shottest
