// Every firing rule of the extra boss at every level, as its record template
// reads: the frames of its first two emissions, the records of the first and
// their members (see emission_rows.h).
#include "emission_rows.h"
#include "random_replay.h"

#include "enemies/enemy_kind.h"
#include "play/selection.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using emission::Rec;
using ExtraEmissionTest = emission::EmissionTest<&Enemy::setBossBullet21>;
// The dispatch does nothing for other boss kinds, so a row carrying a different kind here would
// find no shots at all.
constexpr int X = kEnemyBossExB1;

// Slashed values run Easy/Normal/Hard/Lunatic, and a single value holds at all four. Plain members
// belong to the first record of the first emission, "d." is the step from one record to the next,
// "r7." picks the record at index 7, and "s." is the shift from the first emission to the second.
// The hearts show how they fit: x=20 with d.x=40 puts the eighth at 20 + 7 * 40 = 300, which is
// r7.x. In row "14" on Easy the first angle is 6 degrees, so x = 100 + 80 cos 6 = 179.5618 and y =
// 60 + 100 sin 6 = 70.4528.
const std::vector<emission::Row> kRows = {
    {"11", X, 11, Rec::Bullet, kEnemyBulletRiceRed,
     "at=0 next=30/20/15/10 x=-1 y=-1 waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=4 volleyInterval=1 "
     "speed=2/2.4/2.8/3 wayCount=6/18/10/12 volleySpeedStep=-0.3/-0.3/-0.4/-0.5 moveAngle=? "
     "s.moveAngle=-4.5/-3/-2.25/-1.5",
     kEnemyBulletWedgeRed},
    {"12 yellow", X, 12, Rec::Bullet, kEnemyBulletNoteYellow,
     "at=0 next=18/12/9/6 n=2/2/3/3 wayCount=2 waySpread=-1 phaseDelay=-1 angleSpeed2=0.4 angleRange2=0.4 funcNo=40 "
     "outCheckDelay=100 volleyCount=1 speed=1/1.2/1.4/1.6 x=160 y=440 moveAngle=180 d.moveAngle=180/180/120/120 "
     "s.moveAngle=-39/-26/-19/-13"},
    {"12 red", X, 12, Rec::Bullet, kEnemyBulletNoteRed,
     "at=0 next=18/12/9/6 n=2/2/3/3 wayCount=2 waySpread=-1 phaseDelay=-1 angleSpeed2=0.4 angleRange2=-0.4 funcNo=40 "
     "outCheckDelay=100 volleyCount=1 speed=1/1.2/1.4/1.6 x=60/60/73.3975/73.3975 y=340/340/390/390 "
     "moveAngle=270/270/240/240 d.moveAngle=180/180/120/120"},
    {"13 A", X, 13, Rec::Bullet, kEnemyBulletWedgeRed,
     "at=0 next=30/20/16/10 x=-1 y=-1 speed=0.1 accel=0.2 waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "speedLimit=1.8/2/2.5/3 wayCount=6/8/10/12 moveAngle=90 s.moveAngle=-14",
     kEnemyBulletMidBallRed},
    {"13 B", X, 13, Rec::Bullet, kEnemyBulletRiceYellow,
     "at=1 next=19/13/9/7 x=-1 y=-1 speed=3.6 accel=-0.06 waySpread=-1 phaseDelay=60 phaseFrames=30 "
     "outCheckDelay=120 funcNo=10 volleyCount=1 wayCount=6/8/12/12 speed2=1.5/1.8/2.2/2.5 moveAngle=90 "
     "s.moveAngle=-19",
     kEnemyBulletSmallBallYellow},
    // Around the ship at (100, 60): arc 1 from h = g / 2.
    {"14", X, 14, Rec::Bullet, kEnemyBulletRingRed,
     "at=0 next=30/20/10/10 n=36/36/48/72 accel=0.01 wayCount=1 waitFrames=60 phaseDelay=-1 outCheckDelay=300 "
     "volleyCount=1 x=179.5618/179.5618/179.7534/179.8904 y=70.4528/70.4528/67.8459/65.2336 "
     "s.x=19.8904/19.8904/19.9383/19.9726 moveAngle=? speedLimit=? d.volleyWait=2"},
    {"15", X, 15, Rec::Bullet, kEnemyBulletHailBlue,
     "at=0 next=18/12/10/6 x=-1 y=-1 waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=2 speed=2/2.4/2.8/3 "
     "wayCount=12/18/20/24 volleyInterval=5/5/7/9 moveAngle=? s.moveAngle=-3.5 volleyAngleStep=-8"},
    {"16 fans", X, 16, Rec::Bullet, kEnemyBulletRiceBlue,
     "at=0 next=60/40/30/20 x=100 y=-1 waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=5 volleyInterval=2 "
     "speed=0.8/1/1.2/1.5 wayCount=6/8/10/12 volleySpeedStep=0.2/0.2/0.25/0.3 moveAngle=? s.moveAngle=36/24/18/12 "
     "angleSpeed=-0.2 volleyAngleStep=-5"},
    {"16 beams", X, 16, Rec::Beam, kEnemyBeamRiceRed,
     "at=1 next=401 blend=1 aimAngle=270 startDelay=60 growFrames=30 fullFrames=180 widthFull=2 beamLength=40 "
     "waySpread=-1 phaseDelay=-1 outCheckDelay=240 volleyCount=1 moveAngle=90/90/0/0 wayCount=6/8/10/12 x=220 "
     "y=340 aimAngleSpeed=0.15 aimAngleRange=180 s.x=-120 s.aimAngleSpeed=-0.3 s.aimAngleRange=-360"},
    {"17 rings", X, 17, Rec::Bullet, kEnemyBulletSmallBallCyan,
     "at=0 next=30/20/16/10 x=-1 y=-1 waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=2 "
     "speed=1.5/1.8/2.2/2.5 wayCount=8/10/15/15 volleyInterval=10/8/6/4 moveAngle=90 s.moveAngle=33/22/15/11"},
    {"17 bursts", X, 17, Rec::Bullet, kEnemyBulletRiceBlue,
     "at=31 next=55/47/43/39 wayCount=1 phaseDelay=-1 outCheckDelay=60 volleyInterval=2 speed=2.5/3/4/4.5 "
     "volleyCount=4/5/6/8 volleySpeedStep=-0.15/-0.2/-0.25/-0.3 x=? y=? moveAngle=?"},
    {"18", X, 18, Rec::Bullet, kEnemyBulletNoteRed,
     "at=0 next=24/20/16/12 speed=1.2 wayCount=1 waitFrames=10 phaseDelay=-1 outCheckDelay=1 funcNo=7 funcParam1=1 "
     "funcParam2=3 volleySpeedStep=-0.5 volleyCount=1/2/2/2 x=156.5685 y=116.5685 moveAngle=45 s.moveAngle=-13"},
    {"19", X, 19, Rec::Bullet, kEnemyBulletHailBlue,
     "at=0 next=30/20/14/10 x=-1 y=-1 wayCount=10 waySpread=-1 phaseDelay=-1 outCheckDelay=1 funcNo=1 funcParam1=1 "
     "volleyCount=1 speed=1.5/1.6/1.8/2 moveAngle=? s.moveAngle=-16/-12/-10/-6"},
    {"20 upper ring", X, 20, Rec::Bullet, kEnemyBulletRingAmber,
     "shipy=400 at=1 next=21 x=-1 y=-1 speed=5 wayCount=30 waySpread=-1 waitFrames=5 phaseDelay=-1 outCheckDelay=1 "
     "volleyCount=1 moveAngle=?"},
    {"20 arc", X, 20, Rec::Bullet, kEnemyBulletHailBlue,
     "at=50 next=200 n=11/15/15/21 moveAngle=270 speed=2 wayCount=1 waitFrames=10 phaseDelay=-1 outCheckDelay=100 "
     "volleyCount=2 volleyInterval=10 x=114.1139/99.6232/99.6232/84.8246 y=334.4678/347.5153/347.5153/372.6384"},
    {"20 stars", X, 20, Rec::Bullet, kEnemyBulletTinyBallCyan,
     "at=50 next=200 n=? blend=1 speed=0.05 wayCount=1 phaseDelay=100 phaseFrames=100 speed2=0.05 accel2=0.01 "
     "speedLimit2=1 outCheckDelay=1 volleyCount=1 x=? y=? moveAngle=? moveAngle2=? volleyWait=10"},
    {"21 rings", X, 21, Rec::Bullet, kEnemyBulletHailPurple,
     "at=0 next=30/20/14/10 x=-1 y=-1 waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "speed=1.8/2.2/2.6/2.8 wayCount=12/18/20/24 moveAngle=?"},
    {"21 beams", X, 21, Rec::Beam, kEnemyBeamPurple,
     "at=71 next=91/91/81/81 n=2 blend=1 x=-1 y=-1 growFrames=30 fullFrames=120 widthFull=1 beamLength=40 "
     "wayCount=1 phaseDelay=-1 outCheckDelay=240 volleyCount=1 aimAngle=aim d.aimAngle=0 aimAngleSpeed=-0.5 "
     "d.aimAngleSpeed=1 startDelay=60 s.startDelay=9/9/8/7 s.aimAngle=16/16/8/8"},
    {"22", X, 22, Rec::Bullet, kEnemyBulletWedgeBlue,
     "at=0 next=6/6/2/3 blend=1 speed=0.01 accel=0.01 speedLimit=0.8 angleRange=180 waySpread=-1 phaseDelay=-1 "
     "outCheckDelay=100 volleyCount=1 wayCount=3/4/5/7 x=? y=? moveAngle=? angleSpeed=0.5 s.moveAngle=48/48/36/24"},
    {"23", X, 23, Rec::Bullet, kEnemyBulletHailPurple,
     "at=0 next=24/16/12/8 n=2/2/3/3 speed=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 accel=0.01/0.02/0.03/0.03 "
     "speedLimit=2.5/3/3.5/4 wayCount=3/5/7/7 waySpread=24/18/12/12 x=? y=? moveAngle=?"},
    {"24", X, 24, Rec::Bullet, kEnemyBulletRiceYellow,
     "at=0 next=18/12/9/6 n=10/15/18/24 wayCount=1 phaseDelay=-1 outCheckDelay=1 funcNo=84 volleyCount=1 x=? y=? "
     "moveAngle=? d.moveAngle=36/24/20/15 speed=? d.speed=0 speed2=160 accel2=340 funcParam1=8100"},
    {"25 beans", X, 25, Rec::Bullet, kEnemyBulletBeanPurple,
     "at=0 next=54/36/26/18 x=-1 y=-1 accel=-0.05 wayCount=30 waySpread=-1 phaseDelay=-1 outCheckDelay=1 "
     "volleyCount=1 speed=3/3/4/4 speedLimit=1.8/2/2.2/2.5 moveAngle=?"},
    {"25 lasers", X, 25, Rec::Laser, kEnemyLaserRicePurple,
     "at=91 next=107/107/99/99 blend=1 widthScale=1.5 widthFrames=30 widthTarget=1.5 lengthScale=1 lengthFrames=30 "
     "wayCount=1 phaseDelay=-1 widthScale2=1 widthFrames2=30 widthTarget2=1 lengthScale2=8 lengthFrames2=30 "
     "lengthTarget2=8 outCheckDelay=60 volleyCount=1 lengthTarget=15/15/18/18 speed=2.5/2.5/3/3 x=? y=? "
     "moveAngle=aim+75 s.moveAngle=-20/-20/-10/-10"},
    {"27 core", X, 27, Rec::Bullet, kEnemyBulletTinyBallWhite,
     "at=0 next=240/180/130/110 x=-1 y=-1 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "speed=0.3/0.5/0.6/0.7 lifeFrames=120/120/90/90 moveAngle=?"},
    {"27 rings", X, 27, Rec::Bullet, kEnemyBulletRingYellow,
     "at=0 next=240/180/130/110 n=84/84/87/87 x=-1 y=-1 wayCount=1 phaseDelay=-1 speed2=900 outCheckDelay=1 "
     "funcParam2=255 funcParam3=8 volleyCount=1 speed=0.3/0.5/0.6/0.7 moveAngle=? d.moveAngle=4 waitFrames=2"},
    // A row of eight hearts at y 400, one of them (purple, 181) weaker and
    // the one that shoots; the rest red (175).
    {"26 hearts", X, 26, Rec::Familiar, 1210116,
     "at=0 next=120/100/70/70 n=8 x=20 d.x=40 r7.x=300 y=400 d.y=0 moveAngle=270 d.moveAngle=0 vitality=600..2000 "
     "score=10000 noVanishTime=100 scriptParam1=0..1 look=175..181"},
    {"26 no bullets", X, 26, Rec::Bullet, -1, "at=-1 until=120"},
    // Waves of four familiars from the boss every 300 frames; above half
    // life all four of one family (looks 231..234), numbered 0..3.
    {"28 waves", X, 28, Rec::Familiar, -1,
     "at=0 next=300 n=4 patternId=12101181..12101184 d.patternId=0 x=? y=? polar=0 moveAngle=270 vitality=9000 "
     "score=10000 noVanishTime=100 scriptParam1=0..3 d.scriptParam1=0 scriptParam2=0 d.scriptParam2=1 "
     "r3.scriptParam2=3 look=231..234 d.look=0"},
    {"28 waves below half life", X, 28, Rec::Familiar, -1,
     "life=4000 at=0 next=300 n=4 patternId=12101181..12101184 x=? y=? polar=0 moveAngle=270 vitality=9000 "
     "score=10000 noVanishTime=100 scriptParam1=0..3 scriptParam2=0 d.scriptParam2=1 r3.scriptParam2=3 "
     "look=231..234"},
    {"28 no bullets", X, 28, Rec::Bullet, -1, "at=-1 until=300"},
};

TEST_P(ExtraEmissionTest, FirstEmissionsAsTheTemplateReads) { checkRow(); }

// atEveryLevel multiplies the rows by the levels, so a new row needs its slashed values in level
// order. gtest takes just letters, digits and underscores in a case name, so row names with spaces
// such as "20 upper ring" cannot serve as they stand and go through caseName.
INSTANTIATE_TEST_SUITE_P(Rows, ExtraEmissionTest, ::testing::ValuesIn(emission::atEveryLevel(kRows)),
                         emission::caseName);

// The table can give random members only as ranges or leave them open. These tests pin them down
// by predicting each draw with a RandomReplay and then comparing what the boss spawned.
class ExtraDrawTest : public BareBossTest<&Enemy::setBossBullet21> {
protected:
    // Returns the enemies added since the list held `from` entries. This works because new ones go
    // to the end, so the caller must read the size before running frames and nothing may leave the
    // list in between. `from` must not exceed the current size; when equal, the result is empty.
    // The pointers keep nothing alive.
    std::vector<Enemy*> spawned(size_t from) {
        std::vector<Enemy*> out(std::next(game->getEnemyList().begin(), static_cast<long>(from)),
                                game->getEnemyList().end());
        return out;
    }
};

// The hearts: the wander's direction on a cycle start first, then the one
// heart of the row that is weaker and shoots.
TEST_F(ExtraDrawTest, HeartRowDrawsItsChosenOneAfterTheWander) {
    for (const uint64_t seed : {2u, 11u, 40u}) {
        SCOPED_TRACE(seed);
        // Set up before any pattern call, so that the predicted draws and the boss's own start at
        // the same point of the sequence.
        RandomReplay replay(seed);
        start(X, 26, kLevelNormal);
        // With the list emptied, `before` counts hearts alone: 0, 8, 16 and 24 for the four rows.
        game->getEnemyList().clear();
        // On Normal a row comes every 100 frames and the wander cycle lasts 300, so these four
        // frames cover one full cycle and the start of the next.
        for (const int f : {0, 100, 200, 300}) {
            const size_t before = game->getEnemyList().size();
            // True at 0 and 300 only, which makes the draws per row 2, 1, 1, 2. Predicting this
            // one after the heart's would hand each the other's number and put the replay out of
            // step.
            if (f % 300 == 0) replay.draw(1, 360);
            const int chosen = replay.draw(0, 7);
            // Plays the frames since the last row, the end being exclusive: 0 alone, then 1 to
            // 100, 101 to 200 and 201 to 300. Each frame is called once and the spawning frame
            // comes last, so a stray draw on a quiet frame would also show up in the check below.
            run(f == 0 ? 0 : f - 99, f + 1);
            // Checked before the hearts, because `chosen` means nothing once the draws have
            // diverged.
            ASSERT_TRUE(replay.inStep()) << f;
            const std::vector<Enemy*> row = spawned(before);
            // Has to stop the test on failure, since the loop below indexes eight entries.
            ASSERT_EQ(row.size(), 8u) << f;
            for (int i = 0; i < 8; ++i) {
                // Spawn order is also left to right, x = 20 + 40 i, so `chosen` is a place in the
                // row: a draw of 3 means the heart at x 140.
                const Enemy& e = *row[static_cast<size_t>(i)];
                const bool shooter = i == chosen;
                EXPECT_EQ(e.vitality, shooter ? 600 : 2000) << f << " " << i;
                // The flag is inverted: 0 marks the heart that shoots, 1 the others.
                EXPECT_EQ(e.scriptParam1, shooter ? 0 : 1) << f << " " << i;
                EXPECT_EQ(e.look, shooter ? kEnemyBulletHeartPurple : kEnemyBulletHeartRed) << f << " " << i;
            }
        }
    }
}

// Above half life the families take turns from a start drawn once, on the
// first call: 12101181 + (start + wave) % 4, each with its look.
TEST_F(ExtraDrawTest, FamiliarWavesTakeTurnsFromOneDrawnStart) {
    // Indexed by the pattern id's offset from 12101181, not by the number in the look's name:
    // offset 0 wears Fairy4 and offset 1 Fairy1.
    static constexpr int kLooks[4] = {kEnemyBulletFairy4, kEnemyBulletFairy1, kEnemyBulletFairy2, kEnemyBulletFairy3};
    for (const uint64_t seed : {1u, 6u, 13u, 30u}) {
        SCOPED_TRACE(seed);
        RandomReplay replay(seed);
        // The boss's life stays as start leaves it. Below half life the card would switch to mixed
        // waves and draw a second start, and the predictions here would no longer fit.
        start(X, 28, kLevelHard);
        game->getEnemyList().clear();
        // Drawn outside the loop on purpose: the inStep check after each later wave then shows
        // that choosing a family costs no further draw.
        const int first = replay.draw(1, 4);
        // Counting starts at 1 because the boss steps its counter before using it, so the first
        // wave is already one past the drawn start. The fifth wave comes back to the first one's
        // family.
        for (int wave = 1; wave <= 5; ++wave) {
            const size_t before = game->getEnemyList().size();
            // Waves fall on frames 0, 300, 600 and so on. Wave 2 runs frames 1 to 300 and wave 3
            // runs 301 to 600, again without a gap or a repeat.
            run(wave == 1 ? 0 : 300 * (wave - 1) - 299, 300 * (wave - 1) + 1);
            ASSERT_TRUE(replay.inStep()) << wave;
            // With first = 3 the five waves give 0, 1, 2, 3, 0. The remainder also folds a drawn 4
            // onto 0.
            const int m = (first + wave) % 4;
            const std::vector<Enemy*> four = spawned(before);
            ASSERT_EQ(four.size(), 4u) << wave;
            for (int i = 0; i < 4; ++i) {
                const Enemy& e = *four[static_cast<size_t>(i)];
                EXPECT_EQ(e.patternId, 12101181 + m) << wave;
                // scriptParam1 is the family, shared by the four, while scriptParam2 numbers them
                // 0 to 3 within the wave.
                EXPECT_EQ(e.scriptParam1, m) << wave;
                EXPECT_EQ(e.scriptParam2, i) << wave;
                EXPECT_EQ(e.look, kLooks[m]) << wave;
            }
        }
    }
}

}  // namespace
