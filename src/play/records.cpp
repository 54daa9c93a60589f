// The play records: counts, bests and rankings kept in the store under keys
// made from the selection being played. Every write is flushed at once.
#include "play/records.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/game_data.h"
#include "app/stored_values.h"
#include "engine/platform/key_value_store.h"
#include "play/game_layer.h"
#include "play/selection.h"

// Turns the chosen code set into the list of codes that follows the prefix. With kLSC, level 12,
// stage 13 and character 11, "PlayCount" becomes "PlayCount121311". The order of the codes is part
// of the stored key, so changing it would cut existing records off from their readers.
std::string makeRecordKey(std::string_view prefix, RecordCodes codes, const RecordSelection& sel) {
    switch (codes) {
        case RecordCodes::kNone: return makeRecordKey(prefix, {});
        case RecordCodes::kL: return makeRecordKey(prefix, {sel.level});
        case RecordCodes::kLC: return makeRecordKey(prefix, {sel.level, sel.chara});
        case RecordCodes::kLSC: return makeRecordKey(prefix, {sel.level, sel.stage, sel.chara});
        case RecordCodes::kLSCB: return makeRecordKey(prefix, {sel.level, sel.stage, sel.chara, sel.boss});
        case RecordCodes::kLSCBP: return makeRecordKey(prefix, {sel.level, sel.stage, sel.chara, sel.boss, sel.phase});
    }
    // Reached only by a value outside the enumerators, which then gets the bare prefix.
    return std::string(prefix);
}

namespace {

// How a new value meets the stored one: added to it, or replacing it only when strictly larger or
// strictly smaller.
enum class Rule { kAdd, kLarger, kSmaller };

struct Record {
    const char* prefix;
    RecordCodes codes;
    // Stands in for a key that was never written. For a best it is also the mark to beat, so a
    // first result that does not beat it is not stored.
    int byDefault;
    Rule rule;
};

using C = RecordCodes;
// clang-format off
constexpr Record kSpellRetryCount          {"SpellRetryCount",             C::kLSCBP, 0,      Rule::kAdd};
constexpr Record kSpellGetCount            {"SpellGetCount",               C::kLSCBP, 0,      Rule::kAdd};
constexpr Record kSpellHighScore           {"SpellHighScore",              C::kLSCBP, 0,      Rule::kLarger};
constexpr Record kBossRetryCount           {"BossRetryCount",              C::kLSCB,  0,      Rule::kAdd};
constexpr Record kBossGetCount             {"BossGetCount",                C::kLSCB,  0,      Rule::kAdd};
constexpr Record kBossHighScore            {"BossHighScore",               C::kLSCB,  0,      Rule::kLarger};
constexpr Record kPlayCount                {"PlayCount",                   C::kLSC,   0,      Rule::kAdd};
constexpr Record kPlayTime                 {"PlayTime",                    C::kLSC,   0,      Rule::kAdd};
// With no codes the key is the bare prefix, so all selections add to one total.
constexpr Record kTotalPlayTime            {"TotalPlayTime",               C::kNone,  0,      Rule::kAdd};
// A first run of 215940 frames or more leaves this key unwritten, as it does not beat the default.
constexpr Record kLowPlayTime              {"LowPlayTime",                 C::kLSC,   215940, Rule::kSmaller};
constexpr Record kClearCountNoCont         {"ClearCountNoCont",            C::kLSC,   0,      Rule::kAdd};
constexpr Record kClearCountCont           {"ClearCountCont",              C::kLSC,   0,      Rule::kAdd};
constexpr Record kHitCount                 {"HitCount",                    C::kLSC,   0,      Rule::kAdd};
constexpr Record kLowHitCount              {"LowHitCount",                 C::kLSC,   99,     Rule::kSmaller};
constexpr Record kBombUseCount             {"BombUseCount",                C::kLSC,   0,      Rule::kAdd};
constexpr Record kLowBombUseCount          {"LowBombUseCount",             C::kLSC,   99,     Rule::kSmaller};
constexpr Record kRushAllEachRetryCount    {"BossRushAllEachRetryCount",   C::kLC,    0,      Rule::kAdd};
constexpr Record kRushInfEachRetryCount    {"BossRushInfEachRetryCount",   C::kLC,    0,      Rule::kAdd};
constexpr Record kRushAllEachHighScore     {"BossRushAllEachHighScore",    C::kLC,    0,      Rule::kLarger};
constexpr Record kRushInfEachHighScore     {"BossRushInfEachHighScore",    C::kLC,    0,      Rule::kLarger};
constexpr Record kRushAllEachHighGetCount  {"BossRushAllEachHighGetCount", C::kLC,    0,      Rule::kLarger};
constexpr Record kRushInfEachHighGetCount  {"BossRushInfEachHighGetCount", C::kLC,    0,      Rule::kLarger};
constexpr Record kRushAllEachClearCount    {"BossRushAllEachClearCount",   C::kLC,    0,      Rule::kAdd};
// clang-format on

// A top list of places 1..N; the boss-rush lists also keep the character of
// each entry under the prefix with "Chara" appended (default character 11).
template <size_t N>
struct Ranking {
    const char* prefix;
    RecordCodes codes;
    // Must run from highest to lowest, because writeRanking takes the first place whose value is
    // smaller as the right one.
    std::array<int, N> byDefault;
    bool withChara;
};

constexpr Ranking<6> kGameHighScore{"GameHighScore", C::kLSC,
                                    {20000000, 15000000, 10000000, 5000000, 1000000, 500000}, false};
// The key holds the level only, so all characters compete in one list; that is why each entry has
// to remember its character.
constexpr Ranking<4> kRushAllTotalHighScore{"BossRushAllTotalHighScore", C::kL,
                                            {100000000, 75000000, 50000000, 25000000}, true};
constexpr Ranking<4> kRushAllTotalHighGetCount{"BossRushAllTotalHighGetCount", C::kL, {40, 30, 20, 10}, true};
constexpr Ranking<4> kRushInfTotalHighScore{"BossRushInfTotalHighScore", C::kL,
                                            {50000000, 25000000, 5000000, 2500000}, true};
constexpr Ranking<4> kRushInfTotalHighGetCount{"BossRushInfTotalHighGetCount", C::kL, {20, 15, 10, 5}, true};

void put(const std::string& key, int value) {
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    store.setIntegerForKey(key, value);
    store.flush();
}

// Applies the record's rule with the value; bests that do not improve write nothing.
void writeRecord(const Record& r, const RecordSelection& sel, int value) {
    const std::string key = makeRecordKey(r.prefix, r.codes, sel);
    // Read before the rule is applied, since all three rules compare with or build on the stored
    // value.
    const int old = eng::KeyValueStore::shared().getIntegerForKey(key, r.byDefault);
    switch (r.rule) {
        // A count stays in the range every reader clamps it to; a full one stays full.
        case Rule::kAdd:
            // The stored value is clamped before the addition, so a negative one counts as 0: -5
            // stored and 3 to add calls addToStoredCount(0, 3). Unlike the bests, this writes even
            // when the value to add is 0.
            put(key, velmora::addToStoredCount(std::clamp(old, 0, velmora::kStoredCountMax), value));
            break;
        case Rule::kLarger: if (value > old) put(key, value); break;
        // With LowHitCount unwritten, 3 hits beat the default 99 and are stored; a later run with
        // 3 or 4 hits then writes nothing.
        case Rule::kSmaller: if (value < old) put(key, value); break;
    }
}

// Enters the value at the first place it beats (an equal value goes below)
// and writes the whole list back, changed or not.
template <size_t N>
void writeRanking(const Ranking<N>& r, const RecordSelection& sel, int value) {
    // A local that lives until the function returns, so it spans each put below; it has to be
    // opened before the first of them.
    const eng::KeyValueStore::Batch batch;  // the list is written whole
    const eng::KeyValueStore& store = eng::KeyValueStore::shared();
    const std::string base = makeRecordKey(r.prefix, r.codes, sel);
    // "Chara" goes before the codes, not after them: for level 12 the first place has its value
    // under "BossRushAllTotalHighScore1211" and its character under
    // "BossRushAllTotalHighScoreChara1211".
    const std::string charaBase = makeRecordKey(std::string(r.prefix) + "Chara", r.codes, sel);
    auto placeKey = [](const std::string& b, size_t i) { return b + std::to_string(11 + i); };
    std::array<int, N> values{}, charas{};
    for (size_t i = 0; i < N; ++i) {
        // Places never written take their defaults, so a new player competes against the built-in
        // list.
        values[i] = store.getIntegerForKey(placeKey(base, i), r.byDefault[i]);
        // A list without characters fills this array with 11 and never writes it, which lets the
        // shifting below treat both kinds alike.
        charas[i] = r.withChara ? store.getIntegerForKey(placeKey(charaBase, i), 11) : 11;
    }
    // With 40, 30, 20, 10 stored and a value of 30, the first two places hold, the third is
    // beaten, and the list becomes 40, 30, 30, 20; the 10 drops out. A value that beats no place
    // leaves the arrays as read.
    for (size_t p = 0; p < N; ++p) {
        if (values[p] >= value) continue;
        // Runs from the bottom up so that each entry is copied before it is overwritten; from p
        // downwards the entry at p would be smeared over all the lower places. Values and
        // characters move together to stay paired.
        for (size_t i = N - 1; i > p; --i) {
            values[i] = values[i - 1];
            charas[i] = charas[i - 1];
        }
        values[p] = value;
        charas[p] = sel.chara;
        // Without this stop the value would also beat the entries just moved down and fill the
        // rest of the list.
        break;
    }
    // This also stores defaults that were only assumed until now, so a later change to byDefault
    // does not reach a list once written.
    for (size_t i = 0; i < N; ++i) put(placeKey(base, i), values[i]);
    if (r.withChara) {
        for (size_t i = 0; i < N; ++i) put(placeKey(charaBase, i), charas[i]);
    }
}

}  // namespace

// The codes of the selection in play. In a boss practice these are the
// practice's own stage and boss, read at set-up.
static RecordSelection selectionOf(const GameLayer& g) {
    // Filled by position, and all five fields are int, so the order must match RecordSelection:
    // level, stage, character, boss, phase. A swap would compile and silently write to other keys.
    return {g.getSelectLevelNum(), g.getSelectStageNum(), g.getSelectCharaNum(), g.getSelectBossNum(),
            g.getSelectPhaseNum()};
}

// Each call counts one more, so the count savers must be called once per event; the high-score
// savers can be repeated without effect.
void GameLayer::saveSpellRetryCount() { writeRecord(kSpellRetryCount, selectionOf(*this), 1); }
void GameLayer::saveSpellGetCount() { writeRecord(kSpellGetCount, selectionOf(*this), 1); }
void GameLayer::saveSpellHighScore(int value) { writeRecord(kSpellHighScore, selectionOf(*this), value); }
void GameLayer::saveBossRetryCount() { writeRecord(kBossRetryCount, selectionOf(*this), 1); }
void GameLayer::saveBossGetCount() { writeRecord(kBossGetCount, selectionOf(*this), 1); }
void GameLayer::saveBossHighScore(int value) { writeRecord(kBossHighScore, selectionOf(*this), value); }
void GameLayer::savePlayCount() { writeRecord(kPlayCount, selectionOf(*this), 1); }
// Adds the whole of frameCount, not the part since an earlier save, so a second call in the same
// run would count those frames again. The total below works the same way.
void GameLayer::savePlayTime() { writeRecord(kPlayTime, selectionOf(*this), frameCount); }
void GameLayer::saveTotalPlayTime() { writeRecord(kTotalPlayTime, selectionOf(*this), frameCount); }
void GameLayer::saveLowPlayTime() { writeRecord(kLowPlayTime, selectionOf(*this), frameCount); }
void GameLayer::saveClearCountNoCont() { writeRecord(kClearCountNoCont, selectionOf(*this), 1); }
void GameLayer::saveClearCountCont() { writeRecord(kClearCountCont, selectionOf(*this), 1); }
// Adds the counter's full value, so it too belongs once to a run, while the low record after it
// compares that same counter and may be repeated.
void GameLayer::saveHitCount() { writeRecord(kHitCount, selectionOf(*this), myShipHitCnt); }
void GameLayer::saveLowHitCount() { writeRecord(kLowHitCount, selectionOf(*this), myShipHitCnt); }
void GameLayer::saveBombUseCount() { writeRecord(kBombUseCount, selectionOf(*this), myBombUsedCnt); }
void GameLayer::saveLowBombUseCount() { writeRecord(kLowBombUseCount, selectionOf(*this), myBombUsedCnt); }
// Not repeatable like a single best: the same score entered again takes the place below its equal,
// if there is one, and pushes another entry out.
void GameLayer::saveGameHighScore() { writeRanking(kGameHighScore, selectionOf(*this), score); }

// The boss-rush records of the mode being played; nothing for any other mode.
void GameLayer::saveBossRushRetryCount() {
    if (bossRushMode == kBossRushModeAll) writeRecord(kRushAllEachRetryCount, selectionOf(*this), 1);
    if (bossRushMode == kBossRushModeInf) writeRecord(kRushInfEachRetryCount, selectionOf(*this), 1);
}
void GameLayer::saveBossRushHighScore(int value) {
    if (bossRushMode == kBossRushModeAll) writeRecord(kRushAllEachHighScore, selectionOf(*this), value);
    if (bossRushMode == kBossRushModeInf) writeRecord(kRushInfEachHighScore, selectionOf(*this), value);
}
void GameLayer::saveBossRushGetCount() {
    if (bossRushMode == kBossRushModeAll) {
        // The two modes take their count from different sources: GameData's spell count here,
        // bossRushInfScoreCnt in the other mode. Both are kept as bests, not added up.
        writeRecord(kRushAllEachHighGetCount, selectionOf(*this), GameData::getInstance()->getSpellGetCount());
    }
    if (bossRushMode == kBossRushModeInf) writeRecord(kRushInfEachHighGetCount, selectionOf(*this), bossRushInfScoreCnt);
}
// Does not look at bossRushMode, unlike the savers above, so the caller has to know that the All
// mode is being played. The same holds for the four ranking savers below.
void GameLayer::saveBossRushClearCnt() { writeRecord(kRushAllEachClearCount, selectionOf(*this), 1); }
void GameLayer::saveBossRushAllTotalHighScore() { writeRanking(kRushAllTotalHighScore, selectionOf(*this), score); }
void GameLayer::saveBossRushAllTotalHighGetCount() {
    // The character from the selection is not in this key but is stored beside the entry if the
    // count earns a place.
    writeRanking(kRushAllTotalHighGetCount, selectionOf(*this), GameData::getInstance()->getSpellGetCount());
}
void GameLayer::saveBossRushInfTotalHighScore() { writeRanking(kRushInfTotalHighScore, selectionOf(*this), score); }
void GameLayer::saveBossRushInfTotalHighGetCount() { writeRanking(kRushInfTotalHighGetCount, selectionOf(*this), bossRushInfScoreCnt); }

