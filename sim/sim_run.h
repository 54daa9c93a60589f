#pragma once
// Headless runs of the real game for tests, the soak and benchmarks: a whole
// stage, one spell card through spell practice, or a boss rush, with a fixed
// seed, the ship unhittable and a finger that slides it under the boss so it
// keeps firing. A run reports every phase fought and how it ended, the
// largest live counts on the field, the logic step times, resident memory at
// chosen frames, and a trace that two runs with the same seed must share.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class GameLayer;
namespace eng {
class AudioEngine;
}

namespace sim {

enum class Mode { Stage, SpellPractice, BossRush };

struct RunOptions {
    Mode mode = Mode::Stage;
    int stage = 11;
    int level = 12;
    int chara = 11;
    int boss = 11;      // spell practice: the boss and phase of the card
    int phase = 12;
    int rushMode = 12;  // boss rush: 11 "All Mode", 12 "Infinity Mode"
    uint64_t seed = 20240611;
    uint64_t maxFrames = 400000;
    // With the fire off no finger touches the field and the ship's shots are
    // switched off before every frame, so only the clocks end the phases.
    bool shipFires = true;
    // A firing run whose ship sits still with its shots off until this frame
    // (no finger on the field), so the first enemies live out their whole
    // scripts; then the finger comes down as at the start of a firing run.
    uint64_t holdFireUntil = 0;
    // While the finger is down, the bomb button is pressed every this many
    // frames (0: never); a press without a bomb in stock does nothing.
    int bombEvery = 0;
    // Called after every frame the play scene runs, with the frame number.
    std::function<void(GameLayer&, uint64_t)> afterFrame;
    // Off, the ship can be hit: it loses lives, the death-bomb window opens,
    // and the last life lost ends the game.
    bool noHit = true;
    // More store values, written after the selections: settings such as the
    // text language ("SystemLangVal") or the bomb cut-in ("BombCutInValidVal").
    std::vector<std::pair<std::string, int>> storeValues;
    // Makes the run's audio engine; empty, a silent one. The run ends with a
    // silent engine in place either way.
    std::function<std::unique_ptr<eng::AudioEngine>()> audio;
    std::string assetDir;             // the asset pack; empty keeps the one in use
    std::vector<uint64_t> rssFrames;  // frames after which resident memory is read
    bool keepTrace = true;            // keep the trace lines (the hash is always kept)
    // Familiars (by pattern id) a player must shoot down first, such as
    // healers that outheal the ship's fire: while one lives the finger slides
    // under it instead of under the boss.
    std::set<int> shootFirst;
};

// One phase as it ended.
struct PhaseEnd {
    int bossNum = 0;  // the stage's boss code, 11 on
    int kind = 0;     // the first boss's kind
    int phase = 0;
    bool timedOut = false;  // the phase clock had run out
    bool survival = false;  // a survival card: lasting it out is the win
};

// The largest counts seen on any frame.
struct Peaks {
    int bullets = 0, lasers = 0, beams = 0, items = 0, enemies = 0, records = 0, children = 0;
};

struct RunReport {
    bool cleared = false;  // the stage clear, or the practised card's end
    bool sceneLeft = false;  // the play scene was replaced (a result screen)
    uint64_t frames = 0;
    std::map<int, std::set<int>> phasesSeen;  // boss kind -> phases fought with life left
    std::vector<PhaseEnd> ends;
    std::vector<std::string> trace;  // phase changes and a field summary every 120 frames
    uint64_t traceHash = 0;          // of every trace line, kept or not
    Peaks peaks;
    double worstStepMs = 0;
    double medianStepMs = 0;
    std::vector<std::pair<uint64_t, long>> rssKb;  // (frame, resident KiB)
};

RunReport run(const RunOptions& options);

// The phases that were not survival cards and still ended by their clock.
std::vector<PhaseEnd> timedOutFights(const RunReport& report);
// Every phase from 11 to the fight's end of each kind listed, less those the
// run fought; lines read "kind K phase P".
std::vector<std::string> phasesMissed(const RunReport& report, const std::vector<int>& kinds);
std::string describe(const std::vector<PhaseEnd>& ends);

// Resident memory of this process in KiB (0 where it cannot be read).
long residentKb();

// The spell cards of the game as spell practice starts them: (stage, boss,
// phase) for the first character's group, every main stage, the extra and
// the phantasm stage.
struct Card {
    int stage, boss, phase, kind;
};
std::vector<Card> allSpellCards();

// The familiars a player of the stage must shoot down before the boss (the
// healing hearts of stage 5's fourth fight); empty for most stages.
std::set<int> familiarsToShootFirst(int stage);

}  // namespace sim
