// The boss rush: 74 bosses of the main game fought in one play scene, in
// table order ("All Mode") or drawn at random without end ("Infinity Mode").
#include "app/game_data.h"
#include "app/my_math_util.h"
#include "enemies/enemy.h"
#include "play/fight_pictures.h"
#include "play/game_layer.h"
#include "play/play_assets.h"
#include "play/selection.h"

namespace {

// Turns an entry number into a fight and sets the selection fields from it. An entry gives a stage
// and boss pair, from which come the picture files to load and the boss's starting phase.
// setBossRushBossNormalStatus moves the run on to its next entry, while getBossRushBossSpellStatus
// works from a stage and boss pair and chooses among that boss's spell phases. In both, "All Mode"
// gives fixed results and the other mode draws at random.
constexpr int kBossRushEntries = GameLayer::kBossRushTableSize;

struct StageBoss {
    int stage;
    int boss;
};

// Entries 41..72 of the boss-rush table.
constexpr StageBoss kLateEntries[32] = {
    {11, 15}, {12, 15}, {13, 15}, {14, 15}, {15, 16}, {16, 16}, {17, 15}, {18, 16},
    {19, 15}, {20, 15}, {11, 17}, {12, 16}, {13, 17}, {13, 18}, {14, 17}, {15, 17},
    {16, 17}, {17, 17}, {18, 17}, {19, 17}, {20, 16}, {11, 16}, {12, 17}, {13, 16},
    {14, 16}, {15, 15}, {16, 15}, {17, 16}, {18, 15}, {19, 16}, {20, 17}, {12, 18},
};

StageBoss bossRushEntry(int entry) {
    // Entries run through ten stages per boss number: 1 is stage 11 boss 11, 10 is stage 20 boss
    // 11, and 11 is stage 11 boss 12. Entries must start at 1, since 0 would give stage 10.
    if (entry <= 40) return {11 + (entry - 1) % 10, 11 + (entry - 1) / 10};
    if (entry <= 72) return kLateEntries[entry - 41];
    return {entry == 73 ? 21 : 22, 11};
}

// The phase an entry's boss starts at.
int bossRushStartPhase(int entry, bool allMode) {
    if (entry <= 40) {
        if (allMode) return 13;
        return MyMathUtil::random(1, 2) == 1 ? 11 : 13;
    }
    // The draw gives 11, 13 or 15.
    if (entry <= 72) return allMode ? 15 : 9 + 2 * MyMathUtil::random(1, 3);
    return allMode ? 25 : 9 + 2 * MyMathUtil::random(1, 8);
}

}  // namespace

void GameLayer::keepBossRushPictures() {
    // A stage recurs under several entries (stage 11 at 1, 11, 21, 31, 41, 51 and 62), so its
    // background files are requested once per boss. The portraits depend on selectCharaNum, which
    // must be set beforehand.
    for (int entry = 1; entry <= kBossRushEntries; ++entry) {
        const StageBoss fight = bossRushEntry(entry);
        std::vector<std::string> files = velmora::bossPortraitFiles(fight.stage, fight.boss, selectCharaNum);
        for (std::string& f : velmora::stageBackgroundFiles(fight.stage)) files.push_back(std::move(f));
        for (const std::string& f : files) {
            if (eng::Texture2D* picture = PlayAssets::loadPicture(f)) bossRushPictures.push_back(picture);
        }
    }
}

void GameLayer::setBossRushBossNormalStatus() {
    const bool allMode = bossRushMode == kBossRushModeAll;
    int entry;
    if (allMode) {
        const int old = bossRushTableNum;
        entry = old + 1;
        bossRushTableNum = entry;
        // After the last entry the selection fields and the retry data stay as they were for the
        // final boss.
        if (old == kBossRushEntries) {
            gameEndFlg = true;  // the run is over
            return;
        }
    } else {
        // Never the same boss twice in a row.
        entry = MyMathUtil::random(1, kBossRushEntries);
        // A repeat moves to the next entry instead of drawing again: 5 after 5 becomes 6, and 74
        // after 74 wraps to 1.
        if (entry == bossRushLastTableNum) entry = entry == kBossRushEntries ? 1 : entry + 1;
        bossRushTableNum = entry;
        bossRushLastTableNum = entry;
    }
    const StageBoss sb = bossRushEntry(entry);
    selectStageNum = sb.stage;
    selectBossNum = sb.boss;
    selectPhaseNum = bossRushStartPhase(entry, allMode);
    // Must follow the update of bossRushTableNum, which is stored as the entry to resume at.
    if (allMode) saveBossRushRetryData();
}

// Returns 0 for a stage and boss pair outside the table.
int GameLayer::getBossRushBossSpellStatus(int stage, int boss) {
    static constexpr int kTwo[] = {12, 14};
    static constexpr int kThree[] = {12, 14, 15};
    static constexpr int kFour[] = {12, 14, 16, 17};
    static constexpr int kFive[] = {12, 14, 16, 17, 18};
    static constexpr int kRoad[] = {12, 14, 16, 18, 20, 22, 24, 26, 27, 28};

    const int* list = nullptr;
    int length = 0;
    int allModePhase = 0;
    const bool mainStage = stage >= 11 && stage <= 20;
    if (mainStage && (boss == 11 || boss == 12)) {
        list = kTwo, length = 2, allModePhase = 14;
    } else if (mainStage && (boss == 13 || boss == 14)) {
        list = kThree, length = 3, allModePhase = (stage == 14 && boss == 14) ? 14 : 15;
    } else if ((mainStage && boss >= 15 && boss <= 17) || (stage == 13 && boss == 18)) {
        // 17 is the usual "All Mode" phase here; the lines below override it for single bosses.
        list = kFour, length = 4, allModePhase = 17;
        if (stage == 11 && boss == 16) allModePhase = 16;
        if (stage == 13 && boss == 17) allModePhase = 12;
        if (stage == 15 && boss == 17) allModePhase = 14;
        if ((stage == 18 || stage == 19) && boss == 15) allModePhase = 16;
    } else if (stage == 12 && boss == 18) {
        list = kFive, length = 5, allModePhase = 17;
    } else if ((stage == 21 || stage == 22) && boss == 11) {
        list = kRoad, length = 10, allModePhase = 28;
    } else {
        return 0;
    }
    // The draw is made in both modes; "All Mode" ignores it.
    const int r = MyMathUtil::random(1, length);
    // The draw counts from 1, hence the shift; length must match the chosen array, or the index
    // could run past its end.
    return bossRushMode == kBossRushModeAll ? allModePhase : list[r - 1];
}

void GameLayer::saveBossRushRetryData() {
    GameData* data = GameData::getInstance();
    // What the run held as this boss started: a saved run resumes from here,
    // so the boss's own points are not counted twice.
    keepBossStartValues(data->getSpellGetCount());
    data->setScore(score);
    data->setBossRushTableNum(bossRushTableNum);
    data->setGrazeCount(grazeCount);
    data->setHitCount(myShipHitCnt);
    data->setBombCount(myBombUsedCnt);
    data->setRemainLifeCount(lifeCount);
    data->setRemainBombCount(bombCount);
}

// Gives count to the grouped enemies whose pattern differs from n; those with pattern n keep their
// own value.
void GameLayer::setBossRushPhaseByBossCnt(int n, int count) {
    forEachChild([&](eng::Node* child) {
        const int tag = child->getTag();
        const bool grouped = (tag >= 80 && tag <= 82) || tag == 127 || tag == 128 || tag == 143 || tag == 144;
        if (!grouped) return;
        // The cast skips a child that carries one of these tags but is no Enemy.
        if (auto* boss = dynamic_cast<Enemy*>(child); boss && boss->patternId != n) boss->bossRushPhaseCnt = count;
    });
}
