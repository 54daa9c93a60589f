#pragma once
// The shared vocabulary of every boss pattern body. A body reads the clock,
// asks the kit whether a rule holds, starts from a record template, stores its
// computed members over it and fires it; the numbers live in per-difficulty
// tables next to the body. Every random draw is its own statement, so the
// order of draws is the order of the lines.
#include <cstddef>
#include <cstdint>

#include "app/my_math_util.h"
#include "enemies/enemy.h"
#include "enemies/stage_script_kit.h"
#include "engine/base/types.h"
#include "play/play_files.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_laser.h"
#include "shots/shot_math.h"

class GameLayer;

// ---- per-difficulty tables -------------------------------------------------

// The row of a four-row table (Easy .. Lunatic) for a level id; null for a
// level outside 11..14, which a body treats as "nothing to do".
template <class Row>
const Row* levelRow(const Row (&rows)[4], int level) {
    return (level >= 11 && level <= 14) ? &rows[level - 11] : nullptr;
}

// ---- clock predicates on the pattern frame f --------------------------------

// Every p frames: 0, p, 2p, ...; fires on the first call.
inline bool every(int f, int p) { return shotEvery(f, p); }
// Every p frames from frame a on: a, a + p, ...
inline bool everyFrom(int f, int a, int p) { return f >= a && shotEvery(f - a, p); }
// Bursts: the multiples of step inside each window [k period, k period + window].
// The step divides f itself, so the frames drift against the window.
inline bool burst(int f, int period, int window, int step) {
    return shotRemainder(f, period) <= window && shotEvery(f, step);
}
// The same bursts on the clock shifted to start at frame a.
inline bool burstFrom(int f, int a, int period, int window, int step) {
    return f >= a && burst(f - a, period, window, step);
}
// Bursts whose step is counted from the shifted start: (f - a) % step == 0
// and (f - a) % period <= window.
inline bool windowFrom(int f, int a, int step, int period, int window) {
    return f >= a && shotEvery(f - a, step) && shotRemainder(f - a, period) <= window;
}
// The offset clock: (f - a) % period for a rule that runs "from frame a on",
// or -1 before frame a, so that a rule written against the remainder never
// fires early on the negative remainder of a frame before its start.
inline int sinceFrom(int f, int a, int period) { return f >= a ? shotRemainder(f - a, period) : -1; }
// True on frames a + k period + at (k >= 0): one frame of each shifted period.
inline bool atFrom(int f, int a, int period, int at) { return sinceFrom(f, a, period) == at; }

// ---- record templates --------------------------------------------------------

using BulletRecord = Enemy::CreateBulletCommand;
using LaserRecord = Enemy::CreateLaserCommand;
using BeamRecord = Enemy::CreateBeamCommand;
using MoveRecord = Enemy::MoveCommand;

// A single shot from the boss: x -1, y -1, one way, no second phase,
// off-screen test after a frame, one volley.
BulletRecord singleShot(int bulletType, float speed, int blend = 0);
// A ring: the single shot spread evenly over wayCount ways.
BulletRecord ringShot(int bulletType, float speed, int wayCount, int blend = 0);
// The standard rice laser: grows to lengthTarget over 30 frames, then to its
// second length 8; a ring of wayCount from the boss.
LaserRecord standardLaser(int laserType, float speed, float lengthTarget, int wayCount);
// The same laser alone: one way and no spread.
LaserRecord singleLaser(int laserType, float speed, float lengthTarget);
// The standard beam: one beam from the boss, warning startDelay frames,
// growing, holding and shrinking; off-screen test after 240 frames. The enemy
// scripts fire the same beam.
using kit::standardBeam;

// ---- the -1 replacement and alternation helpers ------------------------------

// a while the word is even, b while it is odd.
template <class T>
T byParity(int word, T even, T odd) {
    return (word % 2 == 0) ? even : odd;
}
// +1 while the word is even, -1 while odd: the sign (-1)^word.
inline int paritySign(int word) { return (word % 2 == 0) ? 1 : -1; }

// ---- the wander ---------------------------------------------------------------

// Every `period` frames the boss waits and then makes one eased move of
// `step` units in a random direction, pushed back inward when it stands
// outside the bounds (fractions of the field). The wait is period - moveFrames
// unless `waitFrames` gives its own length (some bosses wait longer than the
// gap, so their moves queue up behind each other).
struct WanderRule {
    int period = 300;
    int moveFrames = 50;
    float step = 30;
    double xLow = 0.2, xHigh = 0.8;
    double yLow = 0.65, yHigh = 0.9;
    bool moveFirst = false;
    int waitFrames = -1;
};

// ---- screen effects at a point, and coordinates kept off -1 -----------------------

// The arguments of a play-scene effect a body sets off at some point.
struct PatternEffect {
    int type = 0;
    int a = 0;
    int b = 0;
    float f1 = 0;
    float f2 = 0;
};
// A computed coordinate that must not read as "the boss's own" (-1): exactly
// -1 becomes `instead`, anything else stays.
inline float offBossCoord(float v, float instead) { return v == -1.0f ? instead : v; }
// The same for a fixed point, whose -1 is stored as 0.
inline float fixedCoordinate(float v) { return offBossCoord(v, 0.0f); }

// ---- one call of a pattern function -------------------------------------------

// What a body works with during one call: the boss, the play scene and the
// boss position and clock read at the start of the call.
class PatternCall {
public:
    explicit PatternCall(Enemy& boss);

    Enemy& boss;
    GameLayer* game;
    float x;
    float y;
    int f;

    int level() const { return boss.selectLevelNum; }

    // Typed scratch words.
    int32_t& word(int k) { return boss.bulletVariable[static_cast<size_t>(k)].i; }
    float& wordF(int k) { return boss.bulletVariable[static_cast<size_t>(k)].f; }
    bool odd(int k) const { return boss.bulletVariable[static_cast<size_t>(k)].i % 2 != 0; }
    // A period start: when the rule fires, word `reset` goes to 0 and word
    // `count` (unless -1) goes up by one. Returns whether it fired.
    bool periodStart(bool rule, int reset, int count = -1);

    // Angle from the boss (or a point) to the ship; ship position.
    float aim() const;
    float aimFrom(float px, float py) const;
    eng::Vec2 ship() const;

    // The point r units from the boss along angle a (degrees).
    float polarX(float r, float a) const { return x + r * MyMathUtil::cos(a); }
    float polarY(float r, float a) const { return y + r * MyMathUtil::sin(a); }
    // Puts a bullet or beam record at that point.
    template <class Record>
    void placeAt(Record& rec, float r, float a) const {
        rec.x = polarX(r, a);
        rec.y = polarY(r, a);
    }

    // The boss's life above a fraction; never with a vitality of 0 or below.
    bool lifeAbove(float fraction) const;

    // Sounds: a sound-effect id through the play scene, or a sound played
    // once by its file through the audio engine at the boss's effect volume.
    void sound(int soundEffect);
    void soundFile(playfiles::Sound sound);

    // Appends a record at the tail of its list.
    void fire(const BulletRecord& rec) { boss.bulletCommandList.push_back(rec); }
    void fire(const LaserRecord& rec) { boss.laserCommandList.push_back(rec); }
    void fire(const BeamRecord& rec) { boss.beamCommandList.push_back(rec); }
    void wait(int frames);
    void move(float dx, float dy, int frames);

    // The wander step: on f % period == 0 a wait and a move (or the move first).
    void wander(const WanderRule& rule = {});

    // Charge effect of the play scene at the boss.
    void chargeEffect(int type, int onOff);
    // A screen effect of the play scene at any point (the boss, the ship, a
    // shake offset), with every argument given.
    void effectAt(eng::Vec2 at, const PatternEffect& e);
    // Puts the boss sprite at (nx, ny) at once; the rest of the call reads
    // the new position.
    void placeBoss(float nx, float ny);
    // hitIs and hitByShotIs together.
    void setHittable(bool on);
    // A familiar: kind 0 with the pattern id, added to the play scene (z 5,
    // tag 59) and its enemy list. Null when it cannot be built.
    Enemy* spawnFamiliar(int familiarId, float fx, float fy, float moveAngle, int vitality, int score,
                         int noVanishTime, int p1, int p2, int p3, int p4, int look);
};

// ---- the phase table ------------------------------------------------------------

using PhaseBody = void (*)(PatternCall&);

// Runs the body of the boss's current phase from a table whose first row is
// phase 11. A phase past the table's end, or a null row, does nothing.
template <size_t N>
void runPhase(PatternCall& c, const PhaseBody (&phases)[N]) {
    const int row = c.boss.bossPhase - 11;
    if (row >= 0 && row < static_cast<int>(N) && phases[row]) phases[row](c);
}

// A move at constant speed (no easing) by (dx, dy) over the given frames.
inline void moveStraight(PatternCall& c, float dx, float dy, int frames) {
    MoveRecord m{};
    m.dx = dx;
    m.dy = dy;
    m.duration = frames;
    c.boss.moveCommandList.push_back(m);
}

// The boss's remaining life as a single-precision quotient; bosses compare it
// with double constants, so 7000 / 10000 reads as just below 0.7. A boss whose
// starting life is 0 reads 0.
inline float lifeQuotient(const PatternCall& c) {
    if (c.boss.vitalityIni == 0) return 0.0f;
    return static_cast<float>(c.boss.vitality) / static_cast<float>(c.boss.vitalityIni);
}

// A float from an int computation, for angles and offsets.
inline float fl(int v) { return static_cast<float>(v); }
// A float from a double computation (0.1 x n and the like), cut once at the end.
inline float narrow(double v) { return static_cast<float>(v); }
// base + scale x r, worked out in double precision and kept as a float.
inline float dstep(double base, double scale, int r) { return narrow(base + scale * r); }
// One of the four levels; a body runs nothing after its prefix for any other.
inline bool knownLevel(int level) { return level >= 11 && level <= 14; }
// The squared distance from the ship to a point.
inline float shipDistance2(eng::Vec2 ship, float px, float py) {
    const float dx = px - ship.x;
    const float dy = py - ship.y;
    return dx * dx + dy * dy;
}

// A random direction: random(1, 360), one draw.
inline float randomAngle() { return static_cast<float>(MyMathUtil::random(1, 360)); }
// A random whole number as a float, one draw.
inline float randomF(int low, int high) { return static_cast<float>(MyMathUtil::random(low, high)); }

// Random helper: base + scale x random(0, top), one draw.
inline float randomStep(float base, float scale, int low, int top) {
    const int r = MyMathUtil::random(low, top);
    return base + scale * static_cast<float>(r);
}

// ---- tenth steps and the "boon" (shared by the stages) ----------------------

// base + 0.1 x n, worked out in double precision and stored as a float
// (stage 8 keeps a drawing `tenths` of its own, in single precision).
inline float tenthsOf(double base, int n) { return static_cast<float>(base + 0.1 * n); }
// base + 0.1 x random(0, top), one draw.
inline float tenthsUpTo(double base, int top) {
    const int n = MyMathUtil::random(0, top);
    return tenthsOf(base, n);
}
// The heavy "boon" some cards start with, played straight from its file at
// the boss's effect volume.
inline void boon(PatternCall& c) { c.soundFile(playfiles::Sound::Boon); }

// ---- the bodies of stage 1 (one file per boss) ---------------------------------
void stage01Boss1(PatternCall& c);
void stage01Boss2(PatternCall& c);
void stage01Boss3(PatternCall& c);
void stage01Boss4(PatternCall& c);
void stage01Boss5(PatternCall& c);
void stage01Boss6(PatternCall& c);
void stage01Boss7(PatternCall& c);
