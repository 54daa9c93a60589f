// Enemy bullets: the factory, the kinds, the vanish animation and kind changes.
#include "shots/enemy_bullet.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "shot_test_util.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using shottest::ShotTest;
class EnemyBulletTest : public ShotTest {};

TEST_F(EnemyBulletTest, FactoryAcceptsBulletKindsAndBlendsZeroToFour) {
    // The rows sit at the edges: blends -1 and 5 lie just outside the range, kinds 8 and 225 just
    // outside the bullets, and 205 is a gap between two kinds that do build.
    struct Case {
        int kind, blend;
        bool built;
    } cases[] = {
        {9, 0, true},    {9, 4, true},    {204, 2, true},   {206, 1, true},  {224, 3, true},
        {9, 5, false},   {9, -1, false},  {205, 0, false},  {8, 2, false},   {0, 2, false},
        {225, 2, false}, {226, 2, false}, {240, 2, false},  {241, 2, false}, {-3, 2, false},
        {227, 0, false},
    };
    for (const Case& c : cases) {
        BulletArgs a;
        a.kind = c.kind;
        a.blend = c.blend;
        EXPECT_EQ(make(a) != nullptr, c.built) << "kind " << c.kind << " blend " << c.blend;
    }
}

TEST_F(EnemyBulletTest, FactoryReturnsNullWhenTheFrameIsNotLoaded) {
    ShotFrames::clear();
    BulletArgs a;
    EXPECT_EQ(make(a), nullptr);
}

TEST_F(EnemyBulletTest, KindsCarryTheirFramesRadiiSpinsAndVanishScales) {
    // In the rows with a delay frame, that frame's number is the colour; the other rows appear
    // with their own picture. The colour need not match the number in the bullet's frame name:
    // zeni_01 has colour 4.
    struct Case {
        int kind;
        const char* frame;
        const char* appear;
        int colour;
        float radius;
        int spin;
        float vanish;
    } cases[] = {
        {9, "kusabi_01.png", "delay_01.png", 1, 2.4f, 0, 1.0f},
        {51, "kome_07.png", "delay_07.png", 7, 2.4f, 0, 1.0f},
        {65, "shoshi_03.png", "delay_03.png", 3, 2.4f, 2, 1.0f},
        {135, "zeni_01.png", "delay_04.png", 4, 4, 0, 1.0f},
        {136, "zeni_02.png", "delay_01.png", 1, 4, 0, 1.0f},
        {147, "mtama_01.png", "delay_01.png", 1, 8, 0, 1.5f},
        {191, "knife_09.png", "delay_09.png", 9, 2, 0, 1.5f},
        {192, "ltama_02.png", "ltama_02.png", 2, 14.14f, 3, 2.0f},
        {199, "kou_04.png", "kou_04.png", 4, 8, 0, 1.5f},
        {204, "sun_02.png", "sun_02.png", 2, 86, 3, 5.0f},
        {210, "en_07_01.png", "en_07_01.png", 7, 4, 0, 1.0f},
        {212, "onpu_02_01.png", "onpu_02_01.png", 2, 3, 4, 1.0f},
        {218, "human_01.png", "human_01.png", 7, 2.4f, 4, 1.0f},
        {219, "dark_01.png", "dark_01.png", 2, 0, 3, 2.0f},
        {221, "anchor_01.png", "anchor_01.png", 7, 37, 0, 3.0f},
        {223, "spark_02.png", "spark_02.png", 4, 43, 0, 3.0f},
        {224, "bolderon_01.png", "bolderon_01.png", 2, 66, 0, 3.0f},
    };
    for (const Case& c : cases) {
        EnemyBulletKind k;
        // An ASSERT, because a refused kind leaves k without a row to compare.
        ASSERT_TRUE(enemyBulletKind(c.kind, k)) << c.kind;
        EXPECT_STREQ(k.frame, c.frame) << c.kind;
        EXPECT_STREQ(k.appearFrame, c.appear) << c.kind;
        EXPECT_EQ(k.colorNo, c.colour) << c.kind;
        EXPECT_FLOAT_EQ(k.hitDis, c.radius) << c.kind;
        EXPECT_EQ(k.spinMode, c.spin) << c.kind;
        EXPECT_FLOAT_EQ(k.vanishScale, c.vanish) << c.kind;
        // Every frame the table names is in the shot sheets.
        EXPECT_NE(ShotFrames::find(k.frame), nullptr) << c.frame;
    }
    EnemyBulletKind note, giant;
    ASSERT_TRUE(enemyBulletKind(214, note) && enemyBulletKind(224, giant));
    EXPECT_TRUE(note.hasAnchor);
    EXPECT_FLOAT_EQ(note.anchorY, 0.1875f);
    EXPECT_FLOAT_EQ(giant.anchorY, 0.75f);
}

TEST_F(EnemyBulletTest, EveryBulletKindHasItsFramesLoaded) {
    // Numbers that are not bullets are skipped, so the gaps need no list here. A kind numbered
    // above 241 would go unchecked until the bound is raised.
    for (int kind = 0; kind <= 241; ++kind) {
        EnemyBulletKind k;
        if (!enemyBulletKind(kind, k)) continue;
        EXPECT_NE(ShotFrames::find(k.frame), nullptr) << k.frame;
        EXPECT_NE(ShotFrames::find(k.appearFrame), nullptr) << k.appearFrame;
    }
}

TEST_F(EnemyBulletTest, StartFrameFollowsTheBlendMode) {
    BulletArgs a;
    // Mode 0 starts on the glow frame and mode 2 on the bullet's own frame. Modes 2 and 3 are also
    // compared for how they are drawn: plain alpha against additive.
    a.kind = kEnemyBulletWedgeWhite;
    a.blend = 0;
    EXPECT_TRUE(shows(make(a).get(), "delay_01.png"));
    a.blend = 2;
    EXPECT_TRUE(shows(make(a).get(), "kusabi_01.png"));
    a.blend = 3;
    EXPECT_EQ(make(a)->getBlendFunc(), eng::BlendFunc::additive());
    a.blend = 2;
    EXPECT_EQ(make(a)->getBlendFunc(), eng::BlendFunc::alpha());

    // Mode 4 keeps its glow frame for life.
    a.blend = 4;
    a.speed = 1;
    EnemyBullet* glow = add(a);
    step(40);
    EXPECT_TRUE(shows(glow, "delay_01.png"));
    EXPECT_TRUE(glow->getHitHantei());
}

TEST_F(EnemyBulletTest, CreationSetsRotationFlipAndSpecialKinds) {
    BulletArgs a;
    a.moveAngle = 30;
    // The sprite is turned to 450 minus the direction: 450 - 30 = 420.
    EXPECT_FLOAT_EQ(make(a)->getRotation(), 420);

    a.kind = kEnemyBulletGiant;
    a.blend = 4;
    EXPECT_TRUE(make(a)->isFlippedX());
    a.blend = 2;
    EXPECT_FALSE(make(a)->isFlippedX());

    // The blend is still 2 here. The dark kind then starts unable to hit, with its graze flag
    // already up and spin mode 3; built with blend 0 it gets spin mode 2.
    a.kind = kEnemyBulletDark;
    auto dark = make(a);
    EXPECT_FALSE(dark->getHitHantei());
    EXPECT_TRUE(dark->getGrazeFlg());
    EXPECT_FLOAT_EQ(dark->getHitDis(), 0);
    EXPECT_EQ(dark->getRotateFlg(), 3);
    a.blend = 0;
    EXPECT_EQ(make(a)->getRotateFlg(), 2);

    a.kind = kEnemyBulletMidBallWhite;
    a.blend = 2;
    // Behaviour 14 takes its size from p1 in tenths: 15 gives scale 1.5 and a radius of 8 x 1.5 =
    // 12, and 0 leaves no radius.
    a.funcNo = 14;
    a.p1 = 15;
    auto big = make(a);
    EXPECT_FLOAT_EQ(big->getScale(), 1.5f);
    EXPECT_FLOAT_EQ(big->getHitDis(), 12);
    a.p1 = 0;
    EXPECT_FLOAT_EQ(make(a)->getHitDis(), 0);

    // Behaviour 13 stores the direction in parameter 2 over the 55 passed in. The fraction is cut
    // off toward zero, so -30.7 becomes -30 and not -31.
    a.funcNo = 13;
    a.moveAngle = -30.7f;
    a.p2 = 55;
    EXPECT_EQ(make(a)->getFuncParam(2), -30);
}

TEST_F(EnemyBulletTest, DarkBulletHitsOnlyAfterAnAppearAnimation) {
    BulletArgs a;
    a.kind = kEnemyBulletDark;
    a.blend = 0;
    EnemyBullet* appearing = add(a);
    a.blend = 2;
    EnemyBullet* plain = add(a);
    field().hitAcceptFlg = false;
    plain->setGrazeFlg(true);
    // Eleven steps are enough for the appear animation of blend 0 to end and switch the hit on.
    // Blend 2 has no such animation, so that bullet stays harmless.
    step(11);
    EXPECT_TRUE(appearing->getHitHantei());
    EXPECT_FALSE(plain->getHitHantei());
    // Never grazed: its graze flag stays set.
    step(30);
    EXPECT_TRUE(appearing->getGrazeFlg());
}

TEST_F(EnemyBulletTest, VanishBreaksOverTwentyTwoFramesWithItsColour) {
    BulletArgs a;
    a.kind = kEnemyBulletRiceBlue;
    a.speed = 1;
    // Held by a RefPtr because the last check reads the bullet after the scene has let it go.
    eng::RefPtr<EnemyBullet> b = add(a);
    b->setSpinAngle(30);
    step(5);
    b->vanishFlgSet();
    b->vanishFlgSet();  // a second call changes nothing
    // Taken with no step after the vanish call, so it is the place the bullet must keep even
    // though its speed is 1.
    const eng::Vec2 at = b->getPosition();

    // Calling this step F, each of the first seven pictures lasts three frames: 01 from F, 02 from
    // F+3, and 08 on F+21 just before the removal. The scale is the kind's vanish scale times 1.2,
    // here 1.0 x 1.2, and the rotation is 450 less the spin angle of 30.
    step(1);  // F: break frame 1
    EXPECT_TRUE(shows(b, "eb_break_01.png"));
    EXPECT_FALSE(b->getHitHantei());
    EXPECT_EQ(b->getColor(), (eng::Color3B{0, 0, 255}));
    EXPECT_FLOAT_EQ(b->getScale(), 1.2f);
    EXPECT_FLOAT_EQ(b->getRotation(), 420);
    EXPECT_EQ(b->getBlendFunc(), eng::BlendFunc::additive());
    step(2);
    EXPECT_TRUE(shows(b, "eb_break_01.png"));
    step(1);  // F+3
    EXPECT_TRUE(shows(b, "eb_break_02.png"));
    step(18);  // F+21
    EXPECT_TRUE(shows(b, "eb_break_08.png"));
    EXPECT_EQ(b->getParent(), scene.get());
    EXPECT_EQ(b->getPosition(), at);  // a finished bullet does not move
    step(1);  // F+22
    EXPECT_EQ(b->getParent(), nullptr);
}

TEST_F(EnemyBulletTest, BulletsLieOnCacheLinesAndGiveTheirSlotsBackWhenTheyGo) {
    eng::SlabPool& pool = EnemyBullet::pool();
    // Counts are compared with this start value, so bullets already in the pool do not matter.
    const size_t before = pool.liveCount();
    // Twenty bullets flying off the top and twenty breaking where they are.
    std::vector<EnemyBullet*> breaking;
    for (int i = 0; i < 40; ++i) {
        BulletArgs a;
        a.x = 20 + 7 * i;
        a.moveAngle = 90;
        a.speed = i < 20 ? 12 : 0;
        a.outCheckDelay = 0;
        EnemyBullet* b = add(a);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % eng::SlabPool::kAlign, 0u);
        if (i >= 20) breaking.push_back(b);
    }
    EXPECT_EQ(pool.liveCount(), before + 40);
    step(2);
    for (EnemyBullet* b : breaking) b->vanishFlgSet();
    // Long enough for both ways out: a vanish takes 22 frames, and the flyers cover 60 x 12 = 720
    // units.
    step(60);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(pool.liveCount(), before);
    // The next bullets take the freed slots instead of new memory.
    const size_t capacity = pool.capacity();
    // Forty went and forty come, so the freed slots are just enough and the capacity must not
    // grow.
    for (int i = 0; i < 40; ++i) add(BulletArgs{});
    EXPECT_EQ(pool.capacity(), capacity);
    scene->removeAllChildren();
    step(1);
    EXPECT_EQ(pool.liveCount(), before);
}

TEST_F(EnemyBulletTest, VanishVariants) {
    BulletArgs a;
    // White keeps its own colours; a wide kind breaks wider.
    a.kind = kEnemyBulletSun;
    eng::RefPtr<EnemyBullet> sun = add(a);
    sun->setFinished(true);
    // Behaviour 69 fades instead of breaking.
    a.kind = kEnemyBulletKnifeWhite;
    // The fade keeps the bullet's own picture and drops 32 in opacity at a time, on the same clock
    // as the break: 255 at first, 223 three frames later, 31 on the last frame.
    a.funcNo = 69;
    eng::RefPtr<EnemyBullet> fade = add(a);
    fade->setFinished(true);
    a.funcNo = 0;
    eng::RefPtr<EnemyBullet> white = add(a);
    white->setFinished(true);

    step(1);
    // The sun's vanish scale of 5 times 1.2.
    EXPECT_FLOAT_EQ(sun->getScale(), 6.0f);
    EXPECT_EQ(white->getColor(), (eng::Color3B{255, 255, 255}));
    EXPECT_TRUE(shows(fade, "knife_01.png"));
    EXPECT_EQ(fade->getOpacity(), 255);
    step(3);
    EXPECT_EQ(fade->getOpacity(), 223);
    step(18);
    EXPECT_EQ(fade->getOpacity(), 31);
    step(1);
    EXPECT_EQ(fade->getParent(), nullptr);
    EXPECT_EQ(sun->getParent(), nullptr);
}

TEST_F(EnemyBulletTest, FreezeStopsEverythingIncludingTheVanish) {
    BulletArgs a;
    a.speed = 2;
    eng::RefPtr<EnemyBullet> moving = add(a);
    eng::RefPtr<EnemyBullet> breaking = add(a);
    breaking->setFinished(true);
    step(4);  // break frame 2 is up
    field().hitAcceptFlg = true;
    // The freeze needs the flag up and time left. Twenty more steps would have ended the 22-frame
    // vanish, so picture 02 still showing proves that it waits too.
    field().hitAcceptTime = 30;
    const eng::Vec2 at = moving->getPosition();
    step(20);
    EXPECT_EQ(moving->getPosition(), at);
    EXPECT_TRUE(shows(breaking, "eb_break_02.png"));
    field().hitAcceptTime = 0;  // the window is closed though the flag is still up
    step(1);
    EXPECT_NE(moving->getPosition(), at);
}

TEST_F(EnemyBulletTest, ChangingKindInFlight) {
    BulletArgs a;
    a.kind = kEnemyBulletSmallStarRed;  // spins, red
    a.speed = 1;
    eng::RefPtr<EnemyBullet> star = add(a);
    // The new kind brings its frame and radius, while the spin, the stored kind and the vanish
    // tint stay those of the star.
    star->setBulletType(kEnemyBulletRiceBlue);
    EXPECT_TRUE(shows(star, "kome_07.png"));
    EXPECT_EQ(star->getRotateFlg(), 2);  // keeps spinning
    EXPECT_FLOAT_EQ(star->getHitDis(), 2.4f);
    EXPECT_EQ(star->getBulletType(), kEnemyBulletSmallStarRed);
    star->setFinished(true);
    step(1);
    EXPECT_EQ(star->getColor(), (eng::Color3B{255, 36, 78}));  // still the red tint

    a.kind = kEnemyBulletRiceWhite;
    auto rice = make(a);
    // The changes pile up on one bullet. Star and note leave the stored kind at white rice, though
    // the note moves the anchor; the bird replaces the stored kind, and the dark kind takes the
    // hit away.
    rice->setBulletType(kEnemyBulletSmallStarBlue);
    EXPECT_EQ(rice->getRotateFlg(), 2);  // starts spinning
    rice->setBulletType(kEnemyBulletNoteYellow);
    EXPECT_EQ(rice->getBulletType(), kEnemyBulletRiceWhite);
    EXPECT_FLOAT_EQ(rice->getAnchorPoint().y, 0.1875f);
    rice->setBulletType(kEnemyBulletBird);
    EXPECT_EQ(rice->getBulletType(), kEnemyBulletBird);
    rice->setBulletType(kEnemyBulletDark);
    EXPECT_FALSE(rice->getHitHantei());

    auto same = make(a);
    const eng::SpriteFrame* frame = same->getSpriteFrame();
    // A number that names no bullet must leave the bullet as it was; 2.4 is the rice radius.
    for (int notABullet : {226, 205, 0, 230, -1}) {
        same->setBulletType(static_cast<kEnemyBullet>(notABullet));
        EXPECT_EQ(same->getSpriteFrame(), frame);
        EXPECT_FLOAT_EQ(same->getHitDis(), 2.4f);
    }
}

}  // namespace
