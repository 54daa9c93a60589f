// Stage 6, last boss: rings of blue comets, talisman hexagons between note
// spirals, braking flames with beams from four points beside her, a turning
// figure of rainbow stars, rice streams from small circles, knife curtains
// under sweeping beam fans, and flowers of star rings twisting apart.
#include "engine/platform/simple_audio.h"
#include "patterns/stage06_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using namespace stage06;

// The four fixed points beside the boss that several cards fire from.
constexpr eng::Vec2 kEmitters[4] = {{60, 60}, {-60, 60}, {120, -60}, {-120, -60}};
eng::Vec2 emitter(const PatternCall& c, int i) { return {c.x + kEmitters[i].x, c.y + kEmitters[i].y}; }

void phase11(PatternCall& c) {
    struct Row { float speed; int ways, turn; };
    static constexpr Row kRows[4] = {{1.5f, 5, 30}, {2.5f, 7, 20}, {3, 10, 15}, {3.5f, 14, 10}};
    static constexpr int kComet[6] = {kEnemyBulletBigBallBlue,  kEnemyBulletMidBallBlue,  kEnemyBulletSmallBallBlue,
                                      kEnemyBulletTinyBallBlue, kEnemyBulletTinyBallBlue, kEnemyBulletTinyBallBlue};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 150), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (!burst(c.f, 150, 89, 15)) return;
    c.sound(kSeShot3);
    const int v = c.word(0);
    const int base = c.odd(1) ? c.word(2) - p->turn * v : c.word(2) + p->turn * v;
    // Each ball of a comet leaves a frame later and waits a frame less, so the
    // six rings set off together, the tail on alternate sides.
    const int side = paritySign(v);
    for (int k = 0; k < 6; ++k) {
        BulletRecord r = ringShot(kComet[k], p->speed, p->ways, k == 0 ? 1 : 0);
        r.moveAngle = fl(base + 2 * k * side);
        r.waitFrames = static_cast<int16_t>(5 - k);
        r.volleyWait = static_cast<int16_t>(k);
        c.fire(r);
    }
    c.word(0) = v + 1;
}

void phase12(PatternCall& c) {
    struct Row { int cycle, volleys, noteCadence, noteWays; double noteTurn; int redCadence, redWays; };
    static constexpr Row kRows[4] = {{250, 1, 18, 3, 19.5, 0, 0},
                                     {220, 1, 12, 4, 15.5, 0, 0},
                                     {180, 2, 9, 5, 7.5, 44, 20},
                                     {150, 2, 6, 5, 6.5, 30, 30}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, p->cycle), 0, 1);
    if (burst(c.f, p->cycle, 89, 3)) {
        // A hexagon of talismans on a 100-unit circle, turning 2.5 degrees a
        // volley, one way in odd cycles and the other in even ones.
        c.sound(kSeShot2);
        const double turn = c.odd(1) ? 7.5 - 2.5 * c.word(0) : 2.5 * c.word(0) - 7.5;
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(270 + 60 * i + turn);
            BulletRecord r = singleShot(kEnemyBulletTalismanPurple, 1.5f);
            r.volleyCount = static_cast<int16_t>(p->volleys);
            r.volleyInterval = 8;
            c.placeAt(r, 100, a);
            r.moveAngle = a;
            c.fire(r);
        }
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 1, p->noteCadence)) {
        // Two note spirals turning apart from straight up.
        c.sound(kSeShot2);
        const double spread = p->noteTurn * c.word(2);
        for (const double a : {90 + spread, 90 - spread}) {
            BulletRecord r = ringShot(kEnemyBulletNoteYellow, 1.5f, p->noteWays);
            r.moveAngle = static_cast<float>(a);
            c.fire(r);
        }
        c.word(2) += 1;
    }
    if (p->redCadence && everyFrom(c.f, 63, p->redCadence)) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletNoteRed, 1.2f, p->redWays);
        r.moveAngle = randomAngle();
        c.fire(r);
    }
}

void phase13(PatternCall& c) {
    struct Row { int cadence, n, step; float speed2; int beamCadence, beamWindow; };
    static constexpr Row kRows[4] = {
        {80, 4, 52, 1.2f, 60, 119}, {60, 6, 28, 1.5f, 40, 119}, {50, 9, 21, 2, 30, 89}, {36, 12, 14, 2.5f, 20, 99}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cadence)) {
        // Flames burst out, brake to a stop and set off where the ship was.
        c.sound(kSeShot2);
        const float a = c.aim() + randomF(-5, 5);
        for (int j = 0; j < p->n; ++j) {
            BulletRecord r = singleShot(kEnemyBulletFlamePurple, 5.4f, 1);
            r.accel = -0.09f;
            r.phaseDelay = 60;
            r.phaseFrames = 30;
            r.speed2 = p->speed2;
            r.outCheckDelay = 60;
            r.moveAngle = a - 77 + fl(j * p->step);
            r.moveAngle2 = a;
            c.fire(r);
        }
    }
    if (windowFrom(c.f, 121, p->beamCadence, 400, p->beamWindow)) {
        // Four beams, each from its emitter at the ship.
        c.sound(kSeLaser1);
        for (int i = 0; i < 4; ++i) {
            const eng::Vec2 at = emitter(c, i);
            BeamRecord r = standardBeam(kEnemyBeamRiceRed, 60, 45, 60, 1, 40);
            r.x = at.x;
            r.y = at.y;
            r.aimAngle = c.aimFrom(at.x, at.y);
            c.fire(r);
        }
    }
}

void phase14(PatternCall& c) {
    struct Row { int cycle, cadence, armTurn, sweep; };
    static constexpr Row kRows[4] = {{600, 6, 18, 12}, {550, 4, 12, 8}, {500, 3, 9, 6}, {450, 2, 6, 4}};
    static constexpr int kStars[7] = {kEnemyBulletSmallStarRed,  kEnemyBulletSmallStarOrange, kEnemyBulletSmallStarYellow,
                                      kEnemyBulletSmallStarGreen, kEnemyBulletSmallStarCyan,   kEnemyBulletSmallStarBlue,
                                      kEnemyBulletSmallStarPurple};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, p->cycle), 0, 1)) {
        c.word(2) = MyMathUtil::random(1, 360);
        c.wordF(12) = c.aim();
    }
    if (!burst(c.f, p->cycle, 119, p->cadence)) return;
    c.sound(kSeShot2);
    // Stars hang on a turning figure, then set off along a direction that
    // sweeps 240 degrees across where the ship was at the cycle start.
    const int v = c.word(0);
    for (int w = 0; w < 2; ++w) {
        for (int j = 0; j < 7; ++j) {
            const float p1 = static_cast<float>(c.word(2) + 51.43 * j);
            const float p2 = static_cast<float>(c.word(2) + p->armTurn * v + 180 + 51.43 * j - 120 * w);
            const float radius = w == 0 ? 100.0f : 70.0f;
            BulletRecord r = singleShot(kStars[j], 0, 1);
            r.phaseDelay = 60;
            r.phaseFrames = 90;
            r.accel2 = 0.02f;
            r.outCheckDelay = 10;
            r.x = c.x + radius * MyMathUtil::cos(p1) + 130 * MyMathUtil::cos(p2);
            r.y = c.y + radius * MyMathUtil::sin(p1) + 130 * MyMathUtil::sin(p2);
            const double centre = c.odd(1) ? double(c.wordF(12)) - 120 + p->sweep * v
                                           : double(c.wordF(12)) + 120 - p->sweep * v;
            const int jitter = MyMathUtil::random(-5, 5);
            r.moveAngle = r.moveAngle2 = static_cast<float>(centre + jitter);
            r.speedLimit2 = tenthsUpTo(0.6, 6);
            c.fire(r);
        }
    }
    c.word(0) = v + 1;
}

void phase15(PatternCall& c) {
    struct Row { int window, cadence, turn; bool centre; float speeds[3]; };
    static constexpr Row kRows[4] = {{69, 3, 33, false, {1.5f, 1.3f, 1.1f}},
                                     {69, 2, 22, false, {2, 1.8f, 1.6f}},
                                     {59, 1, 13, true, {2.5f, 2.4f, 2.3f}},
                                     {69, 1, 11, true, {2.5f, 2.4f, 2.3f}}};
    // The small circles the streams turn on, upper pair and lower pair in
    // opposite senses; the fifth, round the boss herself, on Hard and Lunatic.
    struct Stream { int at; float radius; int sense, kind; };
    static constexpr Stream kStreams[5] = {{0, 10, -1, kEnemyBulletRiceRed},
                                           {1, 10, 1, kEnemyBulletRiceRed},
                                           {2, 10, 1, kEnemyBulletRiceYellow},
                                           {3, 10, -1, kEnemyBulletRiceYellow},
                                           {-1, 20, -1, kEnemyBulletRicePurple}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 150), 0)) c.word(2) = MyMathUtil::random(1, 360);
    if (!burst(c.f, 150, p->window, p->cadence)) return;
    c.sound(kSeShot2);
    for (const Stream& s : kStreams) {
        if (s.at < 0 && !p->centre) continue;
        const eng::Vec2 centre = s.at < 0 ? eng::Vec2{c.x, c.y} : emitter(c, s.at);
        const float a = fl(c.word(2) + s.sense * p->turn * c.word(0));
        for (const float speed : p->speeds) {
            BulletRecord r = singleShot(s.kind, speed);
            r.x = centre.x + s.radius * MyMathUtil::cos(a);
            r.y = centre.y + s.radius * MyMathUtil::sin(a);
            r.moveAngle = a;
            c.fire(r);
        }
    }
    c.word(0) += 1;
}

void phase16(PatternCall& c) {
    struct Row { int period; float speed; int volleys; float slower; int knives, gap, beamPeriod; };
    static constexpr Row kRows[4] = {{140, 1.8f, 2, -0.3f, 6, 60, 300},
                                     {100, 2, 3, -0.2f, 7, 50, 260},
                                     {80, 2.2f, 4, -0.25f, 9, 40, 220},
                                     {60, 2.5f, 4, -0.3f, 9, 40, 200}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->period)) {
        // A zigzag row of knife points across the top, half of them above it.
        c.sound(kSeShot3);
        for (int i = 0; i < p->knives; ++i) {
            BulletRecord r = singleShot(kEnemyBulletKnifeYellow, p->speed);
            r.outCheckDelay = 60;
            r.volleyCount = static_cast<int16_t>(p->volleys);
            r.volleyInterval = 6;
            r.volleySpeedStep = p->slower;
            r.x = fl(p->gap * i);
            r.y = fl(440 + 80 * (i % 2));
            r.moveAngle = 270;
            c.fire(r);
        }
    }
    if (!every(c.f, p->beamPeriod)) return;
    // On Easy the boon goes through the simple player at full volume,
    // whatever the effect volume; elsewhere it follows the setting.
    if (c.level() == 11) eng::SimpleAudio::shared().playEffect(playfiles::soundFile(playfiles::Sound::Boon));
    else boon(c);
    // Five-way beam fans that open beside the ship and sweep through it,
    // from alternate sides.
    const bool even = !c.odd(1);
    for (int i = 0; i < 4; ++i) {
        const eng::Vec2 at = emitter(c, i);
        BeamRecord r = standardBeam(kEnemyBeamRiceYellow, 60, 30, 60, 2, 40);
        r.wayCount = 5;
        r.waySpread = -1;
        r.x = at.x;
        r.y = at.y;
        r.aimAngle = c.aimFrom(at.x, at.y) + (even ? -20.0f : 20.0f);
        r.aimAngleSpeed = even ? 0.2f : -0.2f;
        r.aimAngleRange = even ? 180.0f : -180.0f;
        c.fire(r);
    }
    c.word(1) += 1;
}

// Ring colours of phase 17: eight steps on Easy and Normal, sixteen on Hard
// and Lunatic, running through the rainbow.
int flowerColour(int r, bool fine) {
    static constexpr int kCoarse[8] = {kEnemyBulletSmallStarRed,   kEnemyBulletSmallStarRed,
                                       kEnemyBulletSmallStarOrange, kEnemyBulletSmallStarYellow,
                                       kEnemyBulletSmallStarGreen,  kEnemyBulletSmallStarCyan,
                                       kEnemyBulletSmallStarBlue,   kEnemyBulletSmallStarPurple};
    static constexpr int kFine[16] = {
        kEnemyBulletSmallStarRed,    kEnemyBulletSmallStarRed,    kEnemyBulletSmallStarRed,
        kEnemyBulletSmallStarOrange, kEnemyBulletSmallStarOrange, kEnemyBulletSmallStarYellow,
        kEnemyBulletSmallStarYellow, kEnemyBulletSmallStarGreen,  kEnemyBulletSmallStarGreen,
        kEnemyBulletSmallStarGreen,  kEnemyBulletSmallStarCyan,   kEnemyBulletSmallStarCyan,
        kEnemyBulletSmallStarBlue,   kEnemyBulletSmallStarBlue,   kEnemyBulletSmallStarPurple,
        kEnemyBulletSmallStarPurple};
    return fine ? kFine[r] : kCoarse[r];
}

void phase17(PatternCall& c) {
    struct Row { int cycle, stepEven, stepOdd, rings, radiusStep, waitStep, delayStep; double rise; };
    static constexpr Row kRows[4] = {{600, 10, 12, 8, 16, 12, 8, 0.06},
                                     {250, 10, 12, 8, 16, 12, 8, 0.09},
                                     {300, 5, 6, 16, 8, 6, 4, 0.05},
                                     {240, 5, 6, 16, 8, 6, 4, 0.06}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cycle)) {
        c.word(0) = 0;
        c.word(1) = c.f == 0 ? 0 : c.word(1) + 2;
        c.wordF(12) = c.aim();
    }
    if (burst(c.f, p->cycle, 119, 6)) c.sound(kSeShot2);
    // The jingle comes as the innermost ring of each flower sets off.
    if (windowFrom(c.f, 120, 60, p->cycle, 119)) c.sound(kSeJingle);
    if (!burst(c.f, p->cycle, 119, 60)) return;
    const bool even = !c.odd(0);
    const int s = even ? p->stepEven : p->stepOdd;
    const bool fine = p->rings == 16;
    const int firstEmitter = even ? 0 : 2;
    for (const int e : {firstEmitter, firstEmitter + 1}) {
        // Rings of growing radius, the outer ones set off first; the two
        // groups of each ring twist apart in opposite senses.
        const eng::Vec2 centre = emitter(c, e);
        for (int k = 0; k < p->rings; ++k) {
            BulletRecord r = singleShot(flowerColour((c.word(1) + k) % p->rings, fine), 0);
            r.accel = 0.02f;
            r.outCheckDelay = 30;
            r.waitFrames = static_cast<int16_t>(120 - p->waitStep * k);
            r.volleyWait = static_cast<int16_t>(p->delayStep * k);
            r.speedLimit = static_cast<float>(0.6 + p->rise * k);
            const float radius = fl(10 + p->radiusStep * k);
            for (const int sense : {1, -1}) {
                const int base = static_cast<int>(static_cast<double>(c.wordF(12)) + sense * s * k);
                for (int i = 0; i < 6; ++i) {
                    const float a = fl(base + 60 * i);
                    r.x = centre.x + radius * MyMathUtil::cos(a);
                    r.y = centre.y + radius * MyMathUtil::sin(a);
                    r.moveAngle = fl(base + 60 * i + sense * 24 * k);
                    c.fire(r);
                }
            }
        }
    }
    c.word(0) += 1;
}

}  // namespace

void stage06Boss7(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
