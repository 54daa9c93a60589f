// Every firing rule of the stage-7 bosses at every level, as its record
// template reads: the frames of its first two emissions, the records of the
// first and their members (see emission_rows.h).
#include "emission_rows.h"

#include "enemies/enemy_kind.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using emission::Rec;
using Stage07EmissionTest = emission::EmissionTest<&Enemy::setBossBullet17>;

// A slashed value runs Easy, Normal, Hard, Lunatic; a single one holds at all four. So 57/11 fires
// at 0 and next at 90, 60, 45 or 30, with a wayCount of 12, 18, 20 or 24. The prefix d. is the
// step from one record to the next within an emission, s. the step from the first emission to the
// second: the Easy beams of 57/12 start at aim-105 and add 30 seven times to end at aim+105, and
// the Easy beam of 62/12 moves from x 340 to 200. Rows with kind -1 name no single bullet and
// carry bulletType=? instead.
const std::vector<emission::Row> kRows = {
    // First boss.
    {"57/11", kEnemyBossS07B1, 11, Rec::Bullet, kEnemyBulletWedgePurple,
     "at=0 next=90/60/45/30 x=-1 y=-1 moveAngle=? speed=1.5/2/2.2/2.5 wayCount=12/18/20/24 waySpread=-1 phaseDelay=-1 "
     "speed2=1/1.2/1.4/1.5 outCheckDelay=1 funcNo=76 funcParam1=1 funcParam3=3 volleyCount=2 "
     "volleySpeedStep=-0.5/-0.6/-0.8/-1"},
    {"57/12 rice", kEnemyBossS07B1, 12, Rec::Bullet, -1,
     "at=0 next=16/10/6/4 n=5 bulletType=? x=-1 y=-1 moveAngle=90 speed=1 wayCount=1 phaseDelay=-1 angleSpeed2=270 "
     "speed2=8 outCheckDelay=100 funcNo=66 volleyCount=1 angleRange2=? speedLimit2=? moveAngle2=? accel2=? "
     "speedLimit=? d.speedLimit=72"},
    {"57/12 beams", kEnemyBossS07B1, 12, Rec::Beam, kEnemyBeamRicePurple,
     "at=0 next=400 n=8/8/14/14 blend=1 startDelay=60 growFrames=30 fullFrames=120 widthFull=1.5 beamLength=30 "
     "wayCount=1 phaseDelay=-1 outCheckDelay=240 volleyCount=1 x=? y=? aimAngle=aim-105/aim-105/aim-102/aim-102 "
     "d.aimAngle=30/30/16/16"},
    {"57/13", kEnemyBossS07B1, 13, Rec::Bullet, kEnemyBulletWedgePurple,
     "at=0 next=90/60/45/30 x=-1 y=-1 moveAngle=? speed=1.5/1.8/2/2.2 wayCount=6/8/10/12 waySpread=-1 phaseDelay=-1 "
     "speed2=0.8/1/1.2/1.5 outCheckDelay=1 funcNo=70 funcParam1=1 funcParam2=3 volleyCount=2 "
     "volleySpeedStep=-0.4/-0.5/-0.6/-0.8"},
    {"57/14 bursts", kEnemyBossS07B1, 14, Rec::Bullet, kEnemyBulletButterflyRed,
     "at=0 next=4 n=8 x=? y=? moveAngle=? d.moveAngle=-4 speed=1.8 wayCount=3/4/5/6 waySpread=-1 phaseDelay=-1 "
     "outCheckDelay=60 volleyCount=1"},
    {"57/14 rings", kEnemyBossS07B1, 14, Rec::Bullet, kEnemyBulletBigBallBlue,
     "at=101/101/201/301 next=601/501/551/601 blend=1 x=-1 y=-1 moveAngle=90 speed=2.5 wayCount=9/10/12/15 "
     "waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=3/4/5/5 volleyInterval=4 "
     "volleySpeedStep=-0.8/-0.6/-0.2/-0.2"},
    // Second boss.
    {"58/11", kEnemyBossS07B2, 11, Rec::Bullet, kEnemyBulletWedgeRed,
     "at=0 next=36/24/18/12 x=-1 y=-1 speed=1.2/1.5/1.8/2 wayCount=10/15/18/20 waySpread=-1 phaseDelay=-1 "
     "outCheckDelay=1 funcNo=77 funcParam1=1 volleyCount=1 moveAngle=?"},
    {"58/12", kEnemyBossS07B2, 12, Rec::Bullet, kEnemyBulletBigBallBlue,
     "at=0 next=80 blend=1 x=-1 y=-1 speed=1.8 wayCount=8/12/18/24 waySpread=42/28/19/14 phaseDelay=-1 "
     "outCheckDelay=1 funcNo=1 funcParam1=1 volleyCount=1 moveAngle=?"},
    {"58/13", kEnemyBossS07B2, 13, Rec::Bullet, kEnemyBulletWedgeBlue,
     "at=0 next=10/4/3/2 n=2 x=-1 y=-1 speed=1.4/1.6/1.8/2 wayCount=1 phaseDelay=-1 outCheckDelay=1 funcNo=77 "
     "funcParam1=1 volleyCount=2 volleyInterval=1 volleySpeedStep=-0.3/-0.3/-0.4/-0.5 moveAngle=270 d.moveAngle=0 "
     "s.moveAngle=26/13.5/11.5/9.5"},
    {"58/14 notes", kEnemyBossS07B2, 14, Rec::Bullet, kEnemyBulletNoteGreen,
     "at=0 next=90/60/45/30 n=24 speed=0.1 accel=0.01 speedLimit=1/1.2/1.4/1.5 wayCount=1 phaseDelay=100 "
     "phaseFrames=140 speed2=1.5 accel2=-0.01 speedLimit2=0.1 lifeFrames=0/0/350/350 outCheckDelay=1 volleyCount=1 "
     "x=340 moveAngle=180 moveAngle2=180 y=10 d.y=14 s.y=21"},
    {"58/14 fans", kEnemyBossS07B2, 14, Rec::Bullet, kEnemyBulletBigBallRed,
     "at=101 next=301/301/401/401 blend=1 y=540 speed=0.8/0.9/1/1.2 wayCount=5/7/9/11 waySpread=32/24/19/16 "
     "phaseDelay=-1 outCheckDelay=100 volleyCount=1 x=160 moveAngle=aim"},
    // Third boss.
    {"59/11 A", kEnemyBossS07B3, 11, Rec::Bullet, kEnemyBulletKunaiYellow,
     "at=0 next=18/12/9/6 n=3/4/5/5 speed=0.1 wayCount=1 phaseDelay=120 phaseFrames=10 speed2=0.1 accel2=0.01 "
     "speedLimit2=1.2/1.5/1.8/2 outCheckDelay=1 volleyCount=1 x=? y=? moveAngle=? moveAngle2=?"},
    {"59/11 B", kEnemyBossS07B3, 11, Rec::Bullet, kEnemyBulletKunaiRed,
     "at=200 next=218/212/209/206 n=9/9/12/12 speed=0.1 wayCount=1 phaseDelay=100 phaseFrames=10 speed2=0.1 "
     "accel2=0.01 speedLimit2=1.3/1.8/2.2/2.6 outCheckDelay=1 volleyCount=1 x=? y=? d.x=0 d.y=0 moveAngle=? "
     "moveAngle2=? d.moveAngle=120 d.moveAngle2=120"},
    {"59/12", kEnemyBossS07B3, 12, Rec::Bullet, -1,
     "at=0 next=60/60/45/30 n=40/80/120/120 bulletType=? accel=0.015 speedLimit=1.5/2/2.4/2.8 wayCount=1 "
     "waitFrames=100 phaseDelay=-1 outCheckDelay=1 volleyCount=2 volleyInterval=7 x=? y=? moveAngle=?"},
    {"59/13 A", kEnemyBossS07B3, 13, Rec::Bullet, kEnemyBulletKunaiCyan,
     "at=0 next=18/12/8/6 n=2/3/3/3 speed=0.1 wayCount=1 phaseDelay=90 phaseFrames=10 speed2=0.1 accel2=0.01 "
     "speedLimit2=1.2/1.5/1.8/2 outCheckDelay=1 volleyCount=1 x=? y=? moveAngle=? moveAngle2=?"},
    {"59/13 B", kEnemyBossS07B3, 13, Rec::Bullet, kEnemyBulletKunaiRed,
     "at=1 next=19/13/9/7 n=9/9/12/12 speed=0.1 wayCount=1 phaseDelay=100 phaseFrames=10 speed2=0.1 accel2=0.01 "
     "speedLimit2=1.3/1.8/2.2/2.6 outCheckDelay=1 volleyCount=1 x=? y=? d.x=0 d.y=0 moveAngle=? moveAngle2=? "
     "d.moveAngle=120 d.moveAngle2=120"},
    // Flame columns on the boss's age: the right column first.
    {"59/14", kEnemyBossS07B3, 14, Rec::Bullet, kEnemyBulletFlamePurple,
     "age=1 at=0 next=100/70/50/40 n=16/20/24/30 blend=1 accel=0.01 speedLimit=1 wayCount=1 phaseDelay=-1 "
     "outCheckDelay=30 volleyCount=1 x=? y=? moveAngle=? angleSpeed=-0.3 d.angleSpeed=0 d.volleyWait=4"},
    // Pillars of 40 points rising 12 a point, every m-th point a ring
    // throwing off hail.
    {"59/15 kunai", kEnemyBossS07B3, 15, Rec::Bullet, kEnemyBulletKunaiPurple,
     "at=0 next=100/100/70/50 n=37/36/36/35 wayCount=1 phaseDelay=-1 lifeFrames=300 outCheckDelay=1 volleyCount=1 "
     "x=? y=32 d.y=12 moveAngle=? d.moveAngle=10 volleyWait=4 d.volleyWait=4"},
    {"59/15 rings", kEnemyBossS07B3, 15, Rec::Bullet, kEnemyBulletRingYellow,
     "at=0 next=100/100/70/50 n=3/4/4/5 wayCount=1 phaseDelay=-1 lifeFrames=300 outCheckDelay=1 volleyCount=1 x=? "
     "y=20 d.y=192/144/120/96 moveAngle=? d.moveAngle=160/120/100/80 d.volleyWait=64/48/40/32"},
    {"59/15 hail", kEnemyBossS07B3, 15, Rec::Bullet, kEnemyBulletHailOrange,
     "at=0 next=100/100/70/50 n=36/48/48/60 speed=0.5/0.7/0.9/1 wayCount=1 waitFrames=80 phaseDelay=-1 "
     "outCheckDelay=1 volleyCount=1 x=? y=? moveAngle=? d.moveAngle=30"},
    // Fourth boss.
    {"60/11 right", kEnemyBossS07B4, 11, Rec::Bullet, kEnemyBulletHailGreen,
     "at=0 next=3/2/1/1 n=2 blend=1 angleSpeed=1.8 angleRange=240 speed=3 wayCount=1 phaseDelay=130 phaseFrames=1 "
     "outCheckDelay=1 volleyCount=1 x=194.641 y=360 moveAngle=120 d.moveAngle=20 moveAngle2=? speed2=?"},
    {"60/11 left", kEnemyBossS07B4, 11, Rec::Bullet, kEnemyBulletHailCyan,
     "at=0 next=3/2/1/1 n=2 blend=1 angleSpeed=-1.8 angleRange=-240 speed=3 wayCount=1 phaseDelay=130 "
     "phaseFrames=1 outCheckDelay=1 volleyCount=1 x=125.359 y=360 moveAngle=60 d.moveAngle=-20 moveAngle2=? "
     "speed2=?"},
    {"60/12 drops", kEnemyBossS07B4, 12, Rec::Bullet, kEnemyBulletTinyBall2Purple,
     "at=0 next=18/12/9/6 n=2/4/5/5 speed=1 wayCount=1 phaseDelay=-1 speed2=1.2 accel2=4 speedLimit2=0.6 "
     "outCheckDelay=1 funcNo=25 volleyCount=1 x=? y=? moveAngle=? moveAngle2=?"},
    {"60/12 spiral", kEnemyBossS07B4, 12, Rec::Bullet, kEnemyBulletKunaiBlue,
     "at=1 next=13/9/7/5 n=4 speed=1.2/1.5/1.8/2 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 x=190 "
     "y=340 moveAngle=0 d.moveAngle=90 s.moveAngle=14"},
    {"60/13", kEnemyBossS07B4, 13, Rec::Bullet, kEnemyBulletKnifeBlue,
     "at=0 next=18/12/8/6 speed=2/3/3.5/4 wayCount=3 waySpread=50 phaseDelay=-1 outCheckDelay=1 volleyCount=1 x=? "
     "y=? moveAngle=aim"},
    {"60/14", kEnemyBossS07B4, 14, Rec::Bullet, kEnemyBulletTalismanBlue,
     "at=0 next=3 n=6/8/10/12 accel=0.005/0.01/0.01/0.01 speedLimit=1/1.2/1.4/1.4 wayCount=1 phaseDelay=-1 "
     "outCheckDelay=300 volleyCount=1 x=? y=? moveAngle=? d.moveAngle=0 waitFrames=220 s.waitFrames=-2"},
    {"60/15", kEnemyBossS07B4, 15, Rec::Bullet, kEnemyBulletRiceCyan,
     "at=0 next=4 n=12/16/20/24 blend=1 speed=2 wayCount=1 waitFrames=10 phaseDelay=-1 speed2=2 outCheckDelay=100 "
     "volleyCount=1 angleSpeed=0.4 angleRange=180 x=160 y=370 moveAngle=0 d.moveAngle=60/45/36/30 "
     "s.moveAngle=-4.69303/-3.13585/-2.35377/-1.57008"},
    // Fifth boss.
    {"61/11", kEnemyBossS07B5, 11, Rec::Bullet, kEnemyBulletArrowBlue,
     "at=0 next=10 n=15/24/45/60 x=-1 y=-1 speed=4 accel=-0.1 speedLimit=0.5 wayCount=1 phaseDelay=90 phaseFrames=10 "
     "speed2=0.5 accel2=0.02 speedLimit2=3 outCheckDelay=1 volleyCount=1 moveAngle=? moveAngle2=? "
     "d.moveAngle=24/15/8/6 s.moveAngle=-0.75 waitFrames=1 d.waitFrames=-1 d.volleyWait=1"},
    {"61/12 flames", kEnemyBossS07B5, 12, Rec::Bullet, kEnemyBulletFlameBlue,
     "at=0 next=18/12/9/6 n=3 blend=1 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyInterval=2 "
     "speed=1.2/1.6/2/2.2 volleyCount=3/3/4/5 volleySpeedStep=-0.15/-0.1/-0.05/-0.05 moveAngle=0 d.moveAngle=120 "
     "s.moveAngle=23/16/13/13 x=190 y=340 volleyAngleStep=6/2/2/2"},
    {"61/12 drops", kEnemyBossS07B5, 12, Rec::Bullet, kEnemyBulletDropBlue,
     "at=0 next=18/12/9/6 n=4/4/5/5 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyInterval=1 speed=1.8/2/2.5/2.8 "
     "volleyCount=2/2/3/3 volleySpeedStep=-0.6/-0.3/-0.3/-0.4 moveAngle=0 d.moveAngle=90/90/72/72 "
     "s.moveAngle=-17.5/-19.5/-14.5/-9.5 x=170 y=340"},
    {"61/13", kEnemyBossS07B5, 13, Rec::Bullet, kEnemyBulletArrowBlue,
     "at=0 next=10 n=15/24/45/60 x=-1 y=-1 speed=4 accel=-0.05 speedLimit=0.02 wayCount=1 phaseDelay=90 "
     "phaseFrames=40 accel2=0.03 speedLimit2=2.5 outCheckDelay=1 funcNo=31 funcParam1=13 funcParam2=130 "
     "volleyCount=1 moveAngle=? moveAngle2=? d.moveAngle=24/15/8/6 s.moveAngle=-0.75 waitFrames=1 d.waitFrames=-1 "
     "d.volleyWait=1"},
    {"61/14", kEnemyBossS07B5, 14, Rec::Bullet, kEnemyBulletTalismanGreen,
     "at=0 next=8/6/4/4 n=4 x=-1 y=-1 moveAngle=90 speed=1 wayCount=1 phaseDelay=-1 outCheckDelay=300 funcNo=66 "
     "volleyCount=1 moveAngle2=1.2 angleSpeed2=270 speed2=90 speedLimit2=480 s.angleRange2=64/48/32/32 "
     "speedLimit=? d.speedLimit=30 s.speedLimit=50/37/25/25 accel2=0.3/0.5/0.6/0.8"},
    {"61/15", kEnemyBossS07B5, 15, Rec::Bullet, kEnemyBulletArrowBlue,
     "at=0 next=10 n=15/24/45/60 x=-1 y=-1 speed=4 accel=-0.05 wayCount=1 phaseDelay=90 phaseFrames=40 accel2=0.03 "
     "speedLimit2=2.5 outCheckDelay=1 funcNo=31 funcParam1=13 funcParam2=130 volleyCount=1 moveAngle=? moveAngle2=? "
     "d.moveAngle=24/15/8/6 s.moveAngle=-1.1 waitFrames=1 d.waitFrames=-1 d.volleyWait=1"},
    {"61/16 trail", kEnemyBossS07B5, 16, Rec::Bullet, kEnemyBulletRiceBlue,
     "at=0 next=6/4/3/2 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 x=? y=? moveAngle=? speed=?"},
    {"61/16 balls", kEnemyBossS07B5, 16, Rec::Bullet, kEnemyBulletMidBallBlue,
     "at=31 next=41 waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 speed=1.2/1.8/2/2.5 wayCount=3/4/6/8 "
     "x=? y=? moveAngle=90 s.moveAngle=-5"},
    {"61/16 rings", kEnemyBossS07B5, 16, Rec::Bullet, kEnemyBulletTalismanBlue,
     "at=603 next=803 speed=1 waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 wayCount=12/18/20/24 x=? y=? "
     "moveAngle=?"},
    {"61/17 lines", kEnemyBossS07B5, 17, Rec::Bullet, kEnemyBulletMidBallBlue,
     "at=0 next=2 n=4/6/6/8 accel=0.01 speedLimit=2 wayCount=1 phaseDelay=-1 outCheckDelay=300 volleyCount=1 "
     "moveAngle=aim+45 d.moveAngle=0 s.moveAngle=3 x=? y=? waitFrames=600"},
    {"61/17 pairs", kEnemyBossS07B5, 17, Rec::Bullet, kEnemyBulletTalismanPurple,
     "at=150 next=159/159/159/156 n=2 x=-1 y=-1 speed=2 waySpread=-1 waitFrames=10 phaseDelay=-1 outCheckDelay=1 "
     "volleyCount=1 wayCount=4/5/6/8 moveAngle=aim d.moveAngle=-4 s.moveAngle=-6/-6/-6/-4"},
    // Sixth boss.
    {"63/11", kEnemyBossS07B6, 11, Rec::Bullet, kEnemyBulletMidBallRed,
     "at=0 next=3/2/1/1 blend=1 x=-1 y=-1 speed=2.5/3/3.4/3.8 wayCount=3 waySpread=-1 phaseDelay=-1 outCheckDelay=1 "
     "volleyCount=1 moveAngle=? s.moveAngle=48/18/16/16"},
    {"63/12", kEnemyBossS07B6, 12, Rec::Bullet, kEnemyBulletSmallBallRed,
     "at=0 next=18/12/9/6 n=3/4/5/6 speed=0.1 wayCount=1 phaseDelay=60 phaseFrames=60 speed2=0.1 accel2=0.01 "
     "outCheckDelay=200 funcNo=31 funcParam1=23 volleyCount=1 speedLimit2=1.2/1.5/1.8/2 funcParam2=120 x=? y=? "
     "moveAngle=? d.moveAngle=144/108/86.4/72 moveAngle2=? d.moveAngle2=144/108/86.4/72"},
    {"63/13", kEnemyBossS07B6, 13, Rec::Bullet, kEnemyBulletMidBallYellow,
     "at=0 next=6/4/3/2 blend=1 x=-1 y=-1 waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "speed=2.5/3/3.4/3.8 wayCount=3/4/5/6 moveAngle=? s.moveAngle=34/25/21/17"},
    {"63/14", kEnemyBossS07B6, 14, Rec::Bullet, kEnemyBulletSmallBallBlue,
     "at=0 next=150/120/90/60 n=20/24/30/40 wayCount=1 phaseDelay=-1 outCheckDelay=200 funcNo=31 funcParam1=24 "
     "volleyCount=1 x=? y=? moveAngle=? speed=? waitFrames=1 d.waitFrames=-1 d.volleyWait=1 funcParam2=80 "
     "d.funcParam2=2"},
    {"63/15 A", kEnemyBossS07B6, 15, Rec::Bullet, kEnemyBulletMidBallPurple,
     "at=0 next=18/12/8/6 blend=1 x=-1 y=-1 waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "speed=2/2.8/3.6/4 wayCount=4/6/7/8 moveAngle=? s.moveAngle=18/16/13.5/9"},
    {"63/15 B", kEnemyBossS07B6, 15, Rec::Bullet, kEnemyBulletMidBallRed,
     "at=1 next=19/13/9/7 blend=1 x=-1 y=-1 waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "speed=2/2.8/3.6/4 wayCount=4/6/7/8 moveAngle=? s.moveAngle=-32/-28/-24/-16"},
    {"63/16", kEnemyBossS07B6, 16, Rec::Bullet, kEnemyBulletGlowYellow,
     "at=0 next=90/60/45/30 n=10/15/18/20 blend=1 x=-1 y=-1 moveAngle=90 speed=2 wayCount=1 phaseDelay=-1 "
     "outCheckDelay=300 funcNo=81 volleyCount=1 moveAngle2=? d.moveAngle2=36/24/20/18 angleSpeed2=? "
     "angleRange2=0.5 s.angleRange2=-1 speed2=160 accel2=340 speedLimit2=?"},
    {"63/17", kEnemyBossS07B6, 17, Rec::Bullet, kEnemyBulletGlowYellow,
     "at=90 next=290 blend=1 x=-1 y=-1 waySpread=-1 phaseDelay=-1 outCheckDelay=1 volleyCount=2 volleyInterval=10 "
     "volleyAngleStep=12 speed=1/1.2/1.8/2 wayCount=6/9/12/15 volleySpeedStep=-0.3/-0.4/-0.6/-0.8 moveAngle=?"},
    // Last boss.
    {"62/11 arrows", kEnemyBossS07B7, 11, Rec::Bullet, kEnemyBulletArrowYellow,
     "at=0 next=300/300/200/200 n=3 x=-1 y=-1 speed=3.4 waySpread=-1 phaseDelay=-1 lifeFrames=120 outCheckDelay=1 "
     "volleyCount=1 wayCount=10/20/24/30 moveAngle=? d.moveAngle=1 accel=-0.06 d.accel=0.008 waitFrames=2 "
     "d.waitFrames=-1 d.volleyWait=1"},
    {"62/11 bloom", kEnemyBossS07B7, 11, Rec::Bullet, kEnemyBulletTinyBall2Blue,
     "at=120 next=420/420/320/320 n=240/480/576/720 speed=1.2 wayCount=1 phaseDelay=-1 outCheckDelay=200 "
     "volleyCount=1 x=? y=? moveAngle=? d.moveAngle=45 waitFrames=11"},
    {"62/12 beams", kEnemyBossS07B7, 12, Rec::Beam, kEnemyBeamYellow,
     "at=0 next=40/30/20/20 blend=1 startDelay=60 growFrames=30 fullFrames=120 widthFull=1 beamLength=40 wayCount=1 "
     "phaseDelay=-1 outCheckDelay=240 volleyCount=1 x=340 s.x=-140/-105/-70/-70 y=520 aimAngle=260"},
    {"62/12 stars", kEnemyBossS07B7, 12, Rec::Bullet, kEnemyBulletSmallStarRed,
     "at=50 next=90/80/70/70 n=40/60/100/120 blend=1 wayCount=1 phaseDelay=30 phaseFrames=30 accel2=0.01 "
     "outCheckDelay=200 volleyCount=1 x=? y=? moveAngle=350 moveAngle2=350 speedLimit2=? d.volleyWait=1"},
    {"62/13 arrows", kEnemyBossS07B7, 13, Rec::Bullet, kEnemyBulletArrowYellow,
     "at=0 next=300/200/100/100 n=2 speed=3.4 accel=-0.04 waySpread=-1 phaseDelay=-1 lifeFrames=120 outCheckDelay=1 "
     "volleyCount=1 wayCount=15/20/24/30 moveAngle=? d.moveAngle=0 x=200 y=380 d.x=-80 waitFrames=1 "
     "d.waitFrames=-1 d.volleyWait=1"},
    {"62/13 bloom", kEnemyBossS07B7, 13, Rec::Bullet, kEnemyBulletTinyBall2Blue,
     "at=120 next=420/320/220/220 n=240/320/384/480 speed=1.2 wayCount=1 phaseDelay=-1 outCheckDelay=200 "
     "volleyCount=1 x=? y=? moveAngle=? d.moveAngle=45 waitFrames=1 d.volleyWait=2"},
    {"62/14 beams", kEnemyBossS07B7, 14, Rec::Beam, kEnemyBeamRiceYellow,
     "at=0 next=30/20/15/10 n=3 blend=1 startDelay=60 growFrames=30 fullFrames=120 widthFull=1 beamLength=30 "
     "wayCount=1 phaseDelay=-1 outCheckDelay=240 volleyCount=1 aimAngle=110 d.aimAngle=120 "
     "s.aimAngle=-93/-52/-46/-31 x=149.7394 y=368.1908"},
    {"62/14 talismans", kEnemyBossS07B7, 14, Rec::Bullet, kEnemyBulletTalismanOrange,
     "at=31 next=91/71/61/51 n=2 waySpread=-1 phaseDelay=-1 outCheckDelay=200 volleyCount=1 speed=1/1.4/1.6/1.8 "
     "wayCount=8/15/18/20 x=? y=? angleSpeed=0.3 angleRange=360 waitFrames=1 d.angleSpeed=-0.6 d.angleRange=-720 "
     "d.waitFrames=-1 d.volleyWait=1 moveAngle=? d.moveAngle=0"},
    {"62/15 arrows", kEnemyBossS07B7, 15, Rec::Bullet, kEnemyBulletArrowYellow,
     "at=0 next=300/250/200/150 n=3 speed=4 waySpread=-1 phaseDelay=-1 lifeFrames=120 outCheckDelay=1 volleyCount=1 "
     "wayCount=15/20/24/30 x=160 y=380 moveAngle=? d.moveAngle=1 accel=-0.35 d.accel=0.23 waitFrames=2 "
     "d.waitFrames=-1 d.volleyWait=1"},
    {"62/15 bloom", kEnemyBossS07B7, 15, Rec::Bullet, kEnemyBulletTinyBall2Blue,
     "at=120 next=420/370/320/270 n=360/480/576/720 speed=1.2 wayCount=1 phaseDelay=-1 outCheckDelay=200 "
     "volleyCount=1 x=? y=? moveAngle=? d.moveAngle=45 waitFrames=11"},
    // At full life the longer period, with none left the shorter.
    {"62/16", kEnemyBossS07B7, 16, Rec::Bullet, -1,
     "life=10000 at=0 next=200/140/100/70 n=48/64/96/96 bulletType=? blend=1 x=-1 y=-1 moveAngle=90 speed=2.5 "
     "wayCount=1 phaseDelay=-1 outCheckDelay=300 funcNo=66 volleyCount=1 speedLimit=? d.speedLimit=0 "
     "moveAngle2=1.2 angleSpeed2=? angleRange2=160 speedLimit2=340 speed2=100 volleyWait=1 accel2=0.15/0.2/0.3/0.3 "
     "d.accel2=-0.3/-0.4/-0.6/-0.6"},
    {"62/16 low", kEnemyBossS07B7, 16, Rec::Bullet, -1,
     "life=0 at=0 next=150/100/70/60 n=48/64/96/96 bulletType=? blend=1 x=-1 y=-1 moveAngle=90 speed=2.5 "
     "wayCount=1 phaseDelay=-1 outCheckDelay=300 funcNo=66 volleyCount=1 speedLimit=? moveAngle2=1.2 angleSpeed2=? "
     "angleRange2=160 speedLimit2=340 speed2=100 volleyWait=1 accel2=0.15/0.2/0.3/0.3"},
    {"62/17 stars", kEnemyBossS07B7, 17, Rec::Bullet, kEnemyBulletSmallStarGreen,
     "at=0 next=300/200/180/120 n=12/20/24/32 blend=1 speed=2.4 accel=-0.04 wayCount=1 phaseDelay=60 phaseFrames=10 "
     "outCheckDelay=300 volleyCount=1 accel2=0.01/0.01/0.02/0.02 speedLimit2=1/1.2/1.5/1.8 x=? y=? moveAngle=? "
     "moveAngle2=170 d.moveAngle2=30/24/18/12 waitFrames=5"},
    {"62/17 knives", kEnemyBossS07B7, 17, Rec::Bullet, kEnemyBulletKnifeYellow,
     "at=61 next=121/101/91/81 n=10/18/24/30 speed=3 accel=-0.05 wayCount=1 phaseDelay=60 phaseFrames=30 "
     "accel2=0.01 outCheckDelay=200 volleyCount=1 speedLimit2=1/1.5/1.6/1.8 x=? y=? moveAngle=? "
     "d.moveAngle=36/20/15/12 moveAngle2=? d.moveAngle2=36/20/15/12"},
};

// The fixture is bound to Enemy::setBossBullet17, so a row is judged by the records that method
// emits, not by the frames on which shots appear in a played fight. Hence next leaves out repeat
// volleys, which stay inside volleyCount and volleyInterval: 57/11 on Easy has next=90 with
// volleyCount=2, yet its fight shows shots at 0, 1, 90 and 91. An interval of k puts volleys k + 1
// frames apart in play: the 4 of the 57/14 rings gives 101, 106, 111 and 116 on Normal. A change
// of timing in the method therefore touches both these rows and the clock expectations.
TEST_P(Stage07EmissionTest, FirstEmissionsAsTheTemplateReads) { checkRow(); }

// atEveryLevel turns the rows into the test parameters, one set of cases per difficulty, so a rule
// added to kRows is picked up here with no further registration. GoogleTest wants case names that
// are unique within the suite and made of letters, digits and underscores, while the labels hold
// slashes and spaces; caseName supplies the names, and labels should stay distinct, as "62/16" and
// "62/16 low" do for one phase at two life values. kRows is filled at start-up and has to stay
// above this line in the same file to be built first. ValuesIn copies its container, so the
// expanded list need not outlive the call.
INSTANTIATE_TEST_SUITE_P(Rows, Stage07EmissionTest, ::testing::ValuesIn(emission::atEveryLevel(kRows)),
                         emission::caseName);

}  // namespace
