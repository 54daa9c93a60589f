// The volley executors against a play scene: what each passes to its shot
// factory, in which order, when lasers and beams get a warning marker, and
// where items appear. A recording factory table stands in for the real one,
// except in the test that checks the real shots land under their tags.
#include <span>
#include <vector>

#include "enemies/enemy_shot_tags.h"
#include "enemies/shot_factories.h"
#include "enemy_scene_fixture.h"

namespace {

using Args = std::vector<double>;

template <class... T>
Args args(T... values) {
    return {static_cast<double>(values)...};
}

// One log of calls per factory; every call returns nothing, so nothing is
// added to the scene.
template <int Slot, class F>
struct Recorder;
template <int Slot, class... A>
struct Recorder<Slot, EnemyShotFactories::Made (*)(A...)> {
    static std::vector<Args>& calls() {
        static std::vector<Args> log;
        return log;
    }
    static EnemyShotFactories::Made make(A... a) {
        calls().push_back({static_cast<double>(a)...});
        return nullptr;
    }
};
using Bullets = Recorder<0, decltype(EnemyShotFactories::bullet)>;
using Lasers = Recorder<1, decltype(EnemyShotFactories::laser)>;
using Beams = Recorder<2, decltype(EnemyShotFactories::beam)>;
using Markers = Recorder<3, decltype(EnemyShotFactories::delay)>;
using Items = Recorder<4, decltype(EnemyShotFactories::item)>;

// Gives each record member a value of its own (1, 2, 3, ...) and returns it,
// so an expected argument list can be written in the factory's order.
class Distinct {
public:
    template <class T>
    double operator()(T& member) {
        member = static_cast<T>(next++);
        return static_cast<double>(member);
    }

private:
    int next = 1;
};

class EnemyVolleyTest : public EnemySceneTest {
protected:
    void SetUp() override {
        EnemySceneTest::SetUp();
        saved = EnemyShotFactories::current();
        EnemyShotFactories::current() = {Bullets::make, Lasers::make, Beams::make, Markers::make, Items::make};
        for (auto* log : {&Bullets::calls(), &Lasers::calls(), &Beams::calls(), &Markers::calls(), &Items::calls()})
            log->clear();
        enemy = addEnemy(kEnemy01, 1, 100, 200);
        ASSERT_NE(enemy, nullptr);
    }
    void TearDown() override {
        EnemyShotFactories::current() = saved;
        EnemySceneTest::TearDown();
    }

    EnemyShotFactories saved{};
    Enemy* enemy = nullptr;
};

TEST_F(EnemyVolleyTest, BulletArgumentsInFactoryOrderFromTheEnemysX) {
    Enemy::CreateBulletCommand c{};
    Distinct d;
    c.wayCount = 1;
    c.x = -1;
    const Args expected = {d(c.bulletType), d(c.blend), 100, d(c.y), d(c.bombNoVanishFlg), d(c.moveAngle),
                           d(c.angleSpeed), d(c.angleRange), d(c.speed), d(c.accel), d(c.speedLimit),
                           d(c.waitFrames), d(c.phaseDelay), d(c.phaseFrames), d(c.moveAngle2), d(c.angleSpeed2),
                           d(c.angleRange2), d(c.speed2), d(c.accel2), d(c.speedLimit2), d(c.lifeFrames),
                           d(c.outCheckDelay), d(c.funcNo), d(c.funcParam1), d(c.funcParam2), d(c.funcParam3)};
    enemy->createBullets1(c);
    ASSERT_EQ(Bullets::calls().size(), 1u);
    EXPECT_EQ(Bullets::calls()[0], expected);
}

TEST_F(EnemyVolleyTest, LaserArgumentsAndItsStillMarker) {
    Enemy::CreateLaserCommand c{};
    Distinct d;
    c.wayCount = 1;
    const Args laser = {d(c.laserType), d(c.blend), d(c.x), d(c.y), d(c.moveAngle), d(c.scaleStartAge),
                        d(c.widthScale), d(c.widthFrames), d(c.widthTarget), d(c.lengthScale), d(c.lengthFrames),
                        d(c.lengthTarget), d(c.speed), d(c.accel), d(c.speedLimit), d(c.waitFrames),
                        d(c.phaseDelay), d(c.phaseFrames), d(c.moveAngle2), d(c.widthScale2), d(c.widthFrames2),
                        d(c.widthTarget2), d(c.lengthScale2), d(c.lengthFrames2), d(c.lengthTarget2), d(c.speed2),
                        d(c.accel2), d(c.speedLimit2), d(c.lifeFrames), d(c.outCheckDelay), d(c.funcNo),
                        d(c.funcParam1), d(c.funcParam2), d(c.funcParam3)};
    c.blend = 4;
    enemy->createLasers1(c);
    ASSERT_EQ(Lasers::calls().size(), 1u);
    Args withBlend = laser;
    withBlend[1] = 4;
    EXPECT_EQ(Lasers::calls()[0], withBlend);
    // Kind 1 (white) gets the first marker colour; the marker stands still at
    // the laser's origin in the laser's direction, as wide as the laser will
    // be, for as long as the body takes to grow: (12 - 10) x 16 / (2 x 13).
    const Args marker = args(0, 3, 4, c.x, c.y, c.moveAngle, 0, 0, 0, 0, 0, 1, 1, c.widthTarget, c.widthTarget,
                         0, 0, 0, c.moveAngle2, 0, 0, 0, 0, 0, 1, c.outCheckDelay, c.funcNo, c.funcParam1,
                         c.funcParam2, c.funcParam3);
    ASSERT_EQ(Markers::calls().size(), 1u);
    EXPECT_EQ(Markers::calls()[0], marker);
}

TEST_F(EnemyVolleyTest, LaserMarkerLifeScaleAndColourByKind) {
    struct Case {
        int kind;
        int widthFrames;
        float lengthScale, lengthTarget, speed;
        double colour, scale, life;
    };
    const Case cases[] = {
        {1, 5, 1, 11, 4, 0, 3, 20},        // 10 x 16 / 8
        {14, 0, 1, 11, 4, 4, 2, 20},       // no width change: the start width
        {27, 5, 1, 11, 4, 8, 3, 20},       // the last kind before the beans: the short unit
        {28, 5, 1, 11, 4, 0, 3, 40},       // the first bean: already the long unit
        {30, 5, 1, 11, 4, 2, 3, 40},       // the bean family measures in units twice as long
        {36, 5, 1, 2.5f, 3, 8, 3, 8},      // 1.5 x 32 / 6
        {0, 5, 1, 11, 4, 0, 3, 20},        // plain: first colour
        {40, 5, 1, 11, 0, 0, 3, 2147483647},  // growing at speed 0 saturates
        {40, 5, 3, 3, 0, 0, 3, 0},            // no growth at speed 0 lives 0 frames
    };
    for (const Case& k : cases) {
        Markers::calls().clear();
        Enemy::CreateLaserCommand c{};
        c.laserType = k.kind;
        c.wayCount = 1;
        c.widthScale = 2;
        c.widthTarget = 3;
        c.widthFrames = k.widthFrames;
        c.lengthScale = k.lengthScale;
        c.lengthTarget = k.lengthTarget;
        c.speed = k.speed;
        enemy->createLasers1(c);
        ASSERT_EQ(Markers::calls().size(), 1u) << "kind " << k.kind;
        const Args& m = Markers::calls()[0];
        EXPECT_EQ(m[0], k.colour) << "kind " << k.kind;
        EXPECT_EQ(m[13], k.scale) << "kind " << k.kind;
        EXPECT_EQ(m[14], k.scale) << "kind " << k.kind;
        EXPECT_EQ(m[24], k.life) << "kind " << k.kind;
    }
}

TEST_F(EnemyVolleyTest, BeamArgumentsAndTheMarkerThatFollowsIt) {
    Enemy::CreateBeamCommand c{};
    Distinct d;
    c.wayCount = 1;
    const Args beam = {d(c.beamType), d(c.blend), d(c.x), d(c.y), d(c.moveAngle), d(c.angleSpeed),
                       d(c.angleRange), d(c.speed), d(c.accel), d(c.speedLimit), d(c.aimAngle),
                       d(c.aimAngleSpeed), d(c.aimAngleRange), d(c.startDelay), d(c.growFrames), d(c.fullFrames),
                       d(c.widthFull), d(c.beamLength), d(c.waitFrames), d(c.phaseDelay), d(c.phaseFrames),
                       d(c.moveAngle2), d(c.angleSpeed2), d(c.angleRange2), d(c.speed2), d(c.accel2),
                       d(c.speedLimit2), d(c.aimAngle2), d(c.aimAngleSpeed2), d(c.aimAngleRange2), d(c.width2),
                       d(c.spareFloat2), d(c.widthFull2), d(c.beamLength2), d(c.lifeFrames), d(c.outCheckDelay),
                       d(c.funcNo), d(c.funcParam1), d(c.funcParam2), d(c.funcParam3)};
    c.blend = 1;
    enemy->createBeams1(c);
    ASSERT_EQ(Beams::calls().size(), 1u);
    Args withBlend = beam;
    withBlend[1] = 1;
    EXPECT_EQ(Beams::calls()[0], withBlend);
    // Beam kind 1: first colour. The marker moves like the beam's origin and
    // shows for start delay + 2 x growth + full time; 1.5 x its full width.
    const double life = c.startDelay + 2 * c.growFrames + c.fullFrames;
    const Args marker = args(0, 3, 1, c.x, c.y, c.moveAngle, c.angleSpeed, c.angleRange, c.speed, c.accel,
                         c.speedLimit, c.startDelay, c.fullFrames, 1.5 * c.widthFull, 1.5 * c.widthFull,
                         c.waitFrames, c.phaseDelay, c.phaseFrames, c.moveAngle2, c.angleSpeed2, c.angleRange2,
                         c.speed2, c.accel2, c.speedLimit2, life, life, c.funcNo, c.funcParam1, c.funcParam2,
                         c.funcParam3);
    ASSERT_EQ(Markers::calls().size(), 1u);
    EXPECT_EQ(Markers::calls()[0], marker);
}

TEST_F(EnemyVolleyTest, MarkersOnlyForBlendsZeroOneAndFour) {
    for (int blend = 0; blend <= 5; ++blend) {
        Markers::calls().clear();
        Enemy::CreateLaserCommand laser{};
        laser.laserType = 20;
        laser.blend = blend;
        laser.wayCount = 3;
        laser.waySpread = 10;
        laser.speed = 1;
        enemy->createLasers1(laser);
        Enemy::CreateBeamCommand beam{};
        beam.beamType = 20;
        beam.blend = blend;
        beam.wayCount = 2;
        beam.waySpread = 10;
        beam.widthFull = 0.5f;
        enemy->createBeams1(beam);
        const bool marked = blend == 0 || blend == 1 || blend == 4;
        ASSERT_EQ(Markers::calls().size(), marked ? 5u : 0u) << "blend " << blend;
        if (!marked) continue;
        // One per shot of the fan: lasers point each marker their own way,
        // beams share the origin's motion; a thin beam's marker has scale 1.
        EXPECT_EQ(Markers::calls()[0][5], 350);
        EXPECT_EQ(Markers::calls()[2][5], 370);  // no wrap after the first
        EXPECT_EQ(Markers::calls()[0][0], 1);  // rice family, second colour
        EXPECT_EQ(Markers::calls()[3][0], 1);
        EXPECT_EQ(Markers::calls()[3][13], 1);
    }
    EXPECT_EQ(Lasers::calls().size(), 18u);
    EXPECT_EQ(Beams::calls().size(), 12u);
}

TEST_F(EnemyVolleyTest, ItemOrigins) {
    enemy->setEOldPoint({40, 380});
    struct Case {
        float enemyY, x, y;
        int funcParam3;
        double expectX, expectY;
    };
    const eng::Vec2 ship = game->getMyShipPos();
    const Case cases[] = {
        {200, -1, -1, 0, 100, 200},                  // the enemy's own place
        {200, 30, -1, 0, 30, 200},                   // -1 stands for one coordinate only
        {200, 0, 20, 99, ship.x, ship.y + 20},       // an offset from the ship
        {600, -1, -1, 0, 40, 380},                   // parked boss: where it was last seen
        {200, 5, 590, 0, 40, 380},                   // any origin that high counts as parked
        {600, 0, 700, 99, ship.x, ship.y + 700},     // the ship rule comes first
    };
    for (const Case& k : cases) {
        Items::calls().clear();
        enemy->setPositionY(k.enemyY);
        Enemy::CreateItemCommand c{};
        c.itemType = 2;
        c.x = k.x;
        c.y = k.y;
        c.wayCount = 1;
        c.funcParam3 = static_cast<int16_t>(k.funcParam3);
        enemy->createItems1(c);
        ASSERT_EQ(Items::calls().size(), 1u);
        EXPECT_FLOAT_EQ(Items::calls()[0][1], k.expectX) << k.x << "," << k.y;
        EXPECT_FLOAT_EQ(Items::calls()[0][2], k.expectY) << k.x << "," << k.y;
    }
    // Only the four item kinds are made at all.
    Items::calls().clear();
    Enemy::CreateItemCommand other{};
    other.itemType = 4;
    other.wayCount = 1;
    enemy->createItems1(other);
    EXPECT_TRUE(Items::calls().empty());
}

TEST_F(EnemyVolleyTest, ItemArgumentsInFactoryOrder) {
    Enemy::CreateItemCommand c{};
    Distinct d;
    c.wayCount = 1;
    d(c.itemType);
    c.itemType = 1;
    const Args expected = {1, d(c.x), d(c.y), d(c.moveAngle), d(c.angleSpeed), d(c.angleRange), d(c.speed),
                           d(c.accel), d(c.speedLimit), d(c.waitFrames), d(c.phaseDelay), d(c.lifeFrames),
                           d(c.outCheckDelay), d(c.funcNo), d(c.funcParam1), d(c.funcParam2), d(c.funcParam3)};
    enemy->createItems1(c);
    ASSERT_EQ(Items::calls().size(), 1u);
    EXPECT_EQ(Items::calls()[0], expected);
}

// With the real factories the shots join the scene under the tags the
// collision pass and the clear-alls look for.
TEST_F(EnemySceneTest, RealShotsLandUnderTheirTags) {
    Enemy* enemy = addEnemy(kEnemy01, 1, 100, 200);
    ASSERT_NE(enemy, nullptr);
    Enemy::CreateLaserCommand laser{};
    laser.laserType = 1;
    laser.wayCount = 2;
    laser.widthScale = laser.lengthScale = laser.lengthTarget = 1;
    laser.speed = 2;
    laser.lifeFrames = 100;
    enemy->createLasers1(laser);
    Enemy::CreateBeamCommand beam{};
    beam.beamType = 28;
    beam.blend = 1;
    beam.wayCount = 1;
    beam.startDelay = beam.growFrames = beam.fullFrames = 10;
    beam.widthFull = beam.beamLength = 1;
    enemy->createBeams1(beam);
    Enemy::CreateItemCommand item{};
    item.itemType = 2;
    item.wayCount = 3;
    item.waySpread = -1;
    enemy->createItems1(item);
    EXPECT_EQ(countTagged(GameLayer::kTagEnemyLaser), 2);
    EXPECT_EQ(countTagged(GameLayer::kTagEnemyLaserDelay), 2);
    EXPECT_EQ(countTagged(GameLayer::kTagEnemyBeamGiant), 1);
    EXPECT_EQ(countTagged(15), 1);  // the giant beam's marker stays out of the clear-alls
    EXPECT_EQ(countTagged(GameLayer::kTagItemPoint), 3);
}


// Every kind of every family lands under its family's tag and z-order, and the
// kinds between and beyond the families under the catch-all ones.
TEST(EnemyShotTags, EveryKindByFamily) {
    struct Family {
        int first, last, tag, z;
    };
    const Family bullets[] = {
        {9, 17, 178, 47},    {18, 26, 179, 46},   {27, 35, 180, 45},   {36, 44, 181, 44},   {45, 53, 182, 53},
        {54, 62, 183, 54},   {63, 71, 184, 48},   {72, 80, 185, 55},   {81, 89, 186, 56},   {90, 98, 187, 43},
        {99, 107, 188, 51},  {108, 116, 189, 49}, {117, 125, 190, 50}, {126, 134, 191, 52}, {135, 137, 192, 37},
        {138, 146, 193, 33}, {147, 155, 194, 34}, {156, 164, 195, 42}, {165, 173, 196, 35}, {174, 182, 197, 32},
        {183, 191, 198, 36}, {192, 196, 199, 28}, {197, 203, 200, 31}, {204, 204, 201, 24}, {206, 211, 203, 41},
        {212, 216, 204, 38}, {217, 217, 205, 39}, {218, 218, 206, 40}, {219, 219, 207, 59}, {220, 220, 208, 59},
        {221, 221, 209, 29}, {222, 223, 210, 26}, {224, 224, 211, 25},
        // outside every family
        {-1, 8, 12, 24},     {205, 205, 12, 24},  {225, 260, 12, 24},
    };
    for (const Family& f : bullets) {
        for (int k = f.first; k <= f.last; ++k) {
            EXPECT_EQ(bulletPlacement(k).tag, f.tag) << "bullet " << k;
            EXPECT_EQ(bulletPlacement(k).z, f.z) << "bullet " << k;
        }
    }
    // Lasers and beams with their markers: shot tag, shot z, marker tag, marker z.
    struct Pair {
        int first, last, tag, z, markerTag, markerZ;
    };
    const Pair lasers[] = {
        {1, 9, 213, 20, 217, 20},  {10, 18, 214, 22, 217, 22}, {19, 27, 215, 23, 217, 23},
        {28, 36, 216, 21, 217, 21}, {-1, 0, 13, 20, 15, 20},   {37, 60, 13, 20, 15, 20},
    };
    const Pair beams[] = {
        {1, 9, 218, 17, 222, 17},  {10, 18, 219, 18, 222, 18}, {19, 27, 220, 19, 222, 19},
        {28, 28, 221, 16, 15, 16}, {-1, 0, 14, 16, 15, 16},    {29, 60, 14, 16, 15, 16},
    };
    struct Kind {
        std::span<const Pair> table;
        BeamPlacement (*place)(int);
        const char* what;
    };
    for (const auto& [table, place, what] : {Kind{lasers, laserPlacement, "laser "}, Kind{beams, beamPlacement, "beam "}}) {
        for (const Pair& f : table) {
            for (int k = f.first; k <= f.last; ++k) {
                const BeamPlacement p = place(k);
                EXPECT_EQ(p.shot.tag, f.tag) << what << k;
                EXPECT_EQ(p.shot.z, f.z) << what << k;
                EXPECT_EQ(p.marker.tag, f.markerTag) << what << k;
                EXPECT_EQ(p.marker.z, f.markerZ) << what << k;
            }
        }
    }
    // Items: tag 24 + kind at z 15; other kinds are not added.
    for (int k = -2; k <= 6; ++k) {
        const bool known = k >= 0 && k <= 3;
        EXPECT_EQ(itemPlacement(k).tag, known ? 24 + k : -1) << "item " << k;
        if (known) {
            EXPECT_EQ(itemPlacement(k).z, 15) << "item " << k;
        }
    }
    // Warning colours: the nine colours in order through each family.
    for (int k = -1; k <= 40; ++k) {
        EXPECT_EQ(laserWarningColour(k), k >= 1 && k <= 36 ? (k - 1) % 9 : 0) << "laser " << k;
        EXPECT_EQ(beamWarningColour(k), k >= 1 && k <= 27 ? (k - 1) % 9 : 0) << "beam " << k;
    }
}

}  // namespace
