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
// a row's shift). The keys `at`, `next` and `n` give the frame of the
// first emission, of the second (-1: none up to `until`, which is then given)
// and the records of the first (`n=?`: not checked); `life`, `shipx` and
// `shipy` set the boss's life and the ship's place, `age=1` runs the boss's
// age with the clock.
#include <gtest/gtest.h>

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

enum class Rec { Bullet, Laser, Beam };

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
    bool checked = true, fromAim = false;
    double v = 0;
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
#undef EMISSION_MEMBER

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
        // `life` gives the boss that much of a life of 10000 (a bare boss
        // has all of its life); `shipx` and `shipy` move the ship from
        // (100, 60).
        const bool lifeGiven = members.count("life") > 0;
        const int life = take("life", 0);
        const int shipX = take("shipx", 100), shipY = take("shipy", 60);
        // `age=1`: the card's clock is the boss's age, which runs with f.
        const bool onAge = take("age", 0) != 0;
        this->start(c.row.kind, c.row.phase, c.level);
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
        for (int f = 0; f < until && frames.size() < 2; ++f) {
            const size_t before = list.size();
            if (onAge) this->boss->age = f;
            this->callAt(f);
            std::vector<R> made;
            for (auto it = std::next(list.begin(), static_cast<long>(before)); it != list.end(); ++it) {
                const int kind = c.row.hardKind && c.level >= 13 ? c.row.hardKind : c.row.shotKind;
                if (kind < 0 || kindOf(*it) == kind) made.push_back(*it);
            }
            if (made.empty()) continue;
            if (frames.empty()) {
                first = made;
                const eng::Vec2 p = this->boss->getPosition();
                aim = this->game->getAngleToMyShip(p.x, p.y);
            }
            if (frames.size() == 1) second = made;
            frames.push_back(f);
        }
        std::vector<int> expected{at};
        if (next >= 0) expected.push_back(next);
        ASSERT_EQ(frames, expected) << "emission frames";
        if (countChecked) {
            ASSERT_EQ(first.size(), static_cast<size_t>(n)) << "records of the first emission";
        }
        for (const auto& [name, read] : membersOf<R>()) {
            const auto it = members.find(name);
            const std::string key = name;
            if (it == members.end()) {
                // The kind the row counts is the kind its records have.
                if (c.row.shotKind >= 0 && (key == "bulletType" || key == "laserType" || key == "beamType")) continue;
                EXPECT_EQ(read(first[0]), 0) << key << " (not in the template)";
                continue;
            }
            const Value v = parseValue(it->second, c.level);
            if (!v.checked) continue;
            const double got = read(first[0]);
            if (v.fromAim) {
                EXPECT_LT(turnBetween(got, aim + v.v), 1e-3) << key << " " << got << " aim " << aim;
            } else {
                EXPECT_NEAR(got, v.v, 1e-5 * (1 + std::fabs(v.v))) << key;
            }
        }
        for (const auto& [key, text] : members) {
            const bool inEmission = key.rfind("d.", 0) == 0, acrossEmissions = key.rfind("s.", 0) == 0;
            if (!inEmission && !acrossEmissions) continue;
            const Value v = parseValue(text, c.level);
            if (!v.checked) continue;
            const R* later = nullptr;
            if (inEmission && first.size() >= 2) later = &first[1];
            if (acrossEmissions && !second.empty()) later = &second[0];
            ASSERT_NE(later, nullptr) << key << ": no record to compare";
            bool known = false;
            for (const auto& [name, read] : membersOf<R>()) {
                if (key.substr(2) != name) continue;
                known = true;
                const double d = read(*later) - read(first[0]);
                const bool angle = key.find("ngle") != std::string::npos;
                EXPECT_LT(angle ? turnBetween(d, v.v) : std::fabs(d - v.v), 1e-4) << key << " " << d;
            }
            EXPECT_TRUE(known) << key;
        }
        for (const auto& [key, text] : members) {
            bool known = key.rfind("d.", 0) == 0 || key.rfind("s.", 0) == 0;
            for (const auto& [name, read] : membersOf<R>()) known = known || key == name;
            EXPECT_TRUE(known) << "no such member: " << key;
        }
    }
};

}  // namespace emission
