// Time limits of the boss phases and what happens after a boss is beaten.
#include "enemies/enemy.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "player/my_ship.h"

namespace {

constexpr int kDefaultLimit = 3000;  // 50 seconds
// At the 60 frames a second implied by the line above, 4200 frames are 70 seconds.
constexpr int kLongLimit = 4200;

bool isOneOf(int v, std::initializer_list<int> set) {
    for (int s : set) {
        if (v == s) return true;
    }
    return false;
}

// The main stages' bosses without exceptions: which phases get the long limit.
int baseLimit(int boss, int phase) {
    // Phases 12 and 14 are long for bosses 11 to 18; the later long phases depend on the boss.
    // Phase 16, for instance, gives 3000 for boss 12 but 4200 for boss 13, and phase 15 is long
    // only up to boss 14.
    switch (boss) {
        case 11:
        case 12: return isOneOf(phase, {12, 14, 15}) ? kLongLimit : kDefaultLimit;
        case 13:
        case 14: return isOneOf(phase, {12, 14, 15, 16}) ? kLongLimit : kDefaultLimit;
        case 15:
        case 16:
        case 17:
        case 18: return isOneOf(phase, {12, 14, 16, 17, 18}) ? kLongLimit : kDefaultLimit;
        default: return kDefaultLimit;
    }
}

// Phases of a main-stage boss that differ from the base rule; 0 where the base rule holds.
int mainStageException(int stage, int boss, int phase, int charaNum) {
    // Stage and boss are packed into one decimal key, so stage 11 with boss 14 is 1114. This stays
    // unambiguous because limitTimeFor lets only two-digit bosses through.
    switch (stage * 100 + boss) {
        case 1114:
            switch (phase) {
                // Both results are nonzero and therefore final. The 3000 has to be spelled out,
                // since returning 0 would fall back to the base rule, which gives boss 14 the long
                // 4200 in this phase.
                case 12: return isOneOf(charaNum, {7, 8, 9}) ? 4200 : 3000;
                case 14: return isOneOf(charaNum, {4, 5, 7, 8}) ? 3000 : 4200;
                case 15: return isOneOf(charaNum, {1, 11}) ? 3000 : 4200;
                case 16: return 4200;
            }
            return 0;
        case 1116: return isOneOf(phase, {17, 18}) ? 2100 : 0;
        case 1217: return phase == 16 ? 2400 : 0;
        case 1218: return isOneOf(phase, {18, 19}) ? 3900 : 0;
        // An exception can also shorten a phase: the base rule would give boss 17 the long limit
        // in phases 17 and 18.
        case 1317: return isOneOf(phase, {17, 18}) ? 3000 : 0;
        case 1414: return isOneOf(phase, {15, 16}) ? 1500 : 0;
        case 1417: return isOneOf(phase, {17, 18}) ? 5900 : 0;
        case 1517: return isOneOf(phase, {17, 18}) ? 3900 : 0;
        case 1615:
            if (phase == 14) return 2000;
            return isOneOf(phase, {17, 18}) ? 5400 : 0;
        case 1715: return phase == 16 ? 2000 : 0;
        case 1815: return isOneOf(phase, {17, 18}) ? 2000 : 0;
        case 1816: return isOneOf(phase, {17, 18}) ? 1800 : 0;
        case 1915:
            if (phase == 12) return 2020;
            return isOneOf(phase, {17, 18}) ? 2500 : 0;
        case 2017: return phase == 14 ? 2400 : 0;
        default: return 0;
    }
}

}  // namespace

// Works from the special cases to the general rule: the two road stages first, then the range
// checks, then mainStageException and last baseLimit. The result is in frames and depends only on
// the arguments, and any combination outside the tables gets kDefaultLimit.
int GameLayer::limitTimeFor(int stage, int boss, int phase, int chara) {
    const bool evenPhaseFrom12 = phase >= 12 && phase <= 28 && phase % 2 == 0;
    if (stage == kStageEx && boss == 11) {
        // Must come before the even-phase rule, under which the odd phase 27 would get 3000.
        if (phase == 27) return 2000;
        return evenPhaseFrom12 ? kLongLimit : kDefaultLimit;
    }
    if (stage == kStagePh && boss == 11) return evenPhaseFrom12 ? kLongLimit : kDefaultLimit;
    // One limit of 130 seconds whatever the phase.
    if (stage == kStagePh && boss == 12) return 7800;
    if (stage < kStage01 || stage > kStage10) return kDefaultLimit;
    // Only stages 12 and 13 have an eighth boss. The numbers agree with lastBossOfStage and have
    // to change together with it.
    const int lastBoss = (stage == 12 || stage == 13) ? 18 : 17;
    if (boss < 11 || boss > lastBoss) return kDefaultLimit;
    // Zero means "no exception", so a limit of 0 frames can't be expressed in that table. The
    // character matters only for stage 11, boss 14.
    if (int frames = mainStageException(stage, boss, phase, charaNumber(chara))) return frames;
    return baseLimit(boss, phase);
}

// An unknown stage gives 0, which matches none of the boss numbers from 11 up, so
// setStageBossCountNext wouldn't end the game there.
int GameLayer::lastBossOfStage(int stage) {
    switch (stage) {
        case 12:
        case 13: return 18;
        case 21: return 11;
        case 22: return 12;
        default: return (stage == 11 || (stage >= 14 && stage <= 20)) ? 17 : 0;
    }
}

// Reads the current selection, so stage, boss, phase and character must be set before the call.
// limitTimeMax keeps the starting value.
void GameLayer::setLimitTime() {
    limitTime = limitTimeFor(selectStageNum, selectBossNum, selectPhaseNum, selectCharaNum);
    limitTimeMax = limitTime;
}

// Sets the 130 seconds directly, without looking at the selection.
void GameLayer::setLimitTime_specify() {
    limitTime = 7800;
    limitTimeMax = 7800;
}

void GameLayer::setStageBossCountNext() {
    // Practice covers a single boss: the game ends with the selection left as it was, and no bomb
    // is added.
    if (bossPracticeFlg) {
        gameEndFlg = true;
        return;
    }
    if (bossRushFlg) return;  // the boss rush follows its own table
    // The beaten boss's number is kept because the checks below ask about that boss, while
    // selectBossNum already names the next one. On stage 12, beating boss 17 leads to boss 18 at
    // phase 11; beating boss 18 leaves 19 selected and ends the game.
    const int boss = selectBossNum;
    selectBossNum = boss + 1;
    if (boss == lastBossOfStage(selectStageNum)) {
        gameEndFlg = true;
    } else {
        selectPhaseNum = 11;
    }
    // These bosses are followed by a group that shares one gauge count.
    if ((boss == 14 && (selectStageNum == 12 || selectStageNum == 18)) || (boss == 15 && selectStageNum == 20)) {
        bossExistCount = 1;
    }
    // Comes after the early returns, so these two characters gain the bomb neither in boss
    // practice nor in the boss rush.
    if (selectCharaNum == kCharaDrossaA || selectCharaNum == kCharaDrossaB) bombCount += 1;
}

// Leaves the time limit alone; setLimitTime has to run afterwards for the new phase's limit to
// apply.
void GameLayer::setGameBossPhaseNext() { selectPhaseNum += 1; }

// Returns a separate vector of pointers in list order, which setBossDamage relies on to take the
// first. The callers' loops thus don't walk enemyList itself while they call into the bosses. The
// pointers carry no ownership.
std::vector<Enemy*> GameLayer::bossesInList() const {
    std::vector<Enemy*> bosses;
    for (Enemy* e : enemyList) {
        if (e->getTag() >= kTagBossMin && e->getTag() <= kTagBossMax) bosses.push_back(e);
    }
    return bosses;
}

void GameLayer::resetAllBossVitality(int n) {
    for (Enemy* boss : bossesInList()) {
        boss->setBossNextVitality();
        boss->resetBulletVariable();
        // Every boss moves on to its next vitality, but the one whose patternId is n keeps its
        // spell objects.
        if (boss->patternId != n) boss->deleteAllSpellObject();
    }
}

// The time-out kill: only the first boss of the list is hit, even in a group.
void GameLayer::setBossDamage() {
    std::vector<Enemy*> bosses = bossesInList();
    if (!bosses.empty()) bosses.front()->timeOutKill();
}

void GameLayer::setBossPosition() {
    for (Enemy* e : enemyList) {
        // Only the first enemy with one of these tags is moved, to the same point where the HUD
        // parks its gauges.
        if (isOneOf(e->getTag(), {80, 81, 82, 127, 128, 143, 144})) {
            e->setPosition(160, 600);
            return;
        }
    }
}

void GameLayer::getItem(int /*kind*/, bool /*flag*/) {}

void GameLayer::powerupWeapon() {
    // The check comes before the step, so the highest value this can set is 83.
    if (myShip && myShip->getBullet() <= 82) myShip->setBullet(static_cast<kMyBullet>(myShip->getBullet() + 1));
}

void GameLayer::resetWeapon() {
    if (myShip) myShip->setBullet(kMyBulletNone);
}
