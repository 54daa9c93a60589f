// Warning markers and items: looks, life, scale, the orbit shared with the
// beams, homing and the freezes.
#include "shots/enemy_beam.h"
#include "shots/enemy_delay.h"
#include "shots/game_item.h"
#include "shot_test_util.h"

namespace {

using shottest::ShotTest;

// Markers are built and stepped like the beams, and one test runs both side by side because the
// two must stay together frame by frame.
class EnemyDelayTest : public ShotTest {
protected:
    // lifeFrames is -1 here because a marker with life 0 goes on its first step, whereas beams,
    // items and lasers take 0 as no limit.
    struct DelayArgs {
        int kind = kEnemyDelayBlue, rotateMode = 3, blend = 0;
        float x = 160, y = 300, moveAngle = 30, angleSpeed = 0, angleRange = 0, speed = 0, accel = 0,
              speedLimit = 0;
        int scaleDelay = 1, scaleFrames = 1;
        float scaleStart = 1, scaleEnd = 1;
        int waitFrames = 0, phaseDelay = 0, phaseFrames = 0;
        float moveAngle2 = -1, angleSpeed2 = 0, angleRange2 = 0, speed2 = -1, accel2 = 0, speedLimit2 = 0;
        int lifeFrames = -1, outCheckDelay = -1, funcNo = 0, p1 = 0, p2 = 0, p3 = 0;
    };
    // The order must follow the factory's parameter list; a swap between neighbouring numbers
    // would compile without a word.
    static eng::RefPtr<EnemyDelay> make(const DelayArgs& a) {
        return EnemyDelay::spriteWithFile(
            static_cast<kEnemyDelay>(a.kind), a.rotateMode, a.blend, a.x, a.y, a.moveAngle, a.angleSpeed,
            a.angleRange, a.speed, a.accel, a.speedLimit, a.scaleDelay, a.scaleFrames, a.scaleStart, a.scaleEnd,
            a.waitFrames, a.phaseDelay, a.phaseFrames, a.moveAngle2, a.angleSpeed2, a.angleRange2, a.speed2,
            a.accel2, a.speedLimit2, a.lifeFrames, a.outCheckDelay, a.funcNo, a.p1, a.p2, a.p3);
    }
    // The caller's reference outlives the scene's, which the checks for a null parent depend on.
    eng::RefPtr<EnemyDelay> add(const DelayArgs& a) {
        auto d = make(a);
        if (d) scene->addChild(d, 20, 217);
        return d;
    }
};

TEST_F(EnemyDelayTest, ColoursAndTheirAdditiveModes) {
    // Modes 1 and 4 are drawn additively here and mode 3 is not, unlike the bullets, where mode 3
    // is additive. Kinds 9 and -1 lie just outside the range and must give null.
    struct Case {
        int kind, blend;
        const char* frame;
        bool additive;
    } cases[] = {{0, 0, "delay_01.png", false}, {8, 1, "delay_09.png", true}, {3, 3, "delay_04.png", false},
                 {6, 4, "delay_07.png", true},  {9, 0, nullptr, false},       {-1, 0, nullptr, false}};
    for (const Case& c : cases) {
        DelayArgs a;
        a.kind = c.kind;
        a.blend = c.blend;
        auto d = make(a);
        ASSERT_EQ(d != nullptr, c.frame != nullptr) << c.kind;
        if (!d) continue;
        EXPECT_TRUE(shows(d.get(), c.frame));
        EXPECT_EQ(d->getBlendFunc() == eng::BlendFunc::additive(), c.additive) << c.kind << " " << c.blend;
    }
    // Colour numbers run one ahead of the kinds: kind 6 shows delay_07. Colour 0 has no frame of
    // its own number and falls back to white.
    EXPECT_EQ(enemyDelayForColour(7), kEnemyDelayBlue);
    EXPECT_EQ(enemyDelayForColour(0), kEnemyDelayWhite);
}

TEST_F(EnemyDelayTest, LifeNKeepsTheMarkerNFramesAndItSpins) {
    DelayArgs a;
    // Life N means N steps on the scene and removal on the next one: 0 goes on the first step, 3
    // on the fourth.
    a.lifeFrames = 0;
    auto none = add(a);
    a.lifeFrames = 3;
    auto three = add(a);
    step();
    EXPECT_EQ(none->getParent(), nullptr);
    EXPECT_FLOAT_EQ(three->getRotation(), 31);  // spins from its direction, one degree a frame
    step(2);
    EXPECT_NE(three->getParent(), nullptr);
    EXPECT_FLOAT_EQ(three->getRotation(), 33);
    step();
    EXPECT_EQ(three->getParent(), nullptr);
}

TEST_F(EnemyDelayTest, ScaleRampsFromTheFirstFrameAndAZeroSpanKeepsTheStart) {
    DelayArgs a;
    // The ramp adds (2 - 1) / 4 = 0.25 a frame and its first step still shows the start, so three
    // steps give 1 + 2 x 0.25 = 1.5. Later steps stay at the end value.
    a.scaleDelay = 0;
    a.scaleFrames = 4;
    a.scaleStart = 1;
    a.scaleEnd = 2;
    auto ramp = add(a);
    // A span of 0 frames gives no rate to grow by: the scale stays at 1 although the end is still
    // 2.
    a.scaleFrames = 0;
    auto zero = add(a);
    a.scaleFrames = 1;
    a.scaleEnd = 1;
    auto flat = add(a);
    step(3);
    EXPECT_FLOAT_EQ(ramp->getCurScale(), 1.5f);
    step(5);
    EXPECT_FLOAT_EQ(ramp->getCurScale(), 2);
    EXPECT_FLOAT_EQ(ramp->getScale(), 2);
    EXPECT_FLOAT_EQ(zero->getCurScale(), 1);
    EXPECT_FLOAT_EQ(flat->getCurScale(), 1);
}

TEST_F(EnemyDelayTest, FinishedMarkerFadesOver22Frames) {
    auto d = add(DelayArgs{});
    d->setFinished(true);
    // Opacity falls by 32 at a time, seven times by the 22nd step, which leaves 31. The step after
    // that removes the marker.
    step(22);
    EXPECT_NE(d->getParent(), nullptr);
    EXPECT_EQ(d->getOpacity(), 255 - 32 * 7);
    step();
    EXPECT_EQ(d->getParent(), nullptr);
}

TEST_F(EnemyDelayTest, BeamMarkerFollowsTheOrbitAndGoesWithTheBeam) {
    // An orbiting beam with S 3, G 2, F 4 and its marker, as a volley makes them.
    const int S = 3, G = 2, F = 4, life = S + F + 2 * G;
    // The values that steer the orbit are 10, 7 and 9999 (start angle, turn per frame, turn limit)
    // and the closing 3, 160, 240, 40 (rule, centre, radius). The marker below needs the same
    // ones; a difference in any would pull the two apart.
    auto beam = EnemyBeam::spriteWithFile(kEnemyBeamRed, 0, 160, 300, 0, 0, 0, 0, 0, 0, 270, 0, 0, S, G, F, 1, 1,
                                          0, 0, 0, 10, 7, 9999, 0, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, -1, 3, 160,
                                          240, 40);
    DelayArgs a;
    a.kind = kEnemyDelayRed;
    a.moveAngle2 = 10;
    a.angleSpeed2 = 7;
    a.angleRange2 = 9999;
    a.speed2 = 0;
    a.funcNo = 3;
    a.p1 = 160;
    a.p2 = 240;
    a.p3 = 40;
    a.lifeFrames = life;
    // The life also serves as the off-screen delay, so that check does not come due before the
    // marker's time is up.
    a.outCheckDelay = life;
    a.scaleDelay = S;
    a.scaleFrames = F;
    ASSERT_TRUE(beam);
    scene->addChild(beam, 16, 218);
    auto marker = add(a);
    // On frame t both stand at angle 10 + 7t on the circle: frame 0 is near (199.4, 246.9).
    for (int t = 0; t < life; ++t) {
        step();
        EXPECT_NEAR(marker->getPositionX(), beam->getPositionX(), 1e-3) << t;
        EXPECT_NEAR(marker->getPositionY(), beam->getPositionY(), 1e-3) << t;
    }
    EXPECT_NE(beam->getParent(), nullptr);
    EXPECT_NE(marker->getParent(), nullptr);
    step();
    EXPECT_EQ(beam->getParent(), nullptr);
    EXPECT_EQ(marker->getParent(), nullptr);
}

// Items share the movement values of the other shots but have no second phase values, and they
// leave without a fade.
class GameItemTest : public ShotTest {
protected:
    // With lifeFrames at 0 an item has no time limit. The default direction of 270 is straight
    // down, toward smaller y.
    struct ItemArgs {
        int kind = kGameItemPoint;
        float x = 160, y = 300, moveAngle = 270, angleSpeed = 0, angleRange = 0, speed = 0, accel = 0,
              speedLimit = 0;
        int waitFrames = 0, phaseDelay = 0, lifeFrames = 0, outCheckDelay = -1, funcNo = 0, p1 = 0, p2 = 0,
            p3 = 0;
    };
    static eng::RefPtr<GameItem> make(const ItemArgs& a) {
        return GameItem::spriteWithFile(static_cast<kGameItem>(a.kind), a.x, a.y, a.moveAngle, a.angleSpeed,
                                        a.angleRange, a.speed, a.accel, a.speedLimit, a.waitFrames, a.phaseDelay,
                                        a.lifeFrames, a.outCheckDelay, a.funcNo, a.p1, a.p2, a.p3);
    }
    // The last argument shifts with the kind, so items of different kinds are added under
    // different numbers.
    eng::RefPtr<GameItem> add(const ItemArgs& a) {
        auto i = make(a);
        if (i) scene->addChild(i, 15, 24 + a.kind);
        return i;
    }
};

TEST_F(GameItemTest, KindsCarryTheirFramesAndRadii) {
    struct Case {
        int kind;
        const char* frame;
        float radius;
    } cases[] = {{0, "item_01.png", 10}, {1, "item_02.png", 10}, {2, "item_03.png", 10},
                 {3, "item_04.png", 26}, {4, nullptr, 0},        {-1, nullptr, 0}};
    for (const Case& c : cases) {
        ItemArgs a;
        a.kind = c.kind;
        auto i = make(a);
        ASSERT_EQ(i != nullptr, c.frame != nullptr) << c.kind;
        if (!i) continue;
        EXPECT_TRUE(shows(i.get(), c.frame));
        EXPECT_FLOAT_EQ(i->getHitDis(), c.radius);
        EXPECT_EQ(i->getBlendFunc() == eng::BlendFunc::additive(), c.kind == kGameItemShower);
        EXPECT_TRUE(i->getHitHantei());
        // 360 is a whole turn, so the item is drawn upright although it heads for 270, where the
        // rule used for shots, 450 minus the angle, would give 180.
        if (c.kind != kGameItemShower) {
            EXPECT_FLOAT_EQ(i->getRotation(), 360);
        }
    }
}

TEST_F(GameItemTest, CollectedGoesOnTheNextStepAndLifeEndsOneLater) {
    ItemArgs a;
    auto collected = add(a);
    a.lifeFrames = 2;
    auto timed = add(a);
    // A collected item goes on the very next step. A timed one is marked finished on step 2 and
    // still takes that extra step, so it leaves on step 3.
    collected->setFinished(true);
    step();
    EXPECT_EQ(collected->getParent(), nullptr);
    EXPECT_FALSE(collected->getHitHantei());
    step();
    EXPECT_TRUE(timed->getFinished());
    EXPECT_NE(timed->getParent(), nullptr);
    step();
    EXPECT_EQ(timed->getParent(), nullptr);
}

TEST_F(GameItemTest, StopAndHomeGetsTheHomingSetUpAFrameLater) {
    ItemArgs a;
    a.speed = 1;
    // Behaviour 2 stops the item on frame p1 and turns homing on 30 frames later, 15 + 30 = 45.
    // The set-up frame after that leaves the speed at 0, so the item has not moved since it
    // stopped.
    a.funcNo = 2;
    a.p1 = 15;
    auto i = add(a);
    step(16);  // frames 0..15: stopped on 15
    EXPECT_FLOAT_EQ(i->getSpeed(), 0);
    const eng::Vec2 stoppedAt = i->getPosition();
    step(31);  // to frame 46: set to home on 45, homing set-up on 46
    EXPECT_FLOAT_EQ(i->getSpeed(), 0);
    EXPECT_TRUE(i->getCloseFlg());
    EXPECT_FLOAT_EQ(i->getPositionY(), stoppedAt.y);
    // From here the speed grows by 0.4 a frame.
    float speeds[3];
    for (float& s : speeds) {
        step();
        s = i->getSpeed();
    }
    EXPECT_FLOAT_EQ(speeds[0], 0.4f);
    EXPECT_FLOAT_EQ(speeds[1], 0.8f);
    EXPECT_NEAR(speeds[2], 1.2f, 1e-5);
}

TEST_F(GameItemTest, HomingItemFollowsTheShipUpToTwelve) {
    field().myShipPos = {160, 100};
    ItemArgs a;
    auto fresh = add(a);
    // A p3 of 1 skips the set-up, so this item keeps its speed of 2 while the other one starts
    // again from 0.
    a.p3 = 1;  // homing already set up: keeps its own motion
    a.speed = 2;
    auto own = add(a);
    fresh->setCloseFlg(true);
    own->setCloseFlg(true);
    // One set-up step at speed 0, then four of 0.4: 1.6.
    step(5);
    EXPECT_FLOAT_EQ(fresh->getMoveAngle(), 270);
    EXPECT_NEAR(fresh->getSpeed(), 1.6f, 1e-5);
    EXPECT_FLOAT_EQ(own->getSpeed(), 2);
    // The ship is put level with the item, which makes the new direction exactly 0.
    field().myShipPos = {300, fresh->getPositionY()};
    step();
    EXPECT_FLOAT_EQ(fresh->getMoveAngle(), 0);
    // Without the cap, 65 steps of growth would give 26.
    step(60);
    EXPECT_FLOAT_EQ(fresh->getSpeed(), 12);
}

TEST_F(GameItemTest, ItemsHangUnderTheFreezingEffectAndTheDeathBombWindow) {
    ItemArgs a;
    a.speed = 1;
    // With a life of 1 the first step that really runs marks the item finished, so a single frame
    // leaking through either freeze would show.
    a.lifeFrames = 1;
    auto i = add(a);
    field().gameEffect = 4;
    step(5);
    EXPECT_FLOAT_EQ(i->getPositionY(), 300);
    EXPECT_FALSE(i->getFinished());
    field().gameEffect = 0;
    field().hitAcceptFlg = true;
    field().hitAcceptTime = 3;
    step(5);
    EXPECT_FALSE(i->getFinished());
    field().hitAcceptFlg = false;
    step();
    EXPECT_TRUE(i->getFinished());
    // Ten frozen steps and one live one: the item has moved by 1, not 11.
    EXPECT_NEAR(i->getPositionY(), 299, 1e-4);
}

}  // namespace
