#pragma once
// One firing rule of a boss card at all four levels on a line, written the
// way the card's record template reads: the frames of its first and second
// emission, the records each emission appends, and the members of the first
// record. A row expands into one case per level; each case calls the bare
// boss's stage function frame by frame up to the second emission only.
//
// The members are a list of `name=value` words. A value is a number, or four
// numbers E/N/H/L; `aim+d` is an angle d degrees from the aim of the boss at
// the ship (compared round the circle); `?` is a member the emission computes
// (a random angle, a point) and is not checked. Every record member the list
// does not name must be 0, as a template leaves it. `d.name=value` is the
// difference between the second and the first record of the emission (a fan's
// step, a ring's turn), and `s.name=value` the difference between the first
// records of the second and of the first emission (a spiral's turn, a sweep,
// a row's shift); `rN.`, `dN.` and `sN.` do the same from record N. A value
// `lo..hi` bounds the member in every record of the first emission. The keys `at`, `next` and `n` give the frame of the
// first emission, of the second (-1: none up to `until`, which is then given)
// and the records of the first (`n=?`: not checked); `life`, `shipx` and
// `shipy` set the boss's life and the ship's place, `age=1` runs the boss's
// age with the clock, `pf=1` its phase clock, `pid=1` makes it the second
// member of a pair.
//
// A familiar row (Rec::Familiar) reads the familiars an emission adds to the
// play scene's enemy list instead of a record list; its kind is the
// familiar's pattern ID and its members are the spawn's arguments (x, y,
// moveAngle, vitality, score, noVanishTime, scriptParam1..4, look; enemyType
// must be the plain kind 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "bare_boss_calls.h"

namespace emission {

enum class Rec { Bullet, Laser, Beam, Familiar };

struct Row {
    const char* name;
    int kind, phase;
    Rec sort;
    int shotKind;  // the kind of the records counted; -1: any of the sort
    const char* members;
    int hardKind = 0;  // the kind counted on Hard and Lunatic, where it differs
};

struct Case {
    Row row;
    int level;
};
inline void PrintTo(const Case& c, std::ostream* os) { *os << c.row.name << " level " << c.level; }

// Every row at the four levels.
inline std::vector<Case> atEveryLevel(const std::vector<Row>& rows) {
    std::vector<Case> out;
    for (const Row& r : rows)
        for (int level = 11; level <= 14; ++level) out.push_back({r, level});
    return out;
}
inline std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string n;
    for (const char ch : std::string(info.param.row.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return n + "_" + "ENHL"[info.param.level - 11];
}

// A member's value at one level: a number, an angle from the aim, or unchecked.
struct Value {
    bool checked = true, fromAim = false, range = false;
    double v = 0, high = 0;
};
inline Value parseValue(const std::string& text, int level) {
    std::vector<std::string> parts;
    std::stringstream ss(text);
    for (std::string p; std::getline(ss, p, '/');) parts.push_back(p);
    const std::string t = parts.size() == 4 ? parts[static_cast<size_t>(level - 11)] : parts.at(0);
    Value out;
    if (t == "?") {
        out.checked = false;
    } else if (t.rfind("aim", 0) == 0) {
        out.fromAim = true;
        out.v = t.size() > 3 ? std::strtod(t.c_str() + 3, nullptr) : 0;
    } else if (const size_t dots = t.find(".."); dots != std::string::npos && dots > 0) {
        out.range = true;
        out.v = std::strtod(t.substr(0, dots).c_str(), nullptr);
        out.high = std::strtod(t.substr(dots + 2).c_str(), nullptr);
    } else {
        char* end = nullptr;
        out.v = std::strtod(t.c_str(), &end);
        EXPECT_TRUE(end && *end == 0) << "not a number: " << t;
    }
    return out;
}
inline std::map<std::string, std::string> parseMembers(const char* text) {
    std::map<std::string, std::string> m;
    std::stringstream ss(text);
    for (std::string w; ss >> w;) {
        const size_t eq = w.find('=');
        EXPECT_NE(eq, std::string::npos) << w;
        if (eq != std::string::npos) m[w.substr(0, eq)] = w.substr(eq + 1);
    }
    return m;
}

// The members of each record type by name, read as doubles.
template <class R>
using Members = std::vector<std::pair<const char*, std::function<double(const R&)>>>;
#define EMISSION_MEMBER(m) {#m, [](const R& r) { return static_cast<double>(r.m); }}
template <class R>
Members<R> motionMembers() {
    return {EMISSION_MEMBER(blend),       EMISSION_MEMBER(x),           EMISSION_MEMBER(y),
            EMISSION_MEMBER(moveAngle),   EMISSION_MEMBER(speed),       EMISSION_MEMBER(accel),
            EMISSION_MEMBER(speedLimit),  EMISSION_MEMBER(wayCount),    EMISSION_MEMBER(waySpread),
            EMISSION_MEMBER(waitFrames),  EMISSION_MEMBER(phaseDelay),  EMISSION_MEMBER(phaseFrames),
            EMISSION_MEMBER(moveAngle2),  EMISSION_MEMBER(speed2),      EMISSION_MEMBER(accel2),
            EMISSION_MEMBER(speedLimit2), EMISSION_MEMBER(lifeFrames),  EMISSION_MEMBER(outCheckDelay),
            EMISSION_MEMBER(funcNo),      EMISSION_MEMBER(funcParam1),  EMISSION_MEMBER(funcParam2),
            EMISSION_MEMBER(funcParam3),  EMISSION_MEMBER(volleyCount), EMISSION_MEMBER(volleyWait),
            EMISSION_MEMBER(volleyInterval), EMISSION_MEMBER(volleyAngleStep)};
}
template <class R>
Members<R> membersOf();
template <>
inline Members<Enemy::CreateBulletCommand> membersOf() {
    using R = Enemy::CreateBulletCommand;
    Members<R> m = motionMembers<R>();
    m.insert(m.end(), {EMISSION_MEMBER(bulletType), EMISSION_MEMBER(bombNoVanishFlg), EMISSION_MEMBER(angleSpeed),
                       EMISSION_MEMBER(angleRange), EMISSION_MEMBER(angleSpeed2), EMISSION_MEMBER(angleRange2),
                       EMISSION_MEMBER(volleySpeedStep)});
    return m;
}
template <>
inline Members<Enemy::CreateLaserCommand> membersOf() {
    using R = Enemy::CreateLaserCommand;
    Members<R> m = motionMembers<R>();
    m.insert(m.end(), {EMISSION_MEMBER(laserType), EMISSION_MEMBER(scaleStartAge), EMISSION_MEMBER(widthScale),
                       EMISSION_MEMBER(widthFrames), EMISSION_MEMBER(widthTarget), EMISSION_MEMBER(lengthScale),
                       EMISSION_MEMBER(lengthFrames), EMISSION_MEMBER(lengthTarget), EMISSION_MEMBER(widthScale2),
                       EMISSION_MEMBER(widthFrames2), EMISSION_MEMBER(widthTarget2), EMISSION_MEMBER(lengthScale2),
                       EMISSION_MEMBER(lengthFrames2), EMISSION_MEMBER(lengthTarget2)});
    return m;
}
template <>
inline Members<Enemy::CreateBeamCommand> membersOf() {
    using R = Enemy::CreateBeamCommand;
    Members<R> m = motionMembers<R>();
    m.insert(m.end(), {EMISSION_MEMBER(beamType),     EMISSION_MEMBER(angleSpeed),   EMISSION_MEMBER(angleRange),
                       EMISSION_MEMBER(aimAngle),     EMISSION_MEMBER(aimAngleSpeed), EMISSION_MEMBER(aimAngleRange),
                       EMISSION_MEMBER(startDelay),   EMISSION_MEMBER(growFrames),   EMISSION_MEMBER(fullFrames),
                       EMISSION_MEMBER(widthFull),    EMISSION_MEMBER(beamLength),   EMISSION_MEMBER(angleSpeed2),
                       EMISSION_MEMBER(angleRange2),  EMISSION_MEMBER(aimAngle2),    EMISSION_MEMBER(aimAngleSpeed2),
                       EMISSION_MEMBER(aimAngleRange2), EMISSION_MEMBER(width2),     EMISSION_MEMBER(spareFloat2),
                       EMISSION_MEMBER(widthFull2),   EMISSION_MEMBER(beamLength2)});
    return m;
}
// A familiar, by the arguments it was spawned with.
#define FAMILIAR_MEMBER(m) {#m, [](const R& e) { return static_cast<double>(e->m); }}
template <>
inline Members<Enemy*> membersOf() {
    using R = Enemy*;
    return {{"enemyType", [](const R& e) { return static_cast<double>(e->enemyType); }},
            {"patternId", [](const R& e) { return static_cast<double>(e->patternId); }},
            {"x", [](const R& e) { return static_cast<double>(e->getPositionX()); }},
            {"y", [](const R& e) { return static_cast<double>(e->getPositionY()); }},
            FAMILIAR_MEMBER(moveAngle),
            FAMILIAR_MEMBER(vitality),
            FAMILIAR_MEMBER(score),
            FAMILIAR_MEMBER(noVanishTime),
            FAMILIAR_MEMBER(scriptParam1),
            FAMILIAR_MEMBER(scriptParam2),
            FAMILIAR_MEMBER(scriptParam3),
            FAMILIAR_MEMBER(scriptParam4),
            FAMILIAR_MEMBER(look)};
}
#undef FAMILIAR_MEMBER
#undef EMISSION_MEMBER

// One member of a record by its name.
template <class R>
double memberOf(const R& r, const std::string& name) {
    for (const auto& [n, get] : membersOf<R>())
        if (name == n) return get(r);
    ADD_FAILURE() << "no such member: " << name;
    return 0;
}

inline int kindOf(Enemy* const& e) { return e->patternId; }
inline int kindOf(const Enemy::CreateBulletCommand& r) { return r.bulletType; }
inline int kindOf(const Enemy::CreateLaserCommand& r) { return r.laserType; }
inline int kindOf(const Enemy::CreateBeamCommand& r) { return r.beamType; }

// Angles are equal round the circle.
inline double turnBetween(double a, double b) {
    const double d = std::fmod(std::fmod(a - b, 360.0) + 540.0, 360.0) - 180.0;
    return std::fabs(d);
}

template <void (Enemy::*Pattern)()>
class EmissionTest : public BareBossTest<Pattern>, public ::testing::WithParamInterface<Case> {
protected:
    void checkRow() {
        const Case& c = this->GetParam();
        switch (c.row.sort) {
            case Rec::Bullet: check([](Enemy& b) -> auto& { return b.bulletCommandList; }); break;
            case Rec::Laser: check([](Enemy& b) -> auto& { return b.laserCommandList; }); break;
            case Rec::Beam: check([](Enemy& b) -> auto& { return b.beamCommandList; }); break;
            case Rec::Familiar: check([this](Enemy&) -> auto& { return this->game->getEnemyList(); }); break;
        }
    }

private:
    template <class ListOf>
    void check(ListOf listOf) {
        const Case& c = this->GetParam();
        auto members = parseMembers(c.row.members);
        const auto take = [&](const char* key, int fallback) {
            const auto it = members.find(key);
            if (it == members.end()) return fallback;
            const int v = static_cast<int>(parseValue(it->second, c.level).v);
            members.erase(it);
            return v;
        };
        // n=? leaves the count of the first emission unchecked.
        const bool countChecked = !members.count("n") || parseValue(members["n"], c.level).checked;
        const int at = take("at", 0), next = take("next", -1), n = take("n", 1);
        const int until = take("until", next) + 1;
        // `count`: the emissions up to `until`; `polar=R@A`: every record of
        // the first emission stands R from the boss along its own direction
        // plus A.
        const bool counted = members.count("count") > 0;
        const int count = take("count", 0);
        // (`polarN=R@A`: record N only.) `from`: emissions before that frame
        // are not looked at.
        std::vector<std::pair<int, std::string>> polars;  // record (-1: all), R@A
        for (auto it = members.begin(); it != members.end();) {
            if (it->first.rfind("polar", 0) != 0) {
                ++it;
                continue;
            }
            std::stringstream ps(it->second);
            std::vector<std::string> parts;
            for (std::string q; std::getline(ps, q, '/');) parts.push_back(q);
            const std::string one = parts.size() == 4 ? parts[static_cast<size_t>(c.level - 11)] : parts.at(0);
            const std::string index = it->first.substr(5);
            if (one != "?") polars.emplace_back(index.empty() ? -1 : std::stoi(index), one);
            it = members.erase(it);
        }
        const int from = take("from", 0);
        // `life` gives the boss that much of a life of 10000 (a bare boss
        // has all of its life); `shipx` and `shipy` move the ship from
        // (100, 60).
        const bool lifeGiven = members.count("life") > 0;
        const int life = take("life", 0);
        const int shipX = take("shipx", 100), shipY = take("shipy", 60);
        // `age=1`: the card's clock is the boss's age, which runs with f.
        const bool onAge = take("age", 0) != 0;
        // `pf=1`: the phase clock runs with f too (some cards time a rule on it).
        const bool onPhaseClock = take("pf", 0) != 0;
        // `pid=1`: the boss is the second member of a pair.
        const int member = take("pid", 0);
        this->start(c.row.kind, c.row.phase, c.level);
        this->boss->patternId = member;
        if (lifeGiven) {
            this->boss->vitality = life;
            this->boss->vitalityIni = 10000;
        }
        this->shipAt(static_cast<float>(shipX), static_cast<float>(shipY));
        auto& list = listOf(*this->boss);
        using R = typename std::decay_t<decltype(list)>::value_type;
        std::vector<int> frames;
        std::vector<R> first, second;
        double aim = 0;
        eng::Vec2 at0;
        for (int f = 0; f < until && (counted || frames.size() < 2); ++f) {
            const size_t before = list.size();
            if (onAge) this->boss->age = f;
            if (onPhaseClock) this->boss->phaseFrame = f;
            this->callAt(f);
            if (f < from) continue;
            std::vector<R> made;
            for (auto it = std::next(list.begin(), static_cast<long>(before)); it != list.end(); ++it) {
                const int kind = c.row.hardKind && c.level >= 13 ? c.row.hardKind : c.row.shotKind;
                if (kind < 0 || kindOf(*it) == kind) made.push_back(*it);
            }
            if (made.empty()) continue;
            if (frames.empty()) {
                first = made;
                at0 = this->boss->getPosition();
                aim = this->game->getAngleToMyShip(at0.x, at0.y);
            }
            if (frames.size() == 1) second = made;
            frames.push_back(f);
        }
        if (counted) {
            EXPECT_EQ(frames.size(), static_cast<size_t>(count)) << "emissions before " << until;
            frames.resize(std::min<size_t>(frames.size(), 2));
        }
        // at=-1: the rule never fires up to `until`.
        std::vector<int> expected;
        if (at >= 0) expected.push_back(at);
        if (next >= 0) expected.push_back(next);
        ASSERT_EQ(frames, expected) << "emission frames";
        if (at < 0) return;
        if (countChecked) {
            ASSERT_EQ(first.size(), static_cast<size_t>(n)) << "records of the first emission";
        }
        for (const auto& [name, read] : membersOf<R>()) {
            const auto it = members.find(name);
            const std::string key = name;
            if (it == members.end()) {
                // The kind the row counts is the kind its records have.
                if (c.row.shotKind >= 0 &&
                    (key == "bulletType" || key == "laserType" || key == "beamType" || key == "patternId"))
                    continue;
                EXPECT_EQ(read(first[0]), 0) << key << " (not in the template)";
                continue;
            }
            const Value v = parseValue(it->second, c.level);
            if (!v.checked) continue;
            const double got = read(first[0]);
            if (v.range) {
                for (const R& r : first) {
                    EXPECT_GE(read(r), v.v - 1e-5) << key;
                    EXPECT_LE(read(r), v.high + 1e-5) << key;
                }
            } else if (v.fromAim) {
                EXPECT_LT(turnBetween(got, aim + v.v), 1e-3) << key << " " << got << " aim " << aim;
            } else {
                EXPECT_NEAR(got, v.v, 1e-5 * (1 + std::fabs(v.v))) << key;
            }
        }
        // rN.name: record N of the first emission; dN.name: record N + 1
        // less record N; sN.name: record N of the second emission less record
        // N of the first (N is 0 when left out).
        for (const auto& [key, text] : members) {
            const size_t dot = key.find('.');
            if (dot == std::string::npos) continue;
            const char how = key[0];
            const size_t index = dot > 1 ? std::stoul(key.substr(1, dot - 1)) : 0;
            const std::string member = key.substr(dot + 1);
            ASSERT_TRUE(how == 'r' || how == 'd' || how == 's') << key;
            const Value v = parseValue(text, c.level);
            if (!v.checked) continue;
            const R* one = index < first.size() ? &first[index] : nullptr;
            const R* other = nullptr;
            if (how == 'd' && index + 1 < first.size()) other = &first[index + 1];
            if (how == 's' && index < second.size()) other = &second[index];
            ASSERT_NE(one, nullptr) << key << ": no such record";
            ASSERT_TRUE(how == 'r' || other) << key << ": no record to compare";
            bool known = false;
            for (const auto& [name, read] : membersOf<R>()) {
                if (member != name) continue;
                known = true;
                const bool angle = member.find("ngle") != std::string::npos;
                if (how == 'r') {
                    const double want = v.fromAim ? aim + v.v : v.v;
                    EXPECT_LT(angle ? turnBetween(read(*one), want) : std::fabs(read(*one) - want), 1e-3) << key;
                } else {
                    const double d = read(*other) - read(*one);
                    EXPECT_LT(angle ? turnBetween(d, v.v) : std::fabs(d - v.v), 1e-4) << key << " " << d;
                }
            }
            EXPECT_TRUE(known) << key;
        }
        for (const auto& [index, polar] : polars) {
            const size_t sep = polar.find('@');
            const double radius = std::strtod(polar.substr(0, sep).c_str(), nullptr);
            const double turn = sep == std::string::npos ? 0 : std::strtod(polar.substr(sep + 1).c_str(), nullptr);
            for (size_t i = 0; i < first.size(); ++i) {
                if (index >= 0 && i != static_cast<size_t>(index)) continue;
                const double a = (memberOf(first[i], "moveAngle") + turn) * 3.14159265358979 / 180;
                EXPECT_NEAR(memberOf(first[i], "x"), at0.x + radius * std::cos(a), 2e-3) << "polar x of record " << i;
                EXPECT_NEAR(memberOf(first[i], "y"), at0.y + radius * std::sin(a), 2e-3) << "polar y of record " << i;
            }
        }
        for (const auto& [key, text] : members) {
            bool known = key.find('.') != std::string::npos;
            for (const auto& [name, read] : membersOf<R>()) known = known || key == name;
            EXPECT_TRUE(known) << "no such member: " << key;
        }
    }
};

}  // namespace emission
