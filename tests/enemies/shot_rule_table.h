#pragma once
// Shot rules of the ordinary enemies as table rows: which records a script
// makes, on which frames, and the members of its first volley at every level;
// and the movement segments a script pushes on its first frame.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "enemies/enemy.h"
#include "play/game_layer.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace shotrules {

constexpr float kSkip = std::numeric_limits<float>::quiet_NaN();

// A number per level, Easy to Lunatic; one number stands for all four.
struct Lv {
    float v[4];
    Lv(float a) : v{a, a, a, a} {}  // NOLINT: a table cell
    Lv(float e, float n, float h, float l) : v{e, n, h, l} {}
    float operator[](int L) const { return v[L]; }
};

// The shot records of all three classes, seen through the members the tables
// name; a beam's direction is its aim angle.
struct Rec {
    int kind, blend;
    float x, y, angle, angleSpeed, speed, accel, limit;
    int ways;
    float spread;
    int phaseDelay, phaseFrames;
    float angle2, speed2, accel2, limit2;
    int outCheck, vCount, vInterval, vAngleStep;
    float vStep, length;
    int waitFrames = 0, lifeFrames = 0, funcNo = 0, funcParam2 = 0, funcParam3 = 0;
};
inline Rec view(const Enemy::CreateBulletCommand& c) {
    return {c.bulletType, c.blend, c.x, c.y, c.moveAngle, c.angleSpeed, c.speed, c.accel, c.speedLimit,
            c.wayCount, c.waySpread, c.phaseDelay, c.phaseFrames, c.moveAngle2, c.speed2, c.accel2, c.speedLimit2,
            c.outCheckDelay, c.volleyCount, c.volleyInterval, c.volleyAngleStep, c.volleySpeedStep, 0,
            c.waitFrames, c.lifeFrames, c.funcNo, c.funcParam2, c.funcParam3};
}
inline Rec view(const Enemy::CreateLaserCommand& c) {
    return {c.laserType, c.blend, c.x, c.y, c.moveAngle, 0, c.speed, c.accel, c.speedLimit, c.wayCount,
            c.waySpread, c.phaseDelay, c.phaseFrames, c.moveAngle2, c.speed2, c.accel2, c.speedLimit2,
            c.outCheckDelay, c.volleyCount, c.volleyInterval, c.volleyAngleStep, 0, c.lengthTarget,
            c.waitFrames, c.lifeFrames};
}
inline Rec view(const Enemy::CreateBeamCommand& c) {
    return {c.beamType, c.blend, c.x, c.y, c.aimAngle, 0, c.speed, c.accel, c.speedLimit, c.wayCount,
            c.waySpread, c.phaseDelay, 0, 0, 0, 0, 0, c.outCheckDelay, c.volleyCount, c.volleyInterval, 0, 0,
            c.beamLength};
}

enum Cls { kBullet, kLaser, kBeam };
enum Dir { kAny, kAim, kAbs };  // random, relative to the aim, or fixed

// One shot rule of one script: which records it makes (class and kind), on
// which frames, and the members of the first record.
struct Rule {
    int enemyKind = kEnemy01;
    int id, sp1 = 0, sp2 = 0, sp3 = 0;
    Cls cls = kBullet;
    int kind = -1, kind2 = -1;  // kind2: the kind of the second volley when it alternates
    Lv first = 0;          // the first frame; -1 when it is random
    Lv period = 0;         // to the second volley; 0: no second volley
    Lv count = 1;          // records of the rule per volley; 0: the level does not fire it
    Dir dir = kAny;
    Lv angle = 0;          // first record's direction, fixed or off the aim
    Lv step = kSkip;       // second record's direction minus the first's
    Lv turn = kSkip;       // second volley's first direction minus the first volley's
    Lv turn2 = kSkip;      // the same for the second record
    float radius = 0;      // first record's distance from the enemy (0: x, y -1)
    Lv speed = 0, speedMax = kSkip;  // speedMax: a random speed from speed to speedMax
    Lv accel = 0, limit = 0, limitMax = kSkip;
    Lv ways = 1, spread = 0;
    Lv volleys = 1, interval = 0, volleyStep = 0, volleyTurn = 0;
    int phaseDelay = -1, phaseFrames = 0;
    Lv speed2 = 0, accel2 = 0, limit2 = 0;
    int outCheck = 1, blend = 0;
    Lv angleSpeed = 0, length = 0;
    bool flips = false;  // the second volley turns the other way (angleSpeed, volleyAngleStep)
    float xMin = kSkip, xMax = 0, yMin = 0, yMax = 0;  // a random point instead of the enemy
    Lv waitFrames = 0;
    Lv angle2Off = kSkip;  // the second motion's direction off the first's
    int lifeFrames = 0, funcNo = 0, funcParam2 = 0, funcParam3 = 0;
    // Only the members the row gives: a zero stands for a value the enemy's
    // own design leaves open (the kinds no stage creates).
    bool loose = false;
};

constexpr float kX = 100, kY = 300;  // where the tables' enemies stand

// The picture a kind can wear; kinds 1 and 2 take theirs from the look.
inline int lookFor(int kind) {
    return kind == kEnemy02 ? kEnemyBulletDark : kind == kEnemy03 ? kEnemyBulletHeartRed : kEnemyBulletFairy1;
}

// The rule's enemy at (kX, kY), made as its creator makes it.
inline eng::RefPtr<Enemy> ruleEnemy(const Rule& r, int level, float angle = 270) {
    eng::RefPtr<Enemy> e = Enemy::createEnemy(r.enemyKind, r.id, kX, kY, angle, 1000, 0, false, 60, r.sp1, r.sp2,
                                              r.sp3, 0, lookFor(r.enemyKind));
    if (e) e->selectLevelNum = level;
    return e;
}

// The records of the rule's class and kinds, frame by frame, over the frames;
// only the script runs, so the enemy stays where it was made.
inline std::vector<std::pair<int, std::vector<Rec>>> ruleVolleys(const Rule& r, int level, int frames) {
    std::vector<std::pair<int, std::vector<Rec>>> out;
    eng::RefPtr<Enemy> e = ruleEnemy(r, level);
    if (!e) return out;
    for (int a = 0; a < frames; ++a) {
        e->update2();
        std::vector<Rec> got;
        auto take = [&](const auto& list, Cls cls) {
            for (const auto& c : list) {
                const Rec v = view(c);
                if (cls == r.cls && (v.kind == r.kind || v.kind == r.kind2)) got.push_back(v);
            }
        };
        take(e->bulletCommandList, kBullet);
        take(e->laserCommandList, kLaser);
        take(e->beamCommandList, kBeam);
        if (!got.empty()) out.emplace_back(e->age, got);
        e->bulletCommandList.clear();
        e->laserCommandList.clear();
        e->beamCommandList.clear();
        ++e->age;
    }
    return out;
}

inline float turnOf(float a, float b) { return std::remainder(a - b, 360.0f); }

// Runs the rule at every level to its second volley and checks the row.
inline void checkRule(const Rule& r) {
    GameLayer* game = GameLayer::getGameLayer();
    ASSERT_NE(game, nullptr);
    // In a loose row a zero is not checked.
    auto given = [&](float want) { return !r.loose || want != 0; };
    for (int L = 0; L < 4; ++L) {
        SCOPED_TRACE(testing::Message() << r.id << " sp1 " << r.sp1 << " sp2 " << r.sp2 << " kind " << r.kind
                                        << " level " << L);
        const int first = static_cast<int>(r.first[L]);
        const int start = first < 0 ? 61 : first;
        const auto v = ruleVolleys(r, 11 + L, start + static_cast<int>(r.period[L]) + 1);
        if (r.count[L] == 0) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_FALSE(v.empty());
        if (first >= 0) {
            EXPECT_EQ(v[0].first, first);
        }
        EXPECT_EQ(v[0].second.size(), static_cast<size_t>(r.count[L]));
        if (r.period[L] > 0) {
            ASSERT_EQ(v.size(), 2u);
            EXPECT_EQ(v[1].first - v[0].first, r.period[L]);
        } else {
            EXPECT_EQ(v.size(), 1u);
        }
        const Rec& c = v[0].second[0];
        EXPECT_EQ(c.kind, r.kind);
        if (given(static_cast<float>(r.blend))) {
            EXPECT_EQ(c.blend, r.blend);
        }
        if (r.dir == kAim) {
            EXPECT_NEAR(turnOf(c.angle, game->getAngleToMyShip(kX, kY)), r.angle[L], 1e-3);
        }
        if (r.dir == kAbs) {
            EXPECT_NEAR(turnOf(c.angle, r.angle[L]), 0, 1e-3);
        }
        if (r.dir == kAny && r.cls == kBullet && !r.loose) {
            EXPECT_GE(c.angle, 0);
            EXPECT_LE(c.angle, 360);
        }
        if (!std::isnan(r.step[L])) {
            ASSERT_GE(v[0].second.size(), 2u);
            EXPECT_NEAR(turnOf(v[0].second[1].angle, c.angle), r.step[L], 1e-3);
        }
        if (!std::isnan(r.turn[L]) && v.size() == 2) {
            EXPECT_NEAR(turnOf(v[1].second[0].angle, c.angle), r.turn[L], 1e-3);
        }
        if (!std::isnan(r.turn2[L]) && v.size() == 2) {
            ASSERT_GE(v[1].second.size(), 2u);
            EXPECT_NEAR(turnOf(v[1].second[1].angle, v[0].second[1].angle), r.turn2[L], 1e-3);
        }
        if (r.kind2 >= 0 && v.size() == 2) {
            EXPECT_EQ(v[1].second[0].kind, r.kind2);
        }
        if (!std::isnan(r.xMin)) {
            EXPECT_GE(c.x, r.xMin);
            EXPECT_LE(c.x, r.xMax);
            EXPECT_GE(c.y, r.yMin);
            EXPECT_LE(c.y, r.yMax);
        } else if (r.radius == 0) {  // from the enemy, by -1 or by its position
            EXPECT_TRUE((c.x == -1 && c.y == -1) || (c.x == kX && c.y == kY)) << c.x << ", " << c.y;
        } else {
            EXPECT_NEAR(std::hypot(c.x - kX, c.y - kY), r.radius, 1e-2);
        }
        if (!std::isnan(r.speedMax[L])) {
            EXPECT_GE(c.speed, r.speed[L] - 1e-4f);
            EXPECT_LE(c.speed, r.speedMax[L] + 1e-4f);
        } else if (given(r.speed[L])) {
            EXPECT_FLOAT_EQ(c.speed, r.speed[L]);
        }
        if (!std::isnan(r.limitMax[L])) {
            EXPECT_GE(c.limit, r.limit[L] - 1e-4f);
            EXPECT_LE(c.limit, r.limitMax[L] + 1e-4f);
        } else if (given(r.limit[L])) {
            EXPECT_FLOAT_EQ(c.limit, r.limit[L]);
        }
        auto same = [&](float got, float want, const char* what) {
            if (given(want)) {
                EXPECT_FLOAT_EQ(got, want) << what;
            }
        };
        same(c.accel, r.accel[L], "accel");
        same(static_cast<float>(c.ways), r.ways[L], "ways");
        same(c.spread, r.spread[L], "spread");
        same(static_cast<float>(c.vCount), r.volleys[L], "volleys");
        same(static_cast<float>(c.vInterval), r.interval[L], "volley interval");
        same(c.vStep, r.volleyStep[L], "volley speed step");
        same(static_cast<float>(c.vAngleStep), r.volleyTurn[L], "volley angle step");
        same(static_cast<float>(c.phaseDelay), static_cast<float>(r.phaseDelay), "phaseDelay");
        same(static_cast<float>(c.phaseFrames), static_cast<float>(r.phaseFrames), "phaseFrames");
        same(c.speed2, r.speed2[L], "speed2");
        same(c.accel2, r.accel2[L], "accel2");
        same(c.limit2, r.limit2[L], "speedLimit2");
        if (!std::isnan(r.angle2Off[L])) {
            EXPECT_NEAR(turnOf(c.angle2, c.angle), r.angle2Off[L], 1e-3);
        }
        same(static_cast<float>(c.outCheck), static_cast<float>(r.outCheck), "outCheckDelay");
        same(c.angleSpeed, r.angleSpeed[L], "angleSpeed");
        if (r.cls != kBullet) {
            same(c.length, r.length[L], "length");
        }
        same(static_cast<float>(c.waitFrames), r.waitFrames[L], "waitFrames");
        same(static_cast<float>(c.lifeFrames), static_cast<float>(r.lifeFrames), "lifeFrames");
        same(static_cast<float>(c.funcNo), static_cast<float>(r.funcNo), "funcNo");
        same(static_cast<float>(c.funcParam2), static_cast<float>(r.funcParam2), "funcParam2");
        same(static_cast<float>(c.funcParam3), static_cast<float>(r.funcParam3), "funcParam3");
        if (r.flips && v.size() == 2) {
            EXPECT_FLOAT_EQ(v[1].second[0].angleSpeed, -c.angleSpeed);
            EXPECT_EQ(v[1].second[0].vAngleStep, -c.vAngleStep);
        }
    }
}

// A movement segment as the scripts' tables write it.
struct Seg {
    float angle = 0, speed = 0, step = 0, dx = 0, dy = 0;
    bool ease = false;
    int n;
    int wallMode = 0, wallCount = 0;
};
inline Seg W(int n) { return {.n = n}; }
inline Seg S(float angle, float speed, int n) { return {.angle = angle, .speed = speed, .n = n}; }
inline Seg C(float angle, float speed, float step, int n) { return {.angle = angle, .speed = speed, .step = step, .n = n}; }
inline Seg G(float dx, float dy, int n) { return {.dx = dx, .dy = dy, .n = n}; }
inline Seg Ez(float dx, float dy, int n) { return {.dx = dx, .dy = dy, .ease = true, .n = n}; }

// The segments the enemy pushed on its first frame against the row.
inline void checkSegments(Enemy& e, const std::vector<Seg>& segs) {
    e.update2();
    ASSERT_EQ(e.moveCommandList.size(), segs.size());
    auto m = e.moveCommandList.begin();
    for (size_t i = 0; i < segs.size(); ++i, ++m) {
        SCOPED_TRACE(testing::Message() << "segment " << i);
        const Seg& s = segs[i];
        EXPECT_EQ(m->duration, s.n);
        EXPECT_FLOAT_EQ(m->speed, s.speed);
        if (s.speed != 0) {
            EXPECT_NEAR(turnOf(m->moveAngle, s.angle), 0, 1e-3);
        }
        EXPECT_FLOAT_EQ(m->angleStep, s.step);
        EXPECT_NEAR(m->dx, s.dx, 1e-3);
        EXPECT_NEAR(m->dy, s.dy, 1e-3);
        EXPECT_EQ(m->easeFlg, s.ease);
        EXPECT_EQ(m->wallMode, s.wallMode);
        EXPECT_EQ(m->wallCount, s.wallCount);
    }
}

}  // namespace shotrules
