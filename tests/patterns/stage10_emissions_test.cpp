// Firing rules of the stage-10 bosses at every level, as their record
// templates read: the frames of the first two emissions, the records of the
// first and their members (see emission_rows.h).
#include "emission_rows.h"

#include "enemies/enemy_kind.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using emission::Rec;
using Stage10EmissionTest = emission::EmissionTest<&Enemy::setBossBullet20>;

const std::vector<emission::Row> kRows = {
    // First boss.
    {"79/11 stream", kEnemyBossS10B1, 11, Rec::Bullet, kEnemyBulletRiceGreen,
     "at=0 next=20/15/10/10 n=12/12/18/18 x=-1 y=-1 speed=6 accel=-0.2 wayCount=1 phaseDelay=-1 outCheckDelay=1 "
     "volleyCount=1 moveAngle=436/436/439/439 d.moveAngle=0 speedLimit=2.5/2.5/3/3 d.speedLimit=-1/-1/-0.5/-0.5 "
     "s.moveAngle=-22/-22/-16/-16"},
    {"79/11 scatter", kEnemyBossS10B1, 11, Rec::Bullet, kEnemyBulletSmallBallBlue,
     "at=31 next=91/71/61/51 x=? y=? moveAngle=270 speed=2 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=2 "
     "volleyInterval=4 volleySpeedStep=-1"},
    {"79/12", kEnemyBossS10B1, 12, Rec::Bullet, kEnemyBulletTinyBallGreen,
     "at=0 next=45/30/25/20 n=320/320/480/480 x=? y=? moveAngle=? speed=0 wayCount=1 phaseDelay=-1 lifeFrames=30 "
     "outCheckDelay=1 volleyCount=1"},
    {"79/13 stream", kEnemyBossS10B1, 13, Rec::Bullet, kEnemyBulletRiceGreen,
     "at=0 next=20/15/10/10 n=12/24/24/24 x=-1 y=-1 speed=6 accel=-0.2/-0.1/-0.1/-0.1 wayCount=1 phaseDelay=-1 "
     "outCheckDelay=1 volleyCount=1 moveAngle=436/436/439/439 d.moveAngle=0 speedLimit=2.5/3/3/3 "
     "d.speedLimit=-1/-0.3/-0.3/-0.3 s.moveAngle=-22/-22/-16/-16"},
    {"79/13 fans", kEnemyBossS10B1, 13, Rec::Bullet, kEnemyBulletSmallBallRed,
     "at=31 next=121/91/71/61 x=? y=? moveAngle=? speed=1.8/2/2.5/2.5 wayCount=3/3/5/5 waySpread=14/14/9/8 "
     "phaseDelay=-1 outCheckDelay=1 volleyCount=1"},
    // One rice a record (a record of no ways would fire nothing).
    {"79/14", kEnemyBossS10B1, 14, Rec::Bullet, kEnemyBulletRiceCyan,
     "wayCount=1 at=0 next=18/12/8/6 n=3/3/6/9 x=-1 y=-1 moveAngle=aim+120/aim+120/aim+130/aim+180 d.moveAngle=0 "
     "speed=3 d.speed=-0.6 phaseDelay=-1 speed2=1.5/1.6/1.8/1.8 outCheckDelay=1 funcNo=70 funcParam1=1 funcParam3=8 "
     "volleyCount=1 s.moveAngle=-27/-18/-13.5/-9"},
    // Second boss.
    {"80/11", kEnemyBossS10B2, 11, Rec::Bullet, kEnemyBulletKunaiBlue,
     "at=0 next=18/10/8/6 x=160 y=340 moveAngle=? speed=6 accel=-0.2 speedLimit=2/2.4/2.6/3 wayCount=3/3/5/7 "
     "waySpread=55/55/35/25 phaseDelay=-1 outCheckDelay=1 volleyCount=1"},
    {"80/12 rings", kEnemyBossS10B2, 12, Rec::Bullet, kEnemyBulletRiceRed,
     "at=0 next=6 x=-1 y=-1 moveAngle=aim+9/aim+12/aim+15/aim+18 speed=3/3.5/4/4.5 s.speed=-0.2 wayCount=5/5/7/7 "
     "waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=6/8/10/12 volleyInterval=1 volleyAngleStep=-3",
     kEnemyBulletKnifeRed},
    {"80/12 rain", kEnemyBossS10B2, 12, Rec::Bullet, kEnemyBulletRiceYellow,
     "at=1 next=19/16/13/11 n=2/2/3/4 x=? y=480 moveAngle=270 speed=1.5/2/2.2/2.5 wayCount=1 phaseDelay=-1 "
     "outCheckDelay=50 volleyCount=1"},
    {"80/14 circle", kEnemyBossS10B2, 14, Rec::Bullet, kEnemyBulletRice2Red,
     "at=0 next=10 n=60 x=160 y=560 moveAngle=310/306/306/306 d.moveAngle=12 speed=1.5 s.speed=0.4 waitFrames=1 "
     "wayCount=1 phaseDelay=-1 outCheckDelay=200 volleyCount=1"},
    {"80/14 knives", kEnemyBossS10B2, 14, Rec::Bullet, kEnemyBulletKnifeRed,
     "at=1 next=81/71/71/61 x=? y=? moveAngle=? speed=2 wayCount=3 waySpread=50 waitFrames=10 phaseDelay=-1 "
     "outCheckDelay=1 volleyCount=2 volleyInterval=4 volleySpeedStep=-0.8"},
    // Third boss.
    {"81/11", kEnemyBossS10B3, 11, Rec::Bullet, kEnemyBulletRicePink,
     "at=0 next=12/10/8/6 n=10/18/24/30 x=? y=? moveAngle=? moveAngle2=0 d.moveAngle=36/20/15/12 "
     "d.moveAngle2=72/40/30/24 speed=2.7 accel=-0.045 wayCount=1 phaseDelay=-1 speed2=2.7 accel2=-0.045 "
     "outCheckDelay=1 funcNo=64 funcParam1=2 funcParam2=60 volleyCount=1"},
};

TEST_P(Stage10EmissionTest, FirstEmissionsAsTheTemplateReads) { checkRow(); }

INSTANTIATE_TEST_SUITE_P(Rows, Stage10EmissionTest, ::testing::ValuesIn(emission::atEveryLevel(kRows)),
                         emission::caseName);

}  // namespace
