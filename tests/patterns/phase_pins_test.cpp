// Pinned replays of every boss phase. Each case is one boss kind in one phase
// at one level, at full life or with its life falling (from full to a fifth
// over frames 0 .. 615, then staying there), and for the fourth boss of stage
// 1 with the character that picks its spell card: a bare boss in a real
// headless play scene, the game's random source seeded alike, and its stage
// function called frame by frame as the driver calls it for frames 0 .. 1799,
// so that cards on 600-frame cycles reach their third. The boss runs the
// moves it queues, as the per-frame step runs them. After every frame
// everything the call produced is folded into a 64-bit digest: every member
// of each bullet, laser and beam record appended (the lists are then cleared,
// as the volley step empties them), the boss's position, look, hit flags,
// scratch words and the moves it queues, the ship (some cards push it), the
// familiars it puts on the play scene, the effect nodes and the control
// effect it sets off, the sounds it plays and how many random draws it made.
// The digests at frames 60, 240, 480, 900 and 1800 and the number of records
// are compared with tests/patterns/phase_pins.inc (where a falling-life case
// that replays as at full life shares the full-life row).
//
// The pins were recorded from the game as it plays now, after the patterns
// were checked against their rules by the volley and emission tables. A
// deliberate change of a pattern is re-pinned with
//     VELMORA_REPIN=1 build/velmora_tests --gtest_filter='*PhasePin*'
// (a filtered run re-pins only the cases it runs), and the changed rows are
// reviewed in the diff. Floats are hashed by their bits; the sanitizer build
// gives the same bits, but the pins are skipped there: its play scenes alone
// take two and a half minutes, against fifteen seconds in the plain build.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "bare_boss_calls.h"
#include "enemies/boss_phases.h"
#include "enemies/enemy_kind.h"
#include "engine/base/random.h"
#include "engine/platform/audio_engine.h"
#include "pattern_files.h"
#include "play/selection.h"
#include "test_build.h"

namespace {

constexpr int kFrames = 1800;
constexpr std::array<int, 5> kCheckpoints = {60, 240, 480, 900, kFrames};
constexpr uint64_t kSeed = 20261227;
// The ship stands off to one side, so that aimed shots lean.
constexpr float kShipX = 120, kShipY = 70;

// The life of the falling case: full at frame 0, a fifth from frame 615 on.
constexpr int kLifeFull = 10000;
int fallingLife(int f) { return std::max(kLifeFull / 5, kLifeFull - 13 * f); }

struct Pin {
    int kind, phase, level, life, chara;
    int records, spawns;
    std::array<uint64_t, kCheckpoints.size()> digest;
};

using Key = std::tuple<int, int, int, int, int>;
Key keyOf(const Pin& p) { return {p.kind, p.phase, p.level, p.life, p.chara}; }

const std::vector<Pin> kPinned = {
#include "phase_pins.inc"
};

// The stage function the driver calls for a boss kind, as its stage id.
int stageOf(int kind) {
    if (kind <= 16) return 11;
    if (kind <= 26) return 12;
    if (kind <= 35) return 13;
    if (kind <= 42) return 14;
    if (kind <= 49) return 15;
    if (kind <= 56) return 16;
    if (kind <= 63) return 17;
    if (kind <= 71) return 18;
    if (kind <= 78) return 19;
    if (kind <= 86) return 20;
    return kind == kEnemyBossExB1 ? 21 : 22;
}

// A member of a boss group has its place in the group as its pattern id.
int memberOf(int kind) {
    switch (kind) {
    case kEnemyBossS02B4B: case kEnemyBossS08B4B: case kEnemyBossS10B5B: return 1;
    case kEnemyBossS02B4C: return 2;
    default: return 0;
    }
}

// The characters a phase is played with: the fourth boss of stage 1 picks
// its spell cards by the player's character; with character 11 its phases 12
// and 14 play its first two cards, and phase 15 its third, fourth and fifth
// with 11, 13 and 15. Every other phase is played with 11.
std::vector<int> charasOf(int kind, int phase) {
    if (kind == kEnemyBossS01B4 && phase == 15) return {11, 13, 15};
    return {11};
}

// Every case of one stage function: each boss kind it serves, each of the
// kind's phases, each level, full and falling life.
std::vector<Pin> casesOf(int stage) {
    std::vector<Pin> out;
    for (int kind = 10; kind <= 89; ++kind) {
        if (stageOf(kind) != stage) continue;
        // A fight ends on entering the phase after its last card.
        for (int phase = 11; phase < bossEndPhase(kind); ++phase)
            for (int chara : charasOf(kind, phase))
                for (int level = kLevelEasy; level <= kLevelLunatic; ++level)
                    for (int life : {100, 20}) out.push_back({kind, phase, level, life, chara, 0, 0, {}});
    }
    return out;
}

const char* levelName(int level) {
    static const char* const kNames[] = {"Easy", "Normal", "Hard", "Lunatic"};
    return kNames[level - kLevelEasy];
}

std::string caseText(const Pin& p) {
    std::ostringstream s;
    s << "stage " << stageOf(p.kind) << " boss kind " << p.kind << " phase " << p.phase << " " << levelName(p.level)
      << (p.life == 100 ? " full life" : " falling life");
    if (p.chara != 11) s << " character " << p.chara;
    s << patternfiles::inFile(p.kind, p.phase);
    return s.str();
}

// Every phase replayed here names the file its pattern is in, and the file is there.
TEST(PhasePinFiles, EveryPhaseNamesItsPatternFile) {
    for (int stage : {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}) {
        for (const Pin& p : casesOf(stage)) {
            const char* file = patternfiles::fileOf(p.kind, p.phase);
            ASSERT_NE(file, nullptr) << caseText(p);
            EXPECT_TRUE(std::filesystem::is_regular_file(std::string(VELMORA_SOURCE_DIR) + "/" + file)) << file;
        }
    }
}

// ---- the digest ----------------------------------------------------------------

class Digest {
public:
    void add(uint64_t v) {
        uint64_t z = h_ ^ (v + 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        h_ = z ^ (z >> 31);
    }
    void add(int v) { add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
    void add(int16_t v) { add(static_cast<int>(v)); }
    void add(bool v) { add(v ? 1 : 0); }
    void add(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        add(static_cast<uint64_t>(bits) | uint64_t{1} << 32);
    }
    void add(eng::Vec2 p) {
        add(p.x);
        add(p.y);
    }
    void add(const std::string& s) {
        for (const char ch : s) add(static_cast<int>(static_cast<unsigned char>(ch)));
        add(-1);
    }
    template <class T, class... More>
    void all(const T& first, const More&... more) {
        add(first);
        if constexpr (sizeof...(more) > 0) all(more...);
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0xcbf29ce484222325ULL;
};

void fold(Digest& d, const Enemy::CreateBulletCommand& c) {
    d.all(1, c.bulletType, c.blend, c.x, c.y, c.bombNoVanishFlg, c.moveAngle, c.angleSpeed, c.angleRange, c.speed,
          c.accel, c.speedLimit, c.wayCount, c.waySpread, c.waitFrames, c.phaseDelay, c.phaseFrames, c.moveAngle2,
          c.angleSpeed2, c.angleRange2, c.speed2, c.accel2, c.speedLimit2, c.lifeFrames, c.outCheckDelay, c.funcNo,
          c.funcParam1, c.funcParam2, c.funcParam3, c.volleyCount, c.volleyWait, c.volleyInterval,
          c.volleyAngleStep, c.volleySpeedStep);
}

void fold(Digest& d, const Enemy::CreateLaserCommand& c) {
    d.all(2, c.laserType, c.blend, c.x, c.y, c.moveAngle, c.scaleStartAge, c.widthScale, c.widthFrames,
          c.widthTarget, c.lengthScale, c.lengthFrames, c.lengthTarget, c.speed, c.accel, c.speedLimit, c.wayCount,
          c.waySpread, c.waitFrames, c.phaseDelay, c.phaseFrames, c.moveAngle2, c.widthScale2, c.widthFrames2,
          c.widthTarget2, c.lengthScale2, c.lengthFrames2, c.lengthTarget2, c.speed2, c.accel2, c.speedLimit2,
          c.lifeFrames, c.outCheckDelay, c.funcNo, c.funcParam1, c.funcParam2, c.funcParam3, c.volleyCount,
          c.volleyWait, c.volleyInterval, c.volleyAngleStep);
}

void fold(Digest& d, const Enemy::CreateBeamCommand& c) {
    d.all(3, c.beamType, c.blend, c.x, c.y, c.moveAngle, c.angleSpeed, c.angleRange, c.speed, c.accel,
          c.speedLimit, c.aimAngle, c.aimAngleSpeed, c.aimAngleRange, c.startDelay, c.growFrames, c.fullFrames,
          c.widthFull, c.beamLength, c.wayCount, c.waySpread, c.waitFrames, c.phaseDelay, c.phaseFrames,
          c.moveAngle2, c.angleSpeed2, c.angleRange2, c.speed2, c.accel2, c.speedLimit2, c.aimAngle2,
          c.aimAngleSpeed2, c.aimAngleRange2, c.width2, c.spareFloat2, c.widthFull2, c.beamLength2, c.lifeFrames,
          c.outCheckDelay, c.funcNo, c.funcParam1, c.funcParam2, c.funcParam3, c.volleyCount, c.volleyWait,
          c.volleyInterval, c.volleyAngleStep);
}

void fold(Digest& d, const Enemy::MoveCommand& m) {
    d.all(4, m.dx, m.dy, m.moveAngle, m.speed, m.angleStep, m.easeFlg, m.sineFlg, m.duration, m.wallMode,
          m.wallCount, m.extraParam, m.stopFlg);
}

// A node as the player sees it.
void foldNode(Digest& d, const eng::Node& n) {
    d.all(5, n.getTag(), n.getLocalZOrder(), n.getPosition(), n.getScaleX(), n.getScaleY(), n.getRotation(),
          static_cast<int>(n.getOpacity()), n.isVisible());
}

// A familiar or enemy put on the play scene.
void foldEnemy(Digest& d, const Enemy& e) {
    d.all(6, e.enemyType, e.patternId, e.getPosition(), e.moveAngle, e.vitality, e.score, e.noVanishTime,
          e.scriptParam1, e.scriptParam2, e.scriptParam3, e.scriptParam4, e.look, static_cast<int>(e.getOpacity()));
}

// The boss as the body leaves it after a call.
void foldBoss(Digest& d, const Enemy& b) {
    d.all(7, b.getPosition(), b.getRotation(), b.getScaleX(), b.getScaleY(), static_cast<int>(b.getOpacity()),
          b.isVisible(), b.hitIs, b.hitByShotIs, b.hitByBombIs, b.damageCutFlg, b.hitDis,
          static_cast<int>(b.delayCommandList.size()));
    for (const Enemy::Word& w : b.bulletVariable) d.add(w.i);
}

// The children of a node past the first `seen`, which the call added.
size_t foldNewChildren(Digest& d, eng::Node* parent, size_t seen) {
    if (!parent) return seen;
    const size_t n = parent->getChildrenCount();
    if (n == seen) return seen;
    d.add(static_cast<int>(n));
    if (n > seen) {
        const auto kids = parent->getChildrenSnapshot();
        for (size_t i = seen; i < kids.size(); ++i) foldNode(d, *kids[i]);
    }
    return n;
}

// The pinned row of a case. A falling-life case that replays as at full life
// (its body never reads the life) has no row of its own: it is held to the
// full-life row.
const Pin* pinnedRow(const Pin& c) {
    const Pin* full = nullptr;
    for (const Pin& p : kPinned) {
        if (keyOf(p) == keyOf(c)) return &p;
        if (keyOf(p) == Key{c.kind, c.phase, c.level, 100, c.chara}) full = &p;
    }
    return c.life == 100 ? nullptr : full;
}

bool sameReplay(const Pin& a, const Pin& b) {
    return a.records == b.records && a.spawns == b.spawns && a.digest == b.digest;
}

// ---- the replay ------------------------------------------------------------------

template <void (Enemy::*Pattern)()>
class PhasePinTest : public BareBossTest<Pattern>, public ::testing::WithParamInterface<Pin> {
protected:
    void SetUp() override {
        // Under the sanitizers the play scenes alone take minutes; the plain build runs the pins.
        if (testbuild::kSanitized) GTEST_SKIP() << "the plain build runs the pinned replays";
        BareBossTest<Pattern>::SetUp();
        auto audio = std::make_unique<eng::RecordingAudioEngine>();
        sounds = audio.get();
        eng::AudioEngine::setCurrent(std::move(audio));
    }
    void TearDown() override {
        if (testbuild::kSanitized) return;
        eng::AudioEngine::setCurrent(std::make_unique<eng::RecordingAudioEngine>());
        BareBossTest<Pattern>::TearDown();
    }

    Pin replay(Pin p) {
        Enemy& boss = this->start(p.kind, p.phase, p.level);
        boss.patternId = memberOf(p.kind);
        boss.selectCharaNum = p.chara;
        boss.vitalityIni = kLifeFull;
        boss.vitality = kLifeFull;
        this->shipAt(kShipX, kShipY);
        // The driver's opening of the phase: the move home (the boss is there
        // already) and the two waits, 120 frames, before the body's own moves.
        Enemy::MoveCommand home{};
        home.easeFlg = true;
        home.duration = 60;
        Enemy::MoveCommand wait{};
        boss.moveCommandList = {home, wait, wait};
        boss.moveCommandList.back().duration = 60;
        GameLayer* game = this->game;
        eng::Node* particles = game->getChildByTag(GameLayer::kTagParticleLayer);
        size_t gameKids = game->getChildrenCount();
        size_t particleKids = particles ? particles->getChildrenCount() : 0;
        size_t enemiesSeen = game->getEnemyList().size();
        size_t movesSeen = boss.moveCommandList.size();
        sounds->clearEvents();
        eng::Random::game().seed(kSeed);

        Digest d;
        size_t next = 0;
        for (int f = 0; f < kFrames; ++f) {
            if (p.life != 100) boss.vitality = fallingLife(f);
            // The driver calls the body from 120 frames into the phase.
            boss.phaseFrame = 120 + f;
            boss.age = 120 + f;
            this->callAt(f);
            // The step then moves the boss along its moves on the next phase frame.
            boss.phaseFrame = 121 + f;
            boss.setDxDyByMoveCommand();
            boss.setPosition(boss.getPosition() + boss.velocity);
            d.add(f);
            for (const auto& c : boss.bulletCommandList) fold(d, c);
            for (const auto& c : boss.laserCommandList) fold(d, c);
            for (const auto& c : boss.beamCommandList) fold(d, c);
            p.records += static_cast<int>(boss.bulletCommandList.size() + boss.laserCommandList.size() +
                                          boss.beamCommandList.size());
            boss.bulletCommandList.clear();
            boss.laserCommandList.clear();
            boss.beamCommandList.clear();
            if (boss.moveCommandList.size() < movesSeen) movesSeen = 0;
            for (auto it = std::next(boss.moveCommandList.begin(), static_cast<long>(movesSeen));
                 it != boss.moveCommandList.end(); ++it)
                fold(d, *it);
            movesSeen = boss.moveCommandList.size();
            foldBoss(d, boss);
            d.all(game->getMyShipPos(), game->getGameEffect());
            const auto& enemies = game->getEnemyList();
            if (enemies.size() > enemiesSeen) {
                for (auto it = std::next(enemies.begin(), static_cast<long>(enemiesSeen)); it != enemies.end(); ++it)
                    foldEnemy(d, **it);
                p.spawns += static_cast<int>(enemies.size() - enemiesSeen);
            }
            enemiesSeen = enemies.size();
            gameKids = foldNewChildren(d, game, gameKids);
            particleKids = foldNewChildren(d, particles, particleKids);
            for (const auto& e : sounds->events()) d.all(8, static_cast<int>(e.call), e.file, e.loop, e.volume);
            sounds->clearEvents();
            d.add(static_cast<uint64_t>(eng::Random::game().drawCount()));
            if (next < kCheckpoints.size() && f + 1 == kCheckpoints[next]) p.digest[next++] = d.value();
        }
        return p;
    }

    void check() {
        const Pin got = replay(GetParam());
        record(got);
        if (std::getenv("VELMORA_REPIN")) return;
        const Pin* pinned = pinnedRow(got);
        if (!pinned) {
            ADD_FAILURE() << caseText(got) << ": not pinned (re-pin with VELMORA_REPIN=1)";
            return;
        }
        size_t k = 0;
        while (k < kCheckpoints.size() && got.digest[k] == pinned->digest[k]) ++k;
        if (sameReplay(got, *pinned)) return;
        std::ostringstream where;
        if (k == kCheckpoints.size())
            where << "same digests";
        else
            where << "differs first between frames " << (k == 0 ? 0 : kCheckpoints[k - 1]) << " and "
                  << kCheckpoints[k];
        ADD_FAILURE() << caseText(got) << ": " << where.str() << "; " << got.records << " records, pinned "
                      << pinned->records << "; " << got.spawns << " familiars, pinned " << pinned->spawns;
    }

    static void record(const Pin& p);
    eng::RecordingAudioEngine* sounds = nullptr;
};

// ---- re-pinning ----------------------------------------------------------------

std::map<Key, Pin>& repinned() {
    static std::map<Key, Pin> rows;
    return rows;
}

template <void (Enemy::*Pattern)()>
void PhasePinTest<Pattern>::record(const Pin& p) {
    if (std::getenv("VELMORA_REPIN")) repinned()[keyOf(p)] = p;
}

// Writes the table at the end of a re-pinning run: the pinned rows with the
// cases this run replayed put in their place.
class Repin : public ::testing::Environment {
public:
    void TearDown() override {
        if (!std::getenv("VELMORA_REPIN") || repinned().empty()) return;
        std::map<Key, Pin> rows;
        for (const Pin& p : kPinned) rows[keyOf(p)] = p;
        for (const auto& [key, p] : repinned()) rows[key] = p;
        for (auto it = rows.begin(); it != rows.end();) {
            const Pin& p = it->second;
            const auto full = rows.find({p.kind, p.phase, p.level, 100, p.chara});
            const bool asFull = p.life != 100 && full != rows.end() && sameReplay(p, full->second);
            it = asFull ? rows.erase(it) : std::next(it);
        }
        const std::string path = VELMORA_SOURCE_DIR "/tests/patterns/phase_pins.inc";
        std::ofstream out(path);
        out << "// kind, phase, level, life (100 full, 20 falling), character, records, familiars,\n"
               "// digests at frames 60, 240, 480, 900, 1800. A falling-life case without a row replays as at\n"
               "// full life. Written by VELMORA_REPIN=1; see phase_pins_test.cpp.\n";
        char line[256];
        for (const auto& [key, p] : rows) {
            std::snprintf(line, sizeof line,
                          "{%d, %d, %d, %d, %d, %d, %d, {0x%016llx, 0x%016llx, 0x%016llx, 0x%016llx, 0x%016llx}},\n",
                          p.kind, p.phase, p.level, p.life, p.chara, p.records, p.spawns,
                          static_cast<unsigned long long>(p.digest[0]), static_cast<unsigned long long>(p.digest[1]),
                          static_cast<unsigned long long>(p.digest[2]), static_cast<unsigned long long>(p.digest[3]),
                          static_cast<unsigned long long>(p.digest[4]));
            out << line;
        }
        std::printf("re-pinned %zu cases; %zu rows in %s\n", repinned().size(), rows.size(), path.c_str());
    }
};
const auto* const kRepin = ::testing::AddGlobalTestEnvironment(new Repin);

std::string pinName(const ::testing::TestParamInfo<Pin>& info) {
    const Pin& p = info.param;
    std::string n = "k" + std::to_string(p.kind) + "_p" + std::to_string(p.phase) + "_" + levelName(p.level) +
                    (p.life == 100 ? "_full" : "_falling");
    if (p.chara != 11) n += "_c" + std::to_string(p.chara);
    return n;
}

void PrintTo(const Pin& p, std::ostream* os) { *os << caseText(p); }

}  // namespace

#define VELMORA_PHASE_PINS(Stage, Function)                                                              \
    using PhasePin##Stage = PhasePinTest<&Enemy::Function>;                                             \
    TEST_P(PhasePin##Stage, ReplaysAsPinned) { check(); }                                               \
    INSTANTIATE_TEST_SUITE_P(Phases, PhasePin##Stage, ::testing::ValuesIn(casesOf(Stage)), pinName);

VELMORA_PHASE_PINS(11, setBossBullet11)
VELMORA_PHASE_PINS(12, setBossBullet12)
VELMORA_PHASE_PINS(13, setBossBullet13)
VELMORA_PHASE_PINS(14, setBossBullet14)
VELMORA_PHASE_PINS(15, setBossBullet15)
VELMORA_PHASE_PINS(16, setBossBullet16)
VELMORA_PHASE_PINS(17, setBossBullet17)
VELMORA_PHASE_PINS(18, setBossBullet18)
VELMORA_PHASE_PINS(19, setBossBullet19)
VELMORA_PHASE_PINS(20, setBossBullet20)
VELMORA_PHASE_PINS(21, setBossBullet21)
VELMORA_PHASE_PINS(22, setBossBullet22)
