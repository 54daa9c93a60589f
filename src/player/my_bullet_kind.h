#pragma once
// The kind of every player projectile: 0..61 the characters' shots, 62..82 the
// bomb parts, 83 the graze spark. Only the kinds the play scene names are
// listed so far; the shots and bombs fill in the rest.

enum kMyBullet : int {
    kMyBulletNone = 0,
    kMyBulletNerthBomb = 72,
    kMyBulletMurrowBomb1 = 78,
    kMyBulletGrazeSpark = 83,  // also the kind of the time-out kill
};
