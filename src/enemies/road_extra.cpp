// The road enemies of the extra stage. Every one stays upright and ends by
// leaving the screen or being shot down.
#include "enemies/road_scripts.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

using namespace kit;

namespace {

// Waves of members 0 and 1 swooping in on a curve.
void fairySwoop(Enemy& e) {
    upright(e);
    if (e.age == 0) swoopIn(e);
    const int L = level(e);
    if (L < 0) return;
    // The fan has three ways on each level, so difficulty shows in speed, firing rate and spread:
    // swoopFire narrows the fan from 100 degrees across on Easy to 60 on Lunatic. A negative level
    // has to be turned away before this call, because swoopFire does not test for it.
    swoopFire(e, L, kEnemyBulletRiceRed, kEnemyBulletRiceBlue, by(L, 4.0f, 4.0f, 5.0f, 6.0f), 3, 3);
}

// Curves across the field; triads of rings that pause and then bloom.
void fairyCurve(Enemy& e) {
    upright(e);
    if (e.age == 0) {
        wait(e, 1);
        // The two headings lie 60 degrees either side of 270 and turn opposite ways, so the
        // members mirror each other. Another member number gets no path beyond the wait but still
        // fires.
        if (e.scriptParam1 == 0) curve(e, 330, 3, 0.3f, 1000);
        if (e.scriptParam1 == 1) curve(e, 210, 3, -0.3f, 1000);
    }
    const int L = level(e);
    if (L < 0 || !every(e.age, 60, 360, by(L, 18, 12, 9, 6))) return;
    se(kSeShot2);
    const float d = static_cast<float>(r(1, 360));
    for (int i = 0; i < 3; ++i) {
        const float g = d + 120.0f * static_cast<float>(i);
        // The counter moves on once per triad, after the loop, so the three bullets of a triad
        // share a colour and the next triad takes the other one.
        auto c = bullet(word(e, 0) % 2 == 0 ? kEnemyBulletRingYellow : kEnemyBulletRingGreen);
        const eng::Vec2 p = out(e.getPosition(), 10, g);
        c.x = p.x;
        c.y = p.y;
        // Both phases get the same angle and the same crawl of 0.05, so the pause ends without a
        // jump in direction or speed. Only accel2 opens the triad: on Easy, going from 0.05 to 1.5
        // at 0.01 a frame takes 145 frames.
        c.moveAngle = c.moveAngle2 = g;
        c.speed = 0.05f;
        c.phaseDelay = 60;
        c.phaseFrames = 40;
        c.speed2 = 0.05f;
        c.accel2 = by(L, 0.01f, 0.01f, 0.02f, 0.02f);
        c.speedLimit2 = by(L, 1.5f, 2.0f, 2.0f, 2.5f);
        push(e, c);
    }
    ++word(e, 0);
}

// Crosses sideways; three aimed rings, each with a gap on the player.
void fairyCross(Enemy& e) {
    upright(e);
    if (e.age == 0) {
        wait(e, 1);
        if (e.scriptParam1 == 0 || e.scriptParam1 == 1) straight(e, e.scriptParam1 == 0 ? 180 : 0, 2.5f, 1000);
        // A random start per enemy, kept in word 11 because the firing test below needs it on
        // every frame. A draw of 10 gives 40, so the rings leave at ages 40, 120 and 200.
        word(e, 11) = 30 + r(0, 30);
    }
    const int L = level(e);
    if (L < 0 || !every(e.age - word(e, 11), 0, 160, 80)) return;
    se(kSeShot3);
    auto c = bullet(kEnemyBulletRiceRed);
    c.speed = by(L, 1.2f, 1.8f, 2.0f, 2.5f);
    c.wayCount = static_cast<int16_t>(by(L, 4, 12, 18, 24));
    c.waySpread = -1;
    c.volleyCount = 2;
    c.volleySpeedStep = by(L, -0.5f, -0.8f, -0.8f, -1.0f);
    // Half of one ring step. An even ring puts a shot on its centre angle, so the half step moves
    // the gap onto the player: 4 ways are 90 degrees apart and need 45, 24 ways are 15 apart and
    // need 7.5. Change these together with the way counts above.
    c.moveAngle = aim(e) + by(L, 45.0f, 15.0f, 10.0f, 7.5f);
    push(e, c);
}

// Eases to a station, fires turning star rings, then leaves sideways.
void fairyStation(Enemy& e) {
    upright(e);
    if (e.age == 0) {
        wait(e, 1);
        if (e.scriptParam1 == 0 || e.scriptParam1 == 1) {
            easeTo(e, e.scriptParam1 == 0 ? 90 : 230, 350, 100);
            // The way out begins at about frame 501 (1 + 100 + 400), while firing runs up to 599,
            // so the last rings are laid on the move.
            wait(e, 400);
            straight(e, e.scriptParam1 == 0 ? 180 : 0, 1.5f, 1000);
        }
    }
    const int L = level(e);
    if (L < 0 || !every(e.age, 100, 599, by(L, 60, 40, 30, 20))) return;
    se(kSeJingle);
    auto c = bullet(e.scriptParam1 == 1 ? kEnemyBulletMidStarBlue : kEnemyBulletMidStarYellow);
    c.speed = by(L, 1.2f, 1.5f, 1.8f, 2.0f);
    c.wayCount = static_cast<int16_t>(by(L, 8, 12, 15, 18));
    c.waySpread = -1;
    c.outCheckDelay = 100;
    c.moveAngle = static_cast<float>(r(1, 360));
    // Rings bend alternately one way and the other; the counter is raised once per ring below.
    c.angleSpeed = word(e, 0) % 2 == 0 ? 0.3f : -0.3f;
    push(e, c);
    ++word(e, 0);
}

// Drops in, pauses, leaves sideways: the way out of the colour rows and of
// the two unused ids.
void dropAndLeave(Enemy& e, bool toLeft, bool toRight) {
    // The side leg starts at about frame 351, after a drop of 125 units (50 frames at 2.5) and the
    // pause. With neither flag set nothing follows the pause. Call it once, at age 0, since it
    // queues the whole path.
    wait(e, 1);
    straight(e, 270, 2.5f, 50);
    wait(e, 300);
    if (toLeft) straight(e, 180, 2.5f, 1000);
    if (toRight) straight(e, 0, 2.5f, 1000);
}

// Rows of fairies in four colours, each firing a stream of slowing fans.
void fairyColourRow(Enemy& e) {
    upright(e);
    if (e.age == 0) dropAndLeave(e, e.scriptParam1 == 2 || e.scriptParam1 == 4, e.scriptParam1 == 1 || e.scriptParam1 == 3);
    const int L = level(e);
    // Fires at 30, 110, 190 and 270, all before the row leaves at about 351.
    if (L < 0 || !every(e.age, 30, 329, 80)) return;
    se(kSeShot3);
    static constexpr int kColours[5] = {kEnemyBulletSmallStarYellow, kEnemyBulletSmallStarRed,
                                        kEnemyBulletSmallStarYellow, kEnemyBulletSmallStarGreen,
                                        kEnemyBulletSmallStarBlue};
    // Keeps the index inside the five-entry table; an unexpected member falls back to entry 0,
    // which has the same colour as member 2.
    const int member = e.scriptParam1 >= 1 && e.scriptParam1 <= 4 ? e.scriptParam1 : 0;
    auto c = bullet(kColours[member]);
    c.speed = by(L, 2.0f, 3.0f, 3.5f, 4.0f);
    c.wayCount = 3;
    c.waySpread = 15;
    c.volleyCount = static_cast<int16_t>(by(L, 2, 4, 5, 6));
    c.volleyInterval = 3;
    // Each further fan is 0.6 slower, so the stream stretches out in flight: Lunatic runs 4.0,
    // 3.4, 2.8, 2.2, 1.6, 1.0. Adding volleys or lowering the speed can push the last fans to zero
    // or below.
    c.volleySpeedStep = -0.6f;
    c.moveAngle = aim(e);
    push(e, c);
}

// Drops in; member 1 sprays star rings, member 0 aimed star fans.
void fairyPair(Enemy& e) {
    upright(e);
    if (e.age == 0) {
        wait(e, 1);
        ease(e, 0, -200, 50);
        wait(e, 450);
        straight(e, 90, 2.5f, 1000);
    }
    const int L = level(e);
    if (L < 0) return;
    // Firing starts at age 30, while the drop is still easing out, and ends for both members
    // before they leave at about 501.
    const int t = e.age - 30;
    if (e.scriptParam1 == 1 && every(t, 0, 399, by(L, 18, 12, 9, 6))) {
        se(kSeShot2);
        auto c = bullet(kEnemyBulletSmallStarYellow);
        c.speed = by(L, 3.0f, 3.0f, 4.0f, 4.0f);
        // The bullet starts faster than its limit and brakes towards it; from 3.0 down to 1.2
        // takes 36 frames. The random limit spreads the rings out once they have slowed.
        c.accel = -0.05f;
        c.wayCount = static_cast<int16_t>(by(L, 3, 5, 8, 9));
        c.waySpread = -1;
        c.volleyInterval = 10;
        c.moveAngle = static_cast<float>(r(1, 360));
        c.speedLimit = 1.2f + 0.1f * static_cast<float>(r(0, 8));
        push(e, c);
    } else if (e.scriptParam1 == 0 && every(t, 0, 299, by(L, 90, 60, 45, 30))) {
        se(kSeJingle);
        auto c = bullet(kEnemyBulletMidStarRed);
        c.speed = by(L, 1.5f, 2.0f, 2.5f, 3.0f);
        c.wayCount = static_cast<int16_t>(by(L, 3, 3, 5, 5));
        c.waySpread = 40;
        c.volleyCount = 2;
        c.volleyInterval = 10;
        c.volleySpeedStep = -1.0f;
        c.moveAngle = aim(e);
        push(e, c);
    }
}

// A straight line; a horizontal rice pair and an aimed three-way wedge.
void fairyZigzag(Enemy& e) {
    upright(e);
    if (e.age == 0) {
        wait(e, 1);
        if (e.scriptParam1 == 0 || e.scriptParam1 == 1) straight(e, e.moveAngle, 2.5f, 1000);
    }
    const int L = level(e);
    if (L < 0 || !every(e.age - 10, 0, 299, by(L, 30, 20, 15, 10))) return;
    const bool green = e.scriptParam2 == 1;
    se(kSeShot2);
    auto pair = bullet(green ? kEnemyBulletRiceGreen : kEnemyBulletRiceYellow);
    pair.speed = by(L, 2.0f, 2.8f, 3.5f, 4.0f);
    pair.wayCount = 2;
    pair.waySpread = -1;
    push(e, pair);
    se(kSeShot2);
    auto wedge = bullet(green ? kEnemyBulletWedgeRed : kEnemyBulletWedgeBlue);
    wedge.speed = by(L, 1.5f, 2.0f, 2.5f, 3.0f);
    wedge.wayCount = 3;
    // Three ways of a full ring are 120 degrees apart with the middle one on the aim: an aim of
    // 200 gives 80, 200 and 320.
    wedge.waySpread = -1;
    wedge.moveAngle = aim(e);
    push(e, wedge);
}

// Glides to the centre; rice rings, and stars falling from near the top.
void fairyCentre(Enemy& e) {
    upright(e);
    if (e.age == 0) {
        wait(e, 1);
        glideTo(e, 160, 340, 100);
        // Departure comes at about frame 501, after both firing windows below have closed at 459
        // and 490.
        wait(e, 400);
        straight(e, 90, 2.5f, 1000);
    }
    const int L = level(e);
    if (L < 0) return;
    if (every(e.age, 60, 459, by(L, 30, 20, 15, 10))) {
        se(kSeShot2);
        auto c = bullet(kEnemyBulletRiceBlue);
        c.speed = by(L, 1.2f, 1.8f, 2.4f, 2.8f);
        c.wayCount = static_cast<int16_t>(by(L, 10, 18, 24, 30));
        c.waySpread = -1;
        c.moveAngle = static_cast<float>(r(1, 360));
        push(e, c);
    }
    if (every(e.age, 91, 490, by(L, 24, 16, 12, 8))) {
        se(kSeJingle);
        auto c = bullet(kEnemyBulletMidStarYellow);
        c.moveAngle = 270;
        c.speed = by(L, 1.5f, 2.0f, 2.5f, 3.0f);
        c.volleyCount = 2;
        c.volleyInterval = 2;
        c.volleySpeedStep = by(L, -0.6f, -0.8f, -0.9f, -1.0f);
        // The stars get their own start point in the top 40 units of the field, so they fall
        // across its width wherever the fairy is.
        c.x = static_cast<float>(r(20, 300));
        c.y = 440.0f + static_cast<float>(r(0, 40));
        push(e, c);
    }
}

// Never queued: drops in and leaves, and only makes a sound on Lunatic.
void fairySilent(Enemy& e) {
    upright(e);
    // The sides are swapped against the colour rows: here member 1 goes left and member 0 right.
    if (e.age == 0) dropAndLeave(e, e.scriptParam1 == 1, e.scriptParam1 == 0);
    if (level(e) == 3 && every(e.age, 50, 449, 100)) se(kSeShot2);
}

// Four members at four stations; star rings and turning laser pairs.
void fairyQuartet(Enemy& e) {
    upright(e);
    static constexpr float kStations[4][2] = {{110, 340}, {210, 340}, {60, 400}, {260, 400}};
    const int m = e.scriptParam1;
    // Guards the lookups in all three four-entry tables below. An unknown member stays where it
    // was created until the exit and fires the fallback kinds.
    const bool known = m >= 0 && m <= 3;
    if (e.age == 0) {
        wait(e, 1);
        if (known) easeTo(e, kStations[m][0], kStations[m][1], 60);
        // The exit begins at about frame 1261, before the two firing windows end at 1289 and 1320,
        // so the last shots come from a rising fairy.
        wait(e, 1200);
        straight(e, 90, 2, 1000);
    }
    const int L = level(e);
    if (L < 0) return;
    if (every(e.age, 90, 1289, by(L, 18, 12, 9, 6))) {
        se(kSeShot2);
        static constexpr int kStars[4] = {kEnemyBulletSmallStarRed, kEnemyBulletSmallStarYellow,
                                          kEnemyBulletSmallStarGreen, kEnemyBulletSmallStarBlue};
        auto c = bullet(known ? kStars[m] : kEnemyBulletSmallBallRed);
        c.speed = by(L, 3.0f, 3.0f, 4.0f, 4.0f);
        c.accel = -0.05f;
        c.wayCount = static_cast<int16_t>(by(L, 3, 4, 5, 6));
        c.waySpread = -1;
        c.moveAngle = static_cast<float>(r(1, 360));
        c.speedLimit = 1.0f + 0.1f * static_cast<float>(r(0, 10));
        push(e, c);
        ++word(e, 0);
    }
    if (every(e.age, 121, 1320, by(L, 60, 40, 30, 20))) {
        se(kSeLaser1);
        static constexpr int kLasers[4] = {kEnemyLaserRiceRed, kEnemyLaserRiceYellow, kEnemyLaserRiceGreen, kEnemyLaserRiceBlue};
        const float s = by(L, 60.0f, 60.0f, 30.0f, 30.0f);
        // Each pair is turned one step further than the last. Its two lasers are opposite, so the
        // line they form repeats after 180 degrees: every third pair at 60 degrees, every sixth at
        // 30.
        const float turn = s * static_cast<float>(word(e, 1));
        float dir = 0;
        // Members 0 and 1, like 2 and 3, stand mirrored about x = 160, so they turn in opposite
        // senses to keep the picture symmetrical. An unknown member keeps dir 0 and fires level
        // pairs.
        if (m == 0 || m == 3) dir = 270 - turn;
        if (m == 1 || m == 2) dir = 270 + turn;
        for (float g : {dir, dir + 180}) {
            auto c = riceLaser(known ? kLasers[m] : kEnemyLaserRiceBlue);
            c.speed = by(L, 2.0f, 2.0f, 2.5f, 2.5f);
            const eng::Vec2 p = out(e.getPosition(), 30, g);
            c.x = p.x;
            c.y = p.y;
            c.moveAngle = g;
            push(e, c);
        }
        ++word(e, 1);
    }
}

// Ties script ids to functions. Enemies sharing a function keep their counters in their own words,
// so the functions hold no changing state.
constexpr Enemy01ScriptEntry kScripts[] = {
    {12101001, fairySwoop},   {12102001, fairyCurve},     {12103001, fairyCross},  {12104001, fairyStation},
    {12105001, fairyColourRow}, {12106001, fairyPair},    {12107001, fairyZigzag}, {12108001, fairyCentre},
    {12109001, fairySilent},  {12110001, fairySilent},    {12120001, fairyQuartet},
};

}  // namespace

// The span points into the constant table, which lives as long as the program, so callers may keep
// it.
std::span<const Enemy01ScriptEntry> roadExtraScripts() { return kScripts; }
