// What an enemy leaves behind: item showers, rings and bonuses, and the last
// burst of one boss. Each appends records; the step fires them.
#include "app/my_math_util.h"
#include "enemies/enemy.h"
#include "play/game_layer.h"
#include "play/sound_effect.h"

namespace {

// The common shape of every drop: one item, no second phase, fired once.
Enemy::CreateItemCommand itemRecord(int kind, float x, float y, float angle, float speed, float accel,
                                    float speedLimit, int outCheckDelay) {
    // Zeroed first, so funcNo, its parameters and volleyWait stay 0 unless the caller sets them
    // afterwards.
    Enemy::CreateItemCommand c{};
    c.itemType = kind;
    c.x = x;
    c.y = y;
    c.moveAngle = angle;
    c.speed = speed;
    c.accel = accel;
    c.speedLimit = speedLimit;
    c.wayCount = 1;
    c.phaseDelay = -1;
    c.outCheckDelay = static_cast<int16_t>(outCheckDelay);
    c.volleyCount = 1;
    return c;
}

constexpr int kItemLife = 0, kItemBomb = 1, kItemPoint = 2, kItemShower = 3;
constexpr int kLookFairyAlt = 235;

}  // namespace

// Kinds other than 0 and 1 queue nothing.
void Enemy::emitItemDravik(int kind) {
    if (kind == 0) {
        // The capture ring: 300 items on a three-turn spiral round the ship,
        // five a frame, flying to it.
        const int a = MyMathUtil::random(1, 360);
        for (int g = 0; g < 60; ++g) {
            for (int n = 0; n < 5; ++n) {
                // A step of 18 degrees over 60 groups makes 1080 degrees. The jitter of 9 either
                // way is half a step, so neighbouring groups meet without a gap.
                const int angle = a + 18 * g + MyMathUtil::random(-9, 9);
                const int r = 120 + MyMathUtil::random(-20, 20);
                const float fa = static_cast<float>(angle);
                // x and y hold only the offset from the ring's centre, at a radius of 100 to 140;
                // the shower below stores field positions instead.
                CreateItemCommand c = itemRecord(kItemShower, MyMathUtil::cos(fa) * static_cast<float>(r),
                                                 MyMathUtil::sin(fa) * static_cast<float>(r), fa, 3, -0.2f, 0, 60);
                c.funcNo = 1;
                c.funcParam1 = 15;
                c.funcParam3 = 99;
                // The five items of a group share one wait, from 0 for the first group to 59 for
                // the last.
                c.volleyWait = static_cast<int16_t>(g);
                itemCommandList.push_back(c);
            }
        }
    } else if (kind == 1) {
        // The phase-end shower: 200 items over the whole field in 10 frames.
        for (int g = 0; g < 10; ++g) {
            for (int n = 0; n < 20; ++n) {
                const int x = MyMathUtil::random(0, 320);
                const int y = MyMathUtil::random(40, 480);
                CreateItemCommand c = itemRecord(kItemShower, static_cast<float>(x), static_cast<float>(y), 90, 3,
                                                 -0.2f, 0, 60);
                c.funcNo = 2;
                c.funcParam1 = 15;
                c.volleyWait = static_cast<int16_t>(g);
                itemCommandList.push_back(c);
            }
        }
    }
}

// The first matching rule wins, so the order matters. The carrier ids lie inside the 12101001 to
// 12250001 range and must be tested before it: 12108001 drops a bomb with parameter 1 and a life
// with 2, but with 0 falls through to a scatter. The fairy look is also tested before the range,
// giving eight points instead of five. The two ids with an empty branch need it, or they would
// drop the sixty points of the last case.
void Enemy::emitItemLumsk() {
    const int id = patternId;
    const int p4 = scriptParam4;
    auto single = [this](int kind) { itemCommandList.push_back(itemRecord(kind, -1, -1, 90, 1, -0.015f, -2, 100)); };
    // Drops the points at random angles, 4 to 25 units from the enemy, so they may overlap.
    auto scatter = [this](int count) {
        for (int i = 0; i < count; ++i) {
            const float a = static_cast<float>(MyMathUtil::random(1, 360));
            const float r = static_cast<float>(MyMathUtil::random(4, 25));
            itemCommandList.push_back(itemRecord(kItemPoint, getPositionX() + MyMathUtil::cos(a) * r,
                                                 getPositionY() + MyMathUtil::sin(a) * r, 90, 1, -0.015f, -2, 1));
        }
    };
    if ((id == 12104001 || id == 12204001 || id == 12220001 || id == 12240001) && p4 == 1) {
        single(kItemBomb);
    } else if ((id == 12108001 || id == 12120001 || id == 12210001) && (p4 == 1 || p4 == 2)) {
        // These carry a bomb or a life; with any other parameter they scatter
        // points like every road enemy.
        single(p4 == 1 ? kItemBomb : kItemLife);
    } else if ((id == 12230001 || id == 12250001) && p4 == 2) {
        single(kItemLife);
    } else if (look == kLookFairyAlt) {
        scatter(8);
    } else if (id >= 12101001 && id <= 12250001) {
        scatter(5);
    } else if (id == 1210116 || id == 1210118) {
        // these familiars leave nothing
    } else {
        // Two turns of points round the enemy.
        for (int i = 0; i < 60; ++i) {
            // Sixty steps of 12 degrees make 720. The jitter of 5 is under half a step, so the
            // items keep their order round the circle, at a radius of 30 to 56.
            const float a = static_cast<float>(12 * i + MyMathUtil::random(-5, 5));
            const float r = static_cast<float>(30 + MyMathUtil::random(0, 26));
            CreateItemCommand c = itemRecord(kItemPoint, getPositionX() + MyMathUtil::cos(a) * r,
                                             getPositionY() + MyMathUtil::sin(a) * r, 90, 1, -0.015f, -2, 1);
            c.volleyWait = 1;
            itemCommandList.push_back(c);
        }
    }
}

// Picks the bonus from the game's count, which is only read here. In boss-rush mode 11 nothing is
// paid.
void Enemy::emitItemBounus() {
    GameLayer* game = GameLayer::getGameLayer();
    const int captures = game->getItemBonusCount();
    int kind;
    if (bossRushFlg && bossRushMode == 11) {
        return;
    } else if (bossRushFlg && bossRushMode == 12) {
        // Pays at counts such as 10 and 20; a count of 0 passes the test as well.
        if (captures % 10 != 0) return;
        kind = kItemBomb;
    } else {
        // Every third count pays a life: 0 and 1 give a bomb, 2 a life, 3 and 4 a bomb, 5 a life.
        kind = captures % 3 == 2 ? kItemLife : kItemBomb;
    }
    itemCommandList.push_back(itemRecord(kind, -1, -1, 90, 1, -0.015f, -2, 1));
}

// Queues the rings on the boss's own bulletCommandList, up to 150 records for each familiar.
// Callers run it after the field sweep, which would empty that list.
void Enemy::emitBulletLast() {
    // In spell practice the phase has not been moved on when this runs, so the ending phase is
    // still 15; otherwise setBossNextPhase has already made it 16.
    const int lastPhase = spellPracticeFlg ? 15 : 16;
    if (enemyType != kEnemyBossS10B4 || bossPhase != lastPhase) return;
    GameLayer* game = GameLayer::getGameLayer();
    game->ExeSoundEffect(kSeJingle);
    struct Familiar {
        int patternId;
        float x, y;
    };
    constexpr Familiar kFamiliars[] = {{110040501, 240, 300}, {110040502, 80, 300}};
    for (const Familiar& f : kFamiliars) {
        // A familiar that the game does not find fires no rings, so the burst may be halved or
        // empty while the sound still plays.
        if (!game->EnemySerchNum(f.patternId)) continue;
        // Five rings four frames apart from where the familiar floats.
        for (int k = 0; k < 5; ++k) {
            const int a = MyMathUtil::random(1, 360);
            for (int j = 0; j < 30; ++j) {
                CreateBulletCommand c{};
                c.bulletType = 143;  // mid star, cyan
                c.blend = 1;
                c.x = f.x;
                c.y = f.y;
                // Thirty bullets at 12 degrees close a full circle; the random start turns each of
                // the five rings differently.
                c.moveAngle = static_cast<float>(a + 12 * j);
                c.speed = 4.5f;
                c.wayCount = 1;
                c.phaseDelay = -1;
                c.outCheckDelay = 1;
                c.volleyCount = 1;
                c.waitFrames = j % 2 == 0 ? 1 : 0;
                // Even and odd bullets split their delay differently between the two fields but
                // reach the same sum, 4 * k + 1: in ring 2 that is 8 + 1 for even ones and 9 + 0
                // for odd ones.
                c.volleyWait = static_cast<int16_t>(j % 2 == 0 ? 4 * k : 4 * k + 1);
                bulletCommandList.push_back(c);
            }
        }
    }
}
