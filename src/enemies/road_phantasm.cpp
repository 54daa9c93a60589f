// The small and medium road enemies of the phantasm stage. None vanishes by
// itself; the fairies stay upright, the orbs spin.
#include "enemies/road_scripts.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

using namespace kit;

namespace {

void swoop(Enemy& e) {
    upright(e);
    // The path is set up on the first frame only, while upright and swoopFire run on each call.
    // Setting upright before the level check keeps the sprite straight even when nothing is fired.
    if (e.age == 0) swoopIn(e);
    const int L = level(e);
    if (L < 0) return;
    swoopFire(e, L, kEnemyBulletSmallBallRed, kEnemyBulletSmallBallBlue, by(L, 3.0f, 4.0f, 5.0f, 6.0f), 3, 5);
}

// Six stations on the two sides; rings of flames around itself.
void stations(Enemy& e) {
    upright(e);
    // Indexed by scriptParam1: even rows are on the left at x 70, odd rows on the right at x 250,
    // and each pair is 80 units higher than the one before.
    static constexpr float kStations[6][2] = {{70, 220}, {250, 220}, {70, 300}, {250, 300}, {70, 380}, {250, 380}};
    if (e.age == 0) {
        wait(e, 1);
        const int m = e.scriptParam1;
        // Guards the table lookup. With a member outside 0 to 5 the enemy gets no further path,
        // yet the firing code below still runs.
        if (m >= 0 && m <= 5) {
            easeTo(e, kStations[m][0], kStations[m][1], 60);
            wait(e, 300);
            // Leaves by the nearer side: even members stand on the left and go out at 180 degrees,
            // odd ones at 0.
            straight(e, m % 2 == 0 ? 180 : 0, 2, 1000);
        }
    }
    const int L = level(e);
    if (L < 0 || !every(e.age, 60, 459, by(L, 30, 20, 15, 10))) return;
    se(kSeShot2);
    const int kind = e.scriptParam2 == 0   ? kEnemyBulletFlameRed
                     : e.scriptParam2 == 1 ? kEnemyBulletFlamePurple
                                           : kEnemyBulletWedgeRed;
    // One random turn for the whole ring, so its bullets stay evenly spaced while the ring as a
    // whole faces a new way each time.
    const float d = static_cast<float>(r(1, 360));
    // The ring grows with the level: two flames at level 0, five at level 3.
    const int n = L + 2;
    for (int i = 0; i < n; ++i) {
        const float g = d + 360.0f * static_cast<float>(i) / static_cast<float>(n);
        auto c = bullet(kind);
        c.blend = 1;
        const eng::Vec2 p = out(e.getPosition(), 20, g);
        c.x = p.x;
        c.y = p.y;
        c.moveAngle = g;
        // The speed is rolled inside the loop, which is why the flames are pushed one by one and
        // not as a single command with several ways. The rolls run from 1.2 to 2.2 in steps of
        // 0.1, so the ring frays as it spreads.
        c.speed = 1.2f + 0.1f * static_cast<float>(r(0, 10));
        push(e, c);
    }
}

// Drops in and throws random rings of lasers.
void laserRing(Enemy& e) {
    upright(e);
    if (e.age == 0) {
        wait(e, 1);
        glide(e, 0, -100, 60);
        wait(e, 300);
        straight(e, 270, 1.5f, 1000);
    }
    const int L = level(e);
    // The window is ages 60 to 319. It opens as the 60-frame glide ends and closes about 40 frames
    // before the enemy leaves, near age 361.
    if (L < 0 || !every(e.age - 60, 0, 259, by(L, 90, 60, 45, 30))) return;
    se(kSeLaser1);
    auto c = riceLaser(kEnemyLaserRicePurple);
    c.lengthTarget = by(L, 8.0f, 10.0f, 12.0f, 12.0f);
    c.speed = by(L, 2.0f, 2.0f, 3.0f, 3.0f);
    c.wayCount = static_cast<int16_t>(by(L, 5, 8, 10, 12));
    c.waySpread = -1;
    c.moveAngle = static_cast<float>(r(1, 360));
    push(e, c);
}

// Dives on a curve with single aimed shots for its first 120 frames.
void diver(Enemy& e) {
    upright(e);
    if (e.age == 0) {
        wait(e, 1);
        // The two members bend in mirrored directions. Another value of scriptParam1 queues only
        // the wait, but the enemy goes on shooting.
        if (e.scriptParam1 == 0 || e.scriptParam1 == 1) curve(e, 270, 3, e.scriptParam1 == 1 ? 0.4f : -0.4f, 1000);
    }
    const int L = level(e);
    // The count starts from age 0, so the shots begin while the enemy is still entering.
    if (L < 0 || !everyUpTo(e.age, 119, by(L, 30, 20, 15, 10))) return;
    se(kSeShot2);
    const int kind = e.scriptParam2 == 0   ? kEnemyBulletSmallBallBlue
                     : e.scriptParam2 == 1 ? kEnemyBulletSmallBallRed
                                           : kEnemyBulletWedgeRed;
    auto c = bullet(kind);
    c.speed = by(L, 2.5f, 3.5f, 4.0f, 4.5f);
    c.moveAngle = aim(e);
    push(e, c);
}

// Eases down, leaves diagonally; streams of glowing shots at the player.
void glowVolley(Enemy& e) {
    upright(e);
    if (e.age == 0) {
        wait(e, 1);
        if (e.scriptParam1 == 0 || e.scriptParam1 == 1) {
            ease(e, 0, -100, 80);
            wait(e, 300);
            // Member 1 leaves down to the left and member 0 down to the right. The road starts
            // them at x 240 and x 80, so each crosses the middle on its way out.
            straight(e, e.scriptParam1 == 1 ? 225 : 315, 1.5f, 1000);
        }
    }
    const int L = level(e);
    if (L < 0 || !everyUpTo(e.age, 299, by(L, 100, 100, 70, 60))) return;
    se(kSeJingle);
    auto c = bullet(kEnemyBulletGlowBlue);
    c.blend = 1;
    c.speed = by(L, 3.0f, 3.0f, 3.5f, 4.0f);
    c.wayCount = static_cast<int16_t>(L < 2 ? 1 : 3);
    c.waySpread = L < 2 ? 0.0f : 15.0f;
    c.volleyCount = 4;
    c.volleyInterval = 2;
    c.volleySpeedStep = -0.5f;
    c.moveAngle = aim(e);
    push(e, c);
}

// A slow orb crossing the field; aimed lasers while it is between the sides.
void laserOrb(Enemy& e) {
    spin(e, -3);
    if (e.age == 0) {
        wait(e, 1);
        // The heading comes from the spawn record, so the road decides which way the orb travels.
        straight(e, e.moveAngle, 1, 1000);
    }
    const int L = level(e);
    const float x = e.getPositionX();
    // The open range 0 to 320 mutes the orb outside the sides. At one unit a frame a crossing
    // takes about 320 frames, so an orb that has crossed falls silent before the 480-frame window
    // is over.
    if (L < 0 || x <= 0 || x >= 320 || !every(e.age - 60, 0, 479, by(L, 120, 120, 90, 80))) return;
    se(kSeLaser1);
    auto c = riceLaser(kEnemyLaserRicePurple);
    c.lengthTarget = by(L, 8.0f, 9.0f, 12.0f, 12.0f);
    c.speed = by(L, 2.0f, 3.0f, 4.0f, 4.0f);
    if (L >= 2) {
        c.wayCount = 3;
        c.waySpread = 40;
    }
    c.moveAngle = aim(e);
    push(e, c);
}

// Twelve orbs spread from one point to a ring of radius 120, then fly apart.
void orbBurstMove(Enemy& e) {
    spin(e, -3);
    if (e.age != 0) return;
    // Twelve members, 30 degrees apart, close the circle: member 0 goes to 105 degrees and member
    // 11 to 435, which is 75. The same angle serves the glide and the final flight, so the ring
    // keeps its shape as it opens.
    const float g = 105.0f + 30.0f * static_cast<float>(e.scriptParam1);
    wait(e, 1);
    // The glide is given as an offset from the start. Member 0 moves by about (-31, 116), which is
    // 120 units long.
    glide(e, 120 * cosd(g), 120 * sind(g), 80);
    wait(e, 300);
    straight(e, g, 1.5f, 1000);
}

void orbBurst(Enemy& e) {
    orbBurstMove(e);
    const int L = level(e);
    if (L < 0 || !every(e.age, 60, 299, by(L, 18, 12, 9, 6))) return;
    se(kSeShot2);
    const int kind = e.scriptParam2 == 0   ? kEnemyBulletRiceRed
                     : e.scriptParam2 == 1 ? kEnemyBulletRiceBlue
                                           : kEnemyBulletFlameGreen;
    auto c = bullet(kind);
    c.speed = by(L, 1.5f, 2.0f, 2.5f, 3.0f);
    // A full ring of three around the aimed angle: one shot goes at the player, the other two 120
    // degrees to either side.
    c.wayCount = 3;
    c.waySpread = -1;
    c.moveAngle = aim(e);
    push(e, c);
}

// Never queued: the burst's movement with slowing small balls.
void orbBurstBalls(Enemy& e) {
    orbBurstMove(e);
    const int L = level(e);
    if (L < 0 || !everyUpTo(e.age, 119, by(L, 30, 20, 15, 10))) return;
    se(kSeShot2);
    auto c = bullet(kEnemyBulletSmallBallRed);
    c.speed = by(L, 3.0f, 3.0f, 4.0f, 4.0f);
    c.accel = -0.05f;
    // Lower than the starting speed, because the negative acceleration brings the balls down to
    // it.
    c.speedLimit = by(L, 1.2f, 1.5f, 2.0f, 2.0f);
    c.wayCount = 3;
    c.waySpread = -1;
    c.moveAngle = aim(e);
    push(e, c);
}

// A fast straight line of orbs throwing knife rings.
void knifeOrb(Enemy& e) {
    spin(e, -3);
    if (e.age == 0) {
        wait(e, 1);
        straight(e, e.moveAngle, 3.5f, 1000);
    }
    const int L = level(e);
    if (L < 0 || !everyUpTo(e.age, 159, by(L, 63, 42, 31, 21))) return;
    se(kSeShot2);
    auto c = bullet(kEnemyBulletKnifePurple);
    c.wayCount = static_cast<int16_t>(by(L, 3, 4, 4, 5));
    c.waySpread = -1;
    c.moveAngle = static_cast<float>(r(1, 360));
    // One roll for the whole ring, so it stays round; only the rings differ in speed. At level 0
    // that gives 1.5 to 2.1, at level 3 it gives 3.0 to 4.0.
    c.speed = by(L, 1.5f, 2.0f, 2.5f, 3.0f) + 0.1f * static_cast<float>(r(0, by(L, 6, 8, 10, 10)));
    push(e, c);
}

// Eases down; wedge rings, and on Hard and Lunatic one glowing aimed ring.
void wedgeOrb(Enemy& e) {
    spin(e, -3);
    if (e.age == 0) {
        wait(e, 1);
        ease(e, 0, -150, 50);
        wait(e, 200);
        straight(e, 90, 2.5f, 1000);
    }
    const int L = level(e);
    if (L < 0) return;
    // Ages 10 to 129, so the rings begin during the 50-frame descent and end well before the orb
    // rises near age 251.
    if (every(e.age - 10, 0, 119, by(L, 18, 12, 9, 6))) {
        se(kSeShot2);
        auto c = bullet(kEnemyBulletWedgePurple);
        c.speed = by(L, 1.5f, 2.0f, 2.5f, 3.0f);
        c.wayCount = static_cast<int16_t>(by(L, 2, 3, 4, 5));
        c.waySpread = -1;
        c.volleyCount = 2;
        c.volleyInterval = 5;
        c.volleySpeedStep = by(L, -0.6f, -0.8f, -1.0f, -1.0f);
        c.moveAngle = static_cast<float>(r(1, 360));
        push(e, c);
    }
    // Tests for one exact age, so the ring comes once. It follows the last wedge ring by more than
    // 20 frames, leaving a pause between the two attacks.
    if (L >= 2 && e.age == 151) {
        se(kSeShot3);
        auto c = bullet(kEnemyBulletGlowRed);
        c.blend = 1;
        c.speed = 3;
        c.accel = 0.01f;
        c.speedLimit = 3;
        // Only levels 2 and 3 reach this line, so the choice is between three and five shots.
        c.wayCount = static_cast<int16_t>(L == 2 ? 3 : 5);
        c.waySpread = -1;
        c.moveAngle = aim(e);
        push(e, c);
    }
}

// The ids are matched against the pattern ids in the phantasm road's records. The two ids starting
// with 12203 are queued together by diverPair.
constexpr Enemy01ScriptEntry kScripts[] = {
    {12201001, swoop},    {12202001, stations}, {12203001, laserRing},    {12203002, diver},
    {12204001, glowVolley}, {12205001, laserOrb}, {12206001, orbBurst},   {12207001, knifeOrb},
    {12208001, orbBurstBalls}, {12210001, wedgeOrb},
};

}  // namespace

std::span<const Enemy01ScriptEntry> roadPhantasmScripts() { return kScripts; }
