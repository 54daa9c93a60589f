#pragma once
// A boss fought through the real phase driver in a headless play scene: the
// boss comes in above the screen, moves home, waits out its phase start, and
// from then on its stage function runs once a frame exactly as in a game.
// Every shot the volley executors make is logged with the pattern frame it
// was made on and then built for real, so the field fills as it would.
#include <cstdint>
#include <map>
#include <vector>

#include "../enemies/enemy_scene_fixture.h"
#include "enemies/shot_factories.h"

class BossDriverTest : public EnemySceneTest {
protected:
    enum class Shot { Bullet, Laser, Beam, Marker, Item };
    struct Made {
        Shot what;
        int frame;  // the pattern frame f of the call after which the shot was made (-1 before the pattern runs)
        int kind;
        float x, y, angle, speed;
    };

    void SetUp() override {
        EnemySceneTest::SetUp();
        saved = EnemyShotFactories::current();
        real = EnemyShotFactories::real();
        log().clear();
        EnemyShotFactories::current() = {logBullet, logLaser, logBeam, logMarker, logItem};
    }
    void TearDown() override {
        EnemyShotFactories::current() = saved;
        watched() = nullptr;
        EnemySceneTest::TearDown();
    }

    // A lone boss of the kind in the phase at the level, with life enough to
    // outlast the test; the driver starts it from the top of the screen.
    Enemy* fight(int kind, int phase, int level, int vitality = 100000000) {
        game->setSelectLevelNum(level);
        game->setSelectPhaseNum(phase);
        Enemy* boss = addBoss(kind, vitality);
        watched() = boss;
        return boss;
    }
    // Steps until the boss's pattern frame reaches f (the pattern has run for
    // frames 0 .. f - 1), or n frames at most.
    void runTo(int f, int n = 100000) {
        for (int i = 0; i < n && watched() && watched()->patternFrame < f; ++i) runner->step();
    }
    // The shots of one sort, in the order they were made.
    static std::vector<Made> shots(Shot what) {
        std::vector<Made> out;
        for (const Made& m : log()) {
            if (m.what == what) out.push_back(m);
        }
        return out;
    }
    // Shots of the sort (and kind, unless -1) per pattern frame.
    static std::map<int, size_t> perFrame(Shot what, int kind = -1) {
        std::map<int, size_t> m;
        for (const Made& s : log()) {
            if (s.what == what && (kind < 0 || s.kind == kind)) ++m[s.frame];
        }
        return m;
    }
    // The distinct pattern frames on which shots of the sort were made.
    static std::vector<int> framesOf(Shot what) {
        std::vector<int> out;
        for (const Made& m : log()) {
            if (m.what == what && (out.empty() || out.back() != m.frame)) out.push_back(m.frame);
        }
        return out;
    }
    static std::vector<Made>& log() {
        static std::vector<Made> l;
        return l;
    }

private:
    static Enemy*& watched() {
        static Enemy* boss = nullptr;
        return boss;
    }
    static EnemyShotFactories& realTable() {
        static EnemyShotFactories t{};
        return t;
    }
    // The executors run after the pattern call in the same enemy step, by
    // which time the driver has counted the call: the shot belongs to the
    // call before.
    static int frameNow() { return watched() ? watched()->patternFrame - 1 : -1; }

    static EnemyShotFactories::Made logBullet(int kind, int blend, float x, float y, bool bombNoVanishFlg,
                                              float moveAngle, float angleSpeed, float angleRange, float speed,
                                              float accel, float speedLimit, int waitFrames, int phaseDelay,
                                              int phaseFrames, float moveAngle2, float angleSpeed2, float angleRange2,
                                              float speed2, float accel2, float speedLimit2, int lifeFrames,
                                              int outCheckDelay, int funcNo, int funcParam1, int funcParam2,
                                              int funcParam3) {
        log().push_back({Shot::Bullet, frameNow(), kind, x, y, moveAngle, speed});
        return realTable().bullet(kind, blend, x, y, bombNoVanishFlg, moveAngle, angleSpeed, angleRange, speed,
                                  accel, speedLimit, waitFrames, phaseDelay, phaseFrames, moveAngle2, angleSpeed2,
                                  angleRange2, speed2, accel2, speedLimit2, lifeFrames, outCheckDelay, funcNo,
                                  funcParam1, funcParam2, funcParam3);
    }
    static EnemyShotFactories::Made logLaser(int kind, int blend, float x, float y, float moveAngle,
                                             int scaleStartAge, float widthScale, int widthFrames, float widthTarget,
                                             float lengthScale, int lengthFrames, float lengthTarget, float speed,
                                             float accel, float speedLimit, int waitFrames, int phaseDelay,
                                             int phaseFrames, float moveAngle2, float widthScale2, int widthFrames2,
                                             float widthTarget2, float lengthScale2, int lengthFrames2,
                                             float lengthTarget2, float speed2, float accel2, float speedLimit2,
                                             int lifeFrames, int outCheckDelay, int funcNo, int funcParam1,
                                             int funcParam2, int funcParam3) {
        log().push_back({Shot::Laser, frameNow(), kind, x, y, moveAngle, speed});
        return realTable().laser(kind, blend, x, y, moveAngle, scaleStartAge, widthScale, widthFrames, widthTarget,
                                 lengthScale, lengthFrames, lengthTarget, speed, accel, speedLimit, waitFrames,
                                 phaseDelay, phaseFrames, moveAngle2, widthScale2, widthFrames2, widthTarget2,
                                 lengthScale2, lengthFrames2, lengthTarget2, speed2, accel2, speedLimit2, lifeFrames,
                                 outCheckDelay, funcNo, funcParam1, funcParam2, funcParam3);
    }
    static EnemyShotFactories::Made logBeam(int kind, int blend, float x, float y, float moveAngle, float angleSpeed,
                                            float angleRange, float speed, float accel, float speedLimit,
                                            float aimAngle, float aimAngleSpeed, float aimAngleRange, int startDelay,
                                            int growFrames, int fullFrames, float widthFull, float beamLength,
                                            int waitFrames, int phaseDelay, int phaseFrames, float moveAngle2,
                                            float angleSpeed2, float angleRange2, float speed2, float accel2,
                                            float speedLimit2, float aimAngle2, float aimAngleSpeed2,
                                            float aimAngleRange2, float width2, float spareFloat2, float widthFull2,
                                            float beamLength2, int lifeFrames, int outCheckDelay, int funcNo,
                                            int funcParam1, int funcParam2, int funcParam3) {
        log().push_back({Shot::Beam, frameNow(), kind, x, y, moveAngle, speed});
        return realTable().beam(kind, blend, x, y, moveAngle, angleSpeed, angleRange, speed, accel, speedLimit,
                                aimAngle, aimAngleSpeed, aimAngleRange, startDelay, growFrames, fullFrames, widthFull,
                                beamLength, waitFrames, phaseDelay, phaseFrames, moveAngle2, angleSpeed2, angleRange2,
                                speed2, accel2, speedLimit2, aimAngle2, aimAngleSpeed2, aimAngleRange2, width2,
                                spareFloat2, widthFull2, beamLength2, lifeFrames, outCheckDelay, funcNo, funcParam1,
                                funcParam2, funcParam3);
    }
    static EnemyShotFactories::Made logMarker(int colour, int mode, int blend, float x, float y, float moveAngle,
                                              float angleSpeed, float angleRange, float speed, float accel,
                                              float speedLimit, int scaleDelay, int scaleFrames, float scaleStart,
                                              float scaleEnd, int waitFrames, int phaseDelay, int phaseFrames,
                                              float moveAngle2, float angleSpeed2, float angleRange2, float speed2,
                                              float accel2, float speedLimit2, int lifeFrames, int outCheckDelay,
                                              int funcNo, int funcParam1, int funcParam2, int funcParam3) {
        log().push_back({Shot::Marker, frameNow(), colour, x, y, moveAngle, speed});
        return realTable().delay(colour, mode, blend, x, y, moveAngle, angleSpeed, angleRange, speed, accel,
                                 speedLimit, scaleDelay, scaleFrames, scaleStart, scaleEnd, waitFrames, phaseDelay,
                                 phaseFrames, moveAngle2, angleSpeed2, angleRange2, speed2, accel2, speedLimit2,
                                 lifeFrames, outCheckDelay, funcNo, funcParam1, funcParam2, funcParam3);
    }
    static EnemyShotFactories::Made logItem(int kind, float x, float y, float moveAngle, float angleSpeed,
                                            float angleRange, float speed, float accel, float speedLimit,
                                            int waitFrames, int phaseDelay, int lifeFrames, int outCheckDelay,
                                            int funcNo, int funcParam1, int funcParam2, int funcParam3) {
        log().push_back({Shot::Item, frameNow(), kind, x, y, moveAngle, speed});
        return realTable().item(kind, x, y, moveAngle, angleSpeed, angleRange, speed, accel, speedLimit, waitFrames,
                                phaseDelay, lifeFrames, outCheckDelay, funcNo, funcParam1, funcParam2, funcParam3);
    }

protected:
    EnemyShotFactories saved{};
    EnemyShotFactories& real = realTable();
};
