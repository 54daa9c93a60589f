// Stage 2, last boss, phases 11 to 18: kunai rain, talisman squares closing
// on the ship, counter-turning fans, rice sweeping in from every edge, a
// swinging spiral, rings of standing beams while the ship fades out, paired
// streams that join as she weakens, and the talisman windows of her final card.
#include "patterns/stage02_kit.h"
#include "play/game_layer.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace {

void phase11(PatternCall& c) {
    struct Row { int cadence; float speed; int ways; float speedStep; };
    static constexpr Row kRows[4] = {{30, 1.5f, 12, -0.5f}, {20, 1.8f, 15, -0.5f}, {15, 2, 18, -0.8f}, {10, 2.5f, 24, -1}};
    c.wander({.period = 200});
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    BulletRecord r = ringShot(kEnemyBulletKunaiPurple, p->speed, p->ways);
    r.volleyCount = 2;
    r.volleyInterval = 2;
    r.volleySpeedStep = p->speedStep;
    r.moveAngle = 90 + randomF(-3, 3);
    c.fire(r);
}

void phase12(PatternCall& c) {
    struct Row { int cycle, cadence, close; };
    static constexpr Row kRows[4] = {{480, 9, 36}, {260, 6, 24}, {250, 3, 12}, {240, 3, 12}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, p->cycle), 0, 1)) {
        const eng::Vec2 ship = c.ship();
        c.wordF(12) = ship.x;
        c.wordF(13) = ship.y;
    }
    if (!burst(c.f, p->cycle, 119, p->cadence)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const float d = fl(480 - p->close * n);
    for (const int a : {45, 135, 225, 315}) {
        for (int k = 0; k < 2; ++k) {
            BulletRecord r = singleShot(c.odd(1) ? kEnemyBulletTalismanBlue : kEnemyBulletTalismanRed, 0);
            r.accel = 0.02f;
            r.speedLimit = 1.5f;
            r.outCheckDelay = 300;
            r.x = c.wordF(12) + d * MyMathUtil::cos(fl(a)) + randomF(-25, 25);
            r.y = c.wordF(13) + d * MyMathUtil::sin(fl(a)) + randomF(-25, 25);
            r.moveAngle = fl(a + 180);  // left unreduced: 405 and 495 too
            r.waitFrames = static_cast<int16_t>(200 - 5 * n);
            c.fire(r);
        }
    }
    c.word(0) = n + 1;
}

void phase13(PatternCall& c) {
    struct Row { int cadence; float speed; int ways, turn; };
    static constexpr Row kRows[4] = {{12, 1.2f, 4, 18}, {8, 1.8f, 5, 11}, {6, 2.2f, 6, 9}, {4, 2.4f, 8, 6}};
    c.wander({.period = 200});
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    for (const int sign : {1, -1}) {
        BulletRecord r = ringShot(sign > 0 ? kEnemyBulletKunaiGreen : kEnemyBulletKunaiCyan, p->speed, p->ways);
        const int jitter = MyMathUtil::random(-3, 3);
        r.moveAngle = static_cast<float>(sign * p->turn * n + 0.5 * jitter);
        c.fire(r);
    }
    c.word(0) = n + 1;
}

void phase14(PatternCall& c) {
    struct Row { int cadence; float speed; int sweep, step, extraPeriod; };
    static constexpr Row kRows[4] = {{24, 1.4f, 36, 12, 0}, {8, 1.8f, 56, 8, 0}, {8, 2, 72, 6, 30}, {8, 2, 110, 4, 20}};
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cadence)) {
        c.sound(kSeShot2);
        c.word(1) += shotRemainder(c.word(0), p->sweep) < p->sweep / 2 ? 1 : -1;
        const float s = fl(p->step * c.word(1));
        struct Edge { float x0, sx, y0, sy, angle; bool alongX; };
        static constexpr Edge kEdges[4] = {
            {380, -1, 500, 0, 270, true}, {340, 0, 40, 1, 180, false}, {-60, 1, 20, 0, 90, true}, {-20, 0, 480, -1, 0, false}};
        for (const Edge& e : kEdges) {
            BulletRecord r = singleShot(kEnemyBulletRice2Blue, p->speed);
            r.outCheckDelay = 120;
            r.volleyCount = 2;
            r.volleyInterval = 6;
            const float jitter = 8 * randomF(-3, 3);
            r.x = e.x0 + e.sx * s + (e.alongX ? jitter : 0);
            r.y = e.y0 + e.sy * s + (e.alongX ? 0 : jitter);
            r.moveAngle = e.angle;
            c.fire(r);
        }
        c.word(0) += 1;
    }
    if (p->extraPeriod == 0 || !everyFrom(c.f, 121, p->extraPeriod)) return;
    c.sound(kSeShot2);
    BulletRecord r = singleShot(kEnemyBulletRice2Red, 1);
    r.outCheckDelay = 60;
    r.x = 320;
    r.y = randomF(40, 480);
    r.moveAngle = 180;
    c.fire(r);
    r.x = randomF(0, 320);
    r.y = 480;
    r.moveAngle = 270;
    c.fire(r);
    r.x = 0;
    r.y = randomF(40, 480);
    r.moveAngle = 0;
    c.fire(r);
}

void phase15(PatternCall& c) {
    struct Row { int cadence; float speed; double brake; };
    static constexpr Row kRows[4] = {{6, 1.5f, 0.9}, {4, 2, 0.6}, {3, 2.5f, 0.45}, {2, 2.8f, 0.3}};
    c.wander({.period = 600, .moveFrames = 100});
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.f == 0) {
        c.wordF(12) = 0.0f;
        c.wordF(13) = 0.1f;
        c.word(0) = 0;
    }
    if (!every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    // The angle is never reduced: it swings between about -3600 and +3600.
    const float angle = c.wordF(12) + c.wordF(13);
    c.wordF(12) = angle;
    c.wordF(13) = static_cast<float>(c.word(0) == 0 ? c.wordF(13) - p->brake : c.wordF(13) + p->brake);
    if (angle > 3600 || angle < -3600) c.word(0) = angle < -3600 ? 1 : 0;
    BulletRecord r = ringShot(kEnemyBulletKunaiPurple, p->speed, 5);
    r.moveAngle = angle;
    c.fire(r);
}

void phase16(PatternCall& c) {
    struct Row { int cadence, cycle, window, turn, widen, lengthen; };
    static constexpr Row kRows[4] = {{30, 200, 119, 33, 96, 6}, {20, 180, 119, 22, 64, 4}, {15, 160, 119, 11, 48, 3},
                                     {10, 150, 109, 11, 32, 2}};
    // A charge burst at the ship, then the ship fades out over 128 frames.
    if (c.f == 0 && c.game) c.game->BossChargeEffect(c.ship(), 1, 0, 0, 0, 0);
    if (c.f >= 100 && c.f <= 227) c.chargeEffect(18, 254 - 2 * (c.f - 100));
    c.wander({.xLow = 0.35, .xHigh = 0.65});
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    const int g = c.f - 180;
    if (c.periodStart(g >= 0 && every(g, p->cycle), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (g < 0 || !burst(g, p->cycle, p->window, p->cadence)) return;
    c.soundFile(playfiles::Sound::Boon);
    const int n = c.word(0);
    const int sign = c.odd(1) ? 1 : -1;
    const int base = c.word(2) + sign * p->turn * n;
    for (int j = 0; j < 6; ++j) {
        const float a = fl(base + 60 * j);
        BeamRecord r = standardBeam(c.odd(1) ? kEnemyBeamBlue : kEnemyBeamRed, 40, 30, 120, 1,
                                    static_cast<float>(4 + static_cast<double>(p->lengthen) * n));
        c.placeAt(r, fl(64 + p->widen * n), a);
        r.aimAngle = a + fl(sign * 120);
        c.fire(r);
    }
    c.word(0) = n + 1;
}

// Phase 17: five streams, each fixed in look; the levels set when they join
// and how fast they turn.
struct StreamLook { int kind, blend, offset, interval, angleStep; float speedStep, radius; int sound; };
constexpr StreamLook kStreamLooks[5] = {
    {kEnemyBulletTalismanBlue, 0, 0, 2, -17, -0.5f, 30, kSeShot2},
    {kEnemyBulletWedgePurple, 0, 1, 2, 8, -0.3f, 5, kSeShot2},
    {kEnemyBulletMidBallRed, 0, 3, 2, 16, -0.3f, 50, kSeShot2},
    {kEnemyBulletGlowPurple, 1, 7, 42, 11, 0, 60, kSeJingle},
    {kEnemyBulletBigBallBlue, 1, 9, 10, 0, -1, 70, kSeShot3},
};
struct Stream { double life; int period; float speed; int volleys, turn; };

void phase17(PatternCall& c) {
    // A life limit of -1 marks a stream the level does not have.
    static constexpr Stream kRows[4][5] = {
        {{1, 18, 1.2f, 2, 33}, {0.7, 24, 1.1f, 2, 38}, {0.5, 54, 1, 2, 41}, {0.3, 36, 0.9f, 2, 48}, {-1, 1, 0, 0, 0}},
        {{1, 12, 1.8f, 3, 22}, {0.7, 16, 1.5f, 3, 42}, {0.5, 36, 1.4f, 3, 54}, {0.3, 24, 1, 2, 52}, {-1, 1, 0, 0, 0}},
        {{1, 8, 2.2f, 4, 17}, {0.8, 12, 2, 4, 31}, {0.6, 26, 1.8f, 4, 41}, {0.4, 18, 1.6f, 2, 39}, {0.2, 30, 1.5f, 2, 34}},
        {{1, 6, 2.5f, 4, 11}, {0.8, 8, 2.2f, 4, 21}, {0.6, 18, 2, 4, 27}, {0.4, 12, 1.8f, 2, 26}, {0.2, 20, 1.9f, 2, 23}},
    };
    c.wander({.period = 600, .moveFrames = 100});
    if (c.level() < 11 || c.level() > 14) return;
    const double v = c.boss.vitality < 1 ? 0.0 : lifeQuotient(c);
    for (int k = 0; k < 5; ++k) {
        const Stream& s = kRows[c.level() - 11][k];
        const StreamLook& look = kStreamLooks[k];
        if (v > s.life || !everyFrom(c.f, look.offset, s.period)) continue;
        c.sound(look.sound);
        const float a = fl(s.turn * c.word(k));
        for (const float side : {a, a + 180}) {
            BulletRecord r = singleShot(look.kind, s.speed, look.blend);
            r.volleyCount = static_cast<int16_t>(s.volleys);
            r.volleyInterval = static_cast<int16_t>(look.interval);
            r.volleyAngleStep = static_cast<int16_t>(look.angleStep);
            r.volleySpeedStep = look.speedStep;
            c.placeAt(r, look.radius, side);
            r.moveAngle = side;
            c.fire(r);
        }
        c.word(k) += 1;
    }
}


// Phase 18, the final card: five cycles of 720 frames, each with two windows
// of firings on the even frames. A firing sets two or three emitters on a
// ring around the fixed centre (160, 260); each leaves two talismans drifting
// outward and, when the window's cadence lets it, one that flies to a point
// on an inner figure, halts, turns and sets off again (behaviour 29).

// The first flight of the aimed talismans and their second start; everything
// else of a record is the same on every level.
struct Flight { float speed, accel2, limit2; };

BulletRecord talisman(int kind, const Flight& t) {
    BulletRecord r = singleShot(kind, 0.5f);
    r.bombNoVanishFlg = true;
    r.moveAngle = 90;
    r.outCheckDelay = 200;
    r.funcParam1 = 90;
    r.angleRange2 = t.speed;
    r.accel2 = t.accel2;
    r.speedLimit2 = t.limit2;
    return r;
}

// A turn per firing: a fixed step, or a multiple of one of the level's turns.
enum Turn { kFixed = -1, kOmega, kQ, kM, kM2 };
struct Rate { double step; int turn = kFixed; };
struct Cadence { int mod, below; };  // mod 0: the level has no such window

struct CardLevel {
    double turns[4];  // emitter turn, target turn, and the two heading turns
    float rho;        // radius of the swirl point of windows 7 and 8
    Cadence cadences[6];  // windows 1, 2, 3-4, 5-6, 7-8, 10
    bool secondPass;      // window 9 fires its aimed talismans twice
    Flight flights[3];    // windows 1-8, window 9, window 10
};

constexpr Flight kEasy{1, 0.02f, 1.5f}, kNormal{1, 0.02f, 2}, kNormalLast{1, 0.04f, 1}, kHard{1.5f, 0.02f, 2.5f},
    kHardFifth{1.5f, 0.02f, 2.8f}, kLunatic{1.5f, 0.02f, 3}, kLast{1.5f, 0.04f, 1};
constexpr CardLevel kCardLevels[4] = {
    {{2.5, 2.25, 2, 2.75}, 52, {{12, 2}, {12, 2}, {12, 2}, {12, 2}, {12, 6}, {0, 0}}, false, {kEasy, kEasy, {}}},
    {{2.5, 2.25, 2, 2.75}, 28, {{8, 2}, {8, 2}, {8, 2}, {8, 2}, {8, 4}, {18, 2}}, false, {kNormal, kNormal, kNormalLast}},
    {{3.5, 2.75, 3, 3.75}, 21, {{8, 2}, {8, 2}, {8, 3}, {8, 3}, {8, 6}, {12, 4}}, true, {kHard, kHardFifth, kLast}},
    {{3.5, 2.75, 3, 3.75}, 14, {{8, 3}, {8, 2}, {8, 4}, {8, 3}, {8, 7}, {12, 6}}, true, {kLunatic, kLunatic, kLast}},
};

// Where an aimed talisman heads after its halt: a turning line, square to the
// centre (offset -90 or +90 from the way to it, through a point rho out), or
// at the centre itself.
enum Heading { kLine, kSwirl, kToCentre };

// A window. Emitter k of n stands at theta0 + k 360 / n + thetaTurn c on the
// ring of the given radius; its aimed talisman flies to the point at angle
// phi0 + k 360 / n + phiTurn c on the circle of radius
// r2 + r2Slope c + r2Swing sin(r2Phase + r2Freq c). c is the window's counter.
struct Window {
    int first, last, word, emitters, kinds[3];
    bool plain;  // the last window leaves no drifting talismans
    float radius;
    double theta0; Rate thetaTurn;
    double phi0; Rate phiTurn;
    float r2; double r2Slope; float r2Swing, r2Phase, r2Freq;
    Heading heading; double heading0; Rate headingTurn;  // a swirl's heading0 is its offset
    int base, cadence, flight;  // cadence -1: every firing
};

constexpr int kR = kEnemyBulletTalismanRed, kB = kEnemyBulletTalismanBlue, kP = kEnemyBulletTalismanPurple;
constexpr Rate kPlusOmega{1, kOmega}, kMinusOmega{-1, kOmega};
constexpr Window kWindows[10] = {
    {0, 219, 0, 2, {kB, kP}, true, 220, 45, kPlusOmega, 45, {2.75}, 110, 0, 70, 90, 3, kLine, 225, {2.75}, 360, 0, 0},
    {0, 249, 1, 2, {kR, kR}, true, 220, 0, kMinusOmega, 40, {-2.75}, 120, 0, 70, 0, 3, kLine, 180, {-3.75}, 340, 1, 0},
    {720, 939, 0, 2, {kB, kP}, true, 220, 135, kMinusOmega, 180, {-1, kQ}, 90, 0, 70, 90, -3, kLine, 315, {-1, kM}, 340,
     2, 0},
    {720, 969, 1, 2, {kR, kR}, true, 220, 90, kPlusOmega, 170, {1, kQ}, 100, 0, 70, 90, 3, kLine, 270, {1, kM2}, 340, 2,
     0},
    {1440, 1689, 0, 3, {kR, kB, kP}, true, 200, 180, kPlusOmega, 180, {3}, 100, 0, 70, 90, 3, kLine, 360, {4}, 300, 3, 0},
    {1440, 1689, 1, 3, {kR, kB, kP}, true, 200, 0, kMinusOmega, 0, {-3}, 100, 0, 70, 0, -3, kLine, 180, {-4}, 300, 3, 0},
    {2160, 2409, 0, 3, {kR, kB, kP}, true, 220, 90, kMinusOmega, 90, {-3}, 165, -1, 0, 0, 0, kSwirl, -90, {0}, 300, 4, 0},
    {2160, 2409, 1, 3, {kR, kB, kP}, true, 220, 45, kPlusOmega, 45, {3}, 165, -1, 0, 0, 0, kSwirl, 90, {0}, 300, 4, 0},
    {2880, 3279, 0, 2, {kB, kP}, true, 240, 225, {3.5}, 225, {3}, 140, 0, 70, 90, 1.75f, kLine, 45, {3.75}, 540, -1, 1},
    {2880, 3129, 1, 2, {kR, kR}, false, 240, 45, {3.5}, 45, {3}, 160, -0.8, 0, 0, 0, kToCentre, 0, {0}, 450, 5, 2},
};
constexpr int kNinthWindow = 8;
constexpr float kSecondPassFreq = 2;  // Hard and Lunatic: window 9's figure, second pass

double rate(const Rate& r, const CardLevel& lv) { return r.turn == kFixed ? r.step : r.step * lv.turns[r.turn]; }

// The point r out from the card's centre along angle a.
eng::Vec2 ring(float r, float a) { return {160 + r * MyMathUtil::cos(a), 260 + r * MyMathUtil::sin(a)}; }
constexpr eng::Vec2 kCentre{160, 260};

float angleFromTo(const PatternCall& c, eng::Vec2 p, eng::Vec2 q) {
    return c.game ? c.game->getAngleToPoint(p.x, p.y, q.x, q.y) : shotAngleTo(p.x, p.y, q.x, q.y);
}

void fireWindow(PatternCall& c, const CardLevel& lv, const Window& w, int index) {
    const Cadence cadence = w.cadence < 0 ? Cadence{1, 1} : lv.cadences[w.cadence];
    if (cadence.mod == 0 || c.f < w.first || c.f > w.last) return;
    const Flight& t = lv.flights[w.flight];
    const int n = c.word(w.word);
    const double spacing = 360.0 / w.emitters;
    const double emitterTurn = rate(w.thetaTurn, lv) * n;
    eng::Vec2 from[3];
    for (int k = 0; k < w.emitters; ++k) {
        const int theta = static_cast<int>(w.theta0 + spacing * k + emitterTurn);
        from[k] = ring(w.radius, fl(theta));
        for (int j = 0; j < (w.plain ? 2 : 0); ++j) {
            BulletRecord r = talisman(w.kinds[k], t);
            r.x = from[k].x;
            r.y = from[k].y;
            r.moveAngle = fl(theta + MyMathUtil::random(-6, 6));
            c.fire(r);
        }
        // The ninth window's halting talismans leave from the emitter's exact
        // angle, up to half a degree along from the drifting ones.
        if (index == kNinthWindow) from[k] = ring(w.radius, static_cast<float>(w.theta0 + spacing * k + emitterTurn));
    }
    if (n % cadence.mod < cadence.below) {
        const int passes = index == kNinthWindow && lv.secondPass ? 2 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            // The second pass swings its figure a little faster and is silent.
            const float freq = pass == 0 ? w.r2Freq : kSecondPassFreq;
            const float swing = w.r2Swing * MyMathUtil::sin(w.r2Phase + freq * fl(n));
            const float r2 = static_cast<float>(w.r2 + w.r2Slope * n) + swing;
            for (int k = 0; k < w.emitters; ++k) {
                const int phi = static_cast<int>(w.phi0 + spacing * k + rate(w.phiTurn, lv) * n);
                const eng::Vec2 to = ring(r2, fl(phi));
                if (pass == 0) c.sound(kSeJingle);
                BulletRecord r = talisman(w.kinds[k], t);
                r.x = from[k].x;
                r.y = from[k].y;
                r.moveAngle = angleFromTo(c, from[k], to);
                if (w.heading == kLine) {
                    r.moveAngle2 = static_cast<float>(w.heading0 + spacing * k + rate(w.headingTurn, lv) * n);
                } else if (w.heading == kSwirl) {
                    const eng::Vec2 side = ring(lv.rho, angleFromTo(c, to, kCentre) + static_cast<float>(w.heading0));
                    r.moveAngle2 = angleFromTo(c, to, side);
                } else {
                    r.moveAngle2 = angleFromTo(c, to, kCentre);
                }
                // The halt is cut so that every talisman of the window starts
                // again on the same frame; one whose flight is too long for
                // that waits a single frame.
                const int flight = static_cast<int>(static_cast<double>((to - from[k]).length()) / t.speed);
                const int halt = w.base - flight - 2 * n;
                r.funcNo = 29;
                r.funcParam1 = static_cast<int16_t>(flight);
                r.funcParam2 = static_cast<int16_t>(halt >= 0 ? halt : 1);
                c.fire(r);
            }
        }
    }
    c.word(w.word) = n + 1;
}

void phase18(PatternCall& c) {
    const CardLevel* lv = levelRow(kCardLevels, c.level());
    if (!lv) return;
    if (c.f == 720 || c.f == 1440 || c.f == 2160 || c.f == 2880) {
        c.word(0) = 0;
        c.word(1) = 0;
    }
    if (c.f % 2 != 0) return;
    for (int i = 0; i < 10; ++i) fireWindow(c, *lv, kWindows[i], i);
}

}  // namespace

void stage02Boss8(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17, phase18};
    runPhase(c, kPhases);
}
