// The boss phase driver: home move, spell-card start, gauge, then the stage's
// pattern function once a frame, and the screen clear at each phase start.
#include "enemies/boss_phases.h"
#include "enemies/enemy.h"
#include "play/game_layer.h"

namespace {

struct KindPhase {
    int kind, phase;
};

// N is deduced from the table, so rows can be added without keeping a count. A row matches only
// when both kind and phase agree.
template <size_t N>
bool listed(const KindPhase (&rows)[N], int kind, int phase) {
    for (const KindPhase& r : rows) {
        if (r.kind == kind && r.phase == phase) return true;
    }
    return false;
}

// Home positions of a single boss other than (160, 340).
constexpr KindPhase kHomeLow[] = {
    {15, 14}, {21, 12}, {26, 18}, {30, 12}, {31, 12}, {40, 17}, {42, 17}, {43, 14}, {48, 16}, {49, 16}, {50, 12},
    {56, 14}, {56, 16}, {60, 14}, {61, 17}, {65, 14}, {69, 12}, {74, 12}, {74, 15}, {76, 17}, {77, 12}, {87, 27},
    {88, 18},
};  // (160, 260)
constexpr KindPhase kHomeMid[] = {{55, 17}, {60, 15}, {77, 17}, {78, 16}};  // (160, 300)
constexpr KindPhase kHomeRight[] = {{76, 12}};                               // (320, 340)

// Survival cards: the player cannot shoot and must last out the time.
constexpr KindPhase kSurvival[] = {
    {16, 17}, {25, 16}, {26, 18}, {33, 17}, {39, 15}, {48, 17}, {56, 14},
    {61, 16}, {71, 17}, {76, 12}, {76, 17}, {86, 14}, {87, 27}, {88, 27},
};

// Cards whose boss bombs cannot hurt.
constexpr KindPhase kBombProof[] = {
    {15, 17}, {24, 17}, {34, 17}, {41, 17}, {48, 17}, {55, 17}, {62, 17}, {70, 17}, {77, 17}, {86, 17},
};
constexpr KindPhase kDamageCut[] = {{18, 14}, {81, 12}};

// Writes home only when it returns true; false means the boss gets no homing move. A single boss
// always gets a home, with (160, 340) for pairs in none of the tables.
bool homeOf(int kind, int phase, int patternId, int bossCount, eng::Vec2& home) {
    if (bossCount == 1) {
        if (listed(kHomeLow, kind, phase)) home = {160, 260};
        else if (listed(kHomeMid, kind, phase)) home = {160, 300};
        else if (listed(kHomeRight, kind, phase)) home = {320, 340};
        else home = {160, 340};
        return true;
    }
    // A boss group: the pair of stage 10 changes sides in phase 13.
    if (kind == kEnemyBossS10B5A && patternId == 0) {
        if (phase == 12) { home = {80, 260}; return true; }
        if (phase == 13) { home = {240, 340}; return true; }
        if (phase == 15) { home = {160, 400}; return true; }
    }
    if (kind == kEnemyBossS10B5B && patternId == 1) {
        if (phase == 12) { home = {240, 260}; return true; }
        if (phase == 13) { home = {80, 340}; return true; }
        if (phase == 15) { home = {160, 280}; return true; }
    }
    // Groups in general take their place from patternId. The stage 10 pair also lands here in
    // phases not handled above: in phase 14 they stand at (80, 340) and (240, 340).
    switch (patternId) {
        case 0: home = {80, 340}; return true;
        case 1: home = {240, 340}; return true;
        case 2: home = {160, 400}; return true;
        default: return false;
    }
}

// With speed, dx and dy all zero this is a displacement segment that goes nowhere, which holds the
// boss still for the given frames.
Enemy::MoveCommand wait(int duration) {
    Enemy::MoveCommand m{};
    m.duration = duration;
    return m;
}

// The stage pattern function of a boss kind; null for the plain boss.
using PatternFunction = void (Enemy::*)();
// The ranges join up without gaps from 10 to 89. A kind outside them yields null, so the caller
// must test the result before calling it.
PatternFunction patternOf(int kind) {
    if (kind >= 10 && kind <= 16) return &Enemy::setBossBullet11;
    if (kind >= 17 && kind <= 26) return &Enemy::setBossBullet12;
    if (kind >= 27 && kind <= 35) return &Enemy::setBossBullet13;
    if (kind >= 36 && kind <= 42) return &Enemy::setBossBullet14;
    if (kind >= 43 && kind <= 49) return &Enemy::setBossBullet15;
    if (kind >= 50 && kind <= 56) return &Enemy::setBossBullet16;
    if (kind >= 57 && kind <= 63) return &Enemy::setBossBullet17;
    if (kind >= 64 && kind <= 71) return &Enemy::setBossBullet18;
    if (kind >= 72 && kind <= 78) return &Enemy::setBossBullet19;
    if (kind >= 79 && kind <= 86) return &Enemy::setBossBullet20;
    if (kind == 87) return &Enemy::setBossBullet21;
    if (kind == 88 || kind == 89) return &Enemy::setBossBullet22;
    return nullptr;
}

}  // namespace

bool isBossSurvivalPhase(int kind, int phase) { return listed(kSurvival, kind, phase); }

// Each phase runs on phaseFrame: moves are queued at 0, card rules are set at D, the gauge is
// shown at D + 60, and the pattern runs from D + 120 on.
void EnemyBoss01::update2() {
    GameLayer* game = GameLayer::getGameLayer();
    const int D = phaseStartDelay;
    const int F = phaseFrame;

    if (age == 0 && game->getGameMode() == 0) game->setEnemyLifeGage(100, patternId);
    // The phase clock keeps counting while the boss is finishing, though everything below is
    // skipped.
    if (finishSetFlg) {
        ++phaseFrame;
        return;
    }
    // Moves left over from the previous phase are dropped first, or they would delay the trip
    // home. The trip takes 60 frames and the wait D, so with the 60-frame wait added at D + 60 the
    // queue lasts until the pattern starts: for D = 60, 60 + 60 + 60 = 180.
    if (F == 0) {
        moveCommandList.clear();
        eng::Vec2 home;
        if (homeOf(enemyType, bossPhase, patternId, game->getBossExistCount(), home)) {
            MoveCommand m{};
            // Segments take offsets, not targets, so the distance is measured from where the boss
            // stands now.
            m.dx = home.x - getPositionX();
            m.dy = home.y - getPositionY();
            m.easeFlg = true;
            m.duration = 60;
            moveCommandList.push_back(m);
        }
        moveCommandList.push_back(wait(D));
    }
    if (enemyType == kEnemyBossPhB2 && bossPhase == 11 && F <= 32) {
        // At F = 32 the product is 256, which would wrap to 0 in a uint8_t and hide the boss
        // again; the cap keeps it at 255.
        setOpacity(static_cast<uint8_t>(8 * F < 255 ? 8 * F : 255));  // fades in
    }

    if (F == D) {
        if (checkBossSpellPhase()) {
            game->setSpellModeFlg(true);
            game->setUsedBombInSpellFlg(false);
            game->setUsedLifeInSpellFlg(false);
            game->setSpellCardEffect();
            // Bosses of a group each run this driver, so only the one with patternId 0 does the
            // counting for the card.
            if (patternId == 0) {
                game->saveSpellRetryCount();
                game->setSpellCountIcon(-1);
            }
            // Mode 1 and the disabled shot outlast this phase. They are undone at the start of the
            // next one, by the else branch here for an ordinary card or by the non-card branch
            // below.
            if (listed(kSurvival, enemyType, bossPhase)) {
                hitByBombIs = false;
                game->setGameMode(1);
                game->setMyshipShotFlg(false);
            } else {
                game->setGameMode(0);
                game->setMyshipShotFlg(true);
            }
            if (listed(kBombProof, enemyType, bossPhase)) hitByBombIs = false;
            if (listed(kDamageCut, enemyType, bossPhase)) damageCutFlg = true;
            if (enemyType == kEnemyBossS08B6 && bossPhase == 14) {
                hitIs = false;
                hitByShotIs = false;
                hitByBombIs = false;
            }
            // These two kinds resist bombs on every card, whatever the phase, so they need no
            // table rows.
            if (enemyType == kEnemyBossExB1 || enemyType == kEnemyBossPhB1) hitByBombIs = false;
            if (enemyType == kEnemyBossPhB2 && bossPhase == 11) {
                hitByBombIs = false;
                game->setLimitTime_specify();
            }
        } else {
            game->setSpellModeFlg(false);
            if (game->getGameMode() == 1) {
                game->setGameMode(0);
                game->setMyshipShotFlg(true);
            }
        }
    } else if (F == D + 60) {
        moveCommandList.push_back(wait(60));
        if (patternId >= 0 && patternId <= 2) game->setEnemyLifeGageOpacity(patternId, 255);
        // Taken after the 60 frames of the homing move, so it records the place where the boss
        // settled.
        eOldPoint = getPosition();
    } else if (F >= D + 120) {
        if (PatternFunction pattern = patternOf(enemyType)) (this->*pattern)();
        // Counts from 0 at the first pattern call and goes up after it, so a pattern sees 0 on its
        // first frame of a phase only if the counter was reset beforehand.
        ++patternFrame;
    }

    if (F <= 9) {
        sweepField();  // the first frames of a phase sweep the field clear
    }
    // Raised last; the tests above use the copy in F, so they all see the same frame number.
    ++phaseFrame;
}
