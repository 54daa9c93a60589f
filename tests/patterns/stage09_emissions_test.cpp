// Firing rules of the stage-9 bosses at every level, as their record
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
using Stage09EmissionTest = emission::EmissionTest<&Enemy::setBossBullet19>;

// A ladder: twelve aimed fans of 1 to 12 bullets, one every 6 frames.
#define LADDER "n=12 wayCount=1 d.wayCount=1 waySpread=2.916667 d.waySpread=-0.083333 volleyWait=6 d.volleyWait=6 "

// A row holds a case name, boss kind, number, record type and record kind, then a rule string.
// Values split by slashes belong to the four levels in order, and a lone value holds at all four.
// A d. prefix gives the step between neighbouring records, s. the change to the next emission, and
// ? leaves a value open. In 76/17 flames, n=4/8/10/12 goes with d.moveAngle=90/45/36/30, which is
// 360 divided by n, so the two must change together. In 76/11 beams, x=305 with d.x=-290 puts the
// second beam at 15, the mirror of the first about x=160.
const std::vector<emission::Row> kRows = {
    // Fifth boss.
    {"76/11 beams", kEnemyBossS09B5, 11, Rec::Beam, kEnemyBeamBlue,
     "at=0 next=15/10/5/5 n=2 blend=1 aimAngle=270 startDelay=30 growFrames=30 fullFrames=120 widthFull=1 "
     "beamLength=40 wayCount=1 phaseDelay=-1 outCheckDelay=240 volleyCount=1 x=305/295/285/285 y=470 "
     "d.x=-290/-270/-250/-250 d.y=0 s.x=-22.2677 s.y=-1.5571"},
    {"76/12 edge beams", kEnemyBossS09B5, 12, Rec::Beam, kEnemyBeamRed,
     "at=100 next=130/130/115/115 n=2 blend=1 accel=0.1 speedLimit=3 startDelay=5 growFrames=5 fullFrames=100 "
     "widthFull=1 beamLength=40 wayCount=1 waitFrames=120 phaseDelay=-1 outCheckDelay=240 volleyCount=1 x=320 y=300 "
     "moveAngle=270 aimAngle=180 d.x=-320 d.y=80 d.moveAngle=-180 d.aimAngle=-180 s.y=-60/-60/-30/-30"},
    // The star sweeps from their start frame, the first sweep turning up.
    {"76/11 stars", kEnemyBossS09B5, 11, Rec::Bullet, kEnemyBulletMidStarRed,
     "at=31 next=35/33/32/32 x=-1 y=-1 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 speed=2/2.4/2.6/2.8 "
     "moveAngle=? s.moveAngle=28/14/9/8"},
    {"76/12 star rings", kEnemyBossS09B5, 12, Rec::Bullet, kEnemyBulletSmallStarBlue,
     "at=0 next=12/10/8/5 blend=1 speed=2 accel=-0.02 waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "wayCount=4/10/8/8 x=? y=? moveAngle=? speedLimit=?",
     kEnemyBulletMidStarBlue},
    {"76/13 beams", kEnemyBossS09B5, 13, Rec::Beam, kEnemyBeamBlue,
     "at=0 next=10 n=4 blend=1 aimAngle=? startDelay=30 growFrames=30 fullFrames=120 widthFull=1 beamLength=40 "
     "wayCount=1 phaseDelay=-1 outCheckDelay=240 volleyCount=1 x=? y=?"},
    {"76/13 stars", kEnemyBossS09B5, 13, Rec::Bullet, kEnemyBulletMidStarRed,
     "at=31 next=34/33/32/32 x=-1 y=-1 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 speed=2/2.4/2.8/3.2 "
     "moveAngle=? s.moveAngle=21/14/9/8"},
    {"76/15 stars", kEnemyBossS09B5, 15, Rec::Bullet, kEnemyBulletSmallStarBlue,
     "at=61 next=64/63/62/62 x=-1 y=-1 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "speed=1.5/1.8/2.2/2.4 moveAngle=? s.moveAngle=21/14/9/8"},
    {"76/16 bursts", kEnemyBossS09B5, 16, Rec::Bullet, kEnemyBulletSmallStarYellow,
     "at=0 next=18/12/9/6 n=2 speed=4 accel=-0.05 waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "wayCount=3/3/4/5 x=? y=? moveAngle=? speedLimit=?"},
    {"76/16 rain", kEnemyBossS09B5, 16, Rec::Bullet, kEnemyBulletMidStarRed,
     "at=1 next=13/7/7/7 n=? x=? y=? moveAngle=? speed=? wayCount=1 phaseDelay=-1 outCheckDelay=100 volleyCount=1"},
    {"76/14 red wheels", kEnemyBossS09B5, 14, Rec::Bullet, kEnemyBulletFlameRed,
     "at=0 next=160/100/80/60 n=15 blend=1 x=-1 y=-1 moveAngle=90 speed=1 wayCount=1 phaseDelay=-1 speed2=60 "
     "funcNo=66 volleyCount=1 outCheckDelay=400/400/200/200 speedLimit=90 d.speedLimit=24 "
     "moveAngle2=1.5/2/2.2/2.5 angleSpeed2=? angleRange2=? accel2=1 speedLimit2=?"},
    {"76/14 blue wheels", kEnemyBossS09B5, 14, Rec::Bullet, kEnemyBulletFlameBlue,
     "at=10 next=250/190/150/130 n=15 blend=1 x=-1 y=-1 moveAngle=90 speed=1 wayCount=1 phaseDelay=-1 speed2=160 "
     "funcNo=66 volleyCount=1 outCheckDelay=400/400/200/200 speedLimit=90 d.speedLimit=24 moveAngle2=1.2 "
     "angleSpeed2=? angleRange2=? accel2=-0.6 speedLimit2=?"},
    {"76/15 beams", kEnemyBossS09B5, 15, Rec::Beam, kEnemyBeamRed,
     "at=0 next=30/20/18/15 n=4 blend=1 startDelay=30 growFrames=30 fullFrames=90 widthFull=1 beamLength=40 "
     "wayCount=1 phaseDelay=-1 outCheckDelay=240 volleyCount=1 x=250 y=450 aimAngle=?"},
    {"76/17 flames", kEnemyBossS09B5, 17, Rec::Bullet, kEnemyBulletFlameRed,
     "at=3/3/3/63 next=6/6/6/66 n=4/8/10/12 blend=3 bombNoVanishFlg=1 speed=3 wayCount=1 phaseDelay=-1 "
     "outCheckDelay=60 funcNo=16 funcParam1=58 funcParam2=1957 volleyCount=1 x=160 y=420 moveAngle=90 "
     "d.moveAngle=90/45/36/30 s.moveAngle=1.8 s.x=2.79239 s.y=-0.02437"},
    {"76/17 rings", kEnemyBossS09B5, 17, Rec::Bullet, kEnemyBulletMidStarBlue,
     "at=91 next=291/241/211/191 blend=1 x=-1 y=-1 speed=0.8 waySpread=-1 phaseDelay=-1 outCheckDelay=1 "
     "volleyCount=1 wayCount=8/12/15/18 moveAngle=?"},
    // First boss.
    {"72/11 ladder", kEnemyBossS09B1, 11, Rec::Bullet, kEnemyBulletShellCyan,
     "at=0 next=300 " LADDER "x=-1 y=-1 moveAngle=aim speed=4.5/4.5/6/6 accel=-0.02/-0.02/-0.05/-0.05 "
     "speedLimit=3/3/4/4 waitFrames=10 outCheckDelay=1 phaseDelay=-1 volleyCount=1"},
    {"72/11 cluster", kEnemyBossS09B1, 11, Rec::Bullet, kEnemyBulletMidBallCyan,
     "at=75 next=375 n=6/6/8/10 x=-1 y=-1 moveAngle=aim wayCount=13 d.wayCount=2/2/1/1 d.volleyWait=12/12/6/6 "
     "speed=3/3/4/4 accel=-0.01/-0.01/-0.05/-0.05 speedLimit=1.5/1.5/2.5/3 waySpread=24/24/20/16 outCheckDelay=1 "
     "phaseDelay=-1 volleyCount=1"},
    {"72/12 ladder", kEnemyBossS09B1, 12, Rec::Bullet, kEnemyBulletShellCyan,
     "at=0 next=200/200/1/1 " LADDER "x=-1 y=-1 moveAngle=? speed=5 accel=-0.05 speedLimit=3 outCheckDelay=100 "
     "funcNo=6 funcParam1=1 phaseDelay=-1 volleyCount=1 s.moveAngle=?/?/-30/-30"},
    {"72/12 rings", kEnemyBossS09B1, 12, Rec::Bullet, kEnemyBulletSmallStarBlue,
     "at=31 next=61/51/47/43 x=-1 y=-1 speed=4 accel=-0.05 speedLimit=2 waySpread=-1 outCheckDelay=1 phaseDelay=-1 "
     "volleyCount=1 wayCount=10/18/20/24 moveAngle=? angleSpeed=0.1 s.angleSpeed=-0.2"},
    {"72/13 ladder", kEnemyBossS09B1, 13, Rec::Bullet, kEnemyBulletShellCyan,
     "at=0 next=200 " LADDER "x=-1 y=-1 moveAngle=aim speed=4.5/4.5/6/6 accel=-0.02/-0.02/-0.05/-0.05 "
     "speedLimit=3/3/4/4 outCheckDelay=1 phaseDelay=-1 volleyCount=1"},
    {"72/13 stream", kEnemyBossS09B1, 13, Rec::Bullet, kEnemyBulletShellBlue,
     "at=80 next=180 n=8/12/20/24 x=? y=? moveAngle=aim+7.5 d.moveAngle=45/30/18/15 wayCount=1 "
     "speed=2.5/2.5/3/3.5 outCheckDelay=1 volleyInterval=1 volleyCount=6/8/9/10 "
     "volleySpeedStep=-0.3/-0.2/-0.25/-0.3 phaseDelay=-1"},
    {"72/14 ladder", kEnemyBossS09B1, 14, Rec::Bullet, kEnemyBulletShellBlue,
     "at=0 next=21/14/10/7 " LADDER "x=-1 y=-1 moveAngle=270 s.moveAngle=50/46/46/42 speed=5 accel=-0.05 "
     "speedLimit=3 speed2=0.3 accel2=0.1 speedLimit2=2.5 outCheckDelay=1 phaseDelay=-1 volleyCount=1"},
    {"72/14 spray", kEnemyBossS09B1, 14, Rec::Bullet, kEnemyBulletShellRed,
     "at=0 next=50/42/36/32 x=? y=? moveAngle=? waySpread=-1 outCheckDelay=1 volleyInterval=4 volleyAngleStep=9 "
     "speed=1.5/2/2.5/2.5 wayCount=9/10/12/15 volleyCount=1/2/2/2 volleySpeedStep=-0.3/-0.3/-0.6/-0.6 "
     "phaseDelay=-1"},
    // Second boss.
    {"73/12", kEnemyBossS09B2, 12, Rec::Bullet, kEnemyBulletSmallBallPink,
     "at=0 next=16/12/10/8 x=? y=? moveAngle=? speed=? waySpread=-1 outCheckDelay=50 funcNo=41 funcParam1=2500 "
     "funcParam2=3 wayCount=6/10/12/15 phaseDelay=-1 volleyCount=1"},
    {"73/13 shot", kEnemyBossS09B2, 13, Rec::Bullet, kEnemyBulletMidBallBlue,
     "at=91 next=241/191/171/141 x=-1 y=-1 wayCount=1 outCheckDelay=1 speed=4/4/6/6 accel=-0.1/-0.1/-0.2/-0.2 "
     "speedLimit=1.5/1.8/2/2 moveAngle=aim phaseDelay=-1 volleyCount=1"},
    {"73/14 triple", kEnemyBossS09B2, 14, Rec::Laser, kEnemyLaserRiceYellow,
     "at=0 next=18/12/9/6 n=3 blend=1 widthScale=1 widthFrames=30 widthTarget=1 lengthScale=1 lengthFrames=30 "
     "lengthTarget=20 speed=2.5 wayCount=1 widthScale2=1 widthFrames2=30 widthTarget2=1 lengthScale2=8 "
     "lengthFrames2=30 lengthTarget2=8 outCheckDelay=60 phaseDelay=-1 volleyCount=1 x=103.6184 y=319.4788 "
     "moveAngle=120 d.moveAngle=120 s.moveAngle=27/18/13/9"},
    {"73/14 ring lasers", kEnemyBossS09B2, 14, Rec::Laser, kEnemyLaserRiceOrange,
     "at=300 next=342/328/321/314 n=8/12/18/20 blend=1 widthScale=1 widthFrames=30 widthTarget=1 lengthScale=1 "
     "lengthFrames=30 lengthTarget=10.5 speed=3.5 wayCount=1 widthScale2=1 widthFrames2=30 widthTarget2=1 "
     "lengthScale2=8 lengthFrames2=30 lengthTarget2=8 outCheckDelay=60 phaseDelay=-1 volleyCount=1 x=160 y=320 "
     "moveAngle=270 d.moveAngle=45/30/20/18 s.moveAngle=9/6/5/3"},
    {"73/14 rings", kEnemyBossS09B2, 14, Rec::Bullet, kEnemyBulletMidBallYellow,
     "at=31 next=211/181/151/121 x=-1 y=-1 waySpread=-1 waitFrames=10 accel=-0.05 outCheckDelay=1 "
     "speed=3/3.5/4/4 speedLimit=1.5/2/2/2 wayCount=5/9/12/15 moveAngle=aim/aim/aim+15/aim phaseDelay=-1 "
     "volleyCount=1"},
    // Third boss.
    // Swirl rings: the first turn, then the turn changed by A.
    {"73/11", kEnemyBossS09B2, 11, Rec::Bullet, kEnemyBulletSmallBallPurple,
     "at=0 next=12/12/8/6 n=12/30/36/40 wayCount=1 speed=4 accel=-0.08 speedLimit=2.4 outCheckDelay=1 phaseDelay=-1 "
     "volleyCount=1 x=? y=? moveAngle=? d.moveAngle=30/12/10/9 s.moveAngle=-0.5 waitFrames=1 d.waitFrames=-1 "
     "d.volleyWait=1"},
    {"73/13 swirl", kEnemyBossS09B2, 13, Rec::Bullet, kEnemyBulletSmallBallRed,
     "at=0 next=12/12/8/6 n=10/20/24/30 wayCount=1 speed=4 accel=-0.08 speedLimit=2.2 outCheckDelay=1 phaseDelay=-1 "
     "volleyCount=1 x=? y=? moveAngle=? d.moveAngle=36/18/15/12 s.moveAngle=2.64 waitFrames=1 d.waitFrames=-1 "
     "d.volleyWait=1"},
    // Twin spirals: each record 40 units out.
    {"74/11 first", kEnemyBossS09B3, 11, Rec::Bullet, kEnemyBulletMidBallRed,
     "at=0 next=15/10/8/5 n=3 wayCount=3 waySpread=-1 outCheckDelay=1 speed=2 s.speed=0.08/0.08/0.045/0.04 x=? y=? "
     "moveAngle=? d.moveAngle=120 s.moveAngle=33/22/15/11 phaseDelay=-1 volleyCount=1"},
    {"74/11 second", kEnemyBossS09B3, 11, Rec::Bullet, kEnemyBulletTinyBallPurple,
     "at=1 next=16/11/9/6 n=3 wayCount=2 waySpread=-1 outCheckDelay=1 speed=1.4/1.4/1.8/1.8 s.speed=0.04 x=? y=? "
     "moveAngle=? d.moveAngle=120 s.moveAngle=33/22/15/11 phaseDelay=-1 volleyCount=1"},
    {"74/13 first", kEnemyBossS09B3, 13, Rec::Bullet, kEnemyBulletSmallBallBlue,
     "at=0 next=9/6/4/3 n=2/4/4/4 wayCount=2 waySpread=-1 outCheckDelay=1 speed=0.8/1/1.3/1.5 x=? y=? moveAngle=? "
     "d.moveAngle=180 phaseDelay=-1 volleyCount=1"},
    {"74/13 second", kEnemyBossS09B3, 13, Rec::Bullet, kEnemyBulletSmallBallPurple,
     "at=91 next=100/97/95/94 n=2/4/4/4 wayCount=2 waySpread=-1 outCheckDelay=1 speed=0.9/1.2/1.6/1.8 x=? y=? "
     "moveAngle=? d.moveAngle=180 phaseDelay=-1 volleyCount=1"},
    {"74/12", kEnemyBossS09B3, 12, Rec::Bullet, kEnemyBulletRice2Red,
     "at=0 next=2 x=-1 y=-1 speed=1 waySpread=-1 speed2=1.2 accel2=8 speedLimit2=0.8 outCheckDelay=100 funcNo=25 "
     "wayCount=4/5/6/7 moveAngle=aim+183 s.moveAngle=3 phaseDelay=-1 volleyCount=1"},
    {"74/14", kEnemyBossS09B3, 14, Rec::Bullet, kEnemyBulletRice2Green,
     "at=0 next=8/6/5/4 x=-1 y=-1 speed=0.5 accel=0.02 speedLimit=3.5 waySpread=-1 outCheckDelay=1 funcNo=28 "
     "funcParam2=20 wayCount=3/5/6/8 funcParam1=40/40/20/20 funcParam3=2/2/3/3 moveAngle=aim s.moveAngle=-21/-11/-9/-7 "
     "phaseDelay=-1 volleyCount=1"},
    {"74/15 beams", kEnemyBossS09B3, 15, Rec::Beam, kEnemyBeamBlue,
     "at=0 next=250 n=15/20/24/30 x=-1 y=-1 blend=1 aimAngle=270 startDelay=50 growFrames=30 fullFrames=70 "
     "widthFull=1 beamLength=30 wayCount=1 outCheckDelay=240 funcNo=7 funcParam1=50 "
     "moveAngle2=aim+12/aim+9/aim+7.5/aim+6 d.moveAngle2=24/18/15/12 speed2=160 accel2=340 phaseDelay=-1 "
     "volleyCount=1"},
    {"74/15 balls", kEnemyBossS09B3, 15, Rec::Bullet, kEnemyBulletBigBallBlue,
     "at=1 next=61/41/31/21 n=3 blend=1 speed=1 wayCount=1 outCheckDelay=1 volleyCount=2 volleyInterval=5 "
     "volleyAngleStep=-12 x=180 y=340 moveAngle=0 d.moveAngle=120 s.moveAngle=72/48/36/24 phaseDelay=-1"},
    // Fourth boss: the talisman rings leave a gap every eighth slot.
    {"75/14", kEnemyBossS09B4, 14, Rec::Bullet, kEnemyBulletTalismanPurple,
     "at=0 next=18/12/8/6 n=7/10/13/15 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 speed=2/2.4/2.8/3 "
     "x=? y=? moveAngle=-35/-50/-56/-60 d.moveAngle=45/30/24/20 s.moveAngle=-41.5/-27.5/-22.1/-18.5"},
    {"75/15", kEnemyBossS09B4, 15, Rec::Bullet, kEnemyBulletArrowWhite,
     "at=0 next=8/6/6/4 n=10/12/16/16 blend=1 speed=2.4 accel=-0.02 wayCount=1 phaseDelay=60 phaseFrames=30 "
     "accel2=-0.01/-0.01/-0.02/-0.02 speedLimit2=-1.8/-2/-2.2/-2.4 outCheckDelay=150/150/150/1 volleyCount=1 "
     "moveAngle=90/0/22/22 moveAngle2=90/0/22/22 d.moveAngle=180 x=160/170/169.2718/169.2718 "
     "y=350/340/343.7461/343.7461 s.moveAngle=52/39/26/26"},
    // Seventh boss: rings whose records appear over four frames and start
    // together.
    {"77/11", kEnemyBossS09B7, 11, Rec::Bullet, kEnemyBulletSmallBallBlue,
     "at=0 next=300/250/200/200 n=60/72/72/90 blend=3 x=? y=? moveAngle=? moveAngle2=? d.moveAngle=6/5/5/4 "
     "waitFrames=3 d.waitFrames=-1 d.volleyWait=1 speed=2 wayCount=1 phaseDelay=40 phaseFrames=10 speed2=2 "
     "accel2=0.02/0.08/0.1/0.1 speedLimit2=3/3.4/4/4.5 outCheckDelay=1 volleyCount=1"},
    {"77/13", kEnemyBossS09B7, 13, Rec::Bullet, kEnemyBulletSmallBallBlue,
     "at=0 next=150/150/10/10 n=39/71/89/119 blend=3 x=160 y=355 moveAngle=90 moveAngle2=90 d.moveAngle=9/5/4/3 "
     "angleSpeed2=-0.6/-0.7/-0.8/-0.8 angleRange2=-120 waitFrames=3 d.waitFrames=-1 d.volleyWait=1 speed=2 "
     "wayCount=1 phaseDelay=30 phaseFrames=10 speed2=2 accel2=0.05/0.1/0.12/0.12 speedLimit2=3/4/4.5/5 "
     "outCheckDelay=1 volleyCount=1"},
    // Nine hinged arms: at the first emission both links of an arm fold
    // back onto the boss; the next emission opens them by s.
    {"77/12 arms", kEnemyBossS09B7, 12, Rec::Bullet, kEnemyBulletSmallBallRed,
     "at=0 next=12/8/6/4 n=18 blend=1 x=160 y=340 moveAngle=? speed=0 accel=0.01 speedLimit=1/1.2/1.4/1.5 "
     "wayCount=1 waitFrames=150 phaseDelay=-1 outCheckDelay=1 volleyCount=1 s.x=35.0283/23.84614/18.04588/12.12724 "
     "s.y=-13.51261/-7.79171/-5.37791/-3.27099"},
    {"77/14 side lasers", kEnemyBossS09B7, 14, Rec::Laser, kEnemyLaserRicePurple,
     "at=0 next=30/20/15/10 n=2 blend=1 x=240 y=380 d.x=-160 d.y=0 moveAngle=135 d.moveAngle=-90 "
     "s.moveAngle=33/22/16/11 s1.moveAngle=-33/-22/-16/-11 widthScale=1.5 widthFrames=30 widthTarget=1.5 "
     "lengthScale=1 lengthFrames=30 lengthTarget=16/18/20/21 speed=2/2/2.5/3 wayCount=2 waySpread=-1 phaseDelay=-1 "
     "widthScale2=1 widthFrames2=30 widthTarget2=1 lengthScale2=8 lengthFrames2=30 lengthTarget2=8 "
     "outCheckDelay=60 volleyCount=1"},
    // Two knife rings at the top edge, the second five frames late.
    {"77/14 knives", kEnemyBossS09B7, 14, Rec::Bullet, kEnemyBulletKnifeRed,
     "at=0 next=30/20/15/10 n=16/20/40/40 x=220 y=480 moveAngle=90 d.moveAngle=45/36/18/18 s.moveAngle=21/14/11/7 "
     "speed=0.8/1.2/1.4/1.5 d.speed=0.242705/0.176336/0.176336/0.092705 wayCount=1 phaseDelay=-1 outCheckDelay=10 "
     "volleyCount=1 r15.x=100/100/220/220 r15.volleyWait=5/5/0/0 r15.moveAngle=45/270/0/0"},
    {"77/15", kEnemyBossS09B7, 15, Rec::Bullet, kEnemyBulletSmallBallBlue,
     "at=0 next=20/15/12/10 n=50/60/72/90 blend=3 x=? y=? moveAngle=? polar=15 d.moveAngle=7.2/6/5/4 "
     "waitFrames=2 d.waitFrames=-1 d.volleyWait=1 r2.waitFrames=0 r2.volleyWait=2 r3.waitFrames=2 r3.volleyWait=0 "
     "speed=1.6/1.7/1.8/1.8 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1"},
    {"77/16 seeds", kEnemyBossS09B7, 16, Rec::Bullet, kEnemyBulletTinyBallBlue,
     "at=0 next=15/10/8/6 n=3/4/5/5 x=0..320 y=280..620 moveAngle=250..290 speedLimit=1..1.4/1..1.6/1..1.7/1..1.8 "
     "funcParam2=30..60 speed=4 accel=-0.05 wayCount=1 phaseDelay=-1 outCheckDelay=100 funcNo=31 funcParam1=10 "
     "volleyCount=1"},
    // Wedge pairs from nine points on a circle of 120, opening by 15 a time.
    {"77/17 wedges", kEnemyBossS09B7, 17, Rec::Bullet, kEnemyBulletWedgeRed,
     "at=0 next=12/10/6/6 n=18 x=160 y=460 d.x=0 d.y=0 d1.x=-77.134513 d1.y=-28.074667 moveAngle=79..101 "
     "moveAngle2=79..101 s.moveAngle=15 s1.moveAngle=-15 s.moveAngle2=15 "
     "speed=1.3/1.4/1.5/1.5 wayCount=1 waitFrames=10 phaseDelay=-1 outCheckDelay=1 volleyCount=1"},
    // The ring pair every P1 frames above half the life, P2 at half.
    {"77/17 mid rings", kEnemyBossS09B7, 17, Rec::Bullet, kEnemyBulletMidBallPurple,
     "at=81 next=181/141/131/121 n=15/20/24/30 blend=1 x=? y=? moveAngle=? polar=20 d.moveAngle=24/18/15/12 "
     "speed=1.2 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1"},
    {"77/17 mid rings at half life", kEnemyBossS09B7, 17, Rec::Bullet, kEnemyBulletMidBallPurple,
     "at=81 next=161/121/116/109 n=15/20/24/30 life=5000 blend=1 x=? y=? moveAngle=? polar=20 "
     "d.moveAngle=24/18/15/12 speed=1.2 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1"},
    {"77/17 small rings", kEnemyBossS09B7, 17, Rec::Bullet, kEnemyBulletSmallBallPurple,
     "at=81 next=181/141/131/121 n=15/20/24/30 blend=1 x=? y=? moveAngle=? polar=10 d.moveAngle=24/18/15/12 "
     "speed=1.5 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 volleyWait=2"},
    // Sixth boss: rosettes of kunai pairs on a circle of 10, alternating.
    {"78/11", kEnemyBossS09B6, 11, Rec::Bullet, kEnemyBulletKunaiBlue,
     "at=0 next=12/10/8/6 n=10/20/24/30 wayCount=2 waySpread=1.5 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "speed=2/2.4/2.8/3 x=? y=? moveAngle=? d.moveAngle=36/18/15/12 s.moveAngle=-7 waitFrames=1 d.waitFrames=-1 "
     "d.volleyWait=1"},
    {"78/12", kEnemyBossS09B6, 12, Rec::Bullet, kEnemyBulletSmallStarBlue,
     "at=0 next=15/12/8/6 n=? accel=-0.05 speedLimit=0.1 wayCount=1 phaseDelay=50 phaseFrames=50 speed2=0.1 "
     "accel2=0.01 speedLimit2=0.8/1.5/1.5/1.5 outCheckDelay=1 volleyCount=1 x=? y=? moveAngle=? moveAngle2=? "
     "speed=?"},
    {"78/13 A", kEnemyBossS09B6, 13, Rec::Bullet, kEnemyBulletKunaiYellow,
     "at=0 next=18/12/8/6 n=8/10/18/20 wayCount=2 waySpread=1.5 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "speed=1.8/2/2.6/2.8 x=? y=? moveAngle=? d.moveAngle=45/36/20/18 s.moveAngle=-3.5/-1.5/-1.5/-1.5 waitFrames=1 "
     "d.waitFrames=-1 d.volleyWait=1"},
    {"78/15", kEnemyBossS09B6, 15, Rec::Bullet, kEnemyBulletKunaiPurple,
     "at=0 next=18/12/9/6 n=18/20/24/30 wayCount=2 waySpread=1.5 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "speed=2.5/3.2/3.8/4 x=? y=? moveAngle=? d.moveAngle=20/18/15/12 s.moveAngle=7 waitFrames=1 d.waitFrames=-1 "
     "d.volleyWait=1"},
    // Flames on the even emissions, knives on the odd, turning the other way.
    {"78/16", kEnemyBossS09B6, 16, Rec::Bullet, -1,
     "at=1 next=121/81/61/51 n=5/5/6/6 bulletType=? blend=1 x=? y=? moveAngle=? d.moveAngle=0 waySpread=-1 "
     "phaseDelay=-1 outCheckDelay=1 speed=1/1.2/1.5/1.5 wayCount=3/3/4/5 volleyCount=3/3/4/4 volleyInterval=8/6/4/2 "
     "volleyAngleStep=24/16/12/10 s.volleyAngleStep=-48/-32/-24/-20 s.blend=-1"},
    {"78/17 rings", kEnemyBossS09B6, 17, Rec::Bullet, kEnemyBulletRingPurple,
     "at=0 next=18/12/8/6 n=5/5/7/7 y=500 wayCount=1 phaseDelay=-1 outCheckDelay=50 volleyCount=1 x=? moveAngle=? "
     "speed=?"},
    // The fourth boss's familiar cards. Circling orbs one every 5 frames,
    // their directions stepping 35 degrees clockwise in the first cycle and
    // anticlockwise in the second; every fourth is the other look (230).
    {"75/11", kEnemyBossS09B4, 11, Rec::Familiar, 1090401,
     "count=12 until=599 at=0 next=5 x=? y=? polar=0 moveAngle=1..360 s.moveAngle=-35 vitality=3500 score=10000 "
     "noVanishTime=1000 scriptParam1=1 scriptParam2=2 s.scriptParam2=-1 look=230 s.look=-1"},
    {"75/11 second cycle", kEnemyBossS09B4, 11, Rec::Familiar, 1090401,
     "from=600 at=600 next=605 x=? y=? polar=0 moveAngle=1..360 s.moveAngle=35 vitality=3500 score=10000 "
     "noVanishTime=1000 scriptParam1=2 scriptParam2=2 s.scriptParam2=-1 look=230 s.look=-1"},
    // The fourth and fifth orbs of a cycle: the other look comes back with
    // the fifth.
    {"75/11 fifth orb", kEnemyBossS09B4, 11, Rec::Familiar, 1090401,
     "from=15 at=15 next=20 x=? y=? polar=0 moveAngle=? s.moveAngle=-35 vitality=3500 score=10000 "
     "noVanishTime=1000 scriptParam1=1 scriptParam2=1 s.scriptParam2=1 look=229 s.look=1"},
    // Orbs scattered over a 2 x 3 grid of the field (none near a ship in the
    // corner), the look and second parameter changing with the cycle.
    {"75/12", kEnemyBossS09B4, 12, Rec::Familiar, 1090402,
     "shipx=0 shipy=0 count=2/3/4/5 until=399 at=0 next=30/20/15/10 n=6 x=1..320 y=41..460 moveAngle=90 "
     "vitality=3000 score=10000 noVanishTime=2000 scriptParam2=1 look=230"},
    {"75/12 second cycle", kEnemyBossS09B4, 12, Rec::Familiar, 1090402,
     "shipx=0 shipy=0 from=400 at=420/400/405/400 next=450/420/420/410 n=6 x=1..320 y=41..460 moveAngle=90 "
     "vitality=3000 score=10000 noVanishTime=2000 scriptParam2=2 look=229"},
    {"75/13", kEnemyBossS09B4, 13, Rec::Familiar, 1090403,
     "count=12 until=299 at=0 next=3 x=? y=? polar=0 moveAngle=1..360 s.moveAngle=-36 vitality=2500 score=10000 "
     "noVanishTime=1000 scriptParam1=1 scriptParam2=2 s.scriptParam2=-1 look=230 s.look=-1"},
    {"75/13 fifth orb", kEnemyBossS09B4, 13, Rec::Familiar, 1090403,
     "from=9 at=9 next=12 x=? y=? polar=0 moveAngle=? s.moveAngle=-36 vitality=2500 score=10000 "
     "noVanishTime=1000 scriptParam1=1 scriptParam2=1 s.scriptParam2=1 look=229 s.look=1"},
    {"75/13 second cycle", kEnemyBossS09B4, 13, Rec::Familiar, 1090403,
     "from=300 at=300 next=303 x=? y=? polar=0 moveAngle=1..360 s.moveAngle=36 vitality=2500 score=10000 "
     "noVanishTime=1000 scriptParam1=2 scriptParam2=2 s.scriptParam2=-1 look=230 s.look=-1"},
    {"75/11 no bullets", kEnemyBossS09B4, 11, Rec::Bullet, -1, "at=-1 until=600"},
    {"75/12 no bullets", kEnemyBossS09B4, 12, Rec::Bullet, -1, "at=-1 until=400"},
    {"75/13 no bullets", kEnemyBossS09B4, 13, Rec::Bullet, -1, "at=-1 until=300"},
    // The sixth boss's moons (look 205), three a cycle away from the ship:
    // turned 85 one way, straight away, 85 the other, and the reverse order
    // in the next cycle.
    {"78/14", kEnemyBossS09B6, 14, Rec::Familiar, 1090604,
     "count=3 until=799/699/599/549 at=0 next=21 x=? y=? polar=0 moveAngle=aim+265 s.moveAngle=-85 vitality=900000 "
     "score=10000 noVanishTime=200000 look=205"},
    {"78/14 second cycle", kEnemyBossS09B6, 14, Rec::Familiar, 1090604,
     "count=3 until=1599/1399/1199/1099 from=800/700/600/550 at=819/714/609/567 next=840/735/630/588 x=? y=? "
     "polar=0 moveAngle=aim+95 s.moveAngle=85 vitality=900000 score=10000 noVanishTime=200000 look=205"},
    {"78/14 no bullets", kEnemyBossS09B6, 14, Rec::Bullet, -1, "at=-1 until=800"},
    {"78/17 lasers", kEnemyBossS09B6, 17, Rec::Laser, kEnemyLaserBeanPurple,
     "at=61 next=181/181/161/161 n=2 blend=3 y=520 moveAngle=270 widthScale=5 widthFrames=30 widthTarget=5 "
     "lengthScale=1 lengthFrames=30 lengthTarget=20/20/25/25 speed=4/4/5/5 wayCount=1 phaseDelay=-1 widthScale2=1 "
     "widthFrames2=30 widthTarget2=1 lengthScale2=8 lengthFrames2=30 lengthTarget2=8 outCheckDelay=60 volleyCount=1 "
     "x=47.5/47.5/35/35 d.x=225/225/250/250 s.x=75/75/50/50"},
};
#undef LADDER

// The body is a single call because the expectations live in the parameter: checkRow comes from
// the EmissionTest fixture, here bound to setBossBullet19, and works on the row and level this
// instance was given. A further firing rule therefore needs another entry in kRows and no code
// here.
TEST_P(Stage09EmissionTest, FirstEmissionsAsTheTemplateReads) { checkRow(); }

// Every row is expanded over the levels before googletest sees it, so one row becomes several
// separately reported cases and a failure at one level does not hide the others. googletest
// requires parameter names to be unique and made of letters, digits and underscores, while the row
// names contain slashes and spaces, so caseName has to return a form that meets both demands.
INSTANTIATE_TEST_SUITE_P(Rows, Stage09EmissionTest, ::testing::ValuesIn(emission::atEveryLevel(kRows)),
                         emission::caseName);

using Stage09DrawTest = BareBossTest<&Enemy::setBossBullet19>;

// The fourth boss's scattered orbs: column by column, row by row, each cell
// draws its x and then its y; a point within 30 of the ship is left out and
// not drawn again.
TEST_F(Stage09DrawTest, ScatteredOrbsDrawEachCellAndSpareTheShip) {
    // Two seeds give two different layouts, which makes a match by luck less likely. A seed added
    // here must leave the other five points more than 30 from the ship, or the expected list below
    // would be one too long. The left column is at least 30 away in x at its closest (190 - 160),
    // but the point above the fourth can be just one unit higher, so the drawn values have to be
    // looked at.
    for (const uint64_t seed : {4u, 17u}) {
        // Adds the seed to the message of any failure up to the end of this pass. The comparisons
        // below print just an index, which would not tell the two layouts apart.
        SCOPED_TRACE(seed);
        // Expected points in the order they are drawn, so the cell in column i and row j sits at
        // index 3 * i + j. The fourth point, index 3, is thus the bottom cell of the right column,
        // and both the ship's place and the later erase depend on that.
        std::vector<eng::Vec2> cells;
        // The expected numbers are taken from this replay before the boss code runs with its own
        // draws. The ranges, the order and the count of the draws below are therefore part of what
        // is tested: one draw more or less would shift each value after it.
        RandomReplay replay(seed);
        // The column has to be the outer loop. With the loops swapped the same random numbers
        // would be handed to other cells, and the positions would differ even though the set of
        // cells is the same.
        for (int i = 0; i < 2; ++i) {
            // Three rows of 140 units from a base of 40 cover y from 41 to 460, and two columns of
            // 160 cover x from 1 to 320. These are the limits the 75/12 rows of the table state as
            // x=1..320 and y=41..460.
            for (int j = 0; j < 3; ++j) {
                // Drawing x in a statement of its own fixes it ahead of the y draw on the next
                // line, which is the order the pattern is expected to follow. In the right column
                // a draw of 1 gives 161 and a draw of 160 gives 320, so the two columns do not
                // overlap.
                const int x = replay.draw(1, 160) + 160 * i;
                // The row offset is added after the draw, so each row uses the same range of 1 to
                // 140: row 0 gives 41 to 180, row 1 gives 181 to 320 and row 2 gives 321 to 460.
                // The sum is formed in integers and then converted, and whole numbers this small
                // are exact in a float, which the equality checks at the end rely on.
                cells.push_back({static_cast<float>(x), static_cast<float>(replay.draw(1, 140) + 40 + 140 * j)});
            }
        }
        // Sets up the same case as the 75/12 row of the table at the easy level, anew for each
        // seed so that the second pass does not build on the first. In that row the easy level
        // emits at frame 0 and next at frame 30, so a single call at frame 0 is enough to get one
        // full set of orbs.
        start(kEnemyBossS09B4, 12, kLevelEasy);
        // The orbs are read back from this same list, so whatever it holds after the setup has to
        // go first. The place matters: before start, the setup could fill the list again, and
        // after the call, the orbs themselves would be lost.
        game->getEnemyList().clear();
        // The ship 29 units beside the fourth point.
        shipAt(cells[3].x + 29, cells[3].y);
        // The ship must already be in place here, since the pattern compares each drawn point with
        // it while emitting. The ship shares the fourth point's y and is 29 to its right, so the
        // distance is exactly 29, just inside the limit of 30. At an offset of 31 that point would
        // be kept and six orbs would appear.
        callAt(0);
        // Checks the draws themselves, apart from the positions. Six cells with two draws each
        // make twelve, and the spared cell counts too, as it draws its x and y before it is
        // dropped. A pattern that tried again for that cell would use more numbers than the replay
        // did. The check is not fatal, so the positions are still compared when it fails.
        EXPECT_TRUE(replay.inStep());
        // Positions are gathered first and compared later, so that the count can be checked before
        // any index is used.
        std::vector<eng::Vec2> got;
        // The list order is kept on purpose: the comparison pairs entries by index, so it also
        // tests that the orbs stand in the list in the order of their cells, not just that the
        // right points are present.
        for (Enemy* e : game->getEnemyList()) got.push_back(e->getPosition());
        // Removes the point that the ship suppresses. This has to come after the ship was placed,
        // because that step reads cells[3], and after an earlier erase index 3 would mean the next
        // point up. The former points 4 and 5 move down to 3 and 4, which closes the gap just as
        // the missing orb does in the game's list.
        cells.erase(cells.begin() + 3);
        // Both sides should hold five points. The assertion is fatal because the loop below runs
        // over got and indexes cells with the same k, so a surplus orb would read past the end of
        // cells. A failure leaves the whole test, so a later seed is then not tried.
        ASSERT_EQ(got.size(), cells.size());
        // From k = 3 on, the index no longer equals the cell number: k = 3 is the middle cell of
        // the right column and k = 4 its top cell, which helps when reading a failure message.
        for (size_t k = 0; k < got.size(); ++k) {
            // Exact comparison is fine for these floats, as the expected values are whole numbers
            // of at most 320 and an orb is to appear precisely on its drawn point. A tolerance
            // would let a small offset in the spawn position slip through.
            EXPECT_EQ(got[k].x, cells[k].x) << k;
            // Kept apart from the x check so that a failure shows which coordinate is off. If the
            // pattern drew y before x, for example, the numbers would land in the wrong
            // coordinates and both checks would usually report it.
            EXPECT_EQ(got[k].y, cells[k].y) << k;
        }
    }
}

}  // namespace
