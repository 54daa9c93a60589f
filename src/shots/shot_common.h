#pragma once
// The steps that open the frame of every enemy shot and item, and the
// behaviours several kinds of shot share.
#include "engine/base/types.h"
#include "engine/scene/node.h"
#include "shots/shot_fade.h"
#include "shots/shot_motion.h"
#include "shots/shot_scene.h"

// Counts the off-screen delay down and, when the test is due and the shot is
// outside the field (margins of `times` its frame size), removes it. True
// when the shot has removed itself.
inline bool shotRemovedOffField(eng::Node& shot, int& outCheckDelay, eng::Size win, float times) {
    if (!shotOutCheckDue(outCheckDelay) || !shotOutside(shot.getPosition(), shot.getContentSize(), win, times))
        return false;
    shot.removeFromParent(true);
    return true;
}

// Steps that beams, lasers, markers and bullets share word for word. Each works
// on the shot's own fields by name, so a shot class using them names
// ShotCommon its friend.
struct ShotCommon {
    // The phase countdown, once the phase delay is over: the shot holds still
    // through it, the frame of the change included, and the play scene's
    // release flag ends it at once. True while it holds.
    template <class Shot>
    static bool phaseHold(Shot& s, ShotScene& scene) {
        if (s.phaseDelay != 0 || s.phaseFrames < 1) return false;
        if (--s.phaseFrames == 0) s.phaseChange(scene);
        if (scene.getEBulettFlg()) s.phaseFrames = 0;
        return true;
    }

    // The second speed, acceleration and bound, unless the shot was made
    // without a second speed.
    template <class Shot>
    static void takeSecondSpeed(Shot& s) {
        if (s.speed2 == -1) return;
        s.speed = s.speed2;
        s.accel = s.accel2;
        s.speedLimit = s.speedLimit2;
    }

    // Takes the whole second motion at frame p1.
    template <class Shot>
    static void secondMotionAt(Shot& s) {
        if (s.frameCount != s.funcParam1) return;
        s.moveAngle = s.moveAngle2;
        s.angleSpeed = s.angleSpeed2;
        s.angleRange = s.angleRange2;
        s.speed = s.speed2;
        s.accel = s.accel2;
        s.speedLimit = s.speedLimit2;
    }

    // Rides on the enemy with pattern id p1, offset by (speed2, accel2).
    template <class Shot>
    static void rideOnEnemy(Shot& s) {
        s.setPosition(ShotScene::current().getEnemyPos(s.funcParam1) + eng::Vec2(s.speed2, s.accel2));
    }

    // Places the shot on its orbit round (p1, p2) at radius p3, the orbit angle
    // running from moveAngle2 by angleSpeed2 a frame up to angleRange2 past it,
    // the centre drifting `drift` a frame toward `driftAngle`. Returns the
    // orbit angle.
    template <class Shot>
    static float orbit(Shot& s, float drift, float driftAngle) {
        float c = shotOrbitAngle(s.moveAngle2, s.angleSpeed2, s.angleRange2, s.frameCount);
        s.setPosition(shotOrbitPoint(static_cast<float>(s.funcParam1), static_cast<float>(s.funcParam2),
                                     static_cast<float>(s.funcParam3), c, drift, driftAngle, s.frameCount));
        return c;
    }
};
