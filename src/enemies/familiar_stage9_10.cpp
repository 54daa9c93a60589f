// Familiars of the stage 9 and stage 10 bosses.
#include <algorithm>

#include "enemies/stage_script_kit.h"
#include "play/game_layer.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

using namespace kit;

namespace {

bool odd(int v) { return v % 2 != 0; }

// How the two talisman familiars wind around their boss.
struct BossOrbit {
    int lateFrame;     // frame on which the slow turn and the departure begin (less 3 sp3)
    float turn;        // degrees per frame while winding out and circling
    int windFrames;    // frames of winding out (inclusive)
    float windGrowth;  // radius growth per frame while winding out
};

// Winds out around the boss, circles it and from its late frame on turns
// slowly while it flies straight out of the field.
void orbitBoss(Enemy& e, const BossOrbit& o) {
    spin(e, -3);
    const int w = word(e, 11)++;
    float& angle = fword(e, 12);
    float& radius = fword(e, 13);
    if (w == 0) angle = e.moveAngle;
    const bool late = w >= o.lateFrame - 3 * e.scriptParam3;
    const float sense = odd(e.scriptParam1) ? -1.0f : 1.0f;
    angle += sense * (late ? 0.1f : o.turn);
    if (w <= o.windFrames) {
        radius += o.windGrowth;
    } else if (late) {
        radius += 1.8f;
    }
    e.setPosition(out(GameLayer::getGameLayer()->getEnemyPos(0), radius, angle));
    if (e.age == 900) vanish(e);
}

// Talismans turning away from the creation angle with every shot.
void talismanTurn(Enemy& e, float speed, int ways, float step) {
    se(kSeShot2);
    auto c = bullet(e.scriptParam2 == 1 ? kEnemyBulletTalismanRed : kEnemyBulletTalismanBlue);
    c.speed = speed;
    c.wayCount = static_cast<int16_t>(ways);
    c.waySpread = -1;
    const float turned = step * f(word(e, 0)++);
    c.moveAngle = odd(e.scriptParam1) ? e.moveAngle - turned : e.moveAngle + turned;
    push(e, c);
}

void talismanPairs(Enemy& e) {
    orbitBoss(e, {600, 1, 299, 0.3f});
    const int L = level(e);
    if (L < 0 || !every(e.age, 30, 629, by(L, 30, 20, 14, 10))) return;
    talismanTurn(e, by(L, 1.8f, 2.2f, 2.6f, 2.8f), 2, by(L, 33.0f, 22.0f, 17.0f, 12.0f));
}

void talismanStreams(Enemy& e) {
    orbitBoss(e, {240, 2, 99, 0.45f});
    const int L = level(e);
    if (L < 0 || !every(e.age, 30, 269, by(L, 9, 6, 4, 3))) return;
    talismanTurn(e, by(L, 1.5f, 2.0f, 2.3f, 2.5f), 1, by(L, 24.0f, 16.0f, 11.0f, 8.0f));
}

// Stands and, at 140, opens a cross of four beams, straight or diagonal.
void beamCross(Enemy& e) {
    spin(e, -3);
    if (e.age == 0) wait(e, 5000);
    if (e.age == 300) vanish(e);
    if (level(e) < 0 || e.age != 140) return;
    se(kSeLaser1);
    const bool straightCross = e.scriptParam2 == 1;
    for (int i = 0; i < 4; ++i) {
        const float g = (straightCross ? 0.0f : 45.0f) + 90.0f * f(i);
        auto b = standardBeam(straightCross ? kEnemyBeamRiceBlue : kEnemyBeamRiceRed, 30, 30, 120, 1, 30);
        at(b, out(e.getPosition(), 30, g));
        b.aimAngle = g;
        push(e, b);
    }
}

// Flies out at its own speed dropping slow tiny balls.
void tinyBallFlier(Enemy& e) {
    spin(e, -3);
    if (e.age == 0) {
        wait(e, 1);
        straight(e, e.moveAngle, f(e.scriptParam1), 600);
        wait(e, 5000);
    }
    const int L = level(e);
    if (L < 0 || !everyUpTo(e.age, 239, by(L, 90, 60, 40, 30))) return;
    se(kSeShot2);
    auto c = bullet(e.scriptParam2 != 0 ? kEnemyBulletTinyBall2Red : kEnemyBulletTinyBall2Blue);
    c.speed = 0.5f;
    c.moveAngle = e.moveAngle + f(r(-20, 20));
    push(e, c);
}

// Winds out of the point (160, 260) and circles it; fires nothing.
void centreOrbit(Enemy& e) {
    if (e.age == 0) upright(e);
    const float w = f(word(e, 11)++);
    const float t = 1.2f * w + 180;
    const float radius = std::min(0.5f * w, 50.0f);
    e.setPosition(160 + radius * cosd(t), 260 + radius * sind(t));
}

// The dash: star rings round the familiar that hold still, then fly out
// along their spokes. Each ring ends on a doubled last bullet.
void dashRings(Enemy& e, int L) {
    se(kSeShot2);
    const float base = 7.0f * f(word(e, 9));
    const struct {
        float radius;
        int spacing;
        int16_t volleyWait;
    } rings[2] = {{50, by(L, 30, 20, 18, 15), 0}, {30, by(L, 45, 24, 24, 18), 10}};
    for (const auto& ring : rings) {
        for (int i = 0; i < 360; i += ring.spacing) {
            auto c = bullet(kEnemyBulletSmallStarYellow);
            at(c, out(e.getPosition(), ring.radius, base + f(i)));
            c.moveAngle = c.moveAngle2 = base + f(i);
            c.phaseDelay = 60;
            c.phaseFrames = 90;
            c.accel2 = 0.02f;
            c.speedLimit2 = L == 3 ? 1.4f : 1.0f;
            c.volleyWait = ring.volleyWait;
            push(e, c);
        }
        e.bulletCommandList.push_back(e.bulletCommandList.back());
    }
}

// Runs to the inner border of the field, shakes the screen, waits, then
// dashes at the player firing star rings.
void borderDash(Enemy& e) {
    int32_t& state = word(e, 10);
    int32_t& w = word(e, 11);
    float& sx = fword(e, 12);
    float& sy = fword(e, 13);
    if (e.age == 0) {
        upright(e);
        sx = e.getPositionX();
        sy = e.getPositionY();
    }
    if (state == 0) {
        const float d = 2.0f * f(w++);
        e.setPosition(sx + d * cosd(e.moveAngle), sy + d * sind(e.moveAngle));
        const float x = e.getPositionX(), y = e.getPositionY();
        if (x > 280 || x < 40 || y > 440 || y < 80) {
            se(kSeShot3);
            state = 1;
            w = 0;
            sx = x;
            sy = y;
        }
    } else if (state == 1) {
        if (w <= 12 && w % 2 == 0) {
            const eng::Vec2 shake = w == 12 ? eng::Vec2{0, 0} : eng::Vec2{f(r(-5, 5)), f(r(-5, 5))};
            GameLayer::getGameLayer()->BossChargeEffect(shake, 99, 0, 0, 0, 0);
        }
        if (w <= 59) e.setPosition(sx, sy);
        if (++w == 60) {
            state = 2;
            w = 0;
            fword(e, 14) = aim(e);
        }
    } else {
        const float d = 2.0f * f(w++);
        e.setPosition(sx + d * cosd(fword(e, 14)), sy + d * sind(fword(e, 14)));
        const int L = level(e);
        if (L >= 0 && word(e, 9) % by(L, 150, 100, 80, 60) == 0) dashRings(e, L);
        ++word(e, 9);
    }
}

// Falls ever faster under a cross of talismans that turns with every shot.
void fallingCross(Enemy& e) {
    spin(e, -3);
    float& fall = fword(e, 12);
    e.setPositionY(e.getPositionY() - fall);
    fall = e.age <= 119 ? f(e.age) / 30.0f : 4.0f;
    const int L = level(e);
    if (L < 0 || e.age % by(L, 30, 20, 15, 10) != 0 || e.getPositionY() <= 40) return;
    se(kSeShot2);
    auto c = bullet(e.scriptParam1 != 0 ? kEnemyBulletTalismanBlue : kEnemyBulletTalismanRed);
    c.accel = 0.01f;
    c.speedLimit = by(L, 1.0f, 1.2f, 1.4f, 1.5f);
    c.wayCount = 4;
    c.waySpread = -1;
    c.moveAngle = f(90 + 45 * word(e, 0)++);
    push(e, c);
}

// The pair whose places the boss's last burst fires from: blue, circling two
// mirror-image points.
void burstAnchor(Enemy& e) {
    if (e.age == 0) {
        upright(e);
        e.setColor(eng::Color3B(0, 0, 255));
    }
    const float w = f(word(e, 11)++);
    if (e.scriptParam1 == 2) {
        e.setPosition(80 + 30 * cosd(w), 300 + 30 * sind(w));
    } else if (e.scriptParam1 == 1) {
        e.setPosition(240 + 30 * cosd(180 - w), 300 + 30 * sind(180 - w));
    } else {
        e.setPosition(0, 0);
    }
}

// Nothing spawns the next three.

// Eases aside and fires a star fan, a bullet fan and a laser fan.
void fanBarrage(Enemy& e) {
    spin(e, -3);
    if (e.age == 0) {
        const float d = e.scriptParam1 == 1 ? 150.0f : -150.0f;
        ease(e, d, d, 50);
        wait(e, 5000);
    }
    if (e.age == 400) vanish(e);
    const int L = level(e);
    if (L < 0) return;
    const int t = e.age - (L == 3 ? 165 : 0);
    if (t == 65) {
        auto c = bullet(kEnemyBulletMidStarYellow);
        c.speed = 1.5f;
        c.wayCount = 5;
        c.waySpread = 20;
        c.moveAngle = aim(e);
        push(e, c);
    } else if (t == 70) {
        se(kSeJingle);
        auto c = bullet(kEnemyBulletRiceBlue);
        c.speed = 1.2f;
        c.wayCount = 30;
        c.waySpread = 11;  // 330 degrees over the 30 ways
        c.moveAngle = aim(e);
        push(e, c);
    } else if (t == 90) {
        seFile(e, playfiles::Sound::Laser1);
        auto c = riceLaser(kEnemyLaserRiceBlue);
        c.wayCount = 30;
        c.waySpread = 11;
        c.moveAngle = aim(e);
        push(e, c);
    }
}

// Slides 100 units to the right and stops.
void slideRight(Enemy& e) {
    if (e.age > 99) return;
    e.setPosition(160 + f(word(e, 11)++), 340);
}

// Falls to the bottom, waits a second there and vanishes; on Lunatic it lays
// beams along the bottom edge.
void bottomBeams(Enemy& e) {
    spin(e, -3);
    int32_t& atBottom = word(e, 11);
    e.setPositionY(std::max(e.getPositionY() - 2.5f, 40.0f));
    if (e.getPositionY() <= 40) ++atBottom;
    if (atBottom == 60 && !e.finishSetFlg) vanish(e);
    if (level(e) != 3 || atBottom != 1) return;
    seFile(e, playfiles::Sound::Boon);
    for (int x = 20; x <= 300; x += 40) {
        auto b = standardBeam(kEnemyBeamBlue, 30, 30, 60, 1, 30);
        b.x = f(x);
        b.y = 40;
        b.aimAngle = 90;
        push(e, b);
    }
}

constexpr Enemy01ScriptEntry kScripts[] = {
    {1090401, talismanPairs}, {1090402, beamCross},    {1090403, talismanStreams},
    {1090404, tinyBallFlier}, {1957, centreOrbit},     {1090604, borderDash},
    {1100702, fallingCross},  {110040501, burstAnchor}, {110040502, burstAnchor},
    {1090704, fanBarrage},    {1100305, slideRight},   {1100704, bottomBeams},
};

}  // namespace

std::span<const Enemy01ScriptEntry> familiarStage9And10Scripts() { return kScripts; }
