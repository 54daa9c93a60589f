// The boss fights as data: which phases are spell cards, how much life each
// phase has and what entering a phase changes.
#include <cstdint>
#include <initializer_list>

#include "enemies/boss_phases.h"
#include "enemies/enemy.h"
#include "play/game_layer.h"

namespace {

// The spell-card phases of a boss kind, as a bit per phase id 11..28.
constexpr uint32_t phases(std::initializer_list<int> ids) {
    // Bit 0 stands for phase 11, so {12, 14} sets bits 1 and 3 and gives 10. An id below 11 would
    // shift by a negative amount, and the highest one in use, 28, takes bit 17.
    uint32_t bits = 0;
    for (int id : ids) bits |= 1u << (id - 11);
    return bits;
}

// This is the one source for both the spell-card test and the end of a fight, so adding a later
// phase to a kind's list also moves its end phase. A kind that is not listed gives 0, which
// bossEndPhase passes on as "no phases".
uint32_t spellPhasesOf(int kind) {
    switch (kind) {
        case 10: case 11: case 17: case 18: case 27: case 28: case 36: case 37: case 43: case 44:
        case 50: case 51: case 57: case 58: case 64: case 65: case 72: case 73: case 79: case 80:
            return phases({12, 14});
        case 12: case 13: case 19: case 20: case 21: case 22: case 29: case 30: case 31: case 38:
        case 39: case 45: case 46: case 52: case 53: case 59: case 60: case 66: case 67: case 68:
        case 74: case 75: case 81: case 82:
            return phases({12, 14, 15});
        case 14: case 15: case 16: case 23: case 24: case 25: case 32: case 33: case 34: case 35:
        case 40: case 41: case 42: case 47: case 48: case 49: case 54: case 55: case 56: case 61:
        case 62: case 63: case 69: case 70: case 71: case 76: case 77: case 78: case 83: case 84:
        case 85: case 86:
            return phases({12, 14, 16, 17});
        case 26: return phases({12, 14, 16, 17, 18});
        case 87: case 88: return phases({12, 14, 16, 18, 20, 22, 24, 26, 27, 28});
        case 89: return phases({11});
        default: return 0;
    }
}


}  // namespace

bool isBossSpellPhase(int kind, int phase) {
    // The range check has to come first, because a phase outside 11 to 28 could make the shift
    // negative or too wide. For kind 26 the bits are 234; phase 18 shifts them right by 7, which
    // leaves 1, so it is a spell card.
    return phase >= 11 && phase <= 28 && (spellPhasesOf(kind) >> (phase - 11) & 1u) != 0;
}

// Every fight ends one phase after its last spell card.
int bossEndPhase(int kind) {
    const uint32_t bits = spellPhasesOf(kind);
    // Without this return, a kind with no spell cards would fall through with last at 11 and
    // report an end phase of 12.
    if (bits == 0) return 0;
    int last = 11;
    for (int id = 11; id <= 28; ++id) {
        // The ids rise, so the last bit found is the highest. Kind 10 ends at phase 15, kind 26 at
        // 19, kind 89 at 12 and kind 87 at 29.
        if (bits >> (id - 11) & 1u) last = id;
    }
    return last + 1;
}

namespace {

// Phases from 12 on have 40000 unless listed here.
struct PhaseVitality {
    int kind, phase, vitality;
};

// Entries may also name phases between the spell cards, such as phase 13 of kind 36. The search
// stops at the first match, so a second entry for the same kind and phase would have no effect.
constexpr PhaseVitality kVitality[] = {
    {14, 12, 45000}, {14, 16, 50000},
    {15, 14, 65000}, {15, 16, 65000}, {15, 17, 70000},
    {16, 12, 35000},
    {18, 14, 15000},
    {20, 14, 50000}, {20, 15, 45000}, {21, 14, 50000}, {21, 15, 45000}, {22, 14, 50000}, {22, 15, 45000},
    {23, 12, 70000}, {23, 14, 50000}, {23, 16, 35000}, {23, 17, 50000},
    {24, 16, 50000}, {24, 17, 60000},
    {25, 14, 55000}, {25, 17, 50000},
    {26, 12, 70000}, {26, 14, 55000}, {26, 16, 46000}, {26, 17, 90000},
    {28, 12, 55000}, {28, 14, 45000},
    {29, 12, 50000}, {29, 14, 50000}, {29, 15, 55000},
    {30, 12, 30000},
    {32, 14, 45000}, {32, 17, 45000},
    {33, 12, 55000}, {33, 14, 55000},
    {34, 16, 60000}, {34, 17, 75000},
    {35, 14, 45000}, {35, 16, 60000}, {35, 17, 60000},
    {36, 13, 35000},
    {37, 13, 35000}, {37, 14, 50000},
    {38, 13, 35000},
    {39, 12, 30000}, {39, 14, 35000},
    {40, 17, 45000},
    {41, 16, 45000}, {41, 17, 70000},
    {42, 14, 50000}, {42, 17, 50000},
    {43, 13, 35000},
    {45, 12, 45000}, {45, 13, 35000}, {45, 15, 45000},
    {47, 12, 55000}, {47, 14, 70000},
    {48, 13, 50000}, {48, 14, 60000}, {48, 15, 50000}, {48, 16, 50000},
    {49, 14, 45000}, {49, 16, 50000},
    {50, 13, 35000}, {50, 14, 45000},
    {51, 13, 35000},
    {52, 12, 45000}, {52, 15, 55000},
    {54, 16, 50000}, {54, 17, 50000},
    {55, 14, 60000}, {55, 17, 70000},
    {56, 15, 35000}, {56, 16, 45000},
    {60, 14, 50000},
    {62, 12, 50000}, {62, 16, 60000}, {62, 17, 75000},
    {63, 17, 44000},
    {67, 15, 30000}, {68, 15, 30000},
    {69, 12, 50000}, {69, 17, 30000},
    {70, 16, 50000}, {70, 17, 70000},
    {74, 12, 35000},
    {76, 14, 35000}, {76, 17, 70000},
    {77, 12, 55000}, {77, 14, 60000}, {77, 17, 75000},
    {79, 12, 30000},
    {80, 14, 50000},
    {81, 12, 15000},
    {82, 15, 25000},
    {83, 12, 25000}, {84, 12, 25000},
    {85, 12, 50000},
    {86, 14, 55000}, {86, 15, 32000}, {86, 16, 50000}, {86, 17, 70000},
    {87, 22, 50000}, {87, 26, 50000}, {87, 28, 120000},
    {88, 19, 25000}, {88, 22, 48000}, {88, 26, 60000}, {88, 28, 80000},
};

// Apart from Effect, these actions write fixed values instead of toggling, so repeating one leaves
// the same state behind.
enum class Act {
    Effect,         // a charge effect at the boss (or at the given point)
    SurvivalOver,   // game mode 0, bombs hit again, the ship may fire, effect 20 (255, 0)
    ShotsHitAgain,  // the body collides and shots hurt again
    BombsHitAgain,
    RotationZero,
    DamageCutOff,
    ScaleOneHit30,  // scale 1 and a hit radius of 30
    OpacityFull,
};

// The fields type, a, b, f1 and f2 are arguments for BossChargeEffect and are read by Effect
// alone. The point x, y counts only when at is true; otherwise the effect starts from the boss's
// position. In the entries of kind 58, two effects are placed at (0, 260) and (320, 260) and the
// other two at the boss.
struct PhaseAction {
    int kind, phase;
    Act act;
    int type = 0, a = 0, b = 0;
    float f1 = 0, f2 = 0;
    bool at = false;
    float x = 0, y = 0;
};

// The actions of entering a phase, in the order they are done.
const PhaseAction kActions[] = {
    {14, 13, Act::Effect, 9}, {14, 13, Act::ShotsHitAgain},
    {14, 15, Act::Effect, 9}, {14, 15, Act::ShotsHitAgain},
    {14, 18, Act::Effect, 9}, {14, 18, Act::ShotsHitAgain},
    {16, 18, Act::SurvivalOver},
    {18, 13, Act::RotationZero}, {18, 15, Act::DamageCutOff}, {18, 15, Act::RotationZero},
    {23, 13, Act::Effect, 8}, {23, 15, Act::Effect, 8}, {23, 17, Act::Effect, 8}, {23, 18, Act::Effect, 8},
    {25, 13, Act::RotationZero}, {25, 15, Act::RotationZero},
    {25, 17, Act::RotationZero}, {25, 17, Act::SurvivalOver}, {25, 18, Act::RotationZero},
    {26, 17, Act::Effect, 18, 255, 1},
    {28, 15, Act::Effect, 6, 99, 0},
    {32, 13, Act::Effect, 10}, {32, 15, Act::Effect, 10}, {32, 17, Act::Effect, 10}, {32, 18, Act::Effect, 10},
    {33, 18, Act::SurvivalOver},
    {39, 16, Act::SurvivalOver},
    {46, 13, Act::Effect, 21},
    {49, 13, Act::OpacityFull},
    {56, 15, Act::SurvivalOver}, {56, 18, Act::Effect, 24},
    {58, 12, Act::Effect, 32, 99, 0, 0, 0, true, 0, 260}, {58, 12, Act::Effect, 34, 99, 0},
    {58, 12, Act::Effect, 32, 99, 1, 0, 0, true, 320, 260}, {58, 12, Act::Effect, 33, 99, 0},
    {58, 14, Act::Effect, 32, 99, 0, 0, 0, true, 0, 260}, {58, 14, Act::Effect, 34, 99, 0},
    {58, 14, Act::Effect, 32, 99, 1, 0, 0, true, 320, 260}, {58, 14, Act::Effect, 33, 99, 0},
    {61, 17, Act::SurvivalOver},
    {67, 15, Act::Effect, 30}, {68, 15, Act::Effect, 30},
    {69, 17, Act::Effect, 25, 0, 0, 360, 0},
    {70, 17, Act::ScaleOneHit30},
    {71, 18, Act::SurvivalOver},
    {76, 13, Act::SurvivalOver}, {76, 18, Act::SurvivalOver},
    {81, 13, Act::DamageCutOff},
    {82, 16, Act::Effect, 27},
    {86, 15, Act::SurvivalOver},
    {87, 13, Act::BombsHitAgain}, {87, 15, Act::BombsHitAgain}, {87, 17, Act::BombsHitAgain},
    {87, 19, Act::BombsHitAgain}, {87, 21, Act::BombsHitAgain}, {87, 23, Act::BombsHitAgain},
    {87, 25, Act::BombsHitAgain}, {87, 28, Act::SurvivalOver},
    {88, 13, Act::BombsHitAgain}, {88, 15, Act::BombsHitAgain}, {88, 17, Act::BombsHitAgain},
    {88, 19, Act::BombsHitAgain}, {88, 21, Act::BombsHitAgain}, {88, 23, Act::BombsHitAgain},
    {88, 25, Act::BombsHitAgain}, {88, 28, Act::SurvivalOver}, {88, 29, Act::Effect, 31, 1, 1},
};

}  // namespace

int bossPhaseVitality(int kind, int phase) {
    // Kind 14 gets 45000 in phase 12 from the table, while its phase 13 has no entry and falls
    // through to 40000.
    for (const PhaseVitality& v : kVitality) {
        if (v.kind == kind && v.phase == phase) return v.vitality;
    }
    return 40000;
}

// Brings the boss into the phase the game layer now reports: it runs the entry actions, then
// either sets the new life or marks the fight as over, and last handles the end of a boss-rush
// turn.
void Enemy::setBossNextVitality() {
    GameLayer* game = GameLayer::getGameLayer();
    // The game layer must already hold the new phase when this is called, since the actions, the
    // life and the end test below all depend on this number.
    bossPhase = game->getSelectPhaseNum();
    // For a kind without phases this is 0, so the range test below fails and neither actions nor
    // life are applied.
    const int end = bossEndPhase(enemyType);
    // Kind 89 has a single phase whose life comes from its spawner.
    if (isBossKind(enemyType) && bossPhase >= 12 && bossPhase <= end) {
        // The whole table is scanned without stopping at a match, because one phase can have
        // several actions. Kind 25 in phase 17 first resets its rotation and then runs
        // SurvivalOver. The end phase has actions too, such as phase 18 of kind 14, so this loop
        // comes before the end test.
        for (const PhaseAction& a : kActions) {
            if (a.kind != enemyType || a.phase != bossPhase) continue;
            switch (a.act) {
                case Act::Effect:
                    game->BossChargeEffect(a.at ? eng::Vec2(a.x, a.y) : getPosition(), a.type, a.a, a.b, a.f1, a.f2);
                    break;
                case Act::SurvivalOver:
                    // This undoes the state of a survival card, in which the ship cannot shoot. It
                    // belongs to the phase after the card, which may be the end phase, as with
                    // phase 18 of kind 16.
                    game->setGameMode(0);
                    hitByBombIs = true;
                    game->setMyshipShotFlg(true);
                    game->BossChargeEffect(getPosition(), 20, 255, 0, 0, 0);
                    break;
                case Act::ShotsHitAgain:
                    hitIs = true;
                    hitByShotIs = true;
                    break;
                case Act::BombsHitAgain: hitByBombIs = true; break;
                case Act::RotationZero: setRotation(0); break;
                case Act::DamageCutOff: damageCutFlg = false; break;
                case Act::ScaleOneHit30:
                    setScale(1);
                    hitDis = 30;
                    break;
                case Act::OpacityFull: setOpacity(255); break;
            }
        }
        // The end phase has no life of its own: vitality keeps its old value and only the flag is
        // set.
        if (bossPhase == end) {
            lastPhaseFlg = true;
        } else {
            // Both fields take the same value, so the current life and the phase's starting life
            // agree on entry.
            vitality = vitalityIni = bossPhaseVitality(enemyType, bossPhase);
        }
    }
    // This stands outside the phase range test, so a boss rush can finish a boss well before its
    // own end phase. The life set above may then be a fresh one, but lastPhaseFlg still marks the
    // boss as done.
    if (bossRushFlg && bossRushPhaseCnt == 2) {
        // The boss's boss-rush card has just ended: this boss is done.
        lastPhaseFlg = true;
        game->setBossRushBossNormalStatus();
        game->resetBackGround();
        // Bosses that fight as a group need this extra call; for a single boss the flag and the
        // two resets above are all that happens here.
        if (isBossGroupKind(enemyType)) game->BossAllClear();
    }
}
