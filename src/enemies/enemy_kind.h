#pragma once
// The enemy kinds: 0 the ordinary enemy and familiar, 1..8 kinds no stage
// creates, 9 a plain boss, 10..89 one value per boss picture. Within a stage the
// kinds follow the pictures, not the order the bosses appear in.

enum kEnemy : int {
    kEnemy01 = 0, kEnemy02, kEnemy03, kEnemy04, kEnemy05, kEnemy06, kEnemy07, kEnemy08, kEnemy09,
    kEnemyBossDefault = 9,
    kEnemyBossS01B1 = 10, kEnemyBossS01B2, kEnemyBossS01B3, kEnemyBossS01B4, kEnemyBossS01B5,
    kEnemyBossS01B7, kEnemyBossS01B6,
    kEnemyBossS02B1 = 17, kEnemyBossS02B2, kEnemyBossS02B3, kEnemyBossS02B4A, kEnemyBossS02B4B,
    kEnemyBossS02B4C, kEnemyBossS02B5, kEnemyBossS02B6, kEnemyBossS02B7, kEnemyBossS02B8,
    kEnemyBossS03B1 = 27, kEnemyBossS03B2, kEnemyBossS03B3, kEnemyBossS03B4A, kEnemyBossS03B4B,
    kEnemyBossS03B5, kEnemyBossS03B7, kEnemyBossS03B8, kEnemyBossS03B6,
    kEnemyBossS04B1 = 36, kEnemyBossS04B2, kEnemyBossS04B3, kEnemyBossS04B4, kEnemyBossS04B5,
    kEnemyBossS04B7, kEnemyBossS04B6,
    kEnemyBossS05B1 = 43, kEnemyBossS05B2, kEnemyBossS05B3, kEnemyBossS05B4, kEnemyBossS05B6,
    kEnemyBossS05B7, kEnemyBossS05B5,
    kEnemyBossS06B1 = 50, kEnemyBossS06B2, kEnemyBossS06B3, kEnemyBossS06B4, kEnemyBossS06B6,
    kEnemyBossS06B7, kEnemyBossS06B5,
    kEnemyBossS07B1 = 57, kEnemyBossS07B2, kEnemyBossS07B3, kEnemyBossS07B4, kEnemyBossS07B5,
    kEnemyBossS07B7, kEnemyBossS07B6,
    kEnemyBossS08B1 = 64, kEnemyBossS08B2, kEnemyBossS08B3, kEnemyBossS08B4A, kEnemyBossS08B4B,
    kEnemyBossS08B6, kEnemyBossS08B7, kEnemyBossS08B5,
    kEnemyBossS09B1 = 72, kEnemyBossS09B2, kEnemyBossS09B3, kEnemyBossS09B4, kEnemyBossS09B5,
    kEnemyBossS09B7, kEnemyBossS09B6,
    kEnemyBossS10B1 = 79, kEnemyBossS10B2, kEnemyBossS10B3, kEnemyBossS10B4, kEnemyBossS10B5A,
    kEnemyBossS10B5B, kEnemyBossS10B6, kEnemyBossS10B7,
    kEnemyBossExB1 = 87,
    kEnemyBossPhB1 = 88, kEnemyBossPhB2 = 89,
};

inline bool isBossKind(int kind) { return kind >= 10 && kind <= 89; }

// Members of the boss groups (two or three bosses fought together).
inline bool isBossGroupKind(int kind) {
    return kind == 20 || kind == 21 || kind == 22 || kind == 67 || kind == 68 || kind == 83 || kind == 84;
}
