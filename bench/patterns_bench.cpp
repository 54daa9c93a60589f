// The heaviest stage-1 spell card at Lunatic, in a real headless play scene
// started in spell practice: the logic step per frame, median and worst, once
// the card is in full swing. The game wants the median under 0.3 ms and the
// worst under 2 ms. The ship does not shoot, so the card runs its course.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "catalogue/spell_name_banner.h"
#include "enemies/boss_phases.h"
#include "enemies/boss_queue.h"
#include "enemies/enemy_kind.h"
#include "engine/backend/offscreen.h"
#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/platform/ad_plugin.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/scene.h"
#include "play/game_layer.h"
#include "play/play_assets.h"

namespace {

// Every spell card a stage's fights hold, as (boss id, phase) pairs, for the
// runs that find the heaviest card again when the patterns change; a group
// fight counts by its first member. With a character, its id is a third
// argument (stage 3's fourth fight depends on it).
void addCards(benchmark::internal::Benchmark* b, int stage, int chara = 0) {
    for (int boss = 11; boss <= 18; ++boss) {
        const std::vector<QueuedBoss> queued = bossQueueFor(stage, boss, chara ? chara : 11);
        if (queued.empty()) continue;
        for (int phase = 12; phase <= 28; ++phase) {
            if (!isBossSpellPhase(queued.front().kind, phase)) continue;
            if (chara) b->Args({boss, phase, chara});
            else b->Args({boss, phase});
        }
    }
}

// The generated asset pack: $VELMORA_ASSETS, or assets/ of the build folder
// it runs in, or build/assets from the source folder.
std::string assetPack() {
    if (const char* dir = std::getenv("VELMORA_ASSETS")) return dir;
    for (const char* dir : {"assets", "build/assets"}) {
        if (std::filesystem::exists(std::string(dir) + "/index.tsv")) return dir;
    }
    return {};
}

// A spell card of the stage at Lunatic with the character; range(0): boss
// id, range(1): phase id. `warmup` frames pass before the measuring starts.
// With `shots`, each iteration steps a frame untimed and times a screenshot of
// it instead, as --screenshot-every takes them.
void spellLunatic(benchmark::State& state, int stage, int chara, int warmup = 600,
                  eng::ScreenshotSeries* shots = nullptr) {
    const std::string pack = assetPack();
    if (pack.empty()) {
        benchsupport::fail(state, "asset pack missing: build velmora_assets first");
        return;
    }
    const std::string shotPath = shots ? benchsupport::runFile(state, "shot.png") : std::string();
    if (shots && shotPath.empty()) return;
    eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    store.setIntegerForKey("SpellPracticeFlg", 1);
    store.setIntegerForKey("SelectStage", stage);
    store.setIntegerForKey("SelectBoss", static_cast<int>(state.range(0)));
    store.setIntegerForKey("SelectPhase", static_cast<int>(state.range(1)));
    store.setIntegerForKey("SelectLevel", 14);
    store.setIntegerForKey("SelectChara", chara);
    store.setIntegerForKey("CheatFlg", 1);
    eng::AudioEngine::setCurrent(std::make_unique<eng::RecordingAudioEngine>());
    eng::AdPlugin::setCurrent(std::make_unique<eng::AdPlugin>());
    PlayAssets::setAssetDirectory(pack);

    eng::HeadlessRunner runner(7);
    eng::RefPtr<eng::Scene> scene = GameLayer::scene();
    eng::Director::shared().runWithScene(scene);
    // As the launcher makes a series ready once the play scene is built,
    // before the first frame.
    if (shots && !shots->prepare()) {
        benchsupport::fail(state, "no offscreen renderer");
        return;
    }
    runner.step();
    GameLayer* game = GameLayer::getGameLayer();
    if (!game) {
        benchsupport::fail(state, "no play scene");
        return;
    }
    // The ship holds its fire (the card's opening effect would turn it back
    // on); the boss comes in, waits out its lead-in and fills the field.
    runner.setAfterStep([game](uint64_t) { game->setMyshipShotFlg(false); });
    runner.step(static_cast<uint64_t>(warmup));

    std::vector<double> ms;
    // The measured frame the card's name banner came up on (none when it was
    // up before the measuring began).
    bool bannerUp = game->getChildByTag(kSpellBannerLabelTag) != nullptr;
    int cardStart = -1;
    const auto runStart = std::chrono::steady_clock::now();
    std::string shotError;
    for (auto _ : state) {
        if (shots) runner.step();
        const auto t0 = std::chrono::steady_clock::now();
        if (shots) {
            if (!shots->save(shotPath, &shotError)) break;
        } else {
            runner.step();
        }
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (!bannerUp && game->getChildByTag(kSpellBannerLabelTag)) {
            bannerUp = true;
            cardStart = static_cast<int>(ms.size()) - 1;
        }
    }
    if (shots) {
        // The frame pays for save() alone (median_ms); the writer's share of
        // each file and the whole run, with the last file written, are shown
        // beside it.
        if (!shots->finish(&shotError) || !shotError.empty()) benchsupport::fail(state, shotError);
        const eng::ScreenshotSeries::WriterTimes w = shots->writerTimes();
        if (w.files > 0) {
            state.counters["encode_ms"] = w.encodeMs / static_cast<double>(w.files);
            state.counters["write_ms"] = w.writeMs / static_cast<double>(w.files);
        }
        state.counters["run_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - runStart).count();
    }
    if (cardStart >= 0) {
        state.counters["card_start_at"] = cardStart;
        state.counters["card_start_ms"] = ms[static_cast<size_t>(cardStart)];
    }
    if (!ms.empty()) state.counters["worst_at"] = static_cast<double>(std::max_element(ms.begin(), ms.end()) - ms.begin());
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["worst_ms"] = ms.back();
    }
    state.counters["ended"] = game->getGameEndFlg();  // 1: the card ran out while measured
    state.counters["nodes"] = static_cast<double>(game->getChildrenCount());
    scene = nullptr;
    eng::Director::shared().reset();
    PlayAssets::clear();
}

void BM_Stage01SpellLunatic(benchmark::State& state) { spellLunatic(state, 11, 11); }

}  // namespace

// The heaviest card: the seventh boss's last (about 600 nodes on the field).
BENCHMARK(BM_Stage01SpellLunatic)->ArgNames({"boss", "phase"})->Args({17, 17})->Iterations(1200);

// Every stage-1 card, to find the heaviest again when the patterns change:
// --benchmark_filter=All.
static void BM_Stage01SpellLunaticAll(benchmark::State& state) { BM_Stage01SpellLunatic(state); }
BENCHMARK(BM_Stage01SpellLunaticAll)->ArgNames({"boss", "phase"})
    ->Apply([](benchmark::internal::Benchmark* b) { addCards(b, 11); })
    ->Iterations(1200);

// ---- stage 2 ------------------------------------------------------------------

namespace {

// Measured from the very first frames, so worst_ms counts the frame on which
// the card starts (its name banner comes up then; card_start_ms is that
// frame's time, card_start_at its place).
void BM_Stage02SpellLunatic(benchmark::State& state) { spellLunatic(state, 12, 11, 0); }

}  // namespace

// The heaviest stage-2 card (boss 13, phase 12).
BENCHMARK(BM_Stage02SpellLunatic)->ArgNames({"boss", "phase"})->Args({13, 12})->Iterations(1200);

// Every stage-2 card: --benchmark_filter=Stage02.*All.
static void BM_Stage02SpellLunaticAll(benchmark::State& state) { BM_Stage02SpellLunatic(state); }
BENCHMARK(BM_Stage02SpellLunaticAll)->ArgNames({"boss", "phase"})
    ->Apply([](benchmark::internal::Benchmark* b) { addCards(b, 12); })
    ->Iterations(1200);

// Screenshots of that card in full flow, one per frame, as --screenshot-every
// takes them (target: under 5 ms a shot, median_ms: what the frame waits for;
// encode_ms and write_ms: the writer thread's time per file; run_ms: all the
// frames and shots, until the last file is written).
static void BM_Stage02CardScreenshots(benchmark::State& state) {
    eng::ScreenshotSeries shots;
    spellLunatic(state, 12, 11, 600, &shots);
    state.SetLabel("target: a screenshot under 5 ms");
}
BENCHMARK(BM_Stage02CardScreenshots)->ArgNames({"boss", "phase"})->Args({13, 12})->Iterations(120);

// ---- stage 4 ------------------------------------------------------------------

namespace {


void BM_Stage04SpellLunatic(benchmark::State& state) { spellLunatic(state, 14, 11); }

}  // namespace

// The heaviest stage-4 card: the third boss's clock card, its flame streams
// pouring from above the screen (about 730 nodes on the field).
BENCHMARK(BM_Stage04SpellLunatic)->ArgNames({"boss", "phase"})->Args({13, 15})->Iterations(1200);

// Every stage-4 card: --benchmark_filter=Stage04SpellLunaticAll.
static void BM_Stage04SpellLunaticAll(benchmark::State& state) { BM_Stage04SpellLunatic(state); }
BENCHMARK(BM_Stage04SpellLunaticAll)->ArgNames({"boss", "phase"})
    ->Apply([](benchmark::internal::Benchmark* b) { addCards(b, 14); })
    ->Iterations(1200);

// ---- stage 3 ------------------------------------------------------------------

namespace {

// The stage-3 card kinds by boss id; the fourth fight is the odd group's
// (character 11) here, the even group's with character 13.

// range(2): the character.
void BM_Stage03SpellLunatic(benchmark::State& state) {
    spellLunatic(state, 13, static_cast<int>(state.range(2)));
}

}  // namespace

// The heaviest stage-3 card: the seventh boss's familiar arms (about 1000
// nodes on the field).
BENCHMARK(BM_Stage03SpellLunatic)->ArgNames({"boss", "phase", "chara"})->Args({17, 16, 11})
    ->Iterations(1200);

// Every stage-3 card, both fourth bosses: --benchmark_filter=Stage03.*All.
static void BM_Stage03SpellLunaticAll(benchmark::State& state) { BM_Stage03SpellLunatic(state); }
BENCHMARK(BM_Stage03SpellLunaticAll)->ArgNames({"boss", "phase", "chara"})
    ->Apply([](benchmark::internal::Benchmark* b) {
        addCards(b, 13, 11);
        b->Args({14, 12, 13})->Args({14, 14, 13})->Args({14, 15, 13});
    })
    ->Iterations(1200);

// ---- stage 6 ------------------------------------------------------------------
// Its bosses by boss id 11..17 (the fifth and sixth run against their kinds).
namespace {
void BM_Stage06SpellLunatic(benchmark::State& state) { spellLunatic(state, 16, 11); }
void BM_Stage06SpellLunaticAll(benchmark::State& state) { spellLunatic(state, 16, 11); }
}  // namespace

// The heaviest card: the last boss's star flowers (about 1100 nodes on the
// field; the game wants the median under 0.5 ms and the worst under 2 ms).
BENCHMARK(BM_Stage06SpellLunatic)->ArgNames({"boss", "phase"})->Args({17, 17})->Iterations(1200);
BENCHMARK(BM_Stage06SpellLunaticAll)->ArgNames({"boss", "phase"})
    ->Apply([](benchmark::internal::Benchmark* b) { addCards(b, 16); })
    ->Iterations(1200);

// ---- stage 5 ----------------------------------------------------------------
// The sixth boss's wheels (boss id 16, phase 12): about 7,200 delayed wheel
// steps are walked every frame once the card is in full swing.
static void BM_Stage05SpellLunatic(benchmark::State& state) { spellLunatic(state, 15, 11); }
BENCHMARK(BM_Stage05SpellLunatic)->ArgNames({"boss", "phase"})->Args({16, 12})->Iterations(1200);
// Every stage-5 card: --benchmark_filter=Stage05.*All.
static void BM_Stage05SpellLunaticAll(benchmark::State& state) { BM_Stage05SpellLunatic(state); }
BENCHMARK(BM_Stage05SpellLunaticAll)->ArgNames({"boss", "phase"})
    ->Apply([](benchmark::internal::Benchmark* b) { addCards(b, 15); })
    ->Iterations(1200);

// ---- stage 7 ------------------------------------------------------------------

namespace {

// By boss id 11..17: the sixth boss of the stage is kind 63, the seventh 62.

void BM_Stage07SpellLunatic(benchmark::State& state) { spellLunatic(state, 17, 11); }

}  // namespace

// The heaviest stage-7 card: the last boss's star rings turning back under
// knife rings (about 960 nodes on the field).
BENCHMARK(BM_Stage07SpellLunatic)->ArgNames({"boss", "phase"})->Args({17, 17})->Iterations(1200);

// Every stage-7 card: --benchmark_filter=Stage07SpellLunaticAll.
static void BM_Stage07SpellLunaticAll(benchmark::State& state) { BM_Stage07SpellLunatic(state); }
BENCHMARK(BM_Stage07SpellLunaticAll)->ArgNames({"boss", "phase"})
    ->Apply([](benchmark::internal::Benchmark* b) { addCards(b, 17); })
    ->Iterations(1200);

// ---- stage 8 ------------------------------------------------------------------

namespace {

// The second boss's two arm phases, which hold the most pending records of
// the game: a star of 16 arms of 300 records every 600 frames (phase 11), and
// one new arm every 10 frames (phase 13), about 18,000 records waiting and
// 3,000 resting balls on the field once the arms overlap. The warm-up lets
// the overlap build before the measuring starts.
void BM_Stage08ArmsLunatic(benchmark::State& state) { spellLunatic(state, 18, 11, 1300); }

}  // namespace

BENCHMARK(BM_Stage08ArmsLunatic)->ArgNames({"boss", "phase"})->Args({12, 11})->Args({12, 13})->Iterations(1200);

// Every stage-8 card (measured after the usual warm-up): --benchmark_filter=Stage08.*All.
static void BM_Stage08SpellLunaticAll(benchmark::State& state) { spellLunatic(state, 18, 11); }
BENCHMARK(BM_Stage08SpellLunaticAll)->ArgNames({"boss", "phase"})
    ->Apply([](benchmark::internal::Benchmark* b) { addCards(b, 18); })
    ->Iterations(1200);

// ---- stage 10 -----------------------------------------------------------------
// Its fights by boss id 11..17; the fifth is the pair (its first member's
// kind stands for it).
namespace {
void BM_Stage10SpellLunatic(benchmark::State& state) { spellLunatic(state, 20, 11); }
void BM_Stage10SpellLunaticAll(benchmark::State& state) { spellLunatic(state, 20, 11); }
}  // namespace

// The first boss's spark lines (480 records an emission, most of them beyond
// the field) and the heaviest card of the stage, the third boss's flowers of
// rice (about 770 nodes on the field). The game wants the median under 0.5 ms
// and the worst under 3 ms.
BENCHMARK(BM_Stage10SpellLunatic)->ArgNames({"boss", "phase"})->Args({11, 12})->Args({13, 14})->Iterations(1200);
BENCHMARK(BM_Stage10SpellLunaticAll)->ArgNames({"boss", "phase"})
    ->Apply([](benchmark::internal::Benchmark* b) { addCards(b, 20); })
    ->Iterations(1200);

// ---- extra stage ------------------------------------------------------------
// One boss (boss id 11) with ten spell cards among phases 12 .. 28.
static void BM_ExtraSpellLunatic(benchmark::State& state) { spellLunatic(state, 21, 11); }
static void BM_ExtraSpellLunaticAll(benchmark::State& state) { spellLunatic(state, 21, 11); }
// The heaviest: phase 24's hidden rice rings (about 700 nodes on the field;
// the game wants the median under 0.5 ms and the worst under 3 ms).
BENCHMARK(BM_ExtraSpellLunatic)->ArgNames({"boss", "phase"})->Args({11, 24})->Iterations(1200);
// Every extra card: --benchmark_filter=Extra.*All.
BENCHMARK(BM_ExtraSpellLunaticAll)->ArgNames({"boss", "phase"})
    ->Apply([](benchmark::internal::Benchmark* b) { addCards(b, 21); })
    ->Iterations(1200);

// ---- stage 9 ------------------------------------------------------------------
// Its bosses by boss id 11..17 (the sixth and seventh run against their kinds).
namespace {
void BM_Stage09SpellLunatic(benchmark::State& state) { spellLunatic(state, 19, 11); }
void BM_Stage09SpellLunaticAll(benchmark::State& state) { spellLunatic(state, 19, 11); }
}  // namespace

// The heaviest card: the first boss's turning ladders with their random
// sprays (about 840 nodes on the field; the game wants the median under
// 0.5 ms and the worst under 3 ms). Every card: --benchmark_filter=Stage09.*All.
BENCHMARK(BM_Stage09SpellLunatic)->ArgNames({"boss", "phase"})->Args({11, 14})->Iterations(1200);
BENCHMARK(BM_Stage09SpellLunaticAll)->ArgNames({"boss", "phase"})
    ->Apply([](benchmark::internal::Benchmark* b) { addCards(b, 19); })
    ->Iterations(1200);

// ---- phantasm (stage 22) -----------------------------------------------------

namespace {

void BM_PhantasmSpellLunatic(benchmark::State& state) { spellLunatic(state, 22, 11); }
void BM_PhantasmSpellLunaticAll(benchmark::State& state) { spellLunatic(state, 22, 11); }

}  // namespace

// The heaviest phantasm cards: the first boss's swinging rice curtain (phase
// 27, about 780 nodes: its grains stay on the field for hundreds of frames)
// and the second boss's single card (about 880 nodes in its first step).
BENCHMARK(BM_PhantasmSpellLunatic)->ArgNames({"boss", "phase"})->Args({11, 27})->Args({12, 11})->Iterations(1200);
// Every phantasm card: --benchmark_filter=PhantasmSpellLunaticAll.
BENCHMARK(BM_PhantasmSpellLunaticAll)->ArgNames({"boss", "phase"})
    ->Apply([](benchmark::internal::Benchmark* b) {
        addCards(b, 22);
        b->Args({12, 11});  // the second boss comes by an entry of its own
    })
    ->Iterations(1200);
