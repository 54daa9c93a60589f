#pragma once
// The idioms every kind-0 script is written in: clock rules, levels, movement
// segments, spin, the usual shot records and sounds. The scripts themselves
// live in road_*.cpp and familiar_*.cpp as one small function per pattern id.
#include <cstddef>
#include <span>

#include "enemies/enemy.h"
#include "play/play_files.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_laser.h"

using Enemy01Script = void (*)(Enemy& e);
struct Enemy01ScriptEntry {
    int patternId;
    Enemy01Script run;
};

// The script tables, one per file.
std::span<const Enemy01ScriptEntry> roadExtraScripts();
std::span<const Enemy01ScriptEntry> roadPhantasmScripts();
std::span<const Enemy01ScriptEntry> roadLargeScripts();
std::span<const Enemy01ScriptEntry> familiarStage2To5Scripts();
std::span<const Enemy01ScriptEntry> familiarStage7And8Scripts();
std::span<const Enemy01ScriptEntry> familiarStage9And10Scripts();
std::span<const Enemy01ScriptEntry> familiarExtraScripts();
// The script of a pattern id, or null.
Enemy01Script findEnemy01Script(int patternId);

namespace kit {

// 0 Easy .. 3 Lunatic, or -1 for a level the scripts do not know.
inline int level(const Enemy& e) {
    const int l = e.selectLevelNum - 11;
    return l >= 0 && l <= 3 ? l : -1;
}
// The value for the level L from the Easy, Normal, Hard, Lunatic column.
template <class T>
T by(int L, T easy, T normal, T hard, T lunatic) {
    const T v[4] = {easy, normal, hard, lunatic};
    return v[L];
}

// s <= a <= e on every P-th frame from s.
inline bool every(int a, int s, int e, int p) { return a >= s && a <= e && (a - s) % p == 0; }
// Every P-th frame from 0 up to e.
inline bool everyUpTo(int a, int e, int p) { return every(a, 0, e, p); }

int r(int low, int high);  // a whole random number, both ends included
float cosd(float deg);
float sind(float deg);
float aim(const Enemy& e);  // the direction to the player's ship
// The point at distance d in direction deg from p.
eng::Vec2 out(eng::Vec2 p, float d, float deg);

// --- movement segments ---
void wait(Enemy& e, int n);
void straight(Enemy& e, float angle, float speed, int n);
void curve(Enemy& e, float angle, float speed, float step, int n);
void glide(Enemy& e, float dx, float dy, int n);
void ease(Enemy& e, float dx, float dy, int n);
void glideTo(Enemy& e, float x, float y, int n);
void easeTo(Enemy& e, float x, float y, int n);

// The fade-in of the kinds that no stage creates: from double size over the
// first 15 frames.
void appear(Enemy& e);
void spin(Enemy& e, float d);
void upright(Enemy& e);
void vanish(Enemy& e);
bool onScreen(const Enemy& e);

// --- records, built from zero ---
// A bullet from the enemy with the usual tail (phaseDelay -1, outCheckDelay 1,
// volleyCount 1).
Enemy::CreateBulletCommand bullet(int kind);
// The rice laser: grows for 30 frames to length 10, then settles at 8.
Enemy::CreateLaserCommand riceLaser(int kind);
Enemy::CreateBeamCommand beam(int kind);
// The usual beam: additive, a warning line for startDelay frames, growing over
// growFrames, holding fullFrames at widthFull; off-screen test after 240.
Enemy::CreateBeamCommand standardBeam(int kind, int startDelay, int growFrames, int fullFrames, float widthFull,
                                      float beamLength);
inline void push(Enemy& e, const Enemy::CreateBulletCommand& c) { e.bulletCommandList.push_back(c); }
inline void push(Enemy& e, const Enemy::CreateLaserCommand& c) { e.laserCommandList.push_back(c); }
inline void push(Enemy& e, const Enemy::CreateBeamCommand& c) { e.beamCommandList.push_back(c); }

// --- sounds ---
void se(int id);                               // a numbered effect of the play scene
void seFile(const Enemy& e, playfiles::Sound sound);  // a sound by its file, once, at the enemy's volume

// A scratch word as a counter.
inline int32_t& word(Enemy& e, int k) { return e.bulletVariable[static_cast<size_t>(k)].i; }
// A scratch word as an angle, a radius or a coordinate.
inline float& fword(Enemy& e, int k) { return e.bulletVariable[static_cast<size_t>(k)].f; }
// A whole number as the float a record member takes.
inline float f(int v) { return static_cast<float>(v); }
// Places a record at p.
template <class Record>
void at(Record& c, eng::Vec2 p) {
    c.x = p.x;
    c.y = p.y;
}

}  // namespace kit
