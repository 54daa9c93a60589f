// Firing rules of the stage-10 bosses at every level, as their record
// templates read: the frames of the first two emissions, the records of the
// first and their members (see emission_rows.h).
#include "emission_rows.h"
#include "random_replay.h"

#include "enemies/enemy_kind.h"
#include "play/selection.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using emission::Rec;
using Stage10EmissionTest = emission::EmissionTest<&Enemy::setBossBullet20>;

// Each row holds a label, the boss kind, the pattern number, the record type, the record kind (-1
// where no single kind is named) and a spec of key=value pairs. A value is one number for the four
// levels or four parted by slashes, with Hard third. at and next are the frames of two successive
// emissions, and n counts the records of the first. The prefix d. is the step from record to
// record, s. the step from emission to emission, rN. names record N, and ? claims no value. In
// 83/17 beams, x=-15, d.x=100 and n=4 on the first level give -15, 85, 185 and 285.
const std::vector<emission::Row> kRows = {
    // First boss.
    {"79/11 stream", kEnemyBossS10B1, 11, Rec::Bullet, kEnemyBulletRiceGreen,
     "at=0 next=20/15/10/10 n=12/12/18/18 x=-1 y=-1 speed=6 accel=-0.2 wayCount=1 phaseDelay=-1 outCheckDelay=1 "
     "volleyCount=1 moveAngle=436/436/439/439 d.moveAngle=0 speedLimit=2.5/2.5/3/3 d.speedLimit=-1/-1/-0.5/-0.5 "
     "s.moveAngle=-22/-22/-16/-16 r2.moveAngle=354/354/?/? r3.moveAngle=?/?/356/356 r4.moveAngle=312/312/?/? "
     "r6.moveAngle=104/104/313/313 r8.moveAngle=186/186/?/? r9.moveAngle=?/?/101/101 r10.moveAngle=228/228/?/? "
     "r12.moveAngle=?/?/184/184 r15.moveAngle=?/?/227/227 s2.moveAngle=-11/-11/?/? s3.moveAngle=?/?/-8/-8 "
     "s4.moveAngle=-5.5/-5.5/?/? s6.moveAngle=22/22/-4/-4 s8.moveAngle=11/11/?/? s9.moveAngle=?/?/16/16 "
     "s10.moveAngle=5.5/5.5/?/? s12.moveAngle=?/?/8/8 s15.moveAngle=?/?/4/4"},
    {"79/11 scatter", kEnemyBossS10B1, 11, Rec::Bullet, kEnemyBulletSmallBallBlue,
     "at=31 next=91/71/61/51 x=? y=? moveAngle=270 speed=2 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=2 "
     "volleyInterval=4 volleySpeedStep=-1"},
    {"79/12", kEnemyBossS10B1, 12, Rec::Bullet, kEnemyBulletTinyBallGreen,
     "at=0 next=45/30/25/20 n=320/320/480/480 x=? y=? moveAngle=? speed=0 wayCount=1 phaseDelay=-1 lifeFrames=30 "
     "outCheckDelay=1 volleyCount=1"},
    {"79/13 stream", kEnemyBossS10B1, 13, Rec::Bullet, kEnemyBulletRiceGreen,
     "at=0 next=20/15/10/10 n=12/24/24/24 x=-1 y=-1 speed=6 accel=-0.2/-0.1/-0.1/-0.1 wayCount=1 phaseDelay=-1 "
     "outCheckDelay=1 volleyCount=1 moveAngle=436/436/439/439 d.moveAngle=0 speedLimit=2.5/3/3/3 "
     "d.speedLimit=-1/-0.3/-0.3/-0.3 s.moveAngle=-22/-22/-16/-16 r2.moveAngle=354/?/?/? "
     "r4.moveAngle=312/354/356/356 r6.moveAngle=104/?/?/? r8.moveAngle=186/312/313/313 r10.moveAngle=228/?/?/? "
     "r12.moveAngle=?/104/101/101 r16.moveAngle=?/186/184/184 r20.moveAngle=?/228/227/227 s2.moveAngle=-11/?/?/? "
     "s4.moveAngle=-5.5/-11/-8/-8 s6.moveAngle=22/?/?/? s8.moveAngle=11/-5.5/-4/-4 s10.moveAngle=5.5/?/?/? "
     "s12.moveAngle=?/22/16/16 s16.moveAngle=?/11/8/8 s20.moveAngle=?/5.5/4/4"},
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
    // The second cycle starts again from the boss (on the first multiple
    // of I from 600).
    {"80/11 second cycle", kEnemyBossS10B2, 11, Rec::Bullet, kEnemyBulletKunaiBlue,
     "from=600 at=612/600/600/600 next=630/610/608/606 x=160 y=340 moveAngle=? speed=6 accel=-0.2 speedLimit=2/2.4/2.6/3 "
     "wayCount=3/3/5/7 waySpread=55/55/35/25 phaseDelay=-1 outCheckDelay=1 volleyCount=1"},
    {"80/12 rings", kEnemyBossS10B2, 12, Rec::Bullet, kEnemyBulletRiceRed,
     "at=0 next=6 x=-1 y=-1 moveAngle=aim+9/aim+12/aim+15/aim+18 speed=3/3.5/4/4.5 s.speed=-0.2 wayCount=5/5/7/7 "
     "waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=6/8/10/12 volleyInterval=1 volleyAngleStep=-3",
     kEnemyBulletKnifeRed},
    {"80/12 rain", kEnemyBossS10B2, 12, Rec::Bullet, kEnemyBulletRiceYellow,
     "at=1 next=19/16/13/11 n=2/2/3/4 x=? y=480 moveAngle=270 speed=1.5/2/2.2/2.5 wayCount=1 phaseDelay=-1 "
     "outCheckDelay=50 volleyCount=1"},
    {"80/13", kEnemyBossS10B2, 13, Rec::Bullet, kEnemyBulletKunaiBlue,
     "at=0 next=18/10/9/6 x=160 y=340 moveAngle=? speed=6 accel=-0.2 speedLimit=1.8/2/2.2/2.5 wayCount=3/3/5/7 "
     "waySpread=55/55/35/25 phaseDelay=-1 outCheckDelay=1 volleyCount=1"},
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
    {"81/12", kEnemyBossS10B3, 12, Rec::Bullet, kEnemyBulletBeanYellow,
     "at=0 next=30/20/15/10 n=3/5/6/8 x=-1 y=-1 speed=2.5 accel=-0.04 speedLimit=0.5 wayCount=1 phaseDelay=50 "
     "phaseFrames=50 speed2=0.5 accel2=0.02 speedLimit2=2.5 outCheckDelay=1 volleyCount=1 moveAngle=? moveAngle2=?"},
    // Six five-petal flowers, turning clockwise in the first cycle.
    // Rings of three-turn rice 30 out, their base drawn near 225.
    {"81/13", kEnemyBossS10B3, 13, Rec::Bullet, kEnemyBulletRicePink,
     "at=0 next=12/10/8/6 n=18/20/24/30 x=? y=? polar=30 moveAngle=220..590 moveAngle2=225 "
     "d.moveAngle=20/18/15/12 d.moveAngle2=40/36/30/24 s.moveAngle=-3.5 speed=2.7 accel=-0.045 wayCount=1 "
     "phaseDelay=-1 speed2=2.7 accel2=-0.045 outCheckDelay=1 funcNo=64 funcParam1=2 funcParam2=60 volleyCount=1"},
    {"81/14 flowers", kEnemyBossS10B3, 14, Rec::Bullet, kEnemyBulletRicePink,
     "at=0 next=20/16/12/10 n=30 blend=1 x=-1 y=-1 moveAngle=90 speed=1 speedLimit=? d.speedLimit=72 wayCount=1 "
     "phaseDelay=-1 moveAngle2=? angleSpeed2=? angleRange2=? accel2=-1 speedLimit2=? speed2=8 outCheckDelay=1 "
     "funcNo=66 volleyCount=1"},
    {"81/14 drift", kEnemyBossS10B3, 14, Rec::Bullet, kEnemyBulletRiceWhite,
     "at=1 next=13/9/7/5 n=5/7/9/9 x=? y=? moveAngle=? d.moveAngle=90/60/45/45 angleSpeed=? speed=? accel=-0.05 "
     "speedLimit=2 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1"},
    {"81/15 lasers", kEnemyBossS10B3, 15, Rec::Laser, kEnemyLaserRicePink,
     "at=0 next=6/4/3/2 n=2 blend=1 x=? y=? polar0=40@90 polar1=40@-90 moveAngle=? d.moveAngle=120 "
     "s.moveAngle=36/24/18/12 widthScale=1 "
     "widthFrames=30 widthTarget=1 lengthScale=1 lengthFrames=30 lengthTarget=12 speed=3 wayCount=1 phaseDelay=-1 "
     "widthScale2=1 widthFrames2=30 widthTarget2=1 lengthScale2=8 lengthFrames2=30 lengthTarget2=8 "
     "outCheckDelay=60 volleyCount=1"},
    {"81/15 beans", kEnemyBossS10B3, 15, Rec::Bullet, kEnemyBulletBeanYellow,
     "at=31 next=61/51/45/41 x=-1 y=-1 moveAngle=? speed=3/3/4/4 accel=-0.05 speedLimit=1.2/1.5/1.8/2 wayCount=18 "
     "waySpread=-1 waitFrames=10 phaseDelay=-1 outCheckDelay=1 volleyCount=1"},
    // Fourth boss.
    // Two fans of K curling away from each other, 10 units out.
    {"82/11", kEnemyBossS10B4, 11, Rec::Bullet, kEnemyBulletTalismanRed,
     "at=0 next=6 n=12/24/30/36 x=? y=? polar=10 moveAngle=? d.moveAngle=60/30/24/20 angleSpeed=1.2 angleRange=100 "
     "r6.angleSpeed=-1.2/?/?/? r12.angleSpeed=?/-1.2/?/? r15.angleSpeed=?/?/-1.2/? r18.angleSpeed=?/?/?/-1.2 "
     "waitFrames=1 d.waitFrames=-1 d.volleyWait=1 moveAngle2=? d.moveAngle2=60/30/24/20 s.moveAngle2=3 "
     "s.moveAngle=0 speed=2.5 wayCount=1 phaseDelay=40 phaseFrames=10 speed2=3 outCheckDelay=1 volleyCount=1"},
    {"82/12", kEnemyBossS10B4, 12, Rec::Bullet, kEnemyBulletTinyBallWhite,
     "at=0 next=12/8/6/5 n=6 blend=1 x=-1 y=-1 moveAngle=90 speed=1 speedLimit=? d.speedLimit=60 wayCount=1 "
     "phaseDelay=-1 moveAngle2=? angleSpeed2=270 angleRange2=? speed2=? accel2=? speedLimit2=? outCheckDelay=100 "
     "funcNo=66 volleyCount=2 volleyInterval=100"},
    // Two fans of K curling away from each other, 10 units out.
    {"82/13", kEnemyBossS10B4, 13, Rec::Bullet, kEnemyBulletTalismanPurple,
     "at=0 next=6 n=12/24/30/36 x=? y=? polar=10 moveAngle=? d.moveAngle=60/30/24/20 angleSpeed=1.2 angleRange=100 "
     "r6.angleSpeed=-1.2/?/?/? r12.angleSpeed=?/-1.2/?/? r15.angleSpeed=?/?/-1.2/? r18.angleSpeed=?/?/?/-1.2 "
     "waitFrames=1 d.waitFrames=-1 d.volleyWait=1 moveAngle2=? d.moveAngle2=60/30/24/20 s.moveAngle2=3 "
     "s.moveAngle=0 speed=2.5 wayCount=1 phaseDelay=40 phaseFrames=10 speed2=3 outCheckDelay=1 volleyCount=1"},
    {"82/14 rings", kEnemyBossS10B4, 14, Rec::Bullet, kEnemyBulletGlowWhite,
     "at=0 next=120/90/80/60 blend=1 x=-1 y=-1 moveAngle=? speed=1.8/2/2.2/2.5 wayCount=8/12/15/20 waySpread=-1 "
     "phaseDelay=-1 outCheckDelay=1 volleyCount=2 volleyInterval=8 volleyAngleStep=22/15/12/7 volleySpeedStep=-0.8"},
    {"82/14 hail", kEnemyBossS10B4, 14, Rec::Bullet, kEnemyBulletHailBlue,
     "at=61 next=91/81/75/71 n=3/5/7/7 x=? y=? moveAngle=? d.moveAngle=70/45/30/30 speed2=? speed=2.5 wayCount=1 "
     "phaseDelay=50 phaseFrames=50 outCheckDelay=150 funcNo=10 volleyCount=1"},
    // The fan's directions are whole degrees (112.5 keeps 112).
    {"82/15", kEnemyBossS10B4, 15, Rec::Bullet, kEnemyBulletTalismanBlue,
     "at=0 next=90/30/45/30 n=30/60/60/60 x=160 y=360 moveAngle=90 d.moveAngle=12/12/6/6 s.moveAngle=22 "
     "angleSpeed=0.2/0.2/0.3/0.3 s.angleSpeed=-0.4/-0.4/-0.6/-0.6 angleRange=180 speed=1.4/1.6/1.8/1.8 "
     "d.speed=0.1/0.1/0.08/0.08 waitFrames=1 d.waitFrames=-1 d.volleyWait=1 wayCount=1 phaseDelay=-1 "
     "outCheckDelay=200 volleyCount=1"},
    // Sixth boss.
    {"85/11", kEnemyBossS10B6, 11, Rec::Bullet, kEnemyBulletKunaiGreen,
     "at=0 next=3/2/1/1 n=3/4/5/5 x=? y=? moveAngle=? d.moveAngle=120/90/72/72 s.moveAngle=14/11/7/5 speed=1 "
     "accel=0.02/0.02/0.03/0.03 speedLimit=2.5/3/3/3.2 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1"},
    {"85/12", kEnemyBossS10B6, 12, Rec::Bullet, kEnemyBulletFlameRed,
     "at=0 next=18/12/9/8 n=2/3/4/4 blend=1 x=? y=? moveAngle=? speed=? wayCount=1 phaseDelay=-1 outCheckDelay=100 "
     "volleyCount=1"},
    // A ring and its last record again; the spiral quickens by D a ring.
    {"85/13", kEnemyBossS10B6, 13, Rec::Bullet, kEnemyBulletKunaiOrange,
     "at=0 next=6/4/3/2 n=6/7/9/11 x=? y=? moveAngle=0.1 d.moveAngle=72/60/45/36 s.moveAngle=0.7/0.5/0.4/0.3 "
     "speed=1 accel=0.03 speedLimit=3/3/3.2/3.2 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1"},
    {"85/14 rings", kEnemyBossS10B6, 14, Rec::Bullet, kEnemyBulletRingAmber,
     "at=0 next=24/16/12/8 n=9 x=? y=? moveAngle=? speed=? accel=-0.05 speedLimit=2 wayCount=1 phaseDelay=-1 "
     "outCheckDelay=100 volleyCount=1"},
    {"85/14 wall", kEnemyBossS10B6, 14, Rec::Laser, kEnemyLaserRiceYellow,
     "at=91 next=391/291/241/191 n=9 blend=1 x=? y=? moveAngle=aim d.moveAngle=0 widthScale=1.5 widthFrames=30 "
     "widthTarget=1.5 lengthScale=1 lengthFrames=30 lengthTarget=15/15/14/16 speed=2.5/3/3.5/4 wayCount=1 "
     "phaseDelay=-1 widthScale2=1 widthFrames2=30 widthTarget2=1 lengthScale2=8 lengthFrames2=30 lengthTarget2=8 "
     "outCheckDelay=60 volleyCount=1"},
    // Rings whose directions keep whole degrees, 50 frames into the card.
    {"85/15", kEnemyBossS10B6, 15, Rec::Bullet, kEnemyBulletKunaiPink,
     "at=50 next=56/54/53/52 n=4/6/10/12 x=? y=? polar=15 moveAngle=? d.moveAngle=90/60/36/30 "
     "s.moveAngle=34/23/14/11 speed=1 accel=0.02/0.02/0.03/0.03 speedLimit=2/2.4/2.6/2.6 wayCount=1 phaseDelay=-1 "
     "outCheckDelay=1 volleyCount=1"},
    {"85/16 orbs", kEnemyBossS10B6, 16, Rec::Bullet, kEnemyBulletMidBallPink,
     "at=0 next=30/20/14/10 n=10/18/20/24 blend=1 x=160 y=360 moveAngle=90 d.moveAngle=72/40/36/30 s.moveAngle=11 "
     "speed=1.5/1.5/1.8/2 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1"},
    {"85/16 butterflies", kEnemyBossS10B6, 16, Rec::Bullet, kEnemyBulletButterflyRed,
     "at=91 next=491/391/371/341 x=-1 y=-1 moveAngle=aim volleyAngleStep=3 s.volleyAngleStep=-5 speed=2/2.5/3/3.5 "
     "wayCount=10/15/18/20 waySpread=20/13/12/10 volleyCount=5/6/8/10 volleyInterval=8/6/5/4 phaseDelay=-1 "
     "outCheckDelay=1 volleySpeedStep=-0.3"},
    {"85/17", kEnemyBossS10B6, 17, Rec::Bullet, kEnemyBulletTinyBallWhite,
     "at=0 next=18/10/8/6 n=18/20/24/24 blend=1 x=? y=? moveAngle=90 moveAngle2=90 d.moveAngle=40/36/30/30 "
     "s.moveAngle=15/11/7/5 waitFrames=1 d.waitFrames=-1 d.volleyWait=1 angleSpeed2=0.2 angleRange2=180 speed=3 "
     "accel=-0.1 speedLimit=0.5 wayCount=1 phaseDelay=40 phaseFrames=40 speed2=0.5 accel2=0.01/0.01/0.02/0.02 "
     "speedLimit2=1/1.4/1.8/1.8 outCheckDelay=1 volleyCount=1"},
    // The fifth pair (a bare boss is the first member).
    // The first member's curving rings, on a clock one frame late.
    {"83/11", kEnemyBossS10B5A, 11, Rec::Bullet, kEnemyBulletTalismanGreen,
     "at=1 next=31/31/21/19 n=8/12/20/24 speed=3 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 x=? y=? "
     "moveAngle=? funcParam3=? d.moveAngle=45/30/18/15 s.moveAngle=9/9/3/3 angleSpeed=-0.2 angleRange=-180"},
    {"83/13", kEnemyBossS10B5A, 13, Rec::Bullet, kEnemyBulletTalismanGreen,
     "at=1 next=31/31/21/19 n=8/12/20/24 speed=3 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 x=? y=? "
     "moveAngle=? funcParam3=? d.moveAngle=45/30/18/15 s.moveAngle=3 angleSpeed=-0.2 angleRange=-180"},
    {"83/15", kEnemyBossS10B5A, 15, Rec::Bullet, kEnemyBulletTalismanGreen,
     "at=1 next=31/31/21/19 n=8/12/20/24 speed=3 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 x=? y=? "
     "moveAngle=? funcParam3=? d.moveAngle=45/30/18/15 s.moveAngle=9/9/3/3 angleSpeed=-0.2 angleRange=-180"},
    // One ball of the gap ring faces the ship only on Hard.
    {"83/13 gap ring", kEnemyBossS10B5A, 13, Rec::Bullet, kEnemyBulletMidBallPurple,
     "at=155 next=455/455/185/185 x=-1 y=-1 waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "speed=2/3/2.5/3 wayCount=8/10/15/20 moveAngle=aim+22.5/aim+18/aim/aim+9"},
    {"84/13 gap ring", kEnemyBossS10B5B, 13, Rec::Bullet, kEnemyBulletMidBallGreen,
     "pid=1 at=190 next=490/490/220/220 x=-1 y=-1 waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "speed=2/3/2.5/3 wayCount=8/10/15/20 moveAngle=aim+22.5/aim+18/aim/aim+9"},
    {"83/12 stars", kEnemyBossS10B5A, 12, Rec::Bullet, kEnemyBulletSmallStarCyan,
     "at=0 next=6 n=12 x=? y=? moveAngle=0 d.moveAngle=0 speed=? wayCount=1 phaseDelay=-1 outCheckDelay=120 "
     "volleyCount=1"},
    {"83/14", kEnemyBossS10B5A, 14, Rec::Bullet, kEnemyBulletSmallStarGreen,
     "at=0 next=18/12/9/6 n=3/4/5/6 speed=2.5 wayCount=1 phaseDelay=55 phaseFrames=5 speed2=2.5 accel2=-0.05 "
     "speedLimit2=0.5 outCheckDelay=1 volleyCount=1 x=170 y=340 moveAngle=0 moveAngle2=0 d.moveAngle=120/90/72/60 "
     "s.moveAngle=-39/-26/-19/-13"},
    {"83/16 bursts", kEnemyBossS10B5A, 16, Rec::Bullet, kEnemyBulletSmallStarCyan,
     "at=0 next=18/12/9/6 n=2/3/5/6 speed=3 accel=-0.1 speedLimit=1.2/1.5/1.8/1.8 wayCount=1 phaseDelay=-1 "
     "outCheckDelay=1 volleyCount=1 x=? y=? moveAngle=? d.moveAngle=180/120/72/60"},
    {"83/16 lasers", kEnemyBossS10B5A, 16, Rec::Laser, kEnemyLaserBeanGreen,
     "at=100 next=145/130/120/118 blend=3 widthScale=1 widthFrames=30 widthTarget=1 lengthScale=1 lengthFrames=30 "
     "wayCount=1 phaseDelay=-1 widthScale2=1 widthFrames2=30 widthTarget2=1 lengthScale2=8 lengthFrames2=30 "
     "lengthTarget2=8 outCheckDelay=200 volleyCount=1 lengthTarget=18/18/20/20 speed=2.5/3/4/4 x=? y=? "
     "moveAngle=?"},
    {"83/17 beams", kEnemyBossS10B5A, 17, Rec::Beam, kEnemyBeamGreen,
     "at=0 next=200 n=4/4/6/8 blend=3 y=0 aimAngle=270 startDelay=60 growFrames=30 fullFrames=800 widthFull=1 "
     "beamLength=40 wayCount=1 phaseDelay=-1 moveAngle2=90 angleSpeed2=10 angleRange2=0.5 accel2=20 "
     "speedLimit2=0.8 outCheckDelay=1000 funcNo=13 volleyCount=1 x=-15 speed2=-15 d.x=100/100/65/50 "
     "d.speed2=100/100/65/50"},
    {"83/17 stars", kEnemyBossS10B5A, 17, Rec::Bullet, -1,
     "at=0 next=18/12/8/6 n=1/2/3/4 bulletType=? speed=3 accel=-0.06 wayCount=1 phaseDelay=50 phaseFrames=20 "
     "accel2=0.05 speedLimit2=2.5 outCheckDelay=60 volleyCount=1 x=? y=? moveAngle=? moveAngle2=?"},
    // The second member, as the game runs her: her own kind, member 1. Her
    // zigzag rings start at once on a 300-frame cycle and turn the other way
    // in the next cycle, zigzagging to the other side first.
    {"84/11", kEnemyBossS10B5B, 11, Rec::Bullet, kEnemyBulletTalismanPurple,
     "pid=1 at=0 next=30/30/20/18 n=8/12/20/24 speed=3 accel=-0.05 wayCount=1 phaseDelay=-1 moveAngle2=40 speed2=3 "
     "accel2=-0.05 outCheckDelay=1 funcNo=32 funcParam1=60 volleyCount=1 x=? y=? polar=15 moveAngle=? funcParam3=? "
     "d.moveAngle=45/30/18/15 d.funcParam3=45/30/18/15 s.moveAngle=6/6/2/2"},
    {"84/11 second cycle", kEnemyBossS10B5B, 11, Rec::Bullet, kEnemyBulletTalismanPurple,
     "pid=1 from=300 at=300/300/300/306 next=330/330/320/324 n=8/12/20/24 speed=3 accel=-0.05 wayCount=1 "
     "phaseDelay=-1 moveAngle2=40 speed2=3 accel2=-0.05 outCheckDelay=1 funcNo=32 funcParam1=60 funcParam2=1 "
     "volleyCount=1 x=? y=? polar=15 moveAngle=? funcParam3=? d.moveAngle=45/30/18/15 s.moveAngle=-6/-6/-2/-2"},
    {"84/15", kEnemyBossS10B5B, 15, Rec::Bullet, kEnemyBulletTalismanPurple,
     "pid=1 at=0 next=30/30/20/18 n=8/12/20/24 speed=3 accel=-0.05 wayCount=1 phaseDelay=-1 moveAngle2=40 speed2=3 "
     "accel2=-0.05 outCheckDelay=1 funcNo=32 funcParam1=60 volleyCount=1 x=? y=? polar=15 moveAngle=? funcParam3=? "
     "d.moveAngle=45/30/18/15 d.funcParam3=45/30/18/15 s.moveAngle=6/6/2/2"},
    {"84/15 second cycle", kEnemyBossS10B5B, 15, Rec::Bullet, kEnemyBulletTalismanPurple,
     "pid=1 from=300 at=300/300/300/306 next=330/330/320/324 n=8/12/20/24 speed=3 accel=-0.05 wayCount=1 "
     "phaseDelay=-1 moveAngle2=40 speed2=3 accel2=-0.05 outCheckDelay=1 funcNo=32 funcParam1=60 funcParam2=1 "
     "volleyCount=1 x=? y=? polar=15 moveAngle=? funcParam3=? d.moveAngle=45/30/18/15 s.moveAngle=-6/-6/-2/-2"},
    // She answers a ship on her (right) side only, with purple talismans;
    // the edge stars are the first member's.
    {"84/12 ring", kEnemyBossS10B5B, 12, Rec::Bullet, kEnemyBulletTalismanPurple,
     "pid=1 shipx=240 at=1 next=61/41/31/21 n=9/10/15/15 x=-1 y=-1 speed=1 wayCount=1 phaseDelay=40 phaseFrames=40 "
     "speed2=1 accel2=0.01/0.01/0.02/0.02 speedLimit2=1.2/1.8/2.2/2.5 outCheckDelay=1 volleyCount=1 moveAngle=? "
     "moveAngle2=? d.moveAngle=40/36/24/24 d.moveAngle2=40/36/24/24"},
    {"84/12 ship on the left", kEnemyBossS10B5B, 12, Rec::Bullet, kEnemyBulletTalismanPurple,
     "pid=1 shipx=159 at=-1 until=200"},
    {"84/12 no edge stars", kEnemyBossS10B5B, 12, Rec::Bullet, kEnemyBulletSmallStarCyan, "pid=1 at=-1 until=200"},
    // Purple spokes 10 out, turning clockwise and, from f = 360, back.
    {"84/14", kEnemyBossS10B5B, 14, Rec::Bullet, kEnemyBulletSmallStarPurple,
     "pid=1 at=0 next=18/12/9/6 n=3/4/5/6 speed=2.5 wayCount=1 phaseDelay=55 phaseFrames=5 speed2=2.5 accel2=-0.05 "
     "speedLimit2=0.5 outCheckDelay=1 volleyCount=1 x=170 y=340 polar=10 moveAngle=0 moveAngle2=0 "
     "d.moveAngle=120/90/72/60 d.moveAngle2=120/90/72/60 s.moveAngle=-39/-26/-19/-13"},
    {"84/14 turning back", kEnemyBossS10B5B, 14, Rec::Bullet, kEnemyBulletSmallStarPurple,
     "pid=1 from=360 at=360 next=378/372/369/366 n=3/4/5/6 speed=2.5 wayCount=1 phaseDelay=55 phaseFrames=5 "
     "speed2=2.5 accel2=-0.05 speedLimit2=0.5 outCheckDelay=1 volleyCount=1 x=? y=? polar=10 "
     "moveAngle=780/780/760/780 moveAngle2=780/780/760/780 d.moveAngle=120/90/72/60 s.moveAngle=39/26/19/13"},
    // Star bursts round a random centre, the kinds alternating (68, 144),
    // and falling lasers from f = 100.
    {"84/16 bursts", kEnemyBossS10B5B, 16, Rec::Bullet, -1,
     "pid=1 at=0 next=18/12/9/6 n=4/6/10/12 bulletType=68 d.bulletType=76 r2.bulletType=68 speed=3 accel=-0.1 "
     "speedLimit=1.2/1.5/1.8/1.8 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 x=40..280 y=240..440 "
     "moveAngle=? d.moveAngle=90/60/36/30"},
    {"84/16 lasers", kEnemyBossS10B5B, 16, Rec::Laser, kEnemyLaserBeanGreen,
     "pid=1 at=100 next=145/130/120/118 blend=3 widthScale=1 widthFrames=30 widthTarget=1 lengthScale=1 "
     "lengthFrames=30 wayCount=1 phaseDelay=-1 widthScale2=1 widthFrames2=30 widthTarget2=1 lengthScale2=8 "
     "lengthFrames2=30 lengthTarget2=8 outCheckDelay=200 volleyCount=1 lengthTarget=18/18/20/20 speed=2.5/3/4/4 "
     "x=0..320 y=600..700 moveAngle=260..280"},
    // Her own set of swaying beams; the falling stars are the first member's.
    {"84/17 beams", kEnemyBossS10B5B, 17, Rec::Beam, kEnemyBeamGreen,
     "pid=1 at=0 next=200 n=4/4/6/8 blend=3 y=0 aimAngle=270 startDelay=60 growFrames=30 fullFrames=800 widthFull=1 "
     "beamLength=40 wayCount=1 phaseDelay=-1 moveAngle2=90 angleSpeed2=10 angleRange2=0.5 accel2=20 "
     "speedLimit2=0.8 outCheckDelay=1000 funcNo=13 volleyCount=1 x=-15 speed2=-15 d.x=100/100/65/50 "
     "d.speed2=100/100/65/50"},
    {"84/17 no stars", kEnemyBossS10B5B, 17, Rec::Bullet, -1, "pid=1 at=-1 until=200"},
    // Seventh boss.
    // A row of eight orbs (looks 230, then 229) along the top edge, 40
    // apart: from the right in odd cycles, from the left in even ones.
    {"86/12", kEnemyBossS10B7, 12, Rec::Familiar, 1100702,
     "count=8 until=299 at=0 next=20 x=300..320 s.x=-40 y=480 moveAngle=270 vitality=3000 score=10000 "
     "noVanishTime=200 scriptParam1=1 look=230"},
    {"86/12 second cycle", kEnemyBossS10B7, 12, Rec::Familiar, 1100702,
     "from=300 at=300 next=320 x=0..20 s.x=40 y=480 moveAngle=270 vitality=3000 score=10000 noVanishTime=200 "
     "look=229"},
    {"86/12 no bullets", kEnemyBossS10B7, 12, Rec::Bullet, -1, "at=-1 until=300"},
    {"86/11", kEnemyBossS10B7, 11, Rec::Bullet, kEnemyBulletHailPurple,
     "at=0 next=6/4/3/2 n=2 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyInterval=1 volleySpeedStep=-0.25 "
     "speed=2/3/4/5 volleyCount=3/4/5/6 x=? y=? moveAngle=134 d.moveAngle=-88 s.moveAngle=24/16/12/8"},
    {"86/13", kEnemyBossS10B7, 13, Rec::Bullet, kEnemyBulletHailGreen,
     "at=0 next=15/10/7/5 n=6 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyInterval=1 speed=2/3/4/5 "
     "volleyCount=2/2/3/4 volleySpeedStep=-0.5/-0.5/-0.3/-0.3 x=? y=? moveAngle=95 d.moveAngle=120 "
     "s.moveAngle=24/16/12/8"},
    // The first stage of the timeline; the first record is marked.
    {"86/14", kEnemyBossS10B7, 14, Rec::Bullet, kEnemyBulletSmallStarGreen,
     "at=0 next=18/12/9/6 n=5/8/10/12 x=-1 y=-1 wayCount=1 speed2=1 accel2=0.05 outCheckDelay=200 volleyCount=1 "
     "speedLimit2=1/1.5/1.8/2 speed=2.2 moveAngle=90 d.moveAngle=72/45/36/30 s.moveAngle=18.8457 phaseDelay=40 "
     "phaseFrames=30 moveAngle2=270 funcNo=31 funcParam1=15 funcParam2=70"},
    {"86/15", kEnemyBossS10B7, 15, Rec::Bullet, kEnemyBulletHailRed,
     "at=0 next=12/8/6/4 n=5/8/10/12 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=2 volleyInterval=1 "
     "volleySpeedStep=-0.2 speed=2/2.5/2.8/3 x=? y=? moveAngle=? d.moveAngle=72/45/36/30 s.moveAngle=-9"},
    // The emitters of the first cycle: rice above the boss, the ring below,
    // the hail to its right.
    // Beam pairs on the phase clock from beyond two corners; the next pair's
    // centre is 80 further right.
    {"86/16 beams", kEnemyBossS10B7, 16, Rec::Beam, kEnemyBeamYellow,
     "pf=1 at=0 next=200 n=2 blend=3 x=478.19805 y=578.19805 d.x=-636.3961 d.y=-636.3961 s.x=80 s.y=0 "
     "moveAngle=180 d.moveAngle=180 aimAngle=-90 d.aimAngle=180 speed=3.4 accel=-0.02 startDelay=1 growFrames=10 "
     "fullFrames=150 widthFull=1 beamLength=40 wayCount=1 phaseDelay=-1 lifeFrames=210 outCheckDelay=200 "
     "volleyCount=3 volleyInterval=20"},
    {"86/16 beans", kEnemyBossS10B7, 16, Rec::Bullet, kEnemyBulletBeanRed,
     "at=1 next=19/13/9/7 n=4/6/8/10 x=? y=? polar=10 moveAngle=? moveAngle2=? d.moveAngle=90/60/45/36 "
     "speedLimit2=1.2..1.7/1.8..2.3/2..2.5/2.5..3 d.speedLimit2=0 speed=4 accel=-0.1 speedLimit=0.5 wayCount=1 "
     "phaseDelay=80 phaseFrames=20 speed2=0.5 accel2=0.02 outCheckDelay=1 volleyCount=1"},
    {"86/17 rice", kEnemyBossS10B7, 17, Rec::Bullet, kEnemyBulletRicePink,
     "at=1/1/0/0 next=4/3/1/1 speed=0.1 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "accel=0.01/0.01/0.02/0.02 speedLimit=0.8/1/1.2/1.5 x=160 y=440 moveAngle=90 s.moveAngle=30/22/10.5/11"},
    {"86/17 rings", kEnemyBossS10B7, 17, Rec::Bullet, kEnemyBulletRingAmber,
     "at=3 next=123/123/83/83 speed=1.8 phaseDelay=-1 outCheckDelay=1 funcNo=1 funcParam1=1 volleyCount=3 "
     "volleyInterval=10 wayCount=6/8/10/10 waySpread=48/35/28/28 x=160 y=240 moveAngle=?"},
    {"86/17 hail", kEnemyBossS10B7, 17, Rec::Bullet, kEnemyBulletHailBlue,
     "at=5 next=23/17/13/11 wayCount=4 waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyInterval=2 "
     "volleySpeedStep=-0.5 speed=1.7/1.9/2.1/2.1 volleyCount=1/1/2/2 x=260 y=340 moveAngle=360 "
     "s.moveAngle=-28.5/-19/-11.5/-9.5"},
};

// Runs once for a row at one level, with the fixture bound to setBossBullet20 by its template
// argument. Several spec keys depend on each other, so a changed interval must be carried through
// the row. In 80/11 second cycle, from=600 with intervals 18/10/8/6 gives at=612/600/600/600, as
// 612 is 34 times 18 and 600 is a multiple of the other three, and next is one interval later:
// 630/610/608/606. The same sum puts the 84/11 second cycle at 306 on the last level, 17 times 18.
// Rows with at=-1 and an until frame expect no matching emission in that span.
TEST_P(Stage10EmissionTest, FirstEmissionsAsTheTemplateReads) { checkRow(); }

// Turns the table into separate cases, so a failure names one row at one level and the others
// still run. ValuesIn copies the elements, so the temporary from atEveryLevel need not outlive
// this statement. Googletest wants case names that are unique and made of letters, digits and
// underscores, while the labels hold slashes and spaces, so caseName has to yield names that fit.
// Columns can differ in kind as well as size: the gap rings aim half a step off the ship for even
// counts (8 balls are 45 apart, so aim+22.5), but straight at it for the 15 balls of Hard.
INSTANTIATE_TEST_SUITE_P(Rows, Stage10EmissionTest, ::testing::ValuesIn(emission::atEveryLevel(kRows)),
                         emission::caseName);

using Stage10DrawTest = BareBossTest<&Enemy::setBossBullet20>;

// The last boss's orb rows: one offset drawn at each cycle start and nothing
// else; an offset of +10 puts the first orb on the right edge.
TEST_F(Stage10DrawTest, OrbRowsDrawOneOffsetPerCycle) {
    // Searches upward from 1 for the smallest seed whose very first draw is 10, the top of the
    // range. A fresh RandomReplay is built for each candidate, so the draw tested is the first of
    // its stream and nothing carries over from the seed before. The loop has no other exit, so it
    // relies on draw including its upper bound. Finding the seed here rather than writing it down
    // keeps the edge case in the test if the generator changes.
    uint64_t edge = 1;
    while (RandomReplay(edge).draw(-10, 10) != 10) ++edge;
    // The first seed is certain to give the extreme offset in its first cycle. The next two are
    // simply its neighbours, taken with whatever offsets they draw, so that the match does not
    // rest on a single stream. The setup, the prediction and the comparisons are repeated in full
    // for each of them.
    for (const uint64_t seed : {edge, edge + 1, edge + 2}) {
        // Adds the seed to the message of any failure below, including one raised inside a helper.
        // Without it, a mismatch would not tell which of the three streams was running, as the
        // seeds are searched for and appear nowhere in the source. The trace ends with the loop
        // body.
        SCOPED_TRACE(seed);
        // This is the test's own copy of the random stream, begun at the seed and used below to
        // predict the offsets. It has to be new for each seed: with seed equal to edge, its first
        // draw is the 10 that the search found, which holds only while nothing has been drawn from
        // it.
        RandomReplay replay(seed);
        // Pattern 12 is the orb row that the 86/12 rows of the table describe. One level is enough
        // here, because those rows give single values for the frames and positions, the same on
        // the four levels. What they leave as a range, 300..320 or 0..20 for the first orb, is
        // pinned to exact numbers by this test.
        start(kEnemyBossS10B7, 12, kLevelLunatic);
        // The check at the end reads the whole enemy list and takes each entry for an orb.
        // Clearing it after start and before run means that whatever was listed by then, from the
        // setup or from an earlier seed, cannot add positions to the result. Moving this after run
        // would throw away the orbs themselves.
        game->getEnemyList().clear();
        // Holds the expected x of the orbs in the order they should appear, cycle by cycle and
        // from the first orb of a row to the last. It is filled before the run, so the prediction
        // owes nothing to what the game did. The element type is float to compare directly with
        // the positions read back; the values are small whole numbers, which a float holds
        // exactly.
        std::vector<float> want;
        // Cycles are counted from 0 here, so cycles 0 and 2 start from the right and cycle 1 from
        // the left. Three is the least that shows the side changing and then changing back, and it
        // makes three draws and 24 positions. The count is tied to the frames given to run: 3
        // cycles of 300 frames are 900.
        for (const int cycle : {0, 1, 2}) {
            // Drawn once per cycle and outside the inner loop, so the eight orbs of a row share
            // it: the whole row shifts, while the spacing stays 40. Drawing inside the loop would
            // take 24 numbers instead of 3, and the replay would part from the game at the second
            // orb. The bounds must match those of the game's own draw, and those of the search for
            // edge, or the streams would give different offsets.
            const int offset = replay.draw(-10, 10);
            // The two forms mirror each other about x = 160, the first orb starting at 310 or at
            // 10 before the offset. With offset 10, an even cycle gives 320, 280, 240 and so on
            // down to 40, and an odd cycle gives 20, 60 and so on up to 300. With offset -10 the
            // rows run from 300 down to 20 and from 0 up to 280. The first orbs thus stay within
            // the 300..320 and 0..20 of the 86/12 rows.
            for (int k = 0; k < 8; ++k) want.push_back(static_cast<float>(cycle % 2 == 0 ? 310 - 40 * k + offset
                                                                                         : 10 + 40 * k + offset));
        }
        // Covers three whole cycles. The orbs of a row come 20 frames apart, so the last one of
        // the third cycle is due at 600 + 7 * 20 = 740. Running on to the end of the cycle also
        // brings any stray draw or late orb in the idle frames to light. The span must stop short
        // of the cycle start at frame 900, which would bring a fourth draw and a 25th orb.
        run(0, 900);
        // Compares how far the game's random stream has moved with the three draws made above. The
        // positions alone could not show this: a number drawn after the last offset and then
        // thrown away would leave the 24 values right but put the streams out of step. EXPECT lets
        // the test go on, so a failure here still comes with the position comparison, which helps
        // to tell an extra draw from a wrong formula.
        EXPECT_TRUE(replay.inStep());
        // Gathered only once the run is over, not frame by frame. The comparison therefore also
        // depends on the orbs of the first cycle still being listed after 900 frames, with the x
        // they were given when they appeared.
        std::vector<float> got;
        // Takes the entries in list order without sorting them, so the order is part of what is
        // tested. It matches the prediction only if new orbs are added behind the older ones. A
        // row laid from the wrong side would fail even where the set of positions looked
        // plausible.
        for (Enemy* e : game->getEnemyList()) got.push_back(e->getPositionX());
        // Vector equality checks the count as well as the values, so a missing or additional orb
        // fails just as a shifted one does. The floats are compared exactly, with no tolerance,
        // which works because the expected positions are whole numbers: a fraction creeping into
        // the offset or the spacing would show.
        EXPECT_EQ(got, want);
        // Only this seed is known to begin with an offset of 10. The first offsets of the other
        // two are not fixed by the search, so a literal position could not be expected of them.
        if (seed == edge) {
            // The first orb of cycle 0 stands at 310 - 40 * 0 + 10 = 320. Written as a plain
            // number, this holds the extreme case apart from the formula that fills want: if the
            // base or the range were altered there and in the game alike, the vectors would still
            // agree, but this line would fail.
            EXPECT_EQ(got.front(), 320);
        }
    }
}

}  // namespace
