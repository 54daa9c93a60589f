/*
 * Turns a stage clock value into spawn records for the roads of stages 21 and 22. roadTimeline
 * picks the stage's switch, whose cases call small wave builders, and these append to the caller's
 * list through Wave. The switches compare exact clock values and keep no state, so each value has
 * to be passed once: a skipped one loses its wave and a repeated one queues it twice. The pattern
 * ids and script parameters written here are what the enemy scripts read to choose path and shots.
 */
#include "enemies/road_timeline.h"

#include <algorithm>

#include "enemies/enemy_kind.h"
#include "shots/enemy_bullet_kind.h"

namespace {

constexpr int kFairy1 = kEnemyBulletFairy1;
constexpr int kFairy2 = kEnemyBulletFairy2;
constexpr int kFairy3 = kEnemyBulletFairy3;
constexpr int kFairy4 = kEnemyBulletFairy4;
constexpr int kFairyAlt = kEnemyBulletFairyAlt;
constexpr int kOrb1 = kEnemyBulletOrb1;
constexpr int kOrb2 = kEnemyBulletOrb2;

// Appends road records of one pattern that share their stats.
struct Wave {
    std::list<CreateEnemyCommand>& out;
    int patternId;
    float moveAngle;
    int vitality;
    int score;
    int noVanishTime;
    int look;

    Wave& add(int delay, float x, float y, int sp1 = 0, int sp2 = 0, int sp4 = 0) {
        return addAs(delay, x, y, moveAngle, sp1, sp2, sp4, look);
    }
    // Angle and look are passed per record here, while vitality, score and noVanishTime still come
    // from the wave. Builders that use only this method therefore leave placeholder zeros in the
    // shared look or angle.
    Wave& addAs(int delay, float x, float y, float angle, int sp1, int sp2, int sp4, int lookAs) {
        // The values are matched by position, so this list must follow the member order of
        // CreateEnemyCommand. The zero between sp2 and sp4 fills a slot that no wave here sets.
        out.push_back({delay, kEnemy01, patternId, x, y, angle, vitality, score, false, noVanishTime, sp1, sp2, 0,
                       sp4, lookAs});
        return *this;
    }
};

// --- the extra stage ---

// Eight fairies swooping in from one side, 20 frames apart.
void swoopRow(std::list<CreateEnemyCommand>& out, int id, bool fromRight, int noVanishTime) {
    // The right row starts at x 350 and heads down left at 230 degrees; the left row starts at -30
    // and heads down right at 310. Both stages use this builder, so the id is a parameter.
    Wave w{out, id, fromRight ? 230.0f : 310.0f, 10, 1000, noVanishTime, fromRight ? kFairy1 : kFairy4};
    for (int k = 0; k < 8; ++k) w.add(20 * k, fromRight ? 350 : -30, 480, fromRight ? 0 : 1);
}

// A column of five sliding in from one side.
void curveColumn(std::list<CreateEnemyCommand>& out, bool fromRight) {
    Wave w{out, 12102001, 0, 400, 1000, 60, kFairy2};
    // Starts at y 460 and steps down by 60 to 220. Here the right side is member 1, the reverse of
    // swoopRow and crossingLine, where it is member 0.
    for (int k = 0; k < 5; ++k) w.add(30 * k, fromRight ? 350 : -30, 460.0f - 60.0f * static_cast<float>(k),
                                      fromRight ? 1 : 0);
}

// N is deduced from the array, so the number of enemies is the length of the height table and
// cannot drift from it.
template <size_t N>
void crossingLine(std::list<CreateEnemyCommand>& out, bool fromRight, const int (&ys)[N]) {
    Wave w{out, 12103001, 270, 500, 1000, 60, kFairy1};
    for (size_t k = 0; k < N; ++k) w.add(20 * static_cast<int>(k), fromRight ? 350 : -30, ys[k], fromRight ? 0 : 1);
}

void stationPair(std::list<CreateEnemyCommand>& out, int sp4) {
    Wave{out, 12104001, 270, 9000, 1000, 0, kFairyAlt}.add(0, 280, 540, 0, 0, sp4).add(60, 40, 540, 1, 0, sp4);
}

void zigzag(std::list<CreateEnemyCommand>& out, int sp2) {
    Wave w{out, 12107001, 0, 10, 1000, 90, kFairy2};
    for (int k = 0; k <= 18; ++k) {
        // The first seventeen come 15 frames apart, up to delay 240. The last two follow at 275
        // and 290, after a gap of 35.
        const int delay = k <= 16 ? 15 * k : 275 + 15 * (k - 17);
        // Climbs by 10 for each fairy from 300 and stays at 400 from k = 10 on.
        const float y = std::min(300.0f + 10.0f * static_cast<float>(k), 400.0f);
        const bool even = k % 2 == 0;
        w.addAs(delay, even ? 350 : -30, y, even ? 200 : 340, even ? 0 : 1, sp2, 0, kFairy2);
    }
}

void centreFairy(std::list<CreateEnemyCommand>& out, int sp4) {
    Wave{out, 12108001, 270, 16000, 1000, 0, kFairyAlt}.add(0, 160, 540, 0, 0, sp4);
}

void colourRows(std::list<CreateEnemyCommand>& out) {
    Wave w{out, 12105001, 0, 500, 1000, 60, 0};
    const int looks[5] = {kFairy4, kFairy3, kFairy2, kFairy1, kFairy4};
    // Runs parallel to looks: each row's member number goes with the fairy of the same number, so
    // the two arrays must be edited together.
    const int members[5] = {4, 3, 2, 1, 4};
    for (int row = 0; row < 5; ++row) {
        const int delay = 100 * row;
        // Rows of three and two alternate, which makes 3 + 2 + 3 + 2 + 3 = 13 fairies, with the
        // pairs set in the gaps between the threes.
        if (row % 2 == 0) {
            for (float x : {40.0f, 160.0f, 280.0f}) w.addAs(delay, x, 500, 0, members[row], 0, 0, looks[row]);
        } else {
            for (float x : {120.0f, 200.0f}) w.addAs(delay, x, 500, 0, members[row], 0, 0, looks[row]);
        }
    }
}

// A case that leaves the switch by break reports kWave, so it must have queued something. Cases
// that queue nothing return their own event directly.
RoadEvent extraRoad(int clock, std::list<CreateEnemyCommand>& out) {
    static constexpr int kLine2000[14] = {400, 380, 360, 340, 320, 300, 460, 440, 420, 400, 380, 360, 340, 320};
    static constexpr int kLine6900[9] = {440, 280, 280, 320, 320, 360, 400, 360, 400};
    static constexpr int kLine7100[9] = {440, 320, 280, 320, 280, 360, 360, 360, 400};
    switch (clock) {
    case 100: swoopRow(out, 12101001, true, 90); break;
    case 350: swoopRow(out, 12101001, false, 60); break;
    case 600: {
        Wave w{out, 12101001, 0, 10, 1000, 60, 0};
        for (int k = 0; k <= 6; ++k) {
            w.addAs(20 * k, 350, 480, 230, 0, 0, 0, kFairy1);
            w.addAs(20 * k, -30, 480, 310, 1, 0, 0, kFairy4);
        }
        break;
    }
    case 800: return RoadEvent::kTitle;
    case 1100: curveColumn(out, false); break;
    case 1300: curveColumn(out, true); break;
    case 1500: curveColumn(out, false); break;
    case 1700: curveColumn(out, true); break;
    case 2000: crossingLine(out, true, kLine2000); break;
    case 2200: crossingLine(out, false, kLine2000); break;
    case 2600: stationPair(out, 1); break;
    case 3300:
        // Four pairs 200 frames apart, alternating between the left and right half. The last two
        // pairs swap members 0 and 1 within the pair.
        Wave{out, 12106001, 270, 3000, 1000, 0, kFairyAlt}
            .add(0, 60, 540, 0).add(0, 120, 540, 1)
            .add(200, 200, 540, 0).add(200, 260, 540, 1)
            .add(400, 60, 540, 1).add(400, 120, 540, 0)
            .add(600, 200, 540, 1).add(600, 260, 540, 0);
        break;
    case 4300: zigzag(out, 0); break;
    case 4800: centreFairy(out, 1); break;
    case 5300: colourRows(out); break;
    case 5900: centreFairy(out, 2); break;
    case 6500: stationPair(out, 0); break;
    case 6900: crossingLine(out, true, kLine6900); break;
    case 7100: crossingLine(out, false, kLine7100); break;
    case 7300: colourRows(out); break;
    case 7900: zigzag(out, 1); break;
    case 8300:
        // Four records at the same place with the same delay; only the member number in sp1 and
        // the value in sp4 tell them apart.
        Wave{out, 12120001, 270, 8000, 5000, 0, kFairyAlt}
            .add(0, 160, 540, 0, 0, 1).add(0, 160, 540, 1, 0, 2).add(0, 160, 540, 2, 0, 0).add(0, 160, 540, 3, 0, 0);
        break;
    case 9300: return RoadEvent::kEnd;
    default: return RoadEvent::kNothing;
    }
    return RoadEvent::kWave;
}

// --- the phantasm stage ---

void swoopPair(std::list<CreateEnemyCommand>& out, bool rightFirst) {
    auto right = [&] { swoopRow(out, 12201001, true, 90); };
    auto left = [&] { swoopRow(out, 12201001, false, 60); };
    // Both rows carry the same delays, so the flag changes only which side's records are appended
    // first.
    if (rightFirst) { right(); left(); } else { left(); right(); }
}

void largeEnemy(std::list<CreateEnemyCommand>& out, int id, int vitality, int sp4) {
    Wave{out, id, 90, vitality, 1000, 60, kFairyAlt}.add(0, 160, 540, 0, 0, sp4);
}

void diverPair(std::list<CreateEnemyCommand>& out, float bigX, float smallX, int side) {
    Wave{out, 12203001, 90, 5000, 1000, 60, kFairyAlt}.add(0, bigX, 500);
    // Eight followers alternate sp2 between 0 and 1, which selects the bullet kind in the diver
    // script, and the look alternates in step with it. The side goes into sp1 and sets the
    // direction of the curve.
    Wave w{out, 12203002, 90, 200, 1000, 60, 0};
    for (int k = 0; k < 8; ++k) w.addAs(20 * k, smallX, 500, 90, side, k % 2, 0, k % 2 == 0 ? kFairy4 : kFairy1);
}

// Four lines of five orbs crossing the field, alternately from each side.
void orbLines(std::list<CreateEnemyCommand>& out, int vitality, bool leftFirst) {
    Wave w{out, 12205001, 0, vitality, 1000, 60, kOrb1};
    const float ys[4] = {170, 230, 290, 350};
    for (int line = 0; line < 4; ++line) {
        const bool fromLeft = (line % 2 == 0) == leftFirst;
        const float angle = line % 2 == 0 ? 0.0f : 180.0f;
        for (int k = 0; k < 5; ++k) w.addAs(20 * k, fromLeft ? -30 : 350, ys[line], angle, line % 2, 0, 0, kOrb1);
    }
}

void orbArch(std::list<CreateEnemyCommand>& out, bool leftFirst, int lastSp4) {
    Wave w{out, 12210001, 270, 1800, 1000, 60, kOrb2};
    for (int k = 0; k <= 10; ++k) {
        // The position goes 50, 100, up to 300 at k = 5, then back to 50 at k = 10. Starting from
        // the other side uses 350 - up, so it runs from 300 to 50 and back.
        const float up = static_cast<float>(k <= 5 ? 50 + 50 * k : 300 - 50 * (k - 5));
        // Only the eleventh and last orb carries lastSp4; the other ten get 0.
        w.add(40 * k, leftFirst ? up : 350 - up, 500, 0, 0, k == 10 ? lastSp4 : 0);
    }
}

void orbBurst(std::list<CreateEnemyCommand>& out, int colour, int look) {
    Wave w{out, 12206001, 90, 1000, 1000, 60, look};
    // All twelve appear at once on one point. The member number k becomes the orb's angle in the
    // burst movement, so the run 0 to 11 must stay complete for an even ring.
    for (int k = 0; k < 12; ++k) w.add(0, 160, 300, k, colour);
}

RoadEvent phantasmRoad(int clock, std::list<CreateEnemyCommand>& out) {
    switch (clock) {
    case 100: swoopPair(out, true); break;
    case 300: return RoadEvent::kTitle;
    case 400: swoopPair(out, false); break;
    case 700: swoopPair(out, false); break;
    case 1000:
        // Members 0 to 5 select the rows of the station table in the script. Each starts beyond
        // the side opposite to its station: member 0 enters at x 350 and settles at x 70.
        Wave{out, 12202001, 90, 1500, 1000, 60, kFairyAlt}
            .add(0, 350, 280, 0, 0).add(0, -30, 280, 1, 1)
            .add(10, 350, 360, 2, 1).add(10, -30, 360, 3, 0)
            .add(20, 350, 440, 4, 1).add(20, -30, 440, 5, 0);
        break;
    case 1500: largeEnemy(out, 12220001, 20000, 1); break;
    case 2000: diverPair(out, 80, 280, 0); break;
    case 2300: diverPair(out, 240, 40, 1); break;
    case 2700:
        Wave{out, 12204001, 90, 5000, 1000, 60, kFairyAlt}
            .add(0, 80, 500, 0).add(200, 240, 500, 1).add(400, 80, 500, 0, 0, 1).add(400, 240, 500, 1, 0, 1);
        break;
    case 3600: orbLines(out, 400, true); break;
    case 4000: largeEnemy(out, 12230001, 20000, 2); break;
    case 4800: orbArch(out, true, 1); break;
    case 5500: orbBurst(out, 0, kOrb1); break;
    case 5900: {
        Wave w{out, 12207001, 320, 1000, 1000, 60, kOrb2};
        for (int k = 0; k < 15; ++k) w.add(10 * k, 0, 500);
        break;
    }
    case 6300: largeEnemy(out, 12240001, 20000, 1); break;
    case 7000: orbBurst(out, 1, kOrb2); break;
    case 7500: orbLines(out, 600, false); break;
    case 7700: orbArch(out, false, 2); break;
    case 8600: largeEnemy(out, 12250001, 30000, 2); break;
    case 9600: return RoadEvent::kEnd;
    default: return RoadEvent::kNothing;
    }
    return RoadEvent::kWave;
}

}  // namespace

// For another stage number the list is left untouched.
RoadEvent roadTimeline(int stage, int clock, std::list<CreateEnemyCommand>& out) {
    if (stage == 21) return extraRoad(clock, out);
    if (stage == 22) return phantasmRoad(clock, out);
    return RoadEvent::kNothing;
}

// Repeats the clock values at which the two switches return kEnd, 9300 and 9600. Move both
// together, or the reported end no longer agrees with the event.
int roadEndClock(int stage) {
    if (stage == 21) return 9300;
    if (stage == 22) return 9600;
    return 0;
}
