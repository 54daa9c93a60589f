// The four large road enemies of the phantasm stage: each descends 200 units,
// holds its place while it fires many records per frame, then rises off the top.
#include "enemies/road_scripts.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

using namespace kit;

namespace {

// Queues the whole path on the first frame; later calls return at once, so the steps are not
// queued twice. The durations add up: with hold 600 the rise begins after 1 + 100 + 600 = 701
// frames. The firing windows in the callers are written as separate age ranges, so a changed hold
// does not move them.
void descendHoldRise(Enemy& e, int hold) {
    if (e.age != 0) return;
    wait(e, 1);
    ease(e, 0, -200, 100);
    wait(e, hold);
    straight(e, 90, 2.5f, 1000);
}

void at(Enemy::CreateBulletCommand& c, eng::Vec2 p) {
    c.x = p.x;
    c.y = p.y;
}

// Talisman fans from three to five satellite points, and bursts of star rings.
void talismanSatellites(Enemy& e) {
    descendHoldRise(e, 600);
    // Read after the movement is queued, so an enemy whose level is negative still follows its
    // path and merely fires nothing. The check also keeps a negative value from reaching by().
    const int L = level(e);
    if (L < 0) return;
    // The window covers ages 50 to 649, so the first fans come halfway through the 100-frame
    // descent.
    if (every(e.age - 50, 0, 599, by(L, 18, 12, 9, 6))) {
        se(kSeShot2);
        // Word 0 counts the volleys fired so far and turns the whole figure. On the lowest level
        // the fourth volley has k = 3 * 21 = 63 degrees.
        const float k = static_cast<float>(word(e, 0) * by(L, 21, 14, 11, 7));
        const int m = by(L, 3, 3, 4, 5);
        for (int i = 0; i < m; ++i) {
            const float d = k + 90.0f + static_cast<float>(i) * 360.0f / static_cast<float>(m);
            auto c = bullet(kEnemyBulletTalismanBlue);
            c.speed = by(L, 1.5f, 1.8f, 2.2f, 2.5f);
            c.wayCount = 3;
            c.waySpread = 20;
            at(c, out(e.getPosition(), 40, d));
            // Straight back through the enemy would be d + 180. The angle d - 150 equals d + 210,
            // so each fan crosses the middle 30 degrees off centre.
            c.moveAngle = d - 150;
            push(e, c);
        }
        ++word(e, 0);
    }
    const int u = e.age - 51;
    // The second test cuts the steady beat into bursts. The 18 open frames hold one multiple of
    // 18, two of 9 or three of 6, so a burst is one, two, two or three rings, repeated after about
    // 120, 100, 80 or 60 frames.
    if (every(u, 0, 599, by(L, 18, 9, 9, 6)) && u % by(L, 120, 100, 80, 60) <= 17) {
        se(kSeJingle);
        auto c = bullet(kEnemyBulletSmallStarYellow);
        c.speed = by(L, 3.0f, 3.0f, 4.0f, 4.0f);
        // The acceleration is negative and the limit lies below the starting speed, so here the
        // limit is the speed the stars slow down to.
        c.accel = -0.05f;
        c.speedLimit = by(L, 1.5f, 1.8f, 2.2f, 2.5f);
        c.wayCount = static_cast<int16_t>(by(L, 10, 20, 24, 30));
        c.waySpread = -1;
        c.moveAngle = static_cast<float>(r(1, 360));
        push(e, c);
    }
}

// Three turning hubs whose rims fire wedges inward; big balls that miss the
// player diagonally.
void wedgeWheels(Enemy& e) {
    descendHoldRise(e, 500);
    const int L = level(e);
    if (L < 0) return;
    // This window runs to age 699, while the hold of 500 ends near age 601, so the last wheels are
    // fired during the rise.
    if (every(e.age - 100, 0, 599, by(L, 18, 12, 9, 6))) {
        se(kSeShot2);
        const float w = static_cast<float>(word(e, 0));
        const int n = by(L, 2, 3, 4, 6);
        for (int j = 0; j < 3; ++j) {
            // The hubs stand 120 degrees apart and step backwards by 21, 14, 11 or 7 degrees a
            // volley. The rims below use the same counter with a larger step, so each wheel turns
            // faster than the ring of hubs.
            const float h = 90.0f + 120.0f * static_cast<float>(j) - static_cast<float>(by(L, 21, 14, 11, 7)) * w;
            const eng::Vec2 hub = out(e.getPosition(), 80, h);
            for (int i = 0; i < n; ++i) {
                const float o = 90.0f - static_cast<float>(by(L, 33, 22, 17, 11)) * w +
                                static_cast<float>(i) * 360.0f / static_cast<float>(n);
                auto c = bullet(kEnemyBulletWedgeRed);
                c.speed = by(L, 1.5f, 1.8f, 2.2f, 2.5f);
                at(c, out(hub, 20, o));
                // Opposite to the rim offset, so a wedge starts 20 units from its hub and flies
                // through the hub's centre.
                c.moveAngle = o + 180;
                push(e, c);
            }
        }
        ++word(e, 0);
    }
    if (every(e.age, 101, 700, by(L, 250, 250, 150, 150))) {
        se(kSeJingle);
        auto c = bullet(kEnemyBulletBigBallRed);
        c.blend = 1;
        c.speed = by(L, 3.0f, 3.0f, 4.0f, 4.0f);
        c.accel = -0.05f;
        c.speedLimit = by(L, 1.2f, 1.5f, 1.8f, 2.0f);
        c.wayCount = 4;
        c.waySpread = -1;
        // Four ways in a full ring are 90 degrees apart. Starting 45 degrees off the aimed line
        // puts them at 45, 135, 225 and 315 degrees from it, so none heads straight for the
        // player.
        c.moveAngle = aim(e) + 45;
        push(e, c);
    }
}

// Two talisman spirals circling in opposite senses; beam pairs fanning apart.
void spiralsAndBeams(Enemy& e) {
    descendHoldRise(e, 600);
    const int L = level(e);
    if (L < 0) return;
    if (every(e.age - 100, 0, 599, by(L, 9, 6, 4, 3))) {
        se(kSeShot2);
        const float sw = static_cast<float>(by(L, 33, 22, 17, 11) * word(e, 0));
        for (int side : {1, -1}) {
            auto c = bullet(kEnemyBulletTalismanPurple);
            c.speed = by(L, 1.5f, 1.8f, 2.2f, 2.5f);
            c.volleyCount = static_cast<int16_t>(by(L, 1, 2, 2, 3));
            c.volleyInterval = 1;
            c.volleySpeedStep = -0.5f;
            at(c, out(e.getPosition(), 60, 90.0f + static_cast<float>(side) * sw));
            // Both angles point back towards the enemy but miss its centre by 10 degrees: inward
            // is 270 + sw on one side and 270 - sw on the other. The signs mirror each other, as
            // does the angle step below.
            c.moveAngle = side > 0 ? 260 + sw : 280 - sw;
            c.volleyAngleStep = static_cast<int16_t>(3 * side);
            push(e, c);
        }
        ++word(e, 0);
    }
    const int u = e.age - 101;
    // Closes the fan again every 180 frames. It has to run before the beams are built, because 180
    // is a multiple of each q and a pair is due on the same frame.
    if (u >= 0 && u % 180 == 0) word(e, 2) = 0;
    const int q = by(L, 30, 20, 15, 10);
    if (every(u, 0, 539, q)) {
        seFile(e, playfiles::Sound::Boon);
        // Pairs come q frames apart and open by q degrees each, so the fan widens one degree a
        // frame on each level. With q = 30 the spreads are 0, 30, 60, 90, 120 and 150, then the
        // reset starts over.
        const float spread = static_cast<float>(q * word(e, 2));
        for (float g : {85 - spread, 95 + spread}) {
            auto c = standardBeam(kEnemyBeamBlue, 60, 30, 120, 1, 40);
            const eng::Vec2 p = out(e.getPosition(), 40, g);
            c.x = p.x;
            c.y = p.y;
            c.aimAngle = g;
            push(e, c);
        }
        ++word(e, 2);
    }
}

// A six-spoke flower of talismans that starts still and falls apart; wedge
// rings twisting alternately.
void talismanFlower(Enemy& e) {
    descendHoldRise(e, 900);
    const int L = level(e);
    if (L < 0) return;
    if (every(e.age - 100, 0, 999, by(L, 18, 12, 9, 6))) {
        se(kSeShot2);
        static constexpr int kSpokeKinds[3] = {kEnemyBulletTalismanRed, kEnemyBulletTalismanPurple,
                                               kEnemyBulletTalismanBlue};
        const float w = static_cast<float>(word(e, 0));
        const int petals = by(L, 1, 2, 2, 3);
        for (int k = 0; k < 6; ++k) {
            const float d = 90.0f + static_cast<float>(by(L, 6, 4, 3, 2)) * w + 60.0f * static_cast<float>(k);
            // Even spokes sit at 70 units and odd ones at 120. The colour repeats after three
            // spokes, so opposite spokes share a colour but not a distance.
            const eng::Vec2 spoke = out(e.getPosition(), k % 2 == 0 ? 70.0f : 120.0f, d);
            const float f = d + 90.0f + static_cast<float>(by(L, 33, 22, 17, 11)) * w;
            for (int p = 0; p < petals; ++p) {
                const float g = f + 360.0f * static_cast<float>(p) / static_cast<float>(petals);
                auto c = bullet(kSpokeKinds[k % 3]);
                c.accel = 0.01f;
                c.speedLimit = by(L, 1.5f, 1.8f, 2.2f, 2.5f);
                at(c, out(spoke, 30, g));
                // The sign alternates with the spoke, so neighbouring spokes fall apart with
                // opposite twists.
                c.moveAngle = k % 2 == 0 ? g + 150 : g - 150;
                push(e, c);
            }
        }
        ++word(e, 0);
    }
    if (every(e.age, 101, 1100, by(L, 180, 120, 90, 60))) {
        se(kSeJingle);
        auto c = bullet(kEnemyBulletWedgeRed);
        c.moveAngle = 90;
        c.speed = by(L, 1.2f, 1.5f, 1.8f, 2.2f);
        c.wayCount = static_cast<int16_t>(by(L, 4, 5, 8, 10));
        c.waySpread = -1;
        c.volleyCount = static_cast<int16_t>(by(L, 3, 4, 5, 6));
        c.volleyInterval = 2;
        c.volleySpeedStep = -0.1f;
        const int step = by(L, 12, 8, 6, 4);
        // Word 2 counts these rings only, since word 0 already drives the flower. Its parity flips
        // the twist from one burst to the next.
        c.volleyAngleStep = static_cast<int16_t>(word(e, 2) % 2 == 0 ? step : -step);
        push(e, c);
        ++word(e, 2);
    }
}

// The ids must equal the pattern ids that the phantasm road passes to largeEnemy; change both
// together.
constexpr Enemy01ScriptEntry kScripts[] = {
    {12220001, talismanSatellites},
    {12230001, wedgeWheels},
    {12240001, spiralsAndBeams},
    {12250001, talismanFlower},
};

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run.
std::span<const Enemy01ScriptEntry> roadLargeScripts() { return kScripts; }
