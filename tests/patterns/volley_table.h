#pragma once
// A phase's first volleys as numbers: a bare boss at its home position, the
// ship off to one side, and the stage function called frame by frame as the
// driver calls it, up to the second emission of one record kind. A row states
// on which frames the kind is first and second appended (so its period), how
// many records the first emission holds, and the first record's speed,
// acceleration, limit, ways, spread, volleys and their steps, its direction
// (relative to the aim where it is aimed) and where it starts; optionally the
// step from the first record to the second, the direction of the second
// emission (alternating cards), and the points the first records start on.
// A phase whose shots come from familiars follows the familiars it spawns
// (their pattern id, place, heading and spawn arguments); a row with first
// frame -1 says that nothing of its sort comes up to its second frame.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "bare_boss_calls.h"
#include "enemies/enemy.h"
#include "play/game_layer.h"
#include "play/selection.h"

namespace volley {

// A number the row does not check (drawn at random, or of no interest).
inline constexpr float kAny = std::numeric_limits<float>::quiet_NaN();
// The boss stands at (160, 340) and the ship at (100, 60).
inline constexpr float kBossX = 160, kBossY = 340, kShipX = 100, kShipY = 60;

// Familiar: the familiars a call spawns, each as one record (its pattern id as
// the kind, one way, one volley). Any: every record and familiar, for a
// member or a level that fires nothing.
enum class Sort { Bullet, Laser, Beam, Familiar, Any };

// The direction of a record: aim + angle, or the angle itself.
struct Dir {
    bool aimed;
    float angle;
};
inline Dir aim(float d = 0) { return {true, d}; }
inline Dir at(float a) { return {false, a}; }
inline Dir drawn() { return {false, kAny}; }

// Speed, acceleration and limit; the speed of the second motion stage and the
// turn per frame (angle speed) where a row gives them.
struct Motion {
    float speed, accel, limit, speed2 = kAny, turn = kAny;
};
// Ways and spread of the fan, then the volleys of the record: their number,
// the frames between them and the angle and speed each later volley adds.
struct Fan {
    int ways;
    float spread;
    int volleys = 1, interval = 0;
    float angleStep = 0, speedStep = 0;
    int wait = -1;  // frames before the first volley (-1: not checked)
};
// The second record of the emission minus the first.
struct Step {
    float angle = kAny, speed = kAny, x = kAny;
};
struct Pt {
    float x, y;
};
// The spawn arguments of a familiar (checked where life > 0).
struct Spawn {
    int life = 0, score = 0, noVanish = 0, p1 = 0, p2 = 0, look = 0;
};
// The point on the oval of half-axes rx, ry round the boss along angle a (degrees).
inline Pt oval(float rx, float ry, float a) {
    const double t = a * 3.14159265358979323846 / 180.0;
    return {kBossX + rx * static_cast<float>(std::cos(t)), kBossY + ry * static_cast<float>(std::sin(t))};
}
// The point r units from the boss along angle a.
inline Pt polar(float r, float a) { return oval(r, r, a); }
// The angle from a point (the boss unless given) to the ship, 0 .. 360.
inline float shipAim(float x = kBossX, float y = kBossY) {
    const double a = std::atan2(kShipY - y, kShipX - x) * 180.0 / 3.14159265358979323846;
    return static_cast<float>(a < 0 ? a + 360 : a);
}

struct Row {
    const char* name;
    int kind, phase, level;
    Sort what;
    int type;  // the record kind followed; -1 any
    int first, second;  // frames of the first two emissions of that kind (-1: only one)
    int n;              // records of that kind in the first emission (-1: drawn)
    Motion m;
    Fan fan;
    Dir dir;
    Step step = {};
    Dir second_dir = drawn();          // the first record of the second emission
    std::vector<Pt> where = {{-1, -1}};  // where the first records start
    std::vector<int> kinds = {};         // the kinds of the first records
    // A later window: the first emission at or after frame `from` comes on
    // frame `at`, its first record in the direction given.
    struct Later {
        int from = -1, at = -1;
        Dir dir = drawn();
    } later = {};
    float life = 1;  // the boss's life as a share of its full life
    int member = 0;  // the boss's place in its group (its pattern id)
    Spawn spawn = {};  // the first familiar's spawn arguments (Sort::Familiar)
    int chara = 11;    // the player's character, for cards chosen by it
};
inline void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// The common members of the three shot records.
struct Rec {
    int type;
    float x, y, angle, speed, accel, limit;
    int ways;
    float spread;
    int volleys, interval;
    float angleStep, speedStep, speed2, turn;
    int wait;
    Spawn spawn = {};
    int p3 = 0, p4 = 0;
};
inline Rec of(const Enemy::CreateBulletCommand& c) {
    return {c.bulletType, c.x, c.y, c.moveAngle, c.speed, c.accel, c.speedLimit, c.wayCount, c.waySpread,
            c.volleyCount, c.volleyInterval, static_cast<float>(c.volleyAngleStep), c.volleySpeedStep, c.speed2,
            c.angleSpeed, c.volleyWait};
}
inline Rec of(const Enemy::CreateLaserCommand& c) {
    return {c.laserType, c.x, c.y, c.moveAngle, c.speed, c.accel, c.speedLimit, c.wayCount, c.waySpread,
            c.volleyCount, c.volleyInterval, static_cast<float>(c.volleyAngleStep), 0, c.speed2, 0, c.volleyWait};
}
// A beam points along its aim angle; its motion values move its origin.
inline Rec of(const Enemy::CreateBeamCommand& c) {
    return {c.beamType, c.x, c.y, c.aimAngle, c.speed, c.accel, c.speedLimit, c.wayCount, c.waySpread,
            c.volleyCount, c.volleyInterval, static_cast<float>(c.volleyAngleStep), 0, c.speed2, c.angleSpeed,
            c.volleyWait};
}

// A familiar: a single shot of its pattern id, with its spawn arguments.
inline Rec of(const Enemy& e) {
    return {e.patternId, e.getPositionX(), e.getPositionY(), e.moveAngle, e.speed, 0, 0, 1, 0, 1, 0, 0, 0, kAny, 0, -1,
            {e.vitality, e.score, e.noVanishTime, e.scriptParam1, e.scriptParam2, e.look}, e.scriptParam3, e.scriptParam4};
}

// a - b as a turn in -180 .. 180.
inline float turn(float a, float b) {
    float d = std::fmod(a - b, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// The short names the stage tables are written in: levels, sorts, an unchecked number.
namespace shorthand {
inline constexpr int E = kLevelEasy, N = kLevelNormal, H = kLevelHard, L = kLevelLunatic;
inline constexpr Sort B = Sort::Bullet, Lz = Sort::Laser, Bm = Sort::Beam, Fm = Sort::Familiar, Any = Sort::Any;
inline constexpr float X = kAny;
}  // namespace shorthand

inline std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    std::string n;
    for (const char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return n + "_" + std::to_string(info.index);
}

}  // namespace volley

template <void (Enemy::*Pattern)()>
class VolleyTest : public BareBossTest<Pattern>, public ::testing::WithParamInterface<volley::Row> {
protected:
    using Rec = volley::Rec;

    // The emissions of the row's kind: frame and records, up to the second.
    struct Emission {
        int f;
        std::vector<Rec> recs;
    };
    std::vector<Emission> emissions(const volley::Row& r, int until, size_t most = 2, int from = 0) {
        std::vector<Emission> out;
        this->start(r.kind, r.phase, r.level);
        // A boss at full life, as it enters every phase, unless the row says otherwise.
        this->boss->vitalityIni = 1000;
        this->boss->vitality = static_cast<int>(1000 * r.life);
        this->boss->patternId = r.member;
        this->boss->selectCharaNum = r.chara;
        this->shipAt(volley::kShipX, volley::kShipY);
        auto& e = *this->boss;
        auto& spawned = this->game->getEnemyList();
        for (int f = 0; f <= until && out.size() < most; ++f) {
            e.bulletCommandList.clear();
            e.laserCommandList.clear();
            e.beamCommandList.clear();
            const size_t before = spawned.size();
            this->callAt(f);
            std::vector<Rec> got;
            auto keep = [&](const auto& list) {
                for (const auto& c : list) {
                    const Rec x = volley::of(c);
                    if (r.type < 0 || x.type == r.type) got.push_back(x);
                }
            };
            const bool any = r.what == volley::Sort::Any;
            if (any || r.what == volley::Sort::Bullet) keep(e.bulletCommandList);
            if (any || r.what == volley::Sort::Laser) keep(e.laserCommandList);
            if (any || r.what == volley::Sort::Beam) keep(e.beamCommandList);
            if (any || r.what == volley::Sort::Familiar) {
                for (auto it = std::next(spawned.begin(), static_cast<long>(before)); it != spawned.end(); ++it) {
                    const Rec x = volley::of(**it);
                    if (r.type < 0 || x.type == r.type) got.push_back(x);
                }
            }
            if (!got.empty() && f >= from) out.push_back({f, got});
        }
        return out;
    }

    static void expectAngle(const volley::Dir& d, float angle, float aimAngle, const char* what) {
        if (std::isnan(d.angle)) return;
        const float want = d.aimed ? aimAngle + d.angle : d.angle;
        EXPECT_NEAR(volley::turn(angle, want), 0, 2e-3) << what << (d.aimed ? " (from the aim)" : "");
    }
    static void expectNum(float want, float got, const char* what) {
        if (!std::isnan(want)) {
            EXPECT_NEAR(got, want, 1e-4) << what;
        }
    }

    void expectFirstVolleys() {
        const volley::Row& r = this->GetParam();
        if (r.first < 0) {
            const auto none = emissions(r, r.second, 1);
            EXPECT_TRUE(none.empty()) << "an emission on frame " << none[0].f;
            return;
        }
        const auto em = emissions(r, r.second < 0 ? r.first + 1 : r.second);
        ASSERT_FALSE(em.empty()) << "no emission by frame " << r.first;
        EXPECT_EQ(em[0].f, r.first) << "first emission";
        if (r.second >= 0) {
            ASSERT_EQ(em.size(), 2u) << "no second emission by frame " << r.second;
            EXPECT_EQ(em[1].f, r.second) << "second emission";
        } else {
            EXPECT_EQ(em.size(), 1u) << "a second emission";
        }
        const std::vector<Rec>& v = em[0].recs;
        if (r.n >= 0) {
            EXPECT_EQ(static_cast<int>(v.size()), r.n) << "records in the first emission";
        }
        const Rec& a = v[0];
        const float aimAngle = this->game->getAngleToMyShip(volley::kBossX, volley::kBossY);
        expectNum(r.m.speed, a.speed, "speed");
        expectNum(r.m.accel, a.accel, "accel");
        expectNum(r.m.limit, a.limit, "speed limit");
        expectNum(r.m.speed2, a.speed2, "second speed");
        expectNum(r.m.turn, a.turn, "turn per frame");
        EXPECT_EQ(a.ways, r.fan.ways) << "ways";
        expectNum(r.fan.spread, a.spread, "spread");
        EXPECT_EQ(a.volleys, r.fan.volleys) << "volleys";
        EXPECT_EQ(a.interval, r.fan.interval) << "volley interval";
        expectNum(r.fan.angleStep, a.angleStep, "volley angle step");
        expectNum(r.fan.speedStep, a.speedStep, "volley speed step");
        if (r.fan.wait >= 0) {
            EXPECT_EQ(a.wait, r.fan.wait) << "volley wait";
        }
        expectAngle(r.dir, a.angle, aimAngle, "direction");
        if (v.size() > 1) {
            if (!std::isnan(r.step.angle)) {
                EXPECT_NEAR(volley::turn(v[1].angle, a.angle), r.step.angle, 2e-3) << "turn";
            }
            expectNum(r.step.speed, v[1].speed - a.speed, "speed step");
            expectNum(r.step.x, v[1].x - a.x, "x step");
        }
        if (em.size() > 1) expectAngle(r.second_dir, em[1].recs[0].angle, aimAngle, "second emission's direction");
        if (r.later.from >= 0) {
            const auto later = emissions(r, r.later.at, 1, r.later.from);
            ASSERT_EQ(later.size(), 1u) << "no emission from frame " << r.later.from << " to " << r.later.at;
            EXPECT_EQ(later[0].f, r.later.at) << "first emission from frame " << r.later.from;
            expectAngle(r.later.dir, later[0].recs[0].angle, aimAngle, "direction in the later window");
        }
        if (r.spawn.life > 0) {
            const volley::Spawn& s = a.spawn;
            EXPECT_EQ(s.life, r.spawn.life) << "familiar's life";
            EXPECT_EQ(s.score, r.spawn.score) << "familiar's score";
            EXPECT_EQ(s.noVanish, r.spawn.noVanish) << "familiar's off-screen grace";
            EXPECT_EQ(s.p1, r.spawn.p1) << "familiar's first parameter";
            EXPECT_EQ(s.p2, r.spawn.p2) << "familiar's second parameter";
            EXPECT_EQ(a.p3, 0) << "familiar's third parameter";
            EXPECT_EQ(a.p4, 0) << "familiar's fourth parameter";
            EXPECT_EQ(s.look, r.spawn.look) << "familiar's look";
        }
        for (size_t i = 0; i < r.kinds.size() && i < v.size(); ++i) EXPECT_EQ(v[i].type, r.kinds[i]) << "kind of record " << i;
        for (size_t i = 0; i < r.where.size() && i < v.size(); ++i) {
            if (!std::isnan(r.where[i].x)) {
                EXPECT_NEAR(v[i].x, r.where[i].x, 1e-2) << "x of record " << i;
            }
            if (!std::isnan(r.where[i].y)) {
                EXPECT_NEAR(v[i].y, r.where[i].y, 1e-2) << "y of record " << i;
            }
        }
    }
};
