// Every firing rule of the phantasm bosses at every level, as its record
// template reads: the frames of its first two emissions, the records of the
// first and their members (see emission_rows.h).
#include "emission_rows.h"

#include "enemies/enemy_kind.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using emission::Rec;
using PhantasmEmissionTest = emission::EmissionTest<&Enemy::setBossBullet22>;
// Short aliases for the boss kind, the second column of the table. The P1 rows step through phases
// 11 to 28. The P2 rows all stay in phase 11, where the boss's remaining life picks the step, so
// from step 1 on they carry a life= setting in their text instead of a new phase number.
constexpr int P1 = kEnemyBossPhB1, P2 = kEnemyBossPhB2;

// Slashed values run Easy, Normal, Hard, Lunatic; a single value serves all four. at= and next=
// are absolute frames of the first two emissions, counting only records of the row's type and
// kind, so streams of one phase get separate rows. Kind -1 goes with bulletType=?, where no single
// kind is fixed. d. is the second record minus the first, s. the second emission minus the first.
// In "28 purple" on Easy the first point is 30 out at 90 degrees, (160, 370), the next 39 out at
// 63 degrees: 39 * cos 63 = 17.70563, the s.x given.
const std::vector<emission::Row> kRows = {
    // The ring, then the two aimed fans.
    {"11", P1, 11, Rec::Bullet, kEnemyBulletTalismanBlue,
     "at=0 next=60/50/40/30 n=3 x=-1 y=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "moveAngle=aim/aim+9/aim+7.5/aim+6 speed=2/2.4/2.8/3 wayCount=15/20/24/30 waySpread=-1 d.speed=-0.4 "
     "d.moveAngle=0/-9/-7.5/-6 d.wayCount=-7/-10/-10/-14 d.waySpread=21/17/13/11 d.volleyWait=3"},
    {"12 rings", P1, 12, Rec::Bullet, kEnemyBulletFlameGreen,
     "at=0 next=30/20/15/10 n=10/15/20/24 blend=1 x=160 y=360 moveAngle=90 speed=4 accel=-0.05 speedLimit=1 "
     "d.speedLimit=0.15 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 d.moveAngle=36/24/18/15 "
     "s.moveAngle=52/34/39/26"},
    {"13", P1, 13, Rec::Bullet, -1,
     "at=0 next=32/32/24/16 bulletType=? x=-1 y=-1 moveAngle=? speed=1.5/1.8/2/2.2 wayCount=9/10/12/15 waySpread=-1 "
     "phaseDelay=-1 outCheckDelay=1 volleyCount=3/3/4/5 volleyInterval=4 volleyAngleStep=12/8/6/4 "
     "volleySpeedStep=-0.1 s.volleyAngleStep=-24/-16/-12/-8"},
    // The ring of the ship standing by the boss.
    {"14 near", P1, 14, Rec::Bullet, kEnemyBulletFlameRed,
     "shipx=160 shipy=300 at=1 next=11 blend=1 x=-1 y=-1 moveAngle=? speed=1.5 wayCount=30 waySpread=-1 "
     "phaseDelay=-1 outCheckDelay=1 volleyCount=1"},
    // The dark seeds, each a fan that sways by 13 and breathes its speed.
    {"14 seeds", P1, 14, Rec::Bullet, kEnemyBulletDark,
     "at=0 next=30/20/15/10 x=-1 y=-1 moveAngle=86..94 speed=1.5 s.speed=0.4 wayCount=5/6/8/10 waySpread=-1 "
     "phaseDelay=-1 accel2=0.02 speedLimit2=2 outCheckDelay=1 funcNo=41 funcParam1=2500 funcParam2=4..7 "
     "volleyCount=1"},
    {"15", P1, 15, Rec::Bullet, -1,
     "at=0 next=9/6/4/3 n=6/6/12/12 bulletType=? x=-1 y=-1 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "moveAngle=130 d.moveAngle=-6/-4/-3/-2 speed=2/2.4/2.8/3 d.speed=-0.2/-0.25/-0.3/-0.4 "
     "s.moveAngle=24.5/19.5/15.5/12.5"},
    // Red rows on the even walls, so the next red one is two walls on.
    {"16 walls", P1, 16, Rec::Bullet, kEnemyBulletSmallBallRed,
     "at=0 next=400/240/200/160 n=12/12/24/24 x=? y=340 moveAngle=270 speed=1.2 wayCount=1 phaseDelay=-1 "
     "outCheckDelay=100 funcNo=30 funcParam1=0 d.funcParam1=30/20/15/10 funcParam2=180/120/90/60 funcParam3=30 "
     "volleyCount=1"},
    {"16 beans", P1, 16, Rec::Bullet, kEnemyBulletBeanGreen,
     "at=61/61/201/201 next=261/181/301/281 blend=1 x=? y=520 moveAngle=225 speed=1.2 wayCount=1 phaseDelay=-1 "
     "angleSpeed2=2 angleRange2=3 outCheckDelay=60 funcNo=40 volleyCount=12 volleyInterval=8"},
    {"17 purple", P1, 17, Rec::Bullet, kEnemyBulletTalismanPurple,
     "at=0 next=30/20/12/8 x=-1 y=-1 moveAngle=? wayCount=10/15/20/24 waySpread=-1 waitFrames=10 phaseDelay=-1 "
     "outCheckDelay=1 volleyCount=1 speed=1.5/1.8/2.2/2.5"},
    {"17 blue", P1, 17, Rec::Bullet, kEnemyBulletTalismanBlue,
     "at=0 next=30/20/12/8 x=-1 y=-1 moveAngle=? wayCount=10/15/20/24 waySpread=-1 waitFrames=10 phaseDelay=-1 "
     "outCheckDelay=1 volleyCount=1 speed=0.8/1/1.5/1.8"},
    {"18", P1, 18, Rec::Bullet, kEnemyBulletSmallStarGreen,
     "at=0 next=18/12/9/6 n=2/3/4/4 blend=1 x=-1 y=-1 moveAngle=90 speed=2 wayCount=1 phaseDelay=-1 moveAngle2=90 "
     "d.moveAngle2=180/135/108/90 angleSpeed2=? angleRange2=160 speed2=? d.speed2=0 speedLimit2=260 "
     "lifeFrames=700 outCheckDelay=600 funcNo=75 volleyCount=?"},
    // The second cycle turns the other way (its first burst on the first
    // multiple of P from 800).
    {"18 second cycle", P1, 18, Rec::Bullet, kEnemyBulletSmallStarGreen,
     "from=800 at=810/804/801/804 next=828/816/810/810 n=2/3/4/4 blend=1 x=-1 y=-1 moveAngle=90 speed=2 wayCount=1 "
     "phaseDelay=-1 moveAngle2=90 angleSpeed2=-0.8..-0.76 angleRange2=160 speed2=? speedLimit2=260 lifeFrames=700 "
     "outCheckDelay=600 funcNo=75 volleyCount=? s.moveAngle2=9"},
    {"19 stars", P1, 19, Rec::Bullet, kEnemyBulletMidStarGreen,
     "at=0 next=12/12/6/6 n=4 x=-1 y=-1 moveAngle=234/234/250/250 d.moveAngle=21/21/11/11 s.moveAngle=1.04636 "
     "speed=3/3/4/4 wayCount=1 phaseDelay=-1 outCheckDelay=1 funcNo=78 funcParam1=1 volleyCount=1"},
    {"19 rings", P1, 19, Rec::Bullet, kEnemyBulletSmallStarBlue,
     "at=91 next=121/111/105/101 x=-1 y=-1 moveAngle=? speed=3 accel=-0.05 speedLimit=1.2/1.5/1.8/2 "
     "wayCount=12/18/24/30 waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=1"},
    // Seven emissions a window.
    {"20", P1, 20, Rec::Bullet, kEnemyBulletSmallBallRed,
     "count=7 until=299/199/149/99 at=0 next=30/20/15/10 n=16 x=? y=? moveAngle=90 speed=? wayCount=1 "
     "waitFrames=100 phaseDelay=-1 "
     "outCheckDelay=150 volleyCount=1"},
    {"21 stars", P1, 21, Rec::Bullet, kEnemyBulletSmallStarGreen,
     "at=0 next=30/20/14/10 n=15/18/24/30 x=-1 y=-1 speed=4 accel=-0.05 speedLimit=? outCheckDelay=1 wayCount=1 "
     "phaseDelay=-1 volleyCount=1 moveAngle=? d.moveAngle=24/20/15/12"},
    {"21 pairs", P1, 21, Rec::Bullet, kEnemyBulletTalismanPurple,
     "at=91 next=97 n=2 x=-1 y=-1 speed=2.5/2.5/3.5/3.5 wayCount=3/3/5/5 waySpread=10 outCheckDelay=1 phaseDelay=-1 "
     "volleyCount=1 moveAngle=aim+60/aim+60/aim+70/aim+70 d.moveAngle=-120/-120/-140/-140 s.moveAngle=-2"},
    {"22 beams", P1, 22, Rec::Beam, kEnemyBeamCyan,
     "at=0 next=300 n=10/18/24/30 blend=1 moveAngle=0 speed=0 startDelay=60 growFrames=30 fullFrames=120 "
     "widthFull=1 beamLength=40 outCheckDelay=240 wayCount=1 phaseDelay=-1 volleyCount=1 aimAngle=? "
     "d.aimAngle=36/20/15/12 x=? y=?"},
    {"22 rice", P1, 22, Rec::Bullet, kEnemyBulletRiceBlue,
     "at=61 next=171/131/101/91 n=10/15/18/20 speed=1.5 outCheckDelay=1 volleyCount=3/4/5/6 volleyInterval=2/4/2/2 "
     "volleyAngleStep=9/6/4/3 wayCount=1 phaseDelay=-1 x=? y=? moveAngle=? d.moveAngle=36/24/20/18 s.moveAngle=7"},
    {"23", P1, 23, Rec::Bullet, kEnemyBulletTalismanRed,
     "at=0 next=18/12/9/6 speed=0 accel=0.01/0.01/0.02/0.02 speedLimit=1.2/1.4/1.6/1.8 wayCount=3/3/4/5 waySpread=-1 "
     "waitFrames=30 outCheckDelay=100 phaseDelay=-1 volleyCount=1 x=160 y=360 moveAngle=180 s.moveAngle=19"},
    {"24 beams", P1, 24, Rec::Beam, kEnemyBeamWedgeGreen,
     "at=0 next=300 n=6/8/10/12 x=-1 y=-1 blend=1 moveAngle=0 startDelay=60 growFrames=30 fullFrames=120 "
     "widthFull=2 beamLength=20 angleRange2=9999 speed2=2 outCheckDelay=240 funcNo=14 funcParam2=260 funcParam3=80 "
     "wayCount=1 phaseDelay=-1 volleyCount=1 aimAngle=? moveAngle2=? d.aimAngle=60/45/36/30 angleSpeed2=0.3 "
     "accel2=180 funcParam1=480 s.angleSpeed2=-0.6 s.accel2=-180 s.funcParam1=-640"},
    {"24 wedges", P1, 24, Rec::Bullet, kEnemyBulletWedgeGreen,
     "at=1 next=7 n=3/5/8/10 speed=0 accel=0.01 speedLimit=? d.speedLimit=0 outCheckDelay=1 wayCount=1 "
     "phaseDelay=-1 volleyCount=1 x=? y=? moveAngle=? d.moveAngle=120/72/45/36"},
    {"25 A", P1, 25, Rec::Bullet, kEnemyBulletSmallBallBlue,
     "at=0 next=18/12/8/6 x=-1 y=-1 moveAngle=? speed=? wayCount=6/8/10/12 waySpread=-1 phaseDelay=-1 "
     "outCheckDelay=1 volleyCount=1"},
    {"25 B", P1, 25, Rec::Bullet, kEnemyBulletTalismanPurple,
     "at=1 next=25/17/13/9 x=-1 y=-1 moveAngle=? speed=? wayCount=5/6/8/10 waySpread=-1 phaseDelay=-1 "
     "outCheckDelay=1 volleyCount=1"},
    {"25 C", P1, 25, Rec::Bullet, kEnemyBulletMidBallGreen,
     "at=3 next=39/27/21/15 x=-1 y=-1 moveAngle=? speed=? wayCount=4/5/6/8 waySpread=-1 phaseDelay=-1 "
     "outCheckDelay=1 volleyCount=1"},
    {"25 D", P1, 25, Rec::Bullet, kEnemyBulletBigBallBlue,
     "at=5 next=125/85/65/45 blend=1 x=-1 y=-1 moveAngle=? speed=? wayCount=3/4/5/6 waySpread=-1 phaseDelay=-1 "
     "outCheckDelay=1 volleyCount=1"},
    {"26 cage", P1, 26, Rec::Bullet, kEnemyBulletSmallBallPurple,
     "at=0 next=4 n=12 bombNoVanishFlg=1 x=0 d.x=16 y=52 s.y=16 moveAngle=90 speed=0 waitFrames=60 "
     "outCheckDelay=9000 d.volleyWait=4 wayCount=1 phaseDelay=-1 volleyCount=1 r2.x=32 r3.x=320 r3.y=468 r4.x=304 "
     "r5.x=288 r6.x=0 r6.y=468 r7.y=452 r8.y=436 r9.x=320 r9.y=52 r10.y=68 r11.y=84 r11.volleyWait=8"},
    {"26 anchors", P1, 26, Rec::Bullet, kEnemyBulletAnchor,
     "at=260 next=350/320/300/290 x=41 s.x=119 y=439 bombNoVanishFlg=1 moveAngle=270 speed=0 accel=0.04 "
     "speedLimit=4 waitFrames=20 moveAngle2=270 accel2=0.02 speedLimit2=2 outCheckDelay=1 funcNo=50 wayCount=1 "
     "phaseDelay=-1 volleyCount=1"},
    // The first volley from the lower-left and upper-right corners.
    {"26 corners", P1, 26, Rec::Bullet, kEnemyBulletBigBallBlue,
     "at=201 next=381/321/291/261 n=2 blend=1 speed=1.2 wayCount=2/4/5/5 waySpread=60/30/24/24 outCheckDelay=1 "
     "x=0 y=40 d.x=320 d.y=440 moveAngle=? d.moveAngle=180 phaseDelay=-1 volleyCount=1"},
    // Swing shots on the count of calls n, each starting its swing at -n.
    {"27 A", P1, 27, Rec::Bullet, kEnemyBulletRice2Blue,
     "at=0 next=1 x=0 y=0 moveAngle=0 speed=1 moveAngle2=160 speed2=-0.8 accel2=0.6 speedLimit2=160 "
     "outCheckDelay=300 funcNo=37 angleSpeed2=500 funcParam1=0 s.funcParam1=-1 wayCount=1 phaseDelay=-1 "
     "volleyCount=1"},
    {"27 B", P1, 27, Rec::Bullet, kEnemyBulletRice2Red,
     "at=0 next=50 n=6/8/11/11 x=0 y=0 moveAngle=0 speed=1 moveAngle2=160 speed2=-0.8 accel2=0.6 speedLimit2=160 "
     "outCheckDelay=300 funcNo=37 angleSpeed2=510 d.angleSpeed2=16 funcParam1=0 s.funcParam1=-50 wayCount=1 "
     "phaseDelay=-1 volleyCount=1"},
    {"27 C", P1, 27, Rec::Bullet, kEnemyBulletRice2Purple,
     "at=0 next=8/8/12/8 n=1/2/3/3 x=0 y=0 moveAngle=0 speed=1 moveAngle2=160 speed2=-0.8 accel2=0.6 "
     "speedLimit2=160 outCheckDelay=300 funcNo=37 angleSpeed2=? funcParam1=? wayCount=1 phaseDelay=-1 "
     "volleyCount=1"},
    // Two spirals from four points 30 out, opening by dr and turning apart.
    {"28 purple", P1, 28, Rec::Bullet, kEnemyBulletTalismanPurple,
     "at=0 next=18/12/9/6 n=4/8/12/12 x=160 y=370 moveAngle=250 moveAngle2=250 d.moveAngle=90/180/120/120 "
     "s.moveAngle=-27/-18/-13/-9 s.x=17.70563/11.12461/7.64834/5.16234 s.y=4.74925/4.23803/3.12858/2.59372 "
     "speed=2.4 accel=-0.04 wayCount=1 phaseDelay=60 phaseFrames=30 accel2=0.01 "
     "speedLimit2=0.5..1/0.6..1.2/0.7..1.5/0.8..1.8 outCheckDelay=200 funcNo=31 funcParam1=31 funcParam2=60 "
     "volleyCount=1"},
    {"28 blue", P1, 28, Rec::Bullet, kEnemyBulletTalismanBlue,
     "at=181 next=199/193/190/187 n=4/8/12/12 x=160 y=370 moveAngle=-70 moveAngle2=-70 d.moveAngle=90/180/120/120 "
     "s.moveAngle=27/18/13/9 s.x=-17.70563/-11.12461/-7.64834/-5.16234 s.y=4.74925/4.23803/3.12858/2.59372 "
     "speed=2.4 accel=-0.04 wayCount=1 phaseDelay=60 phaseFrames=30 accel2=0.01 "
     "speedLimit2=0.5..1/0.6..1.2/0.7..1.5/0.8..1.8 outCheckDelay=200 funcNo=31 funcParam1=30 funcParam2=60 "
     "volleyCount=1"},
    // The falling lasers from the top corners, walking inward and tilting.
    {"28 lasers", P1, 28, Rec::Laser, kEnemyLaserRiceGreen,
     "at=400 next=430/420/415/410 n=2 x=0 d.x=320 s.x=80/64/46/32 s1.x=-80/-64/-46/-32 y=480 moveAngle=270 "
     "d.moveAngle=0 s.moveAngle=6/4/3/2 s1.moveAngle=-6/-4/-3/-2 blend=1 widthScale=2 widthFrames=30 "
     "widthTarget=2 lengthScale=1 lengthFrames=30 lengthTarget=27/28/36/40 speed=3/3.5/4.5/5 wayCount=1 "
     "phaseDelay=-1 widthScale2=1 widthFrames2=30 widthTarget2=1 lengthScale2=8 lengthFrames2=30 lengthTarget2=8 "
     "outCheckDelay=60 volleyCount=1"},
    // The second boss: the spiral at full life, the curtain below 0.85.
    {"phb2 step 0", P2, 11, Rec::Bullet, kEnemyBulletTalismanRed,
     "at=0 next=18/12/9/6 n=2 x=160 y=350 moveAngle=180 d.moveAngle=180 s.moveAngle=27/18/13/9 speed=1.6 "
     "outCheckDelay=100 volleyCount=2/4/4/4 volleyInterval=1 volleyAngleStep=40 volleySpeedStep=-0.3 wayCount=1 "
     "phaseDelay=-1"},
    {"phb2 step 1", P2, 11, Rec::Bullet, kEnemyBulletSmallStarRed,
     "life=8000 shipx=300 shipy=300 at=120 next=132/128/126/124 n=8/10/15/20 x=? y=? moveAngle=? moveAngle2=? "
     "speed=0.5 phaseDelay=50 phaseFrames=10 speed2=0.5 accel2=0.01 speedLimit2=? outCheckDelay=100 volleyWait=1 "
     "wayCount=1 volleyCount=1"},
    // A life that starts below a step runs the lower step's body on the
    // phase's own clock (no step entry).
    {"phb2 step 2 stars", P2, 11, Rec::Bullet, kEnemyBulletSmallStarPurple,
     "life=6000 at=120 next=138/132/129/126 n=10/15/20/24 x=? y=? moveAngle=? d.moveAngle=36/24/18/15 speed=0.3 "
     "s.speed=0.55/0.5/0.35/0.25 outCheckDelay=1 wayCount=1 phaseDelay=-1 volleyCount=1"},
    {"phb2 step 2 lasers", P2, 11, Rec::Laser, kEnemyLaserRiceGreen,
     "life=6000 at=181 next=211/201/196/191 n=4 blend=1 widthScale=1.5 widthFrames=30 widthTarget=1.5 "
     "lengthScale=1 lengthFrames=30 lengthTarget=12 speed=2 widthScale2=1 widthFrames2=30 widthTarget2=1 "
     "lengthScale2=8 lengthFrames2=30 lengthTarget2=8 outCheckDelay=60 wayCount=1 phaseDelay=-1 volleyCount=1 x=? "
     "y=? moveAngle=? d.moveAngle=90 s.moveAngle=35/35/32/17"},
    {"phb2 step 3", P2, 11, Rec::Bullet, -1,
     "life=5000 at=120 next=210/220/135/130 n=40/60/96/120 bulletType=? x=? y=? moveAngle=? d.moveAngle=36/24/15/12 "
     "speed=0.8 s.speed=-0.4 angleSpeed=-0.3 s.angleSpeed=0.6 outCheckDelay=200 waitFrames=3 wayCount=1 "
     "phaseDelay=-1 volleyCount=1"},
    {"phb2 step 4 wedges", P2, 11, Rec::Bullet, kEnemyBulletWedgeRed,
     "life=3000 at=120 next=126/124/123/122 n=2 speed=0 speedLimit=1.6 d.speedLimit=-0.2 phaseDelay=30 "
     "phaseFrames=120 d.phaseFrames=60 s.phaseFrames=-6/-4/-3/-2 moveAngle=30 d.moveAngle=0 moveAngle2=? "
     "accel2=0.02 speedLimit2=1.8 outCheckDelay=200 x=? y=? wayCount=1 volleyCount=1"},
    // The bean colours run through seven kinds; purple again at the eighth.
    {"phb2 step 4 beans", P2, 11, Rec::Bullet, kEnemyBulletBeanPurple,
     "life=3000 at=261 next=1101/821/681/541 x=-1 y=-1 blend=1 waySpread=-1 outCheckDelay=1 volleyInterval=2 "
     "speed=2/2.5/3/3 wayCount=8/10/12/12 volleyCount=4/5/5/5 volleySpeedStep=-0.3/-0.3/-0.3/-0.5 moveAngle=0 "
     "s.moveAngle=77 phaseDelay=-1"},
};

// One body serves the whole table, so new coverage means a new row and not a new test. The pattern
// method is fixed at compile time by the member pointer in the fixture alias, which ties each case
// here to setBossBullet22; rows for another stage's method would need their own alias. The alias
// is also the suite name for googletest, so the instantiation below has to use the same one.
TEST_P(PhantasmEmissionTest, FirstEmissionsAsTheTemplateReads) { checkRow(); }

// Each row becomes a separate case per level, so a failure points at one row and one level: "23"
// is checked for a second emission at frame 18, 12, 9 or 6 depending on the level. Googletest
// accepts only letters, digits and underscores in the names a generator returns and requires them
// to be unique. The labels contain spaces, so caseName has to turn them into valid names, and two
// rows must not share a label or differ only in characters lost on the way.
INSTANTIATE_TEST_SUITE_P(Rows, PhantasmEmissionTest, ::testing::ValuesIn(emission::atEveryLevel(kRows)),
                         emission::caseName);

}  // namespace
