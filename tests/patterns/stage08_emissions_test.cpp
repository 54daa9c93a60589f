// Every firing rule of the stage-8 bosses at every level, as its record
// template reads: the frames of its first two emissions, the records of the
// first and their members (see emission_rows.h). A bare boss is the first
// sister of the pair.
#include "emission_rows.h"

#include "enemies/enemy_kind.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using emission::Rec;
using Stage08EmissionTest = emission::EmissionTest<&Enemy::setBossBullet18>;

// Where a field lists four values split by slashes, they belong to easy, normal, hard and lunatic
// in that order, and a single value holds for all four. The prefix d. gives the step from one
// record to the next within an emission, and s. the step from the first emission to the second. In
// 65/14 dolls, easy has 8 dolls 45 degrees apart and lunatic 15 at 24, each a full 360, so n and
// d.moveAngle must change together there. A question mark leaves a field open, and at=-1 with
// until expects no emission up to that frame.
const std::vector<emission::Row> kRows = {
    // Fifth boss.
    {"71/11", kEnemyBossS08B5, 11, Rec::Bullet, kEnemyBulletRicePurple,
     "at=0 next=30/24/12/12 n=42/63/84/105 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 moveAngle=? x=? "
     "y=? speed=2/2.4/2.8/3 d.moveAngle=0.8 d.speed=-0.1 d.volleyWait=1 s.moveAngle=10"},
    {"71/12 ring", kEnemyBossS08B5, 12, Rec::Bullet, kEnemyBulletSmallBallYellow,
     "at=0 next=30/30/20/20 n=15/15/20/20 speed=1.5 accel=-0.015 wayCount=1 waitFrames=1 phaseDelay=90 "
     "phaseFrames=10 lifeFrames=100 outCheckDelay=1 volleyCount=1 x=? y=? moveAngle=? d.moveAngle=24/24/18/18"},
    {"71/12 notes", kEnemyBossS08B5, 12, Rec::Bullet, kEnemyBulletNoteYellow,
     "at=0 next=30/30/20/20 n=4/10/15/18 speed=0.6 accel=-0.01 wayCount=1 phaseDelay=90 phaseFrames=10 "
     "outCheckDelay=1 volleyCount=1 volleyWait=1 x=? y=? moveAngle=? d.moveAngle=90/36/24/20 moveAngle2=? speed2=?"},
    {"71/13", kEnemyBossS08B5, 13, Rec::Bullet, kEnemyBulletSmallBallRed,
     "at=0 next=24/16/12/8 n=32/32/40/48 blend=1 speed=2/2.4/2.8/3 wayCount=1 phaseDelay=-1 outCheckDelay=1 "
     "volleyCount=1 moveAngle=? s.moveAngle=-13 x=? y=? waitFrames=1"},
    {"71/14", kEnemyBossS08B5, 14, Rec::Bullet, kEnemyBulletNoteYellow,
     "at=0 next=120/80/70/60 n=60/60/90/90 speed=4 accel=-0.05 speedLimit=1.5/1.8/2/2 wayCount=1 phaseDelay=-1 "
     "moveAngle2=2 accel2=0.01 speedLimit2=1.2 outCheckDelay=1 funcNo=35 funcParam1=900 funcParam2=40 volleyCount=1 "
     "moveAngle=? d.moveAngle=6/6/4/4 x=? y=? waitFrames=1/1/2/2"},
    {"71/15", kEnemyBossS08B5, 15, Rec::Bullet, kEnemyBulletRiceYellow,
     "at=0 next=36/24/18/12 n=30/42/54/54 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 moveAngle=? x=? y=? "
     "speed=1.5/2.2/2.4/2.8 d.moveAngle=4 d.speed=-0.1/-0.15/-0.15/-0.15 d.volleyWait=1 s.moveAngle=72/74/26/18"},
    {"71/16", kEnemyBossS08B5, 16, Rec::Bullet, kEnemyBulletMidBallYellow,
     "at=0 next=18/12/9/6 n=6/6/9/9 speed=0.3 wayCount=1 phaseDelay=-1 speed2=3/3/4/4 accel2=-0.08/-0.08/-0.1/-0.1 "
     "speedLimit2=0.3 outCheckDelay=200 funcNo=72 volleyCount=1 x=? y=? moveAngle=?"},
    {"71/17 triangles", kEnemyBossS08B5, 17, Rec::Bullet, kEnemyBulletGlowYellow,
     "at=0 next=240/200/180/120 n=18 blend=1 speed=1.5 wayCount=1 phaseDelay=-1 speed2=1.5/1.8/2.2/2.2 "
     "outCheckDelay=1 funcNo=67 funcParam1=1 volleyCount=1 moveAngle=90/90/?/? d.moveAngle=0 x=160/160/?/? "
     "y=380/380/?/?"},
    {"71/17 notes", kEnemyBossS08B5, 17, Rec::Bullet, kEnemyBulletNoteYellow,
     "at=31 next=111/51/46/41 n=12/18/20/24 accel=0.02 speedLimit=2 wayCount=1 phaseDelay=-1 outCheckDelay=1 "
     "volleyCount=1 moveAngle=? d.moveAngle=30/20/18/15 x=? y=?"},
    // Sixth boss.
    {"69/11 red", kEnemyBossS08B6, 11, Rec::Bullet, kEnemyBulletRice2Red,
     "at=0 next=6 n=10/18/24/30 speed=3 accel=-0.05 speedLimit=0.5 wayCount=1 phaseDelay=-1 speed2=3 accel2=3 "
     "outCheckDelay=1 funcNo=65 funcParam1=2 funcParam2=40 volleyCount=1 moveAngle=? d.moveAngle=36/20/15/12 "
     "s.moveAngle=-2 x=? y=?"},
    {"69/11 blue", kEnemyBossS08B6, 11, Rec::Bullet, kEnemyBulletRice2Blue,
     "at=31 next=35 n=10/18/24/30 speed=3 accel=-0.05 speedLimit=0.5 wayCount=1 phaseDelay=-1 speed2=0.5 "
     "accel2=0.5 outCheckDelay=1 funcNo=65 funcParam1=2 funcParam2=30 funcParam3=1 volleyCount=1 moveAngle=? "
     "d.moveAngle=36/20/15/12 s.moveAngle=2 x=? y=?"},
    {"69/12", kEnemyBossS08B6, 12, Rec::Bullet, kEnemyBulletWedgeBlue,
     "at=0 next=18/12/9/6 n=4/6/8/9 speed=-4 accel=0.04 wayCount=1 phaseDelay=100 phaseFrames=50 accel2=0.02 "
     "speedLimit2=2/2.4/2.8/3 outCheckDelay=300 funcNo=31 funcParam1=11 funcParam2=150 volleyCount=1 x=? y=? "
     "moveAngle=? moveAngle2=? d.moveAngle=90/60/45/40"},
    {"69/13 red", kEnemyBossS08B6, 13, Rec::Bullet, kEnemyBulletRice2Red,
     "at=0 next=8 n=10/18/24/30 speed=3 accel=-0.08 speedLimit=0.5 wayCount=1 phaseDelay=-1 speed2=3 accel2=3 "
     "outCheckDelay=1 funcNo=65 funcParam1=2 funcParam2=60 volleyCount=1 moveAngle=? d.moveAngle=36/20/15/12 "
     "s.moveAngle=-3 x=? y=?"},
    // (The blue series' brake is left open: it is "as the red row", whose
    // brake this card sharpens.)
    {"69/13 blue", kEnemyBossS08B6, 13, Rec::Bullet, kEnemyBulletRice2Blue,
     "at=91 next=99 n=10/18/24/30 speed=3 accel=? speedLimit=0.5 wayCount=1 phaseDelay=-1 speed2=0.5 "
     "accel2=0.5 outCheckDelay=1 funcNo=65 funcParam1=2 funcParam2=60 funcParam3=1 volleyCount=1 moveAngle=? "
     "d.moveAngle=36/20/15/12 s.moveAngle=3 x=? y=?"},
    {"69/14 purple", kEnemyBossS08B6, 14, Rec::Bullet, kEnemyBulletFlamePurple,
     "at=0 next=18/8/8/6 blend=1 wayCount=2/3/4/4 waySpread=30 phaseDelay=-1 outCheckDelay=50 volleyCount=1 x=0 "
     "s.x=16/12/12/12 y=? moveAngle=? speed=?"},
    {"69/14 red", kEnemyBossS08B6, 14, Rec::Bullet, kEnemyBulletFlameRed,
     "at=793/785/785/781 next=811/793/793/787 blend=1 wayCount=1/2/2/3 waySpread=30 phaseDelay=-1 outCheckDelay=1 "
     "volleyCount=1 x=320 s.x=-16/-12/-12/-12 y=? moveAngle=? speed=?"},
    {"69/15 red", kEnemyBossS08B6, 15, Rec::Bullet, kEnemyBulletRice2Red,
     "at=0 next=36/30/24/18 n=10/18/24/30 speed=3 accel=-0.06 speedLimit=0.5 wayCount=1 phaseDelay=-1 speed2=3 "
     "accel2=3 outCheckDelay=1 funcNo=65 funcParam1=2 funcParam2=60 volleyCount=1 moveAngle=? "
     "d.moveAngle=36/20/15/12 x=? y=?"},
    {"69/15 blue", kEnemyBossS08B6, 15, Rec::Bullet, kEnemyBulletRice2Blue,
     "at=0 next=36/30/24/18 n=10/18/24/30 speed=3 accel=-0.06 speedLimit=0.5 wayCount=1 phaseDelay=-1 speed2=3 "
     "accel2=3 outCheckDelay=1 funcNo=65 funcParam1=2 funcParam2=60 funcParam3=1 volleyCount=1 volleyWait=2 "
     "moveAngle=? d.moveAngle=36/20/15/12 x=? y=?"},
    {"69/16", kEnemyBossS08B6, 16, Rec::Bullet, kEnemyBulletMidBallBlue,
     "at=0 next=45/30/20/15 x=? y=? speed=2 wayCount=5/9/12/15 waySpread=-1 phaseDelay=-1 outCheckDelay=200 "
     "volleyCount=1 moveAngle=aim/aim/aim+15/aim"},
    {"69/17", kEnemyBossS08B6, 17, Rec::Bullet, kEnemyBulletFlamePurple,
     "at=0 next=36/24/18/12 blend=1 wayCount=3 waySpread=30 phaseDelay=-1 outCheckDelay=100 volleyCount=1 x=? y=0 "
     "moveAngle=? speed=?"},
    // Last boss.
    {"70/11 red", kEnemyBossS08B7, 11, Rec::Bullet, kEnemyBulletTinyBallRed,
     "at=0 next=6 n=3/8/12/15 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 x=? y=? moveAngle=? speed=?"},
    {"70/11 blue", kEnemyBossS08B7, 11, Rec::Bullet, kEnemyBulletTinyBallBlue,
     "at=0 next=6 n=3/8/12/15 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 x=? y=? moveAngle=? speed=?"},
    {"70/12", kEnemyBossS08B7, 12, Rec::Bullet, -1,
     "at=0 next=6/4/3/2 n=2 bulletType=? x=-1 y=-1 moveAngle=90 speed=2 wayCount=1 phaseDelay=-1 speed2=10 "
     "outCheckDelay=600/400/400/400 funcNo=75 volleyCount=1 angleRange2=? speedLimit2=? accel2=? moveAngle2=270 "
     "d.moveAngle2=180 s.moveAngle2=-9/-6/-4.5/-3 angleSpeed2=0.6/0.7/0.8/0.9 angleRange=90"},
    {"70/13", kEnemyBossS08B7, 13, Rec::Bullet, kEnemyBulletTinyBallPurple,
     "at=0 next=12/8/6/4 n=3/4/7/9 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 x=? y=? moveAngle=? "
     "speed=?"},
    {"70/14", kEnemyBossS08B7, 14, Rec::Bullet, kEnemyBulletMidBallGreen,
     "at=0 next=160/120/80/60 n=20/24/30/30 blend=1 speed=1/1.2/1.6/1.8 wayCount=1 phaseDelay=-1 moveAngle2=1.5 "
     "angleSpeed2=1 angleRange2=2 outCheckDelay=1 funcNo=73 volleyCount=1 speedLimit=? moveAngle=? "
     "d.moveAngle=18/15/12/12 x=? y=? d.speed2=72/60/48/48"},
    {"70/15", kEnemyBossS08B7, 15, Rec::Bullet, kEnemyBulletKnifeBlue,
     "at=0 next=30/20/15/10 n=16/16/32/32 x=-1 y=-1 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "moveAngle=? d.moveAngle=22.5/22.5/11.25/11.25 speed=2/2/4.5/4.5 d.speed=-0.2 waitFrames=1 d.waitFrames=-1 "
     "d.volleyWait=1"},
    {"70/16 blue", kEnemyBossS08B7, 16, Rec::Bullet, kEnemyBulletRiceBlue,
     "life=10000 at=170 next=180/178/175/174 n=3/6/8/10 wayCount=1 phaseDelay=-1 outCheckDelay=50 volleyCount=1 x=? "
     "y=500 moveAngle=? speed=?"},
    {"70/16 red", kEnemyBossS08B7, 16, Rec::Bullet, kEnemyBulletRiceRed,
     "life=0 at=170 next=180/178/175/174 n=5/7/10/12 wayCount=1 phaseDelay=-1 outCheckDelay=50 volleyCount=1 x=? y=500 "
     "moveAngle=? speed=?"},
    {"70/17 lasers", kEnemyBossS08B7, 17, Rec::Laser, kEnemyLaserRiceBlue,
     "at=0 next=18/12/8/6 n=3/5/6/6 blend=1 widthScale=1 widthFrames=30 widthTarget=1 lengthScale=1 lengthFrames=30 "
     "lengthTarget=4 speed=2 wayCount=3 waySpread=110 phaseDelay=-1 widthScale2=1 widthFrames2=30 widthTarget2=1 "
     "lengthScale2=8 lengthFrames2=30 lengthTarget2=8 outCheckDelay=60 funcNo=5 funcParam1=7 volleyCount=1 x=160 "
     "y=480 moveAngle=180 d.moveAngle=120/72/60/60 s.moveAngle=22/14/11/11 funcParam2=0 d.funcParam2=1"},
    // The rings of the low-life series, before their first reset: from
    // angle 0, turned away from the ring by 70.
    {"70/17 rings", kEnemyBossS08B7, 17, Rec::Bullet, -1,
     "life=6000 at=121/81/71/1 next=211/131/111/61 n=9/10/12/15 bulletType=34 s.bulletType=-1 blend=1 speed=2 "
     "accel=-0.05 speedLimit=1.2 wayCount=2 waySpread=-1 phaseDelay=-1 outCheckDelay=60 volleyCount=1 x=260 y=340 "
     "moveAngle=70 d.moveAngle=40/36/30/24 s.moveAngle=-39/-26/-17/-13"},
    // First boss.
    {"64/11 fans", kEnemyBossS08B1, 11, Rec::Bullet, kEnemyBulletWedgeBlue,
     "at=0 next=12/12/8/6 x=-1 y=-1 speed=4/4/5/6 accel=-0.1/-0.1/-0.15/-0.2 speedLimit=2/2/2.5/3 wayCount=3/4/5/6 "
     "waySpread=80/60/48/40 phaseDelay=-1 outCheckDelay=1 volleyCount=1 moveAngle=45 s.moveAngle=-18"},
    {"64/11 balls", kEnemyBossS08B1, 11, Rec::Bullet, kEnemyBulletSmallBallBlue,
     "at=61 next=79/73/71/67 x=-1 y=-1 speed=4/4/6/6 accel=-0.3 wayCount=1 phaseDelay=-1 outCheckDelay=1 "
     "volleyCount=1 moveAngle=? speedLimit=?"},
    {"64/12", kEnemyBossS08B1, 12, Rec::Bullet, -1,
     "at=0 next=18/12/9/6 bulletType=? x=-1 y=-1 speed=0.1 accel=0.02 speedLimit=2/2.2/2.5/2.8 wayCount=4/6/7/8 "
     "waySpread=-1 phaseDelay=-1 outCheckDelay=100 volleyCount=2 volleyInterval=2 volleySpeedStep=-0.5 moveAngle=90 "
     "s.moveAngle=33/22/17/11"},
    {"64/13 rings", kEnemyBossS08B1, 13, Rec::Bullet, kEnemyBulletWedgeBlue,
     "at=0 next=6/4/2/2 x=-1 y=-1 speed=1.8/2/2.2/2.5 wayCount=6/6/7/8 waySpread=-1 phaseDelay=-1 outCheckDelay=1 "
     "volleyCount=1 moveAngle=? s.moveAngle=-36/-28/-16/-12"},
    {"64/13 balls", kEnemyBossS08B1, 13, Rec::Bullet, kEnemyBulletSmallBallBlue,
     "at=31 next=49/43/39/37 x=-1 y=-1 speed=6 accel=-0.3 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "moveAngle=? speedLimit=?"},
    {"64/14 flames", kEnemyBossS08B1, 14, Rec::Bullet, kEnemyBulletFlameBlue,
     "at=0 next=4 n=12 blend=1 speed=3 accel=-0.02 speedLimit=-3 wayCount=1 phaseDelay=-1 outCheckDelay=200 "
     "volleyCount=1 x=? y=? moveAngle=?"},
    {"64/14 rings", kEnemyBossS08B1, 14, Rec::Bullet, kEnemyBulletWedgeCyan,
     "at=1 next=121/71/71/51 x=-1 y=-1 speed=1.5/1.8/2/2.2 wayCount=12/15/20/24 waySpread=-1 phaseDelay=-1 "
     "outCheckDelay=1 volleyCount=2/2/3/3 volleyInterval=2 moveAngle=? volleyAngleStep=8/6/5/4 "
     "volleySpeedStep=-0.2/-0.2/-0.3/-0.3",
     kEnemyBulletWedgeBlue},
    // Second boss.
    // Wavy arms of 300 resting balls, one every 4 frames from the boss out.
    {"65/11 arms", kEnemyBossS08B2, 11, Rec::Bullet, kEnemyBulletSmallBallRed,
     "at=0 next=600 n=2400/3000/3600/4800 blend=1 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "lifeFrames=400 x=160 y=340 moveAngle=aim+10 d.volleyWait=4"},
    {"65/13 arms", kEnemyBossS08B2, 13, Rec::Bullet, kEnemyBulletSmallBallRed,
     "at=0 next=10 n=300 blend=1 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 lifeFrames=100 x=160 y=340 "
     "moveAngle=330 s.moveAngle=-55/-44/-33/-22 d.volleyWait=4"},
    {"65/11", kEnemyBossS08B2, 11, Rec::Bullet, kEnemyBulletMidBallPurple,
     "at=121 next=201/181/171/161 n=3/3/5/5 x=-1 y=-1 speed=3 accel=-0.05 wayCount=1 phaseDelay=60 phaseFrames=30 "
     "accel2=0.02/0.02/0.03/0.03 speedLimit2=2/2/2.5/3 outCheckDelay=1 volleyCount=1 "
     "moveAngle=aim-35/aim-25/aim-20/aim-20 moveAngle2=aim-35/aim-25/aim-20/aim-20 d.moveAngle=70/50/40/40"},
    // Laser pairs on the boss's age, both along the aim.
    {"65/12", kEnemyBossS08B2, 12, Rec::Laser, kEnemyLaserRiceRed,
     "age=1 at=142/162/132/122 next=212/212/172/152 n=2 blend=1 widthScale=1 widthFrames=30 widthTarget=1 "
     "lengthScale=1 lengthFrames=30 lengthTarget=10 speed=2.5 wayCount=1 phaseDelay=-1 widthScale2=1 "
     "widthFrames2=30 widthTarget2=1 lengthScale2=8 lengthFrames2=30 lengthTarget2=8 outCheckDelay=60 volleyCount=1 "
     "moveAngle=aim d.moveAngle=0 x=? y=?"},
    {"65/13", kEnemyBossS08B2, 13, Rec::Bullet, kEnemyBulletMidBallPurple,
     "at=121 next=331/261/211/191 n=3/3/5/5 x=-1 y=-1 speed=3 accel=-0.05 wayCount=1 phaseDelay=60 phaseFrames=30 "
     "accel2=0.02/0.02/0.03/0.03 speedLimit2=2/2.5/3/3.5 outCheckDelay=1 volleyCount=3/3/4/5 "
     "volleyInterval=8/8/6/4 moveAngle=aim-35/aim-25/aim-30/aim-20 moveAngle2=aim-35/aim-25/aim-30/aim-20 "
     "d.moveAngle=70/50/60/40"},
    // Third boss.
    {"66/11", kEnemyBossS08B3, 11, Rec::Bullet, -1,
     "at=0 next=12/8/6/4 n=12/18/24/30 bulletType=? blend=1 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 "
     "x=? y=? moveAngle=? speed=?"},
    {"66/12 pairs", kEnemyBossS08B3, 12, Rec::Bullet, kEnemyBulletWedgeRed,
     "at=0 next=20/20/10/10 speed=2.5/2.8/3/3.5 wayCount=2 waySpread=-1 phaseDelay=-1 outCheckDelay=1 "
     "volleyCount=6/8/9/10 volleyInterval=2 volleySpeedStep=-0.3 x=? y=? moveAngle=0",
     kEnemyBulletKnifeRed},
    {"66/12 rings", kEnemyBossS08B3, 12, Rec::Bullet, kEnemyBulletSmallBallRed,
     "at=81 next=101/93/91/87 n=12/18/24/30 blend=1 wayCount=1 phaseDelay=-1 outCheckDelay=1 volleyCount=1 speed=? "
     "d.speed=0 x=? y=? moveAngle=? d.moveAngle=30/20/15/12"},
    {"66/13", kEnemyBossS08B3, 13, Rec::Bullet, -1,
     "at=0 next=40/30/20/15 n=12/20/24/30 bulletType=? blend=1 speed=1.5/1.8/2/2 wayCount=1 phaseDelay=-1 "
     "outCheckDelay=1 volleyCount=3 volleyInterval=2 volleySpeedStep=-0.3/-0.3/-0.3/-0.4 x=? y=? moveAngle=? "
     "d.moveAngle=30/18/15/12"},
    {"66/14", kEnemyBossS08B3, 14, Rec::Bullet, -1,
     "at=0 next=12/10/8/6 n=12/12/15/18 bulletType=? blend=1 speed=0.3 wayCount=1 phaseDelay=50 speed2=0.3 "
     "accel2=0.1 outCheckDelay=1 volleyCount=1 phaseFrames=120 s.phaseFrames=-6 x=? y=? moveAngle=? moveAngle2=? "
     "speedLimit2=?"},
    {"66/15 knives", kEnemyBossS08B3, 15, Rec::Bullet, kEnemyBulletKnifeRed,
     "at=0 next=4/3/3/3 n=3/3/5/5 blend=1 wayCount=1 phaseDelay=50 accel2=0.04 speedLimit2=3 outCheckDelay=200 "
     "volleyCount=1 phaseFrames=200 s.phaseFrames=-6/-3/-3/-3 x=? y=? moveAngle=? moveAngle2=?"},
    {"66/15 pairs", kEnemyBossS08B3, 15, Rec::Bullet, kEnemyBulletSmallBallBlue,
     "at=31 next=61/51/41/37 blend=1 speed=2 wayCount=2 waySpread=-1 waitFrames=10 phaseDelay=-1 outCheckDelay=1 "
     "volleyCount=2 volleyInterval=4 volleySpeedStep=-0.5 x=? y=? moveAngle=?"},
    // The sisters (the first of them).
    {"67/11", kEnemyBossS08B4A, 11, Rec::Bullet, kEnemyBulletNoteRed,
     "at=0 next=90/60/40/30 n=12/18/20/30 speed=3 accel=-0.02 speedLimit=0.8 wayCount=1 phaseDelay=-1 "
     "outCheckDelay=200 volleyCount=1 angleSpeed=? x=? y=? moveAngle=? d.moveAngle=30/20/18/12 waitFrames=1 "
     "d.waitFrames=-1 d.volleyWait=1"},
    {"67/12 notes", kEnemyBossS08B4A, 12, Rec::Bullet, kEnemyBulletNoteBlue,
     "at=0 next=96/96/48/48 n=? speed=2 wayCount=1 phaseDelay=-1 outCheckDelay=60 volleyCount=1 x=? y=? "
     "moveAngle=225 angleSpeed=-0.15 angleRange=90 volleyWait=0"},
    {"67/12 stars", kEnemyBossS08B4A, 12, Rec::Bullet, kEnemyBulletMidStarYellow,
     "at=101 next=281/181/161/131 speed=4 accel=-0.04 wayCount=1 phaseDelay=100 phaseFrames=20 accel2=0.02 "
     "speedLimit2=2.5 outCheckDelay=60 funcNo=10 volleyCount=1 x=? y=500 moveAngle=?"},
    {"67/13", kEnemyBossS08B4A, 13, Rec::Bullet, kEnemyBulletNoteRed,
     "at=0 next=40/20/15/10 n=8 speed=2/2.4/2.8/3 wayCount=1 phaseDelay=-1 outCheckDelay=200 volleyCount=1 "
     "angleSpeed=-0.3 x=160 y=350 moveAngle=90 d.moveAngle=45 s.moveAngle=13"},
    // The first sister fires in the even cycles (blue), from f = 80.
    {"67/14", kEnemyBossS08B4A, 14, Rec::Bullet, kEnemyBulletNoteBlue,
     "at=90/80/80/84 next=240/90/88/90 n=30/30/40/40 blend=1 speed=3 accel=-0.05 speedLimit=1.2 wayCount=1 "
     "phaseDelay=-1 outCheckDelay=1 funcNo=71 funcParam1=8 funcParam2=4 volleyCount=1 x=? y=? moveAngle=? "
     "d.moveAngle=12/12/9/9 waitFrames=1 d.waitFrames=-1 d.volleyWait=1"},
    {"67/15", kEnemyBossS08B4A, 15, Rec::Bullet, -1,
     "at=0 next=18/12/8/6 n=5/6/8/10 bulletType=? x=-1 y=-1 speed=2/2.8/3.2/3.5 wayCount=1 phaseDelay=-1 "
     "outCheckDelay=1 volleyCount=1 moveAngle=? d.moveAngle=72/60/45/36"},
    // The second sister on her own: blue rings, the stars alone, the other
    // turn, and the first cycle's red rings.
    {"68/11", kEnemyBossS08B4B, 11, Rec::Bullet, kEnemyBulletNoteBlue,
     "pid=1 at=0 next=90/60/40/30 n=12/18/20/30 speed=3 accel=-0.02 speedLimit=0.8 wayCount=1 phaseDelay=-1 "
     "outCheckDelay=200 volleyCount=1 angleSpeed=? x=? y=? moveAngle=? d.moveAngle=30/20/18/12 waitFrames=1 "
     "d.waitFrames=-1 d.volleyWait=1"},
    {"68/12 stars", kEnemyBossS08B4B, 12, Rec::Bullet, kEnemyBulletMidStarYellow,
     "pid=1 at=101 next=281/181/161/131 speed=4 accel=-0.04 wayCount=1 phaseDelay=100 phaseFrames=20 "
     "accel2=0.02 speedLimit2=2.5 outCheckDelay=60 funcNo=10 volleyCount=1 x=? y=500 moveAngle=?"},
    {"68/12 no rows", kEnemyBossS08B4B, 12, Rec::Bullet, kEnemyBulletNoteBlue, "pid=1 at=-1 until=200"},
    {"68/13", kEnemyBossS08B4B, 13, Rec::Bullet, kEnemyBulletNoteBlue,
     "pid=1 at=0 next=40/20/15/10 n=8 speed=2/2.4/2.8/3 wayCount=1 phaseDelay=-1 outCheckDelay=200 volleyCount=1 "
     "angleSpeed=0.3 x=160 y=350 moveAngle=90 d.moveAngle=45 s.moveAngle=-13"},
    {"68/14", kEnemyBossS08B4B, 14, Rec::Bullet, kEnemyBulletNoteRed,
     "pid=1 at=0 next=180/10/8/6 n=30/30/40/40 blend=1 speed=3 accel=-0.05 speedLimit=1.2 wayCount=1 "
     "phaseDelay=-1 outCheckDelay=1 funcNo=71 funcParam1=8 funcParam2=4 volleyCount=1 x=? y=? moveAngle=? "
     "d.moveAngle=12/12/9/9 waitFrames=1 d.waitFrames=-1 d.volleyWait=1"},
    // The second sister's stars of notes, red first and then yellow: she
    // counts her own volleys for the colour.
    {"68/15", kEnemyBossS08B4B, 15, Rec::Bullet, -1,
     "pid=1 at=0 next=18/12/8/6 n=5/6/8/10 bulletType=212 s.bulletType=1 x=-1 y=-1 speed=2/2.8/3.2/3.5 wayCount=1 "
     "phaseDelay=-1 outCheckDelay=1 volleyCount=1 moveAngle=? d.moveAngle=72/60/45/36"},
    // The second boss's last card fires nothing of her own: a ring of dolls
    // (look 227) 20 out from her every 900 frames, each doll carrying the
    // ring's number.
    {"65/14 dolls", kEnemyBossS08B2, 14, Rec::Familiar, 1080204,
     "at=0 next=900 n=8/10/12/15 x=? y=? polar=20 moveAngle=0 d.moveAngle=45/36/30/24 vitality=2000 score=10000 "
     "noVanishTime=1000 scriptParam1=0 s.scriptParam1=1 look=227"},
    {"65/14 no bullets", kEnemyBossS08B2, 14, Rec::Bullet, -1, "at=-1 until=901"},
    {"65/14 no lasers", kEnemyBossS08B2, 14, Rec::Laser, -1, "at=-1 until=901"},
    // The upward laser fan while the ship is level with the boss or above.
    {"70/12 lasers", kEnemyBossS08B7, 12, Rec::Laser, kEnemyLaserRiceBlue,
     "shipy=400 at=1 next=31 blend=1 x=-1 y=-1 moveAngle=80..100 widthScale=1 widthFrames=30 widthTarget=1 "
     "lengthScale=1 lengthFrames=30 lengthTarget=12 speed=4 wayCount=20 waySpread=9 phaseDelay=-1 widthScale2=1 "
     "widthFrames2=30 widthTarget2=1 lengthScale2=8 lengthFrames2=30 lengthTarget2=8 outCheckDelay=60 "
     "volleyCount=1"},
};

// The body adds no expectation of its own: the row handed in as the parameter carries the whole
// case, so a new firing rule needs a new row in the table and no new test. The fixture is tied to
// setBossBullet18 through its template argument, so rows for bosses driven by another function
// would need their own alias. Each case runs on a fresh fixture object, so no row can rely on
// fixture members left behind by the one before it.
TEST_P(Stage08EmissionTest, FirstEmissionsAsTheTemplateReads) { checkRow(); }

// The table is widened by level before it reaches the test, so a row is written once and its slash
// lists are told apart by the level of the case. The name generator is needed because googletest
// accepts only letters, digits and underscores in a parameter name and requires each name to be
// unique within the suite, while labels such as "71/12 ring" hold a slash and a space. Keep labels
// distinct when a card has several rows, as 65/11 arms and 65/11 do, so that a failing case can be
// traced to its row.
INSTANTIATE_TEST_SUITE_P(Rows, Stage08EmissionTest, ::testing::ValuesIn(emission::atEveryLevel(kRows)),
                         emission::caseName);

}  // namespace
