/*
 * Plays the game without a screen from a set of options and measures what happens. run() fills an
 * in-memory store, starts the play scene under a seeded runner and then loops: it steers the
 * finger, steps one frame, and reads the field into the report. The trace lines go through one
 * running hash, so two runs can be compared without keeping the lines. The functions after run()
 * sift a finished report or list the spell cards that can be run.
 */
#include "sim/sim_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "app/frame_trace.h"
#include "app/picture_upkeep.h"
#include "enemies/boss_phases.h"
#include "enemies/boss_queue.h"
#include "enemies/enemy.h"
#include "enemies/enemy_kind.h"
#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/platform/ad_plugin.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/scene.h"
#include "play/game_layer.h"
#include "play/play_assets.h"

namespace sim {
namespace {

// Gives the first boss in list order whatever its vitality; callers that need one with life left
// test that themselves.
Enemy* liveBoss(GameLayer& game) {
    for (Enemy* e : game.getEnemyList()) {
        if (e && isBossKind(e->enemyType)) return e;
    }
    return nullptr;
}

// The first live familiar of the listed pattern ids, or the boss.
Enemy* target(GameLayer& game, const std::set<int>& shootFirst, Enemy* boss) {
    // The result is used without a null test, so the caller must pass a boss that exists.
    if (shootFirst.empty()) return boss;
    for (Enemy* e : game.getEnemyList()) {
        if (e && e->enemyType == kEnemy01 && e->vitality > 0 && shootFirst.count(e->patternId)) return e;
    }
    return boss;
}

// Several bosses can share the field, and one of them on a survival card is enough.
bool anySurvival(GameLayer& game, int phase) {
    for (Enemy* e : game.getEnemyList()) {
        if (e && isBossKind(e->enemyType) && isBossSurvivalPhase(e->enemyType, phase)) return true;
    }
    return false;
}

// Adds up the commands still queued on all enemies; run() keeps the largest sum as peaks.records.
int pendingRecords(GameLayer& game) {
    size_t n = 0;
    for (Enemy* e : game.getEnemyList()) {
        if (!e) continue;
        n += e->bulletCommandList.size() + e->laserCommandList.size() + e->beamCommandList.size() +
             e->delayCommandList.size() + e->itemCommandList.size();
    }
    return static_cast<int>(n);
}

void hashLine(uint64_t& h, const std::string& line) {
    // FNV-1a over the line and its end.
    for (unsigned char ch : line) h = (h ^ ch) * 1099511628211ull;
    // The line end is mixed in so that "ab", "c" and "a", "bc" do not hash as the same text.
    h = (h ^ '\n') * 1099511628211ull;
}

void setUpStore(const RunOptions& o) {
    // A fresh store in memory keeps saved values out of the run, and flags the mode does not set
    // stay absent.
    eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    store.setIntegerForKey("SelectStage", o.stage);
    store.setIntegerForKey("SelectLevel", o.level);
    store.setIntegerForKey("SelectChara", o.chara);
    store.setIntegerForKey("CheatFlg", o.noHit ? 1 : 0);
    switch (o.mode) {
    case Mode::Stage: break;
    case Mode::SpellPractice:
        store.setIntegerForKey("SpellPracticeFlg", 1);
        store.setIntegerForKey("SelectBoss", o.boss);
        store.setIntegerForKey("SelectPhase", o.phase);
        break;
    case Mode::BossRush:
        store.setIntegerForKey("BossRushFlg", 1);
        store.setIntegerForKey("BossRushMode", o.rushMode);
        break;
    }
    // Written last, so a caller's value replaces a selection made above under the same key.
    for (const auto& [key, value] : o.storeValues) store.setIntegerForKey(key, value);
}

}  // namespace

// Logic step times in microsecond bins. The whole table is touched at the
// start, so a long run's own bookkeeping does not grow the memory it
// measures (a list of every step would add a few bytes each frame).
class StepHistogram {
public:
    StepHistogram() : bins_(kBins, 0) {}
    void add(double ms) {
        const double us = std::max(0.0, ms * 1000);
        // A step of 2.5 ms lands in bin 2500 and one of 150 ms in the last bin, 99999.
        ++bins_[us >= kBins - 1 ? kBins - 1 : static_cast<size_t>(us)];
        ++count_;
    }
    // The middle step, to the microsecond; 0 for no steps.
    double median() const {
        uint64_t seen = 0;
        for (size_t i = 0; i < bins_.size(); ++i) {
            seen += bins_[i];
            // Of 5 steps the third decides, and of 4 also the third, the upper of the middle two.
            // The half added below reports the centre of the bin, so bin 2500 reads 2.5005 ms.
            if (seen * 2 > count_) return (static_cast<double>(i) + 0.5) / 1000;
        }
        return 0;
    }

private:
    static constexpr size_t kBins = 100000;  // up to 100 ms; slower steps share the last bin
    std::vector<uint32_t> bins_;
    uint64_t count_ = 0;
};

// Read with plain system calls into a buffer on the stack: a reading must
// not allocate, or it would move the very heap it measures.
long residentKb() {
    const int fd = ::open("/proc/self/statm", O_RDONLY);
    if (fd < 0) return 0;
    char text[128];
    // One byte is held back for the terminator that sscanf needs.
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) return 0;
    text[n] = '\0';
    long pages = 0, resident = 0;
    // The second number is resident pages, so with 4096 byte pages 5000 of them make 20000 KiB.
    return std::sscanf(text, "%ld %ld", &pages, &resident) == 2 ? resident * (::sysconf(_SC_PAGESIZE) / 1024) : 0;
}

RunReport run(const RunOptions& o) {
    RunReport out;
    // The store has to be filled before the scene is created, so that the game starts on these
    // selections.
    setUpStore(o);
    // The game only asks the audio engine to play and stop, never what plays,
    // so a silent engine that keeps no record serves runs of any length.
    eng::AudioEngine::setCurrent(o.audio ? o.audio() : std::make_unique<eng::NullAudioEngine>());
    // A caller's engine goes with the run, however the run ends.
    struct SilentAfter {
        // True only when the caller supplied an engine; the destructor then swaps it out on the
        // early return as well as at the normal end.
        bool replace;
        ~SilentAfter() {
            if (replace) eng::AudioEngine::setCurrent(std::make_unique<eng::NullAudioEngine>());
        }
    } silentAfter{static_cast<bool>(o.audio)};
    eng::AdPlugin::setCurrent(std::make_unique<eng::AdPlugin>());
    if (!o.assetDir.empty()) PlayAssets::setAssetDirectory(o.assetDir);

    uint64_t hash = 1469598103934665603ull;
    auto record = [&](std::string line) {
        // Hashed before the line is moved away, and whether or not it is kept, so runs with
        // different keepTrace settings can still be compared.
        hashLine(hash, line);
        if (o.keepTrace) out.trace.push_back(std::move(line));
    };
    StepHistogram steps;
    size_t nextRss = 0;
    std::vector<uint64_t> rssFrames = o.rssFrames;
    out.rssKb.reserve(rssFrames.size());  // no allocation between readings
    // Sorted so that nextRss can walk the list once as the frames go by.
    std::sort(rssFrames.begin(), rssFrames.end());
    {
        eng::HeadlessRunner runner(o.seed);
        velmora::PictureUpkeep pictures;  // as the game keeps them between frames
        eng::RefPtr<eng::Scene> scene = GameLayer::scene();
        eng::Director::shared().runWithScene(scene);
        runner.step();
        GameLayer* game = GameLayer::getGameLayer();
        // Without a play layer the report goes back as it stands, with no frames and not cleared.
        if (!game) return out;

        eng::Vec2 finger{160, 120};
        bool fingerDown = false;
        auto putFingerDown = [&] {
            // Tried again before each frame, since the hold may end in mid-run; once the finger is
            // down, further calls do nothing.
            if (fingerDown || !o.shipFires || runner.frame() < o.holdFireUntil) return;
            runner.touchDown(runner.frame() + 1, finger);
            fingerDown = true;
        };
        putFingerDown();
        int lastBoss = game->getSelectBossNum(), lastPhase = game->getSelectPhaseNum();
        // Kind 0 means that no boss with life left has been seen in the current phase, so a phase
        // change then reports no end.
        int lastKind = 0;
        bool lastSurvival = false;
        int lastLimit = game->getLimitTime();
        while (runner.frame() < o.maxFrames && !game->getGameClearFlg()) {
            putFingerDown();
            Enemy* boss = liveBoss(*game);
            if (fingerDown && boss) {
                // Slide a few units a frame toward the boss's x, keeping low.
                const eng::Vec2 ship = game->getMyShipPos();
                // At most 3 units a frame: with the ship at x 160 and the target at 200 the finger
                // moves 3, and from 198 it moves 2. The finger is shifted by the ship's remaining
                // distance, not put on the target.
                const float dx = std::clamp(target(*game, o.shootFirst, boss)->getPositionX() - ship.x, -3.0f, 3.0f);
                const float dy = std::clamp(80.0f - ship.y, -3.0f, 3.0f);
                finger = finger + eng::Vec2{dx, dy};
                runner.touchMove(runner.frame() + 1, finger);
            }
            if (!fingerDown) game->setMyshipShotFlg(false);
            // With bombEvery 600 the button is pressed ahead of the steps that follow frames 600,
            // 1200 and so on.
            if (fingerDown && o.bombEvery > 0 && runner.frame() % o.bombEvery == 0) game->bombFireButton(nullptr);
            const auto t0 = std::chrono::steady_clock::now();
            runner.step();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            // Runs after the time is taken, so picture upkeep does not count as part of the logic
            // step.
            pictures.afterFrame(runner.frame());
            steps.add(ms);
            out.worstStepMs = std::max(out.worstStepMs, ms);
            // A loop, not a single test, because frames may repeat or already be past: {100, 100,
            // 200} gives two readings at frame 100. Each entry yields one reading at most, so the
            // space reserved above is enough.
            while (nextRss < rssFrames.size() && rssFrames[nextRss] <= runner.frame()) {
                out.rssKb.push_back({runner.frame(), residentKb()});
                ++nextRss;
            }
            // Only the pointers are compared; after a change the loop is left before anything more
            // is read through game.
            if (GameLayer::getGameLayer() != game) {  // a result screen replaced the play scene
                out.sceneLeft = true;
                break;
            }

            boss = liveBoss(*game);
            const int bossNum = game->getSelectBossNum();
            const int phase = game->getSelectPhaseNum();
            // The phase that just ended is described by values kept from earlier frames, because
            // the game already shows the next phase. If the clock stood at 0 on the frame before,
            // the end counts as timed out. The updates of lastKind, lastSurvival and lastLimit
            // must therefore stay below this block.
            if (bossNum != lastBoss || phase != lastPhase) {
                if (lastKind != 0) out.ends.push_back({lastBoss, lastKind, lastPhase, lastLimit == 0, lastSurvival});
                record(std::to_string(runner.frame()) + " boss " + std::to_string(bossNum) + " phase " +
                       std::to_string(phase));
                lastBoss = bossNum;
                lastPhase = phase;
                lastKind = 0;
                lastSurvival = false;
            }
            // Goes through all bosses and uses each one's own phase, so a second boss on the field
            // is noted under its own kind.
            for (Enemy* e : game->getEnemyList()) {
                if (e && isBossKind(e->enemyType) && e->vitality > 0) out.phasesSeen[e->enemyType].insert(e->bossPhase);
            }
            // A boss still in another phase than the game's must not be taken as the fighter of
            // this one.
            if (boss && boss->vitality > 0 && boss->bossPhase == phase) {
                lastKind = boss->enemyType;
                // Once seen, survival holds for the rest of the phase, even if the boss that had
                // the card goes first.
                lastSurvival = lastSurvival || anySurvival(*game, phase);
            }
            lastLimit = game->getLimitTime();

            velmora::FrameTraceCounts c;
            // When no counts can be read, the peaks stay as they were.
            if (velmora::readTraceCounts(c)) {
                Peaks& p = out.peaks;
                p.bullets = std::max(p.bullets, c.enemyBullets);
                p.lasers = std::max(p.lasers, c.lasers);
                p.beams = std::max(p.beams, c.beams);
                p.items = std::max(p.items, c.items);
                p.enemies = std::max(p.enemies, c.enemies);
            }
            out.peaks.records = std::max(out.peaks.records, pendingRecords(*game));
            out.peaks.children = std::max(out.peaks.children, static_cast<int>(game->getChildrenCount()));

            // The positions are written with six decimals, so even a small drift between two runs
            // changes the hash.
            if (runner.frame() % 120 == 0) {
                const eng::Vec2 ship = game->getMyShipPos();
                std::string line = std::to_string(runner.frame()) + " children " +
                                   std::to_string(game->getChildrenCount()) + " score " +
                                   std::to_string(game->getScore()) + " ship " + std::to_string(ship.x) + "," +
                                   std::to_string(ship.y);
                if (boss) {
                    line += " boss " + std::to_string(boss->getPositionX()) + "," +
                            std::to_string(boss->getPositionY()) + " life " + std::to_string(boss->vitality);
                }
                record(std::move(line));
            }
            if (o.afterFrame) o.afterFrame(*game, runner.frame());
        }
        // The last phase of the run ends with the clear or the result screen.
        if (lastKind != 0) out.ends.push_back({lastBoss, lastKind, lastPhase, lastLimit == 0, lastSurvival});
        // sceneLeft is tested first, so game is not read once another layer has taken its place. A
        // run that merely reaches maxFrames is not cleared.
        out.cleared = out.sceneLeft || game->getGameClearFlg() || (GameLayer::getGameLayer() == game && game->getGameEndFlg());
        out.frames = runner.frame();
        // The scene reference is dropped and the director reset while the runner still exists; the
        // asset pack is cleared only after this block.
        scene = nullptr;
        eng::Director::shared().reset();
    }
    if (!o.assetDir.empty()) PlayAssets::clear();
    out.traceHash = hash;
    out.medianStepMs = steps.median();
    return out;
}

std::vector<PhaseEnd> timedOutFights(const RunReport& r) {
    std::vector<PhaseEnd> out;
    for (const PhaseEnd& e : r.ends) {
        // Outlasting a survival card is a win, so those ends are left out.
        if (e.timedOut && !e.survival) out.push_back(e);
    }
    return out;
}

std::vector<std::string> phasesMissed(const RunReport& r, const std::vector<int>& kinds) {
    std::vector<std::string> out;
    for (const int kind : kinds) {
        const auto seen = r.phasesSeen.find(kind);
        // The end phase itself is not a fight. With an end of 14 and phases 11 and 13 seen, only
        // phase 12 is listed; a kind never met has all its phases listed.
        for (int p = 11; p < bossEndPhase(kind); ++p) {
            if (seen == r.phasesSeen.end() || !seen->second.count(p))
                out.push_back("kind " + std::to_string(kind) + " phase " + std::to_string(p));
        }
    }
    return out;
}

// Each end reads like "[boss 11 kind 5 phase 12 timed out, survival] ", with a space after the
// last one too; no ends give an empty string.
std::string describe(const std::vector<PhaseEnd>& ends) {
    std::string s;
    for (const PhaseEnd& e : ends) {
        s += "[boss " + std::to_string(e.bossNum) + " kind " + std::to_string(e.kind) + " phase " +
             std::to_string(e.phase) + (e.timedOut ? " timed out" : " shot down") + (e.survival ? ", survival" : "") +
             "] ";
    }
    return s;
}

std::vector<Card> allSpellCards() {
    std::vector<Card> out;
    const int stages[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    for (const int stage : stages) {
        for (int boss = 11; boss <= 18; ++boss) {
            std::vector<QueuedBoss> q = bossQueueFor(stage, boss, 11);
            // Only the first boss in the queue decides the kind; an empty queue gives 0, and that
            // pairing is skipped.
            int kind = q.empty() ? 0 : q.front().kind;
            // This pairing takes its kind from here, whatever the queue says.
            if (stage == 22 && boss == 12) kind = kEnemyBossPhB2;
            if (kind == 0) continue;
            for (int phase = 11; phase < bossEndPhase(kind); ++phase) {
                if (isBossSpellPhase(kind, phase)) out.push_back({stage, boss, phase, kind});
            }
        }
    }
    return out;
}

std::set<int> familiarsToShootFirst(int stage) {
    // Passed on as shootFirst, the id is compared with each familiar's patternId in target().
    if (stage == 15) return {1050405};
    return {};
}

}  // namespace sim
