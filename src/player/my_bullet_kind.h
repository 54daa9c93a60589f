#pragma once
// The kind of every player projectile: 0..61 the characters' shots, 62..82 the
// bomb parts, 83 the graze spark (also the kind of the time-out kill). The
// enemies scale the damage they take by it.

enum kMyBullet : int {
    kMyBulletNone = 0,
    kMyBulletTolvieAMain = 0,
    kMyBulletTolvieASub = 1,
    kMyBulletTolvieBSub = 2,
    kMyBulletGrendaAMain = 3,
    kMyBulletGrendaASub1 = 4,
    kMyBulletGrendaASub2 = 5,
    kMyBulletGrendaASub3 = 6,
    kMyBulletGrendaASub4 = 7,
    kMyBulletGrendaBMain = 8,
    kMyBulletGrendaBSub = 9,
    kMyBulletOvlinAMain1 = 10,
    kMyBulletOvlinAMain2 = 11,
    kMyBulletOvlinAMain3 = 12,
    kMyBulletOvlinAMain4 = 13,
    kMyBulletOvlinAMain5 = 14,
    kMyBulletOvlinAMain6 = 15,
    kMyBulletOvlinASub = 16,
    kMyBulletOvlinBSub = 17,
    kMyBulletDelpheAMain = 18,
    kMyBulletDelpheASub = 19,
    kMyBulletDelpheBSub = 20,
    kMyBulletQuillaAMain = 21,
    kMyBulletQuillaASub = 22,
    kMyBulletQuillaBSub = 23,
    kMyBulletBastreAMain = 24,
    kMyBulletBastreASub1 = 25,
    kMyBulletBastreASub2 = 26,
    kMyBulletBastreASub3 = 27,
    kMyBulletBastreASub4 = 28,
    kMyBulletBastreASub5 = 29,
    kMyBulletBastreASub6 = 30,
    kMyBulletBastreASub7 = 31,
    kMyBulletBastreASub8 = 32,
    kMyBulletBastreBMain = 33,
    kMyBulletBastreBSub = 34,
    kMyBulletNerthAMain = 35,
    kMyBulletNerthASub = 36,
    kMyBulletNerthBMain = 37,
    kMyBulletNerthBSub = 38,
    kMyBulletValkoAShot = 39,
    kMyBulletValkoBShot = 40,
    kMyBulletHimbelAShot = 41,
    kMyBulletHimbelBMain = 42,
    kMyBulletHimbelBSub = 43,
    kMyBulletOstridAMain = 44,
    kMyBulletOstridASub1 = 45,
    kMyBulletOstridASub2 = 46,
    kMyBulletOstridBMain = 47,
    kMyBulletMurrowAMain1 = 48,
    kMyBulletMurrowAMain2 = 49,
    kMyBulletMurrowAMain3 = 50,
    kMyBulletMurrowAMain4 = 51,
    kMyBulletMurrowBMain = 52,
    kMyBulletMurrowBSub = 53,
    kMyBulletPellaneAMain = 54,
    kMyBulletPellaneASub = 55,
    kMyBulletPellaneBMain = 56,
    kMyBulletPellaneBSub = 57,
    kMyBulletDrossaAMain = 58,
    kMyBulletDrossaASub = 59,
    kMyBulletDrossaBMain = 60,
    kMyBulletDrossaBSub = 61,
    // Bomb parts.
    kMyBulletTolvieBomb = 62,
    kMyBulletGrendaBomb1 = 63,
    kMyBulletGrendaBomb2 = 64,
    kMyBulletOvlinBomb = 65,
    kMyBulletDelpheBomb1 = 66,
    kMyBulletDelpheBomb2 = 67,
    kMyBulletQuillaBomb1 = 68,
    kMyBulletQuillaBomb2 = 69,
    kMyBulletQuillaBomb3 = 70,
    kMyBulletBastreBomb = 71,
    kMyBulletNerthBomb = 72,
    kMyBulletValkoBomb = 73,
    kMyBulletHimbelBomb1 = 74,
    kMyBulletHimbelBomb2 = 75,
    kMyBulletOstridBomb1 = 76,
    kMyBulletOstridBomb2 = 77,
    kMyBulletMurrowBomb1 = 78,
    kMyBulletMurrowBomb2 = 79,
    kMyBulletPellaneBomb = 80,
    kMyBulletDrossaBomb1 = 81,
    kMyBulletDrossaBomb2 = 82,
    kMyBulletGrazeSpark = 83,
};

// What a shot kind is: its frame, base damage, the tint of its break and its
// hit radius, and whether it passes through what it hits.
struct MyBulletKindInfo {
    const char* frame;  // empty for kinds that are not shots
    int damage;
    int breakColour;
    float hitDis;
    bool penetrate;
};

// The kinds 0..61 and 83; every other value gives an empty frame, no damage,
// break colour 0 and hit radius 1.
const MyBulletKindInfo& myBulletKindInfo(int kind);
