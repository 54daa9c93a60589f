// Pinned replays of whole stages. Every stage is played headless at every
// difficulty (sim::run: a fixed seed, the no-hit mode, a finger under the
// boss), each run with another ship type and text language. Half the runs
// fire and press the bomb button now and then; the other half hold their fire
// for the first part of the stage, so the first enemies live out their
// scripts and fire every volley. One more run a stage plays with the no-hit
// mode off until the game is over (grazes, hits, lost lives), and the boss
// rush is played in both its modes. Every 30 frames the whole field is folded
// into one digest per part (enemies, bullets, lasers, beams, items, the
// player's ship, shots and bombs, the counters, the rest of the scene, the
// sounds: see field_digest.h), and the digests at each quarter of the run
// are compared with tests/play/stage_pins.inc.
//
// The pins were recorded from the game as it plays now, after the patterns,
// scripts and shots had been checked against their rules by the other
// suites. A deliberate change of behaviour is re-pinned with
//   VELMORA_REPIN=1 build/velmora_tests --gtest_filter='*StagePins*'
// and the changed rows are reviewed in the diff. Fonts do not enter the
// digests (labels are folded by their text, not by its measured size).
//
// A stage takes over a minute under the sanitizers, so the pins are skipped
// there; the plain build runs them (the digests match in both builds).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../patterns/pattern_files.h"
#include "../patterns/playthrough.h"
#include "enemies/boss_queue.h"
#include "enemies/road_timeline.h"
#include "field_digest.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "test_build.h"

namespace {

constexpr int kCheckpoints = 4;
constexpr uint64_t kSampleEvery = 30;

// The digests at a frame, with the boss and phase that were being fought.
struct Checkpoint {
    uint64_t frame;
    int boss, phase;
    fielddigest::Digests digests;
};

struct PinRow {
    int stage, level, chara;
    const char* style;  // "fire", "hold" or "hit"
    uint64_t frames;
    int peakBullets;
    int64_t points;  // every point scored
    int bombs;       // bombs the ship used
    int hits;        // times the ship was hit
    Checkpoint checkpoints[kCheckpoints];
};

const std::vector<PinRow> kPins = {
#include "stage_pins.inc"
};

// How a stage is played: the level, ship type, text language and style. A
// "fire" run fires from the start and presses the bomb button every few
// thousand frames, each bomb with its cut-in; a "hold" run holds its fire
// past the road, or well into the first fight, then fires; both play in the
// no-hit mode to the stage's end. A "hit" run fires and bombs from the start
// with the no-hit mode off, so the ship grazes, takes hits and loses its
// lives until the game is over.
struct Plan {
    int stage, level, chara;  // stage 0: the boss rush
    const char* style;
    int language;  // the "SystemLangVal" setting, 1..5
};

const std::vector<int> kStages = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
constexpr int kBossRush = 0;
constexpr int kShipTypes = kCharaDrossaB - kCharaTolvieA + 1;

// Every stage at every level in the no-hit mode, and one run with hits at a
// level and with a ship type that change from stage to stage.
std::vector<Plan> plansFor(int stage) {
    if (stage == kBossRush) {
        return {{kBossRush, kLevelNormal, kCharaValkoA, "all", 2}, {kBossRush, kLevelLunatic, kCharaNerthB, "inf", 4}};
    }
    int index = 0;
    while (kStages[static_cast<size_t>(index)] != stage) ++index;
    std::vector<Plan> plans;
    for (int level = kLevelEasy; level <= kLevelLunatic; ++level) {
        const int chara = kCharaTolvieA + (4 * index + level - kLevelEasy) % kShipTypes;
        plans.push_back({stage, level, chara, (stage + level) % 2 == 1 ? "hold" : "fire", 1 + (chara + level) % 5});
    }
    plans.push_back(
        {stage, kLevelEasy + index % 4, kCharaTolvieA + (7 * index + 3) % kShipTypes, "hit", 1 + index % 5});
    return plans;
}

const char* levelName(int level) {
    static const char* const kNames[] = {"Easy", "Normal", "Hard", "Lunatic"};
    return level >= kLevelEasy && level <= kLevelLunatic ? kNames[level - kLevelEasy] : "?";
}

struct Replay {
    PinRow row{};
    std::vector<Checkpoint> samples;  // the digests after every sample
};

// The digests at the last sample on or before the frame (the last of the
// run once it is over).
const Checkpoint& sampleAt(const Replay& r, uint64_t frame) {
    size_t i = 0;
    while (i + 1 < r.samples.size() && r.samples[i + 1].frame <= frame) ++i;
    return r.samples[i];
}

Replay replay(const Plan& p) {
    Replay out;
    const std::string style = p.style;
    playthrough::Options o;
    o.stage = p.stage;
    o.level = p.level;
    o.chara = p.chara;
    o.keepTrace = false;
    o.maxFrames = 200000;
    o.shootFirst = sim::familiarsToShootFirst(p.stage);
    // The text language is set, never the device's; the bombs of the runs
    // that bomb show their cut-in.
    o.storeValues = {{"SystemLangVal", p.language}, {"BombCutInValidVal", style == "hold" ? 0 : 1}};
    if (style == "hold") {
        // Past the road on the stages that have one, else well into the first fight.
        o.holdFireUntil = roadEndClock(p.stage) > 0 ? static_cast<uint64_t>(roadEndClock(p.stage)) + 300 : 2400;
    } else if (style == "fire") {
        o.bombEvery = 4000;
    } else if (p.stage == kBossRush) {
        // "All Mode" fights every boss in turn to its end; "Infinity Mode"
        // never ends, so it is cut after a while.
        o.mode = sim::Mode::BossRush;
        o.rushMode = style == "all" ? kBossRushModeAll : kBossRushModeInf;
        o.stage = kStage01;
        o.bombEvery = 3000;
        if (style == "inf") o.maxFrames = 30000;
    } else {
        o.noHit = false;
        o.bombEvery = 700;
        o.maxFrames = 6000;
    }
    fielddigest::AudioDigest* audio = nullptr;
    o.audio = [&audio] {
        auto engine = std::make_unique<fielddigest::AudioDigest>();
        audio = engine.get();
        return engine;
    };
    fielddigest::Digests digests = fielddigest::start();
    out.samples.push_back({0, 11, 11, digests});
    // The no-hit mode clears the score at the start of every frame, so the
    // score after a frame is what that frame scored. A hit run keeps it, and
    // ends on the continue screen, which starts the score over.
    int64_t points = 0;
    int bombs = 0, hits = 0;
    o.afterFrame = [&](GameLayer& game, uint64_t frame) {
        if (o.noHit) {
            points += game.getScore();
        } else {
            points = std::max<int64_t>(points, game.getScore());  // not the continue's fresh start
        }
        bombs = game.getMyBombUsedCnt();
        hits = game.getMyShipHitCnt();
        if (frame % kSampleEvery != 0) return;
        fielddigest::fold(game, digests);
        fielddigest::fold(digests, fielddigest::kCounters, points);
        fielddigest::fold(digests, fielddigest::kSound, static_cast<int64_t>(audio->digest()));
        // Boss 0 stands for the road.
        const bool road = game.getOnWayFlg();
        out.samples.push_back(
            {frame, road ? 0 : game.getSelectBossNum(), road ? 0 : game.getSelectPhaseNum(), digests});
    };
    const sim::RunReport report = playthrough::play(o);
    out.row = {p.stage, p.level, p.chara, p.style, report.frames, report.peaks.bullets, points, bombs, hits, {}};
    // The checkpoints of a new pin: the quarters of the run.
    const uint64_t last = out.samples.back().frame;
    for (int k = 0; k < kCheckpoints; ++k) {
        const uint64_t frame = (last * (k + 1) / kCheckpoints) / kSampleEvery * kSampleEvery;
        out.row.checkpoints[k] = sampleAt(out, frame);
    }
    return out;
}

std::string describe(const PinRow& r) {
    if (r.stage == kBossRush) {
        return std::string("boss rush ") + r.style + " " + levelName(r.level) + " (ship " + std::to_string(r.chara) +
               ", src/play/game_layer_boss_rush.cpp)";
    }
    return "stage " + std::to_string(r.stage) + " " + levelName(r.level) + " (" + r.style + ", ship " +
           std::to_string(r.chara) + ", src/enemies/stage_script.cpp)";
}

// A checkpoint's frame and what was being played then, with its source file:
// the road's timeline, or the pattern of the boss fought (on a stage; the
// boss rush names its own file in its description).
std::string at(const PinRow& r, const Checkpoint& c) {
    if (c.boss == 0) return std::to_string(c.frame) + " (the road, src/enemies/road_timeline.cpp)";
    std::string file;
    if (r.stage != kBossRush) {
        const std::vector<QueuedBoss> bosses = bossQueueFor(r.stage, c.boss, r.chara);
        if (!bosses.empty()) file = patternfiles::inFile(bosses.front().kind, c.phase);
    }
    return std::to_string(c.frame) + " (boss " + std::to_string(c.boss) + " phase " + std::to_string(c.phase) + ")" +
           file;
}

// Empty when the replay plays as pinned; else one line: where it first
// differs and in which parts, with the counts beside the pinned ones.
std::string compare(const PinRow& pinned, const Replay& r) {
    std::string where;
    for (int k = 0; k < kCheckpoints && where.empty(); ++k) {
        const Checkpoint& c = pinned.checkpoints[k];
        const fielddigest::Digests& now = sampleAt(r, c.frame).digests;
        std::string parts;
        for (int p = 0; p < fielddigest::kPartCount; ++p) {
            if (now[p] != c.digests[p]) parts += std::string(parts.empty() ? "" : ", ") + fielddigest::partName(p);
        }
        if (parts.empty()) continue;
        const Checkpoint start = k == 0 ? Checkpoint{0, 11, 11, {}} : pinned.checkpoints[k - 1];
        where = "differs first between frames " + at(pinned, start) + " and " + at(pinned, c) + " in " + parts;
    }
    const PinRow& n = r.row;
    if (where.empty() && n.frames == pinned.frames && n.peakBullets == pinned.peakBullets &&
        n.points == pinned.points && n.bombs == pinned.bombs && n.hits == pinned.hits)
        return "";
    if (where.empty()) where = "the same at every checkpoint, but not at the end";
    return describe(pinned) + ": " + where + "; " + std::to_string(n.frames) + " frames, pinned " +
           std::to_string(pinned.frames) + "; peak bullets " + std::to_string(n.peakBullets) + ", pinned " +
           std::to_string(pinned.peakBullets) + "; points " + std::to_string(n.points) + ", pinned " +
           std::to_string(pinned.points) + "; bombs " + std::to_string(n.bombs) + ", pinned " +
           std::to_string(pinned.bombs) + "; hits " + std::to_string(n.hits) + ", pinned " +
           std::to_string(pinned.hits);
}

using RowKey = std::tuple<int, int, std::string>;  // stage, level, style

RowKey keyOf(const PinRow& r) { return {r.stage, r.level, r.style}; }

const PinRow* pinnedRow(const RowKey& key) {
    for (const PinRow& r : kPins) {
        if (keyOf(r) == key) return &r;
    }
    return nullptr;
}

bool repinning() {
    const char* v = std::getenv("VELMORA_REPIN");
    return v && *v && std::string(v) != "0";
}

std::string rowText(const PinRow& r) {
    char head[160];
    std::snprintf(head, sizeof head, "{%d, %d, %d, \"%s\", %llu, %d, %lld, %d, %d,\n {", r.stage, r.level,
                  r.chara, r.style, static_cast<unsigned long long>(r.frames), r.peakBullets,
                  static_cast<long long>(r.points), r.bombs, r.hits);
    std::string out = head;
    for (int k = 0; k < kCheckpoints; ++k) {
        char buf[32];
        const Checkpoint& c = r.checkpoints[k];
        std::snprintf(buf, sizeof buf, "%s{%llu, %d, %d, {", k == 0 ? "" : "  ",
                      static_cast<unsigned long long>(c.frame), c.boss, c.phase);
        out += buf;
        for (int p = 0; p < fielddigest::kPartCount; ++p) {
            std::snprintf(buf, sizeof buf, "%s0x%016llxull", p == 0 ? "" : ", ",
                          static_cast<unsigned long long>(c.digests[p]));
            out += buf;
        }
        out += k + 1 < kCheckpoints ? "}},\n" : "}}}},\n";
    }
    return out;
}

class StagePins : public ::testing::TestWithParam<int> {
public:
    // Re-pinning writes the table once the stages asked for have run; the
    // rows of the others stay as they were.
    static void TearDownTestSuite() {
        if (!repinning() || fresh().empty()) return;
        std::map<RowKey, PinRow> rows;
        for (const PinRow& r : kPins) rows[keyOf(r)] = r;
        for (const auto& [key, r] : fresh()) rows[key] = r;
        const std::string path = VELMORA_SOURCE_DIR "/tests/play/stage_pins.inc";
        std::FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr) << path;
        std::fputs("// Written by VELMORA_REPIN=1 (see stage_pins_test.cpp): stage, level, ship, style,\n"
                   "// frames, peak bullets, points, bombs used, hits taken, then at each quarter of the\n"
                   "// run its frame, the boss and phase fought then (0 0: the road), and the digests of\n"
                   "// the enemies, bullets, lasers, beams, items, player, counters, scene and sound.\n",
                   f);
        for (const auto& [key, r] : rows) std::fputs(rowText(r).c_str(), f);
        std::fclose(f);
    }

protected:
    static std::map<RowKey, PinRow>& fresh() {
        static std::map<RowKey, PinRow> rows;
        return rows;
    }
};

TEST_P(StagePins, EveryLevelPlaysAsPinned) {
    if (testbuild::kSanitized) GTEST_SKIP() << "a whole stage is too slow under the sanitizers";
    for (const Plan& plan : plansFor(GetParam())) {
        const Replay r = replay(plan);
        if (repinning()) {
            fresh()[keyOf(r.row)] = r.row;
            continue;
        }
        const PinRow* pinned = pinnedRow(keyOf(r.row));
        if (!pinned) {
            ADD_FAILURE() << describe(r.row) << ": no pinned row; record it with VELMORA_REPIN=1";
            continue;
        }
        const std::string differs = compare(*pinned, r);
        if (!differs.empty()) ADD_FAILURE() << differs;
    }
}

std::string stageName(const ::testing::TestParamInfo<int>& i) {
    if (i.param == kBossRush) return "AllAndInfinity";
    if (i.param == kStageEx) return "Extra";
    if (i.param == kStagePh) return "Phantasm";
    const int n = i.param - kStage01 + 1;
    return std::string("Stage") + (n < 10 ? "0" : "") + std::to_string(n);
}

INSTANTIATE_TEST_SUITE_P(Stages, StagePins, ::testing::ValuesIn(kStages), stageName);
INSTANTIATE_TEST_SUITE_P(BossRush, StagePins, ::testing::Values(kBossRush), stageName);

}  // namespace
