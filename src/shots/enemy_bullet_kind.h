/*
 * Defines the numbers that identify enemy bullets and the lookups that turn a number into data. A
 * bullet asks enemyBulletKind for its looks and hit data when it is made, and the other lookups
 * while it appears, cycles its frames or breaks. Lookups returning bool report an unsuitable
 * number with false and leave their outputs unwritten, so test the result before using them.
 */
#pragma once
// Enemy bullet kinds: what each kind looks like and how it hits.
//
// Most kinds come in families of nine colours (1 White, 2 Red, 3 Orange,
// 4 Yellow, 5 Green, 6 Cyan, 7 Blue, 8 Purple, 9 Pink); their frame names end
// in the two-digit colour number. Values 205 and 227..240 name looks of
// ordinary enemies, not bullets: no bullet can be built from them.
#include <cstdint>

// The values themselves matter: tables and range checks elsewhere use the plain numbers. Each
// family sets its first value and the rest count up, so a name inserted in the middle shifts those
// after it up to the next explicit value. In the nine-colour families the colour number is the
// value minus the family's first, plus 1: RiceOrange is 47, so 47 - 45 + 1 = 3.
enum kEnemyBullet : int {
    kEnemyBulletWedgeWhite = 9, kEnemyBulletWedgeRed, kEnemyBulletWedgeOrange, kEnemyBulletWedgeYellow,
    kEnemyBulletWedgeGreen, kEnemyBulletWedgeCyan, kEnemyBulletWedgeBlue, kEnemyBulletWedgePurple,
    kEnemyBulletWedgePink,
    kEnemyBulletTalismanWhite = 18, kEnemyBulletTalismanRed, kEnemyBulletTalismanOrange,
    kEnemyBulletTalismanYellow, kEnemyBulletTalismanGreen, kEnemyBulletTalismanCyan,
    kEnemyBulletTalismanBlue, kEnemyBulletTalismanPurple, kEnemyBulletTalismanPink,
    // Amber stands where the other families have Orange: value 29, colour 3.
    kEnemyBulletRingWhite = 27, kEnemyBulletRingRed, kEnemyBulletRingAmber, kEnemyBulletRingYellow,
    kEnemyBulletRingGreen, kEnemyBulletRingCyan, kEnemyBulletRingBlue, kEnemyBulletRingPurple,
    kEnemyBulletRingPink,
    kEnemyBulletSmallBallWhite = 36, kEnemyBulletSmallBallRed, kEnemyBulletSmallBallOrange,
    kEnemyBulletSmallBallYellow, kEnemyBulletSmallBallGreen, kEnemyBulletSmallBallCyan,
    kEnemyBulletSmallBallBlue, kEnemyBulletSmallBallPurple, kEnemyBulletSmallBallPink,
    kEnemyBulletRiceWhite = 45, kEnemyBulletRiceRed, kEnemyBulletRiceOrange, kEnemyBulletRiceYellow,
    kEnemyBulletRiceGreen, kEnemyBulletRiceCyan, kEnemyBulletRiceBlue, kEnemyBulletRicePurple,
    kEnemyBulletRicePink,
    kEnemyBulletRice2White = 54, kEnemyBulletRice2Red, kEnemyBulletRice2Orange, kEnemyBulletRice2Yellow,
    kEnemyBulletRice2Green, kEnemyBulletRice2Cyan, kEnemyBulletRice2Blue, kEnemyBulletRice2Purple,
    kEnemyBulletRice2Pink,
    kEnemyBulletSmallStarWhite = 63, kEnemyBulletSmallStarRed, kEnemyBulletSmallStarOrange,
    kEnemyBulletSmallStarYellow, kEnemyBulletSmallStarGreen, kEnemyBulletSmallStarCyan,
    kEnemyBulletSmallStarBlue, kEnemyBulletSmallStarPurple, kEnemyBulletSmallStarPink,
    kEnemyBulletTinyBallWhite = 72, kEnemyBulletTinyBallRed, kEnemyBulletTinyBallOrange,
    kEnemyBulletTinyBallYellow, kEnemyBulletTinyBallGreen, kEnemyBulletTinyBallCyan,
    kEnemyBulletTinyBallBlue, kEnemyBulletTinyBallPurple, kEnemyBulletTinyBallPink,
    // Same radius as the first tiny balls, but this family starts with spin mode 2.
    kEnemyBulletTinyBall2White = 81, kEnemyBulletTinyBall2Red, kEnemyBulletTinyBall2Orange,
    kEnemyBulletTinyBall2Yellow, kEnemyBulletTinyBall2Green, kEnemyBulletTinyBall2Cyan,
    kEnemyBulletTinyBall2Blue, kEnemyBulletTinyBall2Purple, kEnemyBulletTinyBall2Pink,
    kEnemyBulletArrowWhite = 90, kEnemyBulletArrowRed, kEnemyBulletArrowOrange, kEnemyBulletArrowYellow,
    kEnemyBulletArrowGreen, kEnemyBulletArrowCyan, kEnemyBulletArrowBlue, kEnemyBulletArrowPurple,
    kEnemyBulletArrowPink,
    kEnemyBulletDropWhite = 99, kEnemyBulletDropRed, kEnemyBulletDropOrange, kEnemyBulletDropYellow,
    kEnemyBulletDropGreen, kEnemyBulletDropCyan, kEnemyBulletDropBlue, kEnemyBulletDropPurple,
    kEnemyBulletDropPink,
    kEnemyBulletHailWhite = 108, kEnemyBulletHailRed, kEnemyBulletHailOrange, kEnemyBulletHailYellow,
    kEnemyBulletHailGreen, kEnemyBulletHailCyan, kEnemyBulletHailBlue, kEnemyBulletHailPurple,
    kEnemyBulletHailPink,
    kEnemyBulletShellWhite = 117, kEnemyBulletShellRed, kEnemyBulletShellOrange,
    kEnemyBulletShellYellow, kEnemyBulletShellGreen, kEnemyBulletShellCyan, kEnemyBulletShellBlue,
    kEnemyBulletShellPurple, kEnemyBulletShellPink,
    kEnemyBulletKunaiWhite = 126, kEnemyBulletKunaiRed, kEnemyBulletKunaiOrange,
    kEnemyBulletKunaiYellow, kEnemyBulletKunaiGreen, kEnemyBulletKunaiCyan, kEnemyBulletKunaiBlue,
    kEnemyBulletKunaiPurple, kEnemyBulletKunaiPink,
    // Three coins in the order yellow, white, orange, which is not the order of the colour
    // numbers, so the table lists their colours 4, 1 and 3 explicitly.
    kEnemyBulletCoinYellow = 135, kEnemyBulletCoinWhite, kEnemyBulletCoinOrange,
    kEnemyBulletMidStarWhite = 138, kEnemyBulletMidStarRed, kEnemyBulletMidStarOrange,
    kEnemyBulletMidStarYellow, kEnemyBulletMidStarGreen, kEnemyBulletMidStarCyan,
    kEnemyBulletMidStarBlue, kEnemyBulletMidStarPurple, kEnemyBulletMidStarPink,
    kEnemyBulletMidBallWhite = 147, kEnemyBulletMidBallRed, kEnemyBulletMidBallOrange,
    kEnemyBulletMidBallYellow, kEnemyBulletMidBallGreen, kEnemyBulletMidBallCyan,
    kEnemyBulletMidBallBlue, kEnemyBulletMidBallPurple, kEnemyBulletMidBallPink,
    kEnemyBulletButterflyWhite = 156, kEnemyBulletButterflyRed, kEnemyBulletButterflyOrange,
    kEnemyBulletButterflyYellow, kEnemyBulletButterflyGreen, kEnemyBulletButterflyCyan,
    kEnemyBulletButterflyBlue, kEnemyBulletButterflyPurple, kEnemyBulletButterflyPink,
    kEnemyBulletBeanWhite = 165, kEnemyBulletBeanRed, kEnemyBulletBeanOrange, kEnemyBulletBeanYellow,
    kEnemyBulletBeanGreen, kEnemyBulletBeanCyan, kEnemyBulletBeanBlue, kEnemyBulletBeanPurple,
    kEnemyBulletBeanPink,
    kEnemyBulletHeartWhite = 174, kEnemyBulletHeartRed, kEnemyBulletHeartOrange,
    kEnemyBulletHeartYellow, kEnemyBulletHeartGreen, kEnemyBulletHeartCyan, kEnemyBulletHeartBlue,
    kEnemyBulletHeartPurple, kEnemyBulletHeartPink,
    // The last family that appears as a coloured glow. From 192 on a bullet shows its own picture
    // from the first frame.
    kEnemyBulletKnifeWhite = 183, kEnemyBulletKnifeRed, kEnemyBulletKnifeOrange,
    kEnemyBulletKnifeYellow, kEnemyBulletKnifeGreen, kEnemyBulletKnifeCyan, kEnemyBulletKnifeBlue,
    kEnemyBulletKnifePurple, kEnemyBulletKnifePink,
    // Five colours only, so position no longer gives the colour: BigBallYellow is second but has
    // colour 4.
    kEnemyBulletBigBallRed = 192, kEnemyBulletBigBallYellow, kEnemyBulletBigBallGreen,
    kEnemyBulletBigBallBlue, kEnemyBulletBigBallPurple,
    kEnemyBulletGlowWhite = 197, kEnemyBulletGlowRed, kEnemyBulletGlowYellow, kEnemyBulletGlowGreen,
    kEnemyBulletGlowCyan, kEnemyBulletGlowBlue, kEnemyBulletGlowPurple,
    // The moon gets 205 by counting up from the sun. It is the gap between the two ranges of
    // isEnemyBulletKind.
    kEnemyBulletSun = 204, kEnemyBulletMoon,
    // Start of the kinds with a frame cycle, which runs on through the notes, the bird and the
    // human figure to 218.
    kEnemyBulletFlameWhite = 206, kEnemyBulletFlameRed, kEnemyBulletFlameYellow, kEnemyBulletFlameGreen,
    kEnemyBulletFlameBlue, kEnemyBulletFlamePurple,
    kEnemyBulletNoteRed = 212, kEnemyBulletNoteYellow, kEnemyBulletNoteGreen, kEnemyBulletNoteBlue,
    kEnemyBulletNotePurple,
    // Single kinds from here to the giant at 224, except for the two sparks, which share one table
    // row.
    kEnemyBulletBird = 217, kEnemyBulletHuman, kEnemyBulletDark, kEnemyBulletPoison, kEnemyBulletAnchor,
    kEnemyBulletSparkRed, kEnemyBulletSparkYellow, kEnemyBulletGiant,
    kEnemyBulletDoll1 = 227, kEnemyBulletDoll2, kEnemyBulletOrb1, kEnemyBulletOrb2, kEnemyBulletFairy1,
    kEnemyBulletFairy2, kEnemyBulletFairy3, kEnemyBulletFairy4, kEnemyBulletFairyAlt,
    kEnemyBulletBossLook1, kEnemyBulletBossLook2, kEnemyBulletBossLook3, kEnemyBulletBossLook4,
    kEnemyBulletBossLook5,
};

// Everything the bullet takes from its kind.
struct EnemyBulletKind {
    // The number this data was looked up with; 0, which is no bullet kind, until it is filled in.
    int kind = 0;
    // Room for 23 characters and the terminator. A longer name would be cut short when formatted
    // and no longer match its picture.
    char frame[24] = {};        // the kind's own frame
    char appearFrame[24] = {};  // first frame under blend 0, 1 and 4
    // Also chooses the glow picture for kinds up to 191.
    int colorNo = 0;            // 1..9, the vanish tint
    float hitDis = 0;
    int spinMode = 0;           // initial rotateFlg
    // The break animation multiplies this by 1.2, so 1.5 is drawn at 1.8.
    float vanishScale = 1;
    // While false, the bullet keeps the engine's own anchor and the two values below go unused.
    bool hasAnchor = false;
    float anchorX = 0.5f, anchorY = 0.5f;
};

// Data of a bullet kind; false for values that are not bullets.
bool enemyBulletKind(int kind, EnemyBulletKind& out);
// Answers false for 205, 225 and 226. A new kind needs both a range here and a row in the family
// table; with one of them missing, enemyBulletKind returns false for it.
inline bool isEnemyBulletKind(int kind) {
    return (kind >= 9 && kind <= 204) || (kind >= 206 && kind <= 224);
}

// Start and end scale of the appear animation of a kind.
struct AppearScales {
    // from may be the larger one, for a bullet that shrinks into place, or the smaller, for one
    // that grows.
    float from, to;
};
// Has no failure result: a kind without a row of its own gets 1 and 1.
AppearScales enemyBulletAppearScales(int kind);

// Frame of entry 1..4 of the frame cycle of kinds 206..218 (flames, notes,
// bird, human figure); false for other kinds.
bool enemyBulletCycleFrame(int kind, int entry, char (&name)[24]);

// Vanish tint of a colour number; false for White (the frame's own colours).
bool shotColorTint(int colorNo, uint8_t& r, uint8_t& g, uint8_t& b);
