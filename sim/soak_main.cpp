// velmora_soak: the whole game played headless and checked as a player who
// plays for hours would find it. Runs every stage at every difficulty to its
// end, every spell card alone through spell practice, and a long "Infinity
// Mode" boss rush, and prints one table row per run: the phases reached and
// how they ended, the largest live counts, the logic step times, resident
// memory and the trace hash. Exits non-zero when a check fails.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "enemies/boss_queue.h"
#include "enemies/enemy_kind.h"
#include "app/parse_number.h"
#include "app/trace_file.h"
#include "engine/platform/write_error.h"
#include "play/game_layer.h"
#include "sim/sim_run.h"

namespace {

using velmora::parseNumber;

struct Args {
    std::vector<int> stages = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    std::vector<int> levels = {11, 12, 13, 14};
    bool runStages = true;
    bool runCards = true;
    uint64_t rushFrames = 216000;
    uint64_t seed = 20240611;
    bool twice = false;  // run each stage twice and compare the traces
    std::string traceOut;  // write the stage runs' trace lines here
    std::string assetDir = VELMORA_BINARY_DIR "/assets";
};

// "11,12,13": numbers from `low` to `high` between commas; false on anything
// else (an empty entry, a word, a number out of range), so that a slip never
// runs a stage or level that was not asked for.
bool parseList(std::string_view s, int low, int high, std::vector<int>& out) {
    out.clear();
    for (;;) {
        const size_t comma = s.find(',');
        int n = 0;
        if (!parseNumber(s.substr(0, comma), n) || n < low || n > high) return false;
        out.push_back(n);
        if (comma == std::string_view::npos) return true;
        s.remove_prefix(comma + 1);
    }
}

constexpr const char* kUsage =
    "usage: velmora_soak [--stages 11,12,..] [--levels 11,..] [--no-stages] [--no-cards]\n"
    "                    [--rush-frames N] [--seed N] [--twice] [--assets DIR] [--trace-out FILE]\n";

int usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

// Whether what went to standard output so far was all written; when it was
// not (a full disk), says so.
bool wroteStdout(const char* what) {
    const std::string why = eng::unwrittenStdout();
    if (!why.empty()) std::fprintf(stderr, "velmora_soak: cannot write %s: %s\n", what, why.c_str());
    return why.empty();
}

// The boss kinds a stage sends for the first character, in order.
std::vector<int> stageKinds(int stage) {
    std::vector<int> kinds;
    for (int boss = 11; boss <= GameLayer::lastBossOfStage(stage); ++boss) {
        for (const QueuedBoss& q : bossQueueFor(stage, boss, 11)) kinds.push_back(q.kind);
    }
    if (stage == 22) kinds.push_back(kEnemyBossPhB2);
    return kinds;
}

constexpr int kChildrenBound = 30000;
constexpr int kRecordsBound = 200000;

int failures = 0;
// --trace-out: every stage run's trace lines, each after its stage and level.
velmora::TraceFile traceFile;

void row(const std::string& name, const sim::RunReport& r, int phases, int timeouts, const std::string& problems) {
    std::string rss;
    for (const auto& [frame, kb] : r.rssKb) {
        char mb[16];
        std::snprintf(mb, sizeof mb, "%.1f", static_cast<double>(kb) / 1024);
        rss += (rss.empty() ? "" : "/") + std::string(mb);
    }
    std::printf("%-22s %7llu %5s %6d %5d %6d %5d %5d %5d %5d %7d %6.3f %6.2f %-14s %016llx %s\n", name.c_str(),
                static_cast<unsigned long long>(r.frames), r.cleared ? "yes" : "NO", phases, timeouts, r.peaks.bullets,
                r.peaks.lasers, r.peaks.beams, r.peaks.items, r.peaks.enemies, r.peaks.records, r.medianStepMs,
                r.worstStepMs, rss.empty() ? "-" : rss.c_str(), static_cast<unsigned long long>(r.traceHash),
                problems.c_str());
    if (!problems.empty()) ++failures;
    std::fflush(stdout);
}

std::string boundsProblems(const sim::RunReport& r) {
    std::string p;
    if (r.peaks.children > kChildrenBound) p += " scene-size";
    if (r.peaks.records > kRecordsBound) p += " records";
    return p;
}

void soakStage(const Args& a, int stage, int level) {
    sim::RunOptions o;
    o.stage = stage;
    o.level = level;
    o.seed = a.seed;
    o.assetDir = a.assetDir;
    o.keepTrace = !a.traceOut.empty();
    o.maxFrames = 600000;
    o.shootFirst = sim::familiarsToShootFirst(stage);
    const sim::RunReport r = sim::run(o);
    if (traceFile.isOpen()) {
        const std::string prefix = std::to_string(stage) + " " + std::to_string(level) + " ";
        for (const std::string& line : r.trace) traceFile.writeLine(prefix + line);
    }
    std::string problems = boundsProblems(r);
    if (!r.cleared) problems += " no-end";
    const std::vector<std::string> missed = sim::phasesMissed(r, stageKinds(stage));
    if (!missed.empty()) problems += " missed:" + missed.front();
    if (a.twice) {
        const sim::RunReport again = sim::run(o);
        if (again.traceHash != r.traceHash || again.frames != r.frames) problems += " trace-differs";
    }
    int phases = 0;
    for (const auto& [kind, seen] : r.phasesSeen) phases += static_cast<int>(seen.size());
    row("stage " + std::to_string(stage) + " L" + std::to_string(level), r, phases,
        static_cast<int>(sim::timedOutFights(r).size()), problems);
}

void soakCards(const Args& a, int level) {
    for (const sim::Card& c : sim::allSpellCards()) {
        if (std::find(a.stages.begin(), a.stages.end(), c.stage) == a.stages.end()) continue;
        sim::RunOptions o;
        o.mode = sim::Mode::SpellPractice;
        o.stage = c.stage;
        o.boss = c.boss;
        o.phase = c.phase;
        o.level = level;
        o.seed = a.seed;
        o.assetDir = a.assetDir;
        o.keepTrace = false;
        o.maxFrames = 20000;
        o.shootFirst = sim::familiarsToShootFirst(c.stage);
        const sim::RunReport r = sim::run(o);
        std::string problems = boundsProblems(r);
        if (!r.cleared) problems += " no-end";
        const bool reached = r.phasesSeen.count(c.kind) && r.phasesSeen.at(c.kind).count(c.phase);
        if (!reached) problems += " not-reached";
        char name[64];
        std::snprintf(name, sizeof name, "card %d-%d-%d L%d", c.stage, c.boss, c.phase, level);
        row(name, r, reached ? 1 : 0, static_cast<int>(sim::timedOutFights(r).size()), problems);
    }
}

void soakRush(const Args& a) {
    sim::RunOptions o;
    o.mode = sim::Mode::BossRush;
    o.rushMode = 12;
    o.stage = 11;
    o.level = 14;
    o.seed = a.seed;
    o.assetDir = a.assetDir;
    o.keepTrace = false;
    o.maxFrames = a.rushFrames;
    o.rssFrames = {1, 36000, a.rushFrames};
    const sim::RunReport r = sim::run(o);
    std::string problems = boundsProblems(r);
    if (r.frames < a.rushFrames) problems += " ended-early";
    // Memory must be flat once the run has settled: under 5 % from minute 10 on.
    if (a.rushFrames >= 216000 && r.rssKb.size() == 3) {
        const double grown = static_cast<double>(r.rssKb[2].second) / static_cast<double>(r.rssKb[1].second);
        if (grown > 1.05) problems += " memory-grows";
    }
    int phases = 0;
    for (const auto& [kind, seen] : r.phasesSeen) phases += static_cast<int>(seen.size());
    row("rush infinity " + std::to_string(a.rushFrames / 3600) + "min", r, phases,
        static_cast<int>(sim::timedOutFights(r).size()), problems);
}

}  // namespace

int main(int argc, char** argv) {
    // A trace or table past the size a file may have (ulimit -f) is named
    // with the limit and fails the soak, as in the game.
    eng::failWritesPastFileSizeLimit();
    Args a;
    auto refuse = [](const std::string& why) {
        std::fprintf(stderr, "velmora_soak: %s\n", why.c_str());
        return usage();
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--stages" || arg == "--levels") {
            const char* v = next();
            if (!v) return refuse(arg + " needs a value");
            const bool stages = arg == "--stages";
            const int low = 11, high = stages ? 22 : 14;
            if (!parseList(v, low, high, stages ? a.stages : a.levels))
                return refuse(arg + " takes numbers from " + std::to_string(low) + " to " + std::to_string(high) +
                              " between commas, not '" + v + "'");
        } else if (arg == "--no-stages") {
            a.runStages = false;
        } else if (arg == "--no-cards") {
            a.runCards = false;
        } else if (arg == "--rush-frames" || arg == "--seed") {
            const char* v = next();
            if (!v) return refuse(arg + " needs a value");
            if (!parseNumber(v, arg == "--seed" ? a.seed : a.rushFrames))
                return refuse(arg + " takes a whole number, not '" + v + "'");
        } else if (arg == "--trace-out") {
            const char* v = next();
            if (!v) return refuse(arg + " needs a value");
            a.traceOut = v;
        } else if (arg == "--twice") {
            a.twice = true;
        } else if (arg == "--assets") {
            const char* v = next();
            if (!v) return refuse(arg + " needs a value");
            a.assetDir = v;
        } else if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return wroteStdout("the help") ? 0 : 1;
        } else {
            return refuse("unknown option '" + arg + "'");
        }
    }
    std::string error;
    if (!a.traceOut.empty() && !traceFile.open(a.traceOut, error)) {
        std::fprintf(stderr, "velmora_soak: cannot write the trace %s: %s\n", a.traceOut.c_str(), error.c_str());
        return 1;
    }
    std::printf("%-22s %7s %5s %6s %5s %6s %5s %5s %5s %5s %7s %6s %6s %-14s %-16s %s\n", "run", "frames", "end",
                "phases", "t/out", "bullet", "laser", "beam", "item", "enemy", "records", "med_ms", "max_ms", "rss_MB",
                "trace", "problems");
    for (const int level : a.levels) {
        if (a.runStages) {
            for (const int stage : a.stages) soakStage(a, stage, level);
        }
        if (a.runCards) soakCards(a, level);
    }
    if (a.rushFrames > 0) soakRush(a);
    std::printf("%d problem run(s)\n", failures);
    if (!wroteStdout("the table")) return 1;
    if (!traceFile.close(error)) {
        std::fprintf(stderr, "velmora_soak: could not write the whole trace %s: %s\n", a.traceOut.c_str(),
                     error.c_str());
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
