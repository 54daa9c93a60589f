// The main (1) and sub (2) volleys of every character and shot type. Each
// volley reads the ship's position once, then creates, places, styles and adds
// its shots in order; a counter update, where there is one, comes last.
#include <cmath>

#include "app/my_math_util.h"
#include "player/my_bullet.h"
#include "player/my_ship.h"
#include "player/player_world.h"

namespace {

constexpr int kZOrderMyBullet = 11;
constexpr int kTagMyBullet = 4;
constexpr int kSeShot1 = 8;

float rnd(int low, int high) { return static_cast<float>(MyMathUtil::random(low, high)); }
float whole(float v) { return std::trunc(v); }

}  // namespace

MyBullet* MyShip::fire(kMyBullet kind, float angle, float speed, eng::Vec2 at, const MyShotStyle& style, int mode,
                       int variant, float accel, float limit) {
    auto shot = MyBullet::spriteWithFile(kind, angle, speed, accel, limit, mode, variant, 0, 0);
    if (!shot) return nullptr;
    shot->setPosition(at);
    if (style.opacity != 255) shot->setOpacity(static_cast<uint8_t>(style.opacity));
    if (style.scale != 1.0f) shot->setScale(style.scale);
    if (style.scaleX != 1.0f) shot->setScaleX(style.scaleX);
    if (style.additive) shot->setBlendFunc(eng::BlendFunc::additive());
    return PlayerWorld::add(shot, kZOrderMyBullet, kTagMyBullet) ? shot.get() : nullptr;
}

void MyShip::fireFromShip(kMyBullet kind, float speed, const MyShotStyle& style, std::initializer_list<MyShotAim> aims) {
    const eng::Vec2 p = getPosition();
    for (const MyShotAim& a : aims) fire(kind, a.angle, speed, p + eng::Vec2(a.dx, a.dy), style);
}

void MyShip::firePair(kMyBullet kind, float speed, const MyShotStyle& style, eng::Vec2 a, eng::Vec2 b) {
    fireFromShip(kind, speed, style, {{90, a.x, a.y}, {90, b.x, b.y}});
}

void MyShip::createMainShot() {
    switch (charaFlg) {
        case 11: createBulletsTolvieA1(); break;
        case 12: createBulletsTolvieB1(); break;
        case 13: createBulletsGrendaA1(); break;
        case 14: createBulletsGrendaB1(); break;
        case 15: createBulletsOvlinA1(); break;
        case 16: createBulletsOvlinB1(); break;
        case 17: createBulletsDelpheA1(); break;
        case 18: createBulletsDelpheB1(); break;
        case 19: createBulletsQuillaA1(); break;
        case 20: createBulletsQuillaB1(); break;
        case 21: createBulletsBastreA1(); break;
        case 22: createBulletsBastreB1(); break;
        case 23: createBulletsNerthA1(); break;
        case 24: createBulletsNerthB1(); break;
        case 25: createBulletsValkoA1(); break;
        case 26: createBulletsValkoB1(); break;
        case 27: createBulletsHimbelA1(); break;
        case 28: createBulletsHimbelB1(); break;
        case 29: createBulletsOstridA1(); break;
        case 30: createBulletsOstridB1(); break;
        case 31: createBulletsMurrowA1(); break;
        case 33: createBulletsPellaneA1(); break;
        case 34: createBulletsPellaneB1(); break;
        case 35: createBulletsDrossaA1(); break;
        case 36: createBulletsDrossaB1(); break;
        default: break;  // Murrow B has no main shot
    }
}

void MyShip::createSubShot() {
    switch (charaFlg) {
        case 11: createBulletsTolvieA2(); break;
        case 12: createBulletsTolvieB2(); break;
        case 13: createBulletsGrendaA2(); break;
        case 14: createBulletsGrendaB2(); break;
        case 15: createBulletsOvlinA2(); break;
        case 16: createBulletsOvlinB2(); break;
        case 17: createBulletsDelpheA2(); break;
        case 18: createBulletsDelpheB2(); break;
        case 19: createBulletsQuillaA2(); break;
        case 20: createBulletsQuillaB2(); break;
        case 21: createBulletsBastreA2(); break;
        case 22: createBulletsBastreB2(); break;
        case 23: createBulletsNerthA2(); break;
        case 24: createBulletsNerthB2(); break;
        case 25: createBulletsValkoA2(); break;
        case 26: createBulletsValkoB2(); break;
        case 27: createBulletsHimbelA2(); break;
        case 28: createBulletsHimbelB2(); break;
        case 29: createBulletsOstridA2(); break;
        case 32: createBulletsMurrowB2(); break;
        case 33: createBulletsPellaneA2(); break;
        case 34: createBulletsPellaneB2(); break;
        case 35: createBulletsDrossaA2(); break;
        case 36: createBulletsDrossaB2(); break;
        default: break;  // Ostrid B and Murrow A have no sub shot
    }
}

// --- Tolvie ---------------------------------------------------------------

void MyShip::createBulletsTolvieA1() {
    playShotSound();
    firePair(kMyBulletTolvieAMain, 10, {.opacity = 200}, {-10, 5}, {10, 5});
}
void MyShip::createBulletsTolvieB1() { createBulletsTolvieA1(); }

void MyShip::createBulletsTolvieA2() {
    const int target = PlayerWorld::shortestEnemyNum(getPosition());
    const eng::Vec2 p = getPosition();
    const MyShotStyle style{.opacity = 200, .additive = true};
    for (const MyShotAim& a : {MyShotAim{140, -20, -20}, MyShotAim{100, -10, 20}, MyShotAim{80, 10, 20}, MyShotAim{40, 20, -20}})
        fire(kMyBulletTolvieASub, a.angle, 5, p + eng::Vec2(a.dx, a.dy), style, MyBullet::kMoveHoming, target);
}

void MyShip::createBulletsTolvieB2() {
    fireFromShip(kMyBulletTolvieBSub, 18, {.opacity = 220},
                 {{90, -20, 5}, {90, 0, 5}, {90, 20, 5}, {90, -30, -5}, {90, -10, -5}, {90, 10, -5}, {90, 30, -5}});
}

// --- Grenda ---------------------------------------------------------------

void MyShip::createBulletsGrendaA1() {
    playShotSound();
    firePair(kMyBulletGrendaAMain, 10, {}, {-10, 5}, {10, 5});
}

// Four beams that ride with the ship; the picture cycles per volley.
void MyShip::createBulletsGrendaA2() {
    const auto kind = static_cast<kMyBullet>(kMyBulletGrendaASub1 + shotCounter % 4);
    const float x = whole(getPositionX()), y = whole(getPositionY());
    for (int i = 0; i < 4; ++i) {
        fire(kind, 90, 8, {x - 18 + 12.0f * static_cast<float>(i), y}, {.additive = true},
             MyBullet::kMoveLockedToShip, i + 1);
    }
    shotCounter += 1;
}

void MyShip::createBulletsGrendaB1() {
    playShotSound();
    firePair(kMyBulletGrendaBMain, 10, {}, {-10, 5}, {10, 5});
}

void MyShip::createBulletsGrendaB2() {
    const eng::Vec2 p = getPosition();
    for (float dx : {-36.0f, -12.0f, 12.0f, 36.0f})
        fire(kMyBulletGrendaBSub, 90, 3, p + eng::Vec2(dx, 10), {.scale = 0.8f, .additive = true},
             MyBullet::kMoveGrowAndFade);
}

// --- Ovlin ----------------------------------------------------------------

// Six pictures in turn; the pair alternates between a wide and a narrow stance.
void MyShip::createBulletsOvlinA1() {
    playShotSound();
    const int c = shotCounter % 6;
    const auto kind = static_cast<kMyBullet>(kMyBulletOvlinAMain1 + c);
    const eng::Vec2 p = getPosition();
    const bool wide = c % 2 == 0;
    fire(kind, 90, 10, {whole(p.x + (wide ? -12.0f : -9.0f)), p.y}, {}, 0, 1);
    fire(kind, 90, 10, {whole(p.x + (wide ? 10.0f : 9.0f)), p.y}, {}, 0, 2);
    shotCounter += 1;
}
void MyShip::createBulletsOvlinB1() { createBulletsOvlinA1(); }

void MyShip::createBulletsOvlinA2() {
    const eng::Vec2 p = getPosition();
    for (const MyShotAim& a : {MyShotAim{90, -38, -25}, MyShotAim{90, -28, -25}, MyShotAim{90, -15, 5}, MyShotAim{90, -5, 5}, MyShotAim{90, 5, 5},
                         MyShotAim{90, 15, 5}, MyShotAim{90, 28, -25}, MyShotAim{90, 38, -25}})
        fire(kMyBulletOvlinASub, a.angle, 8, p + eng::Vec2(a.dx, a.dy), {.opacity = 200}, MyBullet::kMoveSideTurn);
}

void MyShip::createBulletsOvlinB2() {
    fireFromShip(kMyBulletOvlinBSub, 4.5f, {.opacity = 200},
                 {{111, -32, -5}, {100, -32, 5}, {90, -28, 0}, {90, -11, -20}, {90, 11, -20}, {90, 28, 0},
                  {80, 32, 5}, {69, 32, -5}});
}

// --- Delphe ---------------------------------------------------------------

void MyShip::createBulletsDelpheA1() {
    playShotSound();
    firePair(kMyBulletDelpheAMain, 10, {.scale = 1.2f}, {-10, 5}, {10, 5});
}
void MyShip::createBulletsDelpheB1() { createBulletsDelpheA1(); }

// Pairs that wait, then dart at the nearest enemy; three widening stances.
void MyShip::createBulletsDelpheA2() {
    const float c = static_cast<float>(shotCounter % 3);
    const eng::Vec2 p = getPosition();
    const MyShotStyle style{.scale = 1.2f};
    fire(kMyBulletDelpheASub, 85, 18, p + eng::Vec2(-20 - 10 * c, -5 - 10 * c), style, MyBullet::kMoveDelayedAim);
    fire(kMyBulletDelpheASub, 95, 18, p + eng::Vec2(20 + 10 * c, -5 - 10 * c), style, MyBullet::kMoveDelayedAim);
    shotCounter += 1;
}

void MyShip::createBulletsDelpheB2() {
    const eng::Vec2 p = getPosition();
    for (const eng::Vec2 d : {eng::Vec2{-7, 0}, eng::Vec2{-27, 0}, eng::Vec2{-47, -20}, eng::Vec2{-57, -20},
                              eng::Vec2{7, 0}, eng::Vec2{27, 0}, eng::Vec2{47, -20}, eng::Vec2{57, -20}})
        fire(kMyBulletDelpheBSub, subShotAngle, 18, p + d, {.scale = 1.2f});
}

// --- Quilla ---------------------------------------------------------------

void MyShip::createBulletsQuillaA1() {
    playShotSound();
    firePair(kMyBulletQuillaAMain, 10, {.opacity = 200}, {-10, 5}, {10, 5});
}
void MyShip::createBulletsQuillaB1() { createBulletsQuillaA1(); }

void MyShip::createBulletsQuillaA2() {
    const eng::Vec2 p = getPosition();
    for (const eng::Vec2 d : {eng::Vec2{0, 40}, eng::Vec2{0, -40}, eng::Vec2{-40, 0}, eng::Vec2{40, 0}})
        fire(kMyBulletQuillaASub, 90 + rnd(-12, 12), 11, p + d, {.opacity = 200, .scale = 0.8f});
}

void MyShip::createBulletsQuillaB2() {
    fireFromShip(kMyBulletQuillaBSub, 8, {.opacity = 200}, {{90, -30, 0}, {90, -14, 30}, {90, 14, 30}, {90, 30, 0}});
}

// --- Bastre ---------------------------------------------------------------

void MyShip::createBulletsBastreA1() {
    playShotSound();
    firePair(kMyBulletBastreAMain, 10, {.opacity = 200}, {-10, 5}, {10, 5});
}

// A sword swing of eight segments, alternately left-to-right and mirrored,
// climbing above the point where the cycle began.
void MyShip::createBulletsBastreA2() {
    PlayerWorld::soundEffect(kSeShot1);
    static constexpr float kArc[8] = {78, 94, 108, 113, 114, 112, 92, 72};
    const eng::Vec2 anchor = eOldPoint1;
    const int c = shotCounter;
    const bool mirrored = c % 2 == 1;
    const float a = anchor.x + (mirrored ? 128.0f : -128.0f);
    const float b = anchor.y + static_cast<float>(c % 6) * 50.0f + 60.0f;
    for (int i = 0; i < 8; ++i) {
        const float step = 32.0f * static_cast<float>(i);
        fire(static_cast<kMyBullet>(kMyBulletBastreASub1 + i), 90, 0,
             {whole(mirrored ? a - step : a + step), whole(b + kArc[i] - 70.0f)}, {}, MyBullet::kMoveSlash,
             mirrored ? 1 : 0);
    }
    shotCounter += 1;
}

void MyShip::createBulletsBastreB1() {
    playShotSound();
    firePair(kMyBulletBastreBMain, 10, {.opacity = 200}, {-10, 5}, {10, 5});
}

// A point that trails the ship by at most 10 per volley fires a loose cluster.
void MyShip::createBulletsBastreB2() {
    eng::Vec2 point = eOldPoint1;
    const eng::Vec2 ship = getPosition();
    const float dx = ship.x - point.x, dy = ship.y - point.y;
    if (dx < -10 || dx > 10 || dy < -10 || dy > 10) {
        const float a = std::atan2(dy, dx) * 57.29578f;
        const float nx = point.x + 10.0f * MyMathUtil::cos(a);
        const float ny = point.y + 10.0f * MyMathUtil::sin(a);
        point.x = (nx - ship.x) * (point.x - ship.x) < 0 ? ship.x : nx;
        point.y = (ny - ship.y) * (point.y - ship.y) < 0 ? ship.y : ny;
    }
    for (float angle : {90.0f, 90.0f, 90.0f, 75.0f, 105.0f}) {
        const float ox = rnd(-20, 20);
        const float oy = rnd(-20, 20);
        fire(kMyBulletBastreBSub, angle, 10, point + eng::Vec2(ox, oy), {.opacity = 200});
    }
    eOldPoint1 = point;
}

// --- Nerth ----------------------------------------------------------------

void MyShip::createBulletsNerthA1() {
    playShotSound();
    fireFromShip(kMyBulletNerthAMain, 10, {.opacity = 200}, {{90, 10, 20}, {270, 10, -20}, {90, -10, 20}, {270, -10, -20}});
}

void MyShip::createBulletsNerthA2() {
    const eng::Vec2 p = getPosition();
    for (const MyShotAim& a : {MyShotAim{105, -5, 20}, MyShotAim{75, 5, 20}, MyShotAim{90, 5, 20}, MyShotAim{255, -5, -20}, MyShotAim{285, 5, -20},
                         MyShotAim{270, 5, 20}})
        fire(kMyBulletNerthASub, a.angle + rnd(-15, 15), 6, p + eng::Vec2(a.dx, a.dy));
}

void MyShip::createBulletsNerthB1() {
    playShotSound();
    fireFromShip(kMyBulletNerthBMain, 10, {.opacity = 200}, {{90, 10, 20}, {90, -10, 20}});
}

void MyShip::createBulletsNerthB2() {
    fire(kMyBulletNerthBSub, 90, 1, getPosition(), {.opacity = 120}, 0, 0, 0.3f, 20);
}

// --- Valko ----------------------------------------------------------------

void MyShip::createBulletsValkoA1() {
    playShotSound();
    const auto kind = charaFlg == 26 ? kMyBulletValkoBShot : kMyBulletValkoAShot;
    fireFromShip(kind, 10, {.opacity = 200}, {{93, -10, 15}, {90, -6, 15}, {90, 6, 15}, {87, 10, 15}});
}
void MyShip::createBulletsValkoB1() { createBulletsValkoA1(); }

void MyShip::createBulletsValkoA2() {
    const auto kind = charaFlg == 26 ? kMyBulletValkoBShot : kMyBulletValkoAShot;
    fireFromShip(kind, 10, {.opacity = 200}, {{102, -15, 15}, {100, -12, 15}, {80, 12, 15}, {78, 15, 15}});
}
void MyShip::createBulletsValkoB2() { createBulletsValkoA2(); }

// --- Himbel ---------------------------------------------------------------

void MyShip::createBulletsHimbelA1() {
    playShotSound();
    fireFromShip(kMyBulletHimbelAShot, 10, {.scaleX = 0.8f, .additive = true},
                 {{94, -10, -10}, {91, -5, -10}, {89, 5, -10}, {86, 10, -10}});
}

void MyShip::createBulletsHimbelA2() {
    fireFromShip(kMyBulletHimbelAShot, 10, {.scaleX = 0.8f, .additive = true},
                 {{97, -15, 0}, {104, -20, 0}, {83, 15, 0}, {76, 20, 0}});
}

void MyShip::createBulletsHimbelB1() {
    playShotSound();
    fireFromShip(kMyBulletHimbelBMain, 11, {}, {{90, 10, 0}, {90, -10, 0}});
}

void MyShip::createBulletsHimbelB2() {
    fireFromShip(kMyBulletHimbelBSub, 8, {.opacity = 200},
                 {{124, -15, -15}, {114, -10, -15}, {104, -5, -15}, {94, 0, -15}, {56, 15, -15}, {66, 10, -15},
                  {76, 5, -15}, {86, 0, -15}});
}

// --- Ostrid ---------------------------------------------------------------

// A sweeping blade just below the nearest enemy.
void MyShip::createBulletsOstridA1() {
    const eng::Vec2 e = PlayerWorld::enemyPos(PlayerWorld::shortestEnemyNum(getPosition()));
    fire(kMyBulletOstridAMain, 90, 0, {e.x, e.y - 60}, {}, MyBullet::kMoveSweep, shotCounter);
    shotCounter += 1;
}

void MyShip::createBulletsOstridA2() {
    playShotSound();
    const eng::Vec2 e = PlayerWorld::enemyPos(PlayerWorld::shortestEnemyNum(getPosition()));
    fire(kMyBulletOstridASub1, 86, 10, {e.x + 10, e.y - 60});
    fire(kMyBulletOstridASub1, 90, 10, {e.x, e.y - 60});
    fire(kMyBulletOstridASub1, 94, 10, {e.x - 10, e.y - 60});
    fireFromShip(kMyBulletOstridASub2, 10, {}, {{90, 25, 0}, {93, 10, 0}, {87, -10, 0}, {90, -25, 0}});
}

// A ring of four pairs around the ship that turns 3 degrees per volley and
// wraps around the side edges.
void MyShip::createBulletsOstridB1() {
    playShotSound();
    const eng::Vec2 p = getPosition();
    const float a = static_cast<float>(shotCounter) * -3.0f;
    auto wrap = [](float x) { return x > 320 ? x - 320 : (x < 0 ? x + 320 : x); };
    for (float quarter : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const float t = a + quarter;
        const float cx = p.x + 40 * MyMathUtil::cos(t), cy = p.y + 40 * MyMathUtil::sin(t);
        fire(kMyBulletOstridBMain, 90, 10, {wrap(cx - 6), cy}, {.opacity = 220});
        fire(kMyBulletOstridBMain, 90, 10, {wrap(cx + 6), cy}, {.opacity = 220});
    }
    shotCounter += 1;
}

// --- Murrow ---------------------------------------------------------------

void MyShip::createBulletsMurrowA1() {
    fire(static_cast<kMyBullet>(kMyBulletMurrowAMain1 + shotCounter % 4), 90, 8, getPosition(), {},
         MyBullet::kMoveFollowShipX);
    shotCounter += 1;
}

// Never on the cadence; kept as the pattern it would fire.
void MyShip::createBulletsMurrowB1() { createBulletsGrendaA1(); }

void MyShip::createBulletsMurrowB2() {
    struct Spoke {
        float theta;
        float angle;
    };
    const eng::Vec2 p = getPosition();
    for (const Spoke s : {Spoke{0, 90}, Spoke{180, 90}, Spoke{335, 112}, Spoke{205, 68}, Spoke{310, 100},
                          Spoke{230, 80}, Spoke{285, 94}, Spoke{255, 86}})
        fire(kMyBulletMurrowBSub, s.angle, 6, p + eng::Vec2(MyMathUtil::cos(s.theta), MyMathUtil::sin(s.theta)) * 28,
             {}, MyBullet::kMoveRainbow);
}

// --- Pellane --------------------------------------------------------------

void MyShip::createBulletsPellaneA1() {
    playShotSound();
    fireFromShip(kMyBulletPellaneAMain, 6, {.opacity = 160}, {{90, 10, 0}, {90, -10, 0}});
}

// Four shots circling the ship in two counter-turning pairs.
void MyShip::createBulletsPellaneA2() {
    const float t = static_cast<float>(shotCounter) * 6.0f;
    const eng::Vec2 p = getPosition();
    auto around = [&](float angle, float ox, float oy) {
        return p + eng::Vec2(MyMathUtil::cos(angle), MyMathUtil::sin(angle)) * 20 + eng::Vec2(ox, oy);
    };
    fire(kMyBulletPellaneASub, 90, 10, around(90 + t, 15, 20));
    fire(kMyBulletPellaneASub, 90, 10, around(90 - t, -15, 20));
    fire(kMyBulletPellaneASub, 90, 10, around(90 - t, 40, -15));
    fire(kMyBulletPellaneASub, 90, 10, around(90 + t, -40, -15));
    shotCounter += 1;
}

void MyShip::createBulletsPellaneB1() {
    playShotSound();
    fireFromShip(kMyBulletPellaneBMain, 6, {.opacity = 160}, {{90, 10, 0}, {90, -10, 0}});
}

void MyShip::createBulletsPellaneB2() {
    const eng::Vec2 p = eOldPoint1;
    fire(kMyBulletPellaneBSub, 92, 5, p + eng::Vec2(40, 10), {}, MyBullet::kMoveWobble, 1);
    fire(kMyBulletPellaneBSub, 88, 5, p + eng::Vec2(-40, 10), {}, MyBullet::kMoveWobble, 2);
    fire(kMyBulletPellaneBSub, 84, 5, p + eng::Vec2(20, -20), {}, MyBullet::kMoveWobble, 1);
    fire(kMyBulletPellaneBSub, 96, 5, p + eng::Vec2(-20, -20), {}, MyBullet::kMoveWobble, 2);
    shotCounter += 1;
}

// --- Drossa ---------------------------------------------------------------

void MyShip::createBulletsDrossaA1() {
    playShotSound();
    fireFromShip(kMyBulletDrossaAMain, 4, {.opacity = 200}, {{90, 0, 20}, {90, 0, -5}, {87, 10, -10}, {93, -10, -10}});
}

void MyShip::createBulletsDrossaA2() {
    fireFromShip(kMyBulletDrossaASub, 4, {.opacity = 200}, {{72, 25, 0}, {81, 25, 0}, {99, -25, 0}, {108, -25, 0}});
}

// A fan that breathes in and out with the volley counter.
void MyShip::createBulletsDrossaB1() {
    playShotSound();
    const float s = 10.0f * MyMathUtil::sin(static_cast<float>(shotCounter) * 4.0f);
    fireFromShip(kMyBulletDrossaBMain, 4, {.opacity = 200},
                 {{78 + s, 20, 0}, {102 - s, -20, 0}, {72 + s, 30, -20}, {108 - s, -30, -20}});
    shotCounter += 1;
}

void MyShip::createBulletsDrossaB2() {
    const eng::Vec2 p = getPosition();
    for (const eng::Vec2 d : {eng::Vec2{40, 30}, eng::Vec2{20, -10}, eng::Vec2{-20, -10}, eng::Vec2{-40, 30}})
        fire(kMyBulletDrossaBSub, 90 + rnd(-15, 15), 4, p + d, {.opacity = 200});
}
