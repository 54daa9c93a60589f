// The bomb parts on their own: the kind table, each kind's timeline (damage,
// scale, opacity, hit radius, end), the death-bomb freeze and the delayed
// off-screen test.
#include <cmath>

#include "bomb_test_util.h"

namespace {

using bombtest::BombGame;
using bombtest::PartArgs;

// Checks single bomb parts made by hand, not the bombs that launch them. Each test starts a
// character's scene, places a part through the fixture, advances the game frame by frame and reads
// the part back. A part's count stands at t + 1 once its step for frame t has run, and the
// expected numbers build on that. Loops over several characters tear the scene down by hand before
// the next start. The constant here marks a table column that a row leaves unchecked; -1 can serve
// because no expected value is negative, while 0 is a real expectation.
constexpr float kAny = -1;

// One scene is enough for kinds of many characters, because the fixture loads every character's
// sheet. The parts are read as made, without being added to the scene or stepped, so these are
// starting values: the Grenda beam, for example, begins with a horizontal scale of 0 and opens
// later.
TEST_F(BombGame, KindTableAndPartsWithoutAKind) {
    start(11);
    const struct {
        kMyBullet kind;
        float radius;
        int outCheckDelay;
        float scaleX, scaleY;
        bool additive;
    } kinds[] = {
        {kMyBulletTolvieBomb, 40, 320, 1, 1, true},   {kMyBulletGrendaBomb1, 128, 200, 0, 1, true},
        {kMyBulletGrendaBomb2, 0, 200, 1, 1, true},   {kMyBulletDelpheBomb1, 80, 0, 1, 1, false},
        {kMyBulletDelpheBomb2, 80, 0, 1, 1, false},   {kMyBulletValkoBomb, 160, 0, 1, 1, true},
        {kMyBulletHimbelBomb2, 0, 0, 1, 1, true},     {kMyBulletMurrowBomb2, 0, 0, 1, 1, true},
        {kMyBulletDrossaBomb2, 30, 500, 2, 2, true},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        auto part = MyBomb::spriteWithFile(k.kind, 7, 30, 100, 0, 0, 0, 0);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->getBombType(), k.kind);
        EXPECT_EQ(part->getBombDamage(), 7);
        EXPECT_FLOAT_EQ(part->getHitBombDiag(), k.radius);
        EXPECT_EQ(part->getOutCheckDelay(), k.outCheckDelay);
        EXPECT_FLOAT_EQ(part->getScaleX(), k.scaleX);
        EXPECT_FLOAT_EQ(part->getScaleY(), k.scaleY);
        // The angle of 30 given above becomes 450 - 30 = 420; the result is not folded back below
        // 360.
        EXPECT_FLOAT_EQ(part->getRotation(), 420.0f);
        EXPECT_EQ(part->getBlendFunc() == eng::BlendFunc::additive(), k.additive);
        EXPECT_TRUE(part->getHitHantei());
        EXPECT_FALSE(part->getFinished());
    }
    // Kinds that are not bomb parts give null instead of a part with default values, so callers
    // have to test the result.
    EXPECT_EQ(MyBomb::spriteWithFile(kMyBulletDrossaBSub, 1, 90, 100, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(MyBomb::spriteWithFile(kMyBulletGrazeSpark, 1, 90, 100, 0, 0, 0, 0), nullptr);
    // This has to stay last. Valko's part could be made in the loop above, and only the dropped
    // frames make the same kind fail now; any part made after this line would fail too.
    PlayAssets::clear();
    EXPECT_EQ(MyBomb::spriteWithFile(kMyBulletValkoBomb, 1, 90, 100, 0, 0, 0, 0), nullptr) << "missing frame";
}

// One row: a part of a character's bomb read after its step at frame t.
struct Timeline {
    const char* what;
    int chara;
    PartArgs part;
    int t;
    float scaleX, opacity, radius, damage;
};

// The braces fill PartArgs in order: kind, damage, angle, remaining time, variant, two parameters.
// Where a blast grows, its radius is the kind's starting radius times the scale: Delphe's 80 gives
// 400 at scale 5 and 960 at scale 12. The damage read back can differ from the damage passed in,
// as Tolvie's 45 reads 5, then 201, then 0.
const Timeline kTimelines[] = {
    {"tolvie blast follows", 11, {kMyBulletTolvieBomb, 45, 90, 320}, 100, kAny, kAny, 100, 5},
    {"tolvie blast explodes", 11, {kMyBulletTolvieBomb, 45, 90, 320}, 228, kAny, kAny, 100, 201},
    {"tolvie blast spent", 11, {kMyBulletTolvieBomb, 45, 90, 320}, 276, kAny, kAny, 100, 0},
    {"grenda beam opens", 13, {kMyBulletGrendaBomb1, 0, 88, 200, 0, 0, 1}, 10, 0.5f, kAny, 128, kAny},
    {"grenda beam closes", 13, {kMyBulletGrendaBomb1, 0, 88, 200, 0, 0, 1}, 190, 0.5f, kAny, kAny, kAny},
    {"grenda late streak narrows", 13, {kMyBulletGrendaBomb2, 0, 90, 200, 1, 170}, 20, 0.5f, kAny, 0, kAny},
    {"grenda early streak narrows", 13, {kMyBulletGrendaBomb2, 0, 90, 200, 1, 0}, 190, 0.5f, kAny, kAny, kAny},
    {"grenda hit zone", 13, {kMyBulletGrendaBomb2, 24, 0, 200, 0, 160}, 5, 1, kAny, 128, 24},
    {"ovlin swells", 15, {kMyBulletOvlinBomb, 95, 90, 250}, 50, 2.5f, 255, 60, 95},
    {"ovlin at its largest", 15, {kMyBulletOvlinBomb, 95, 90, 250}, 199, 63.4f, 148, 24 * 63.4f, kAny},
    {"ovlin falls back", 15, {kMyBulletOvlinBomb, 95, 90, 250}, 200, 30, 144, 720, kAny},
    {"delphe blast grows", 17, {kMyBulletDelpheBomb1, 81, 90, 200}, 20, 5, kAny, 400, kAny},
    {"delphe blast full", 17, {kMyBulletDelpheBomb1, 81, 90, 200}, 100, 12, kAny, 960, kAny},
    {"delphe knife fades in", 17, {kMyBulletDelpheBomb2, 0, 30, 200, 1}, 2, 1, 128, kAny, kAny},
    {"quilla fades in", 19, {kMyBulletQuillaBomb3, 33, 90, 400, 2}, 10, kAny, 160, 110, kAny},
    {"quilla fades out", 19, {kMyBulletQuillaBomb3, 33, 90, 400, 2}, 380, kAny, 159, kAny, kAny},
    {"bastre fades", 21, {kMyBulletBastreBomb, 36, 90, 260}, 40, kAny, 95, 64, kAny},
    {"nerth fades out", 23, {kMyBulletNerthBomb, 12, 90, 400}, 396, kAny, 127, kAny, kAny},
    {"valko grows and fades", 25, {kMyBulletValkoBomb, 67, 90, 200}, 50, 1.2f, 175, 192, kAny},
    {"himbel grows", 27, {kMyBulletHimbelBomb1, 48, 90, 300}, 100, 1.3f, 255, 130, kAny},
    {"himbel lets go", 27, {kMyBulletHimbelBomb1, 48, 90, 300}, 270, kAny, kAny, 0, kAny},
    {"ostrid ring fades out", 29, {kMyBulletOstridBomb1, 60, 90, 200}, 190, kAny, 39, kAny, kAny},
    {"ostrid spark", 29, {kMyBulletOstridBomb2, 0, 90, 50, 1}, 100, 2, 95, kAny, kAny},
    {"murrow first pulse", 31, {kMyBulletMurrowBomb1, 24, 90, 200}, 75, 2, kAny, 200, kAny},
    {"murrow later pulse", 31, {kMyBulletMurrowBomb2, 24, 90, 200, 1}, 60, 2, kAny, 200, kAny},
    {"pellane zone", 33, {kMyBulletPellaneBomb, 60, 90, 200}, 3, 4, kAny, 120, kAny},
    {"drossa blast", 35, {kMyBulletDrossaBomb1, 57, 90, 300}, 10, 1.7f, kAny, 51, kAny},
};

TEST_F(BombGame, EachKindFollowsItsTimeline) {
    for (const Timeline& row : kTimelines) {
        SCOPED_TRACE(row.what);
        start(row.chara);
        auto part = place(row.part);
        // A null part must stop the test here, since the loop below reads its frame count at once.
        ASSERT_NE(part, nullptr);
        // A part whose count stops (or that was taken off) must not hold the test forever.
        for (int f = 0; f <= row.t + 10 && part->getFrameCount() <= row.t; ++f) step();
        // Shows that frame t was really reached. If the loop gave up at its limit of t + 11 steps,
        // the values below would belong to some other frame.
        EXPECT_EQ(part->getFrameCount(), row.t + 1);
        if (row.scaleX != kAny) { EXPECT_NEAR(part->getScaleX(), row.scaleX, 1e-3f); }
        if (row.opacity != kAny) { EXPECT_EQ(part->getOpacity(), static_cast<int>(row.opacity)); }
        if (row.radius != kAny) { EXPECT_NEAR(part->getHitBombDiag(), row.radius, 1e-2f); }
        if (row.damage != kAny) { EXPECT_EQ(part->getBombDamage(), static_cast<int>(row.damage)); }
        // Ends this character's scene so that the next row starts from a fresh one. The framework
        // calls TearDown again after the test body, so it has to bear a second call with nothing
        // started in between.
        TearDown();
    }
}

// The end takes two steps: one sets the flag while the part is still in the scene, the next takes
// it out. Bastre's slash ends at 46, so 46 steps run frames 0 to 45, the 47th sets the flag and
// the 48th removes the part. The held reference keeps it readable after that.
TEST_F(BombGame, PartsEndOnTheirFrameAndLeaveOnTheNext) {
    const struct {
        int chara;
        PartArgs part;
        int endsAt;
    } rows[] = {
        {11, {kMyBulletTolvieBomb, 45, 90, 320}, 276}, {15, {kMyBulletOvlinBomb, 0, 90, 250}, 250},
        {21, {kMyBulletBastreBomb, 36, 90, 260}, 46},  {25, {kMyBulletValkoBomb, 67, 90, 200}, 72},
        {29, {kMyBulletOstridBomb2, 0, 90, 50, 1}, 120}, {31, {kMyBulletMurrowBomb1, 24, 90, 200}, 150},
        {31, {kMyBulletMurrowBomb2, 24, 90, 200, 1}, 120}, {35, {kMyBulletDrossaBomb1, 57, 90, 300}, 300},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.part.kind);
        start(r.chara);
        auto part = place(r.part);
        ASSERT_NE(part, nullptr);
        step(static_cast<uint64_t>(r.endsAt));
        EXPECT_FALSE(part->getEndFlg());
        step();
        EXPECT_TRUE(part->getEndFlg());
        EXPECT_NE(part->getParent(), nullptr);
        step();
        EXPECT_EQ(part->getParent(), nullptr);
        TearDown();
    }
}

TEST_F(BombGame, TolvieBlastReachesTheTargetAndOrbsBurstAndEnd) {
    start(11);
    ship->setPosition({160, 100});
    // The point the blast has to reach. It is far from both the ship and the spot at (160, 200)
    // where the part is placed, so neither staying put nor following the ship could pass.
    ship->setEOldPoint0({250, 400});
    auto blast = place({kMyBulletTolvieBomb, 45, 90, 320});
    auto orb = place({kMyBulletTolvieBomb, 0, 90, 320, 1, 3, -4});
    step(180);
    EXPECT_EQ(blast->getPosition(), eng::Vec2(160, 100)) << "on the ship until t = 179";
    step(60);
    EXPECT_NEAR(blast->getPositionX(), 250, 1e-2f);
    EXPECT_NEAR(blast->getPositionY(), 400, 1e-2f);
    // Each orb bursts after its own extra delay, which the two checks below hold to 0 to 20
    // frames. The loop that follows has no limit of its own and relies on this bound and on the
    // orb's count still running.
    const int burst = orb->getExtraDelay() + 240;
    ASSERT_GE(burst, 240);
    ASSERT_LE(burst, 260);
    while (orb->getFrameCount() <= burst) step();
    EXPECT_FLOAT_EQ(orb->getScale(), 1.0f);
    // It grows by 0.05 a frame and its course ends 16 frames into the burst.
    step(16);
    // Sixteen frames of growth from 1.0: 1 + 16 * 0.05 = 1.8.
    EXPECT_FLOAT_EQ(orb->getScale(), 1.8f);
    EXPECT_TRUE(orb->getEndFlg());
    EXPECT_EQ(orb->getBombDamage(), 0);
}

TEST_F(BombGame, BastreSlashShowsFromItsSecondFrame) {
    start(21);
    auto slash = place({kMyBulletBastreBomb, 36, 90, 260}, GameLayer::kTagMyBomb);
    // Hidden by hand, so that it can only become visible through the part's own step.
    slash->setVisible(false);
    step();
    EXPECT_EQ(slash->getFrameCount(), 1);
    EXPECT_FALSE(slash->isVisible());
    step();
    EXPECT_TRUE(slash->isVisible());
}

TEST_F(BombGame, DeathBombWindowHoldsThePartsStill) {
    start(27);
    // Opens the window before the part is made. Its time of 30 is well above the five frames run
    // below, and it is closed by hand afterwards.
    game->setHitAcceptFlg(true);
    game->setHitAcceptTime(30);
    auto circle = place({kMyBulletHimbelBomb1, 48, 90, 300, 0, 0, 0, {100, 200}});
    runner->step(5);
    EXPECT_EQ(circle->getFrameCount(), 0) << "made inside the window, it has not started";
    EXPECT_EQ(circle->getPosition(), eng::Vec2(100, 200));
    game->setHitAcceptFlg(false);
    game->setHitAcceptTime(0);
    step(3);
    EXPECT_EQ(circle->getFrameCount(), 3);
    // Only the three frames after the window count: 1.2 up from 200, or 0.4 a frame on average.
    EXPECT_NEAR(circle->getPositionY(), 201.2f, 1e-3f);
}

TEST_F(BombGame, OffScreenTestWaitsForItsDelay) {
    // A cross flying up leaves once past the top plus its own height.
    start(33);
    auto cross = place({kMyBulletPellaneBomb, 0, 90, 200, 1, 0, 0, {160, 470}});
    const float h = cross->getContentSize().height;
    // The cross climbs 16 a frame from 470 and may reach 480 + h, the limit itself still counting
    // as inside. With h = 20 that is floor(30 / 16) = 1: it stands at 486 after one step and at
    // 502, past 500, after two.
    const int leaves = static_cast<int>(std::floor((480.0f + h - 470.0f) / 16.0f));  // last frame inside
    step(static_cast<uint64_t>(leaves));
    EXPECT_NE(cross->getParent(), nullptr);
    step();
    EXPECT_EQ(cross->getParent(), nullptr);
    TearDown();

    // A rising streak is long gone from the screen before its 200 frames pass.
    start(13);
    ship->setPosition({160, 100});
    // The remaining time of 1000 lies far beyond the 201 steps run here, so the removal comes from
    // the off-screen delay and not from the end of the bomb.
    auto streak = place({kMyBulletGrendaBomb2, 0, 90, 1000, 1});
    step(200);
    EXPECT_GT(streak->getPositionY(), 480.0f + streak->getContentSize().height);
    EXPECT_NE(streak->getParent(), nullptr);
    // The first 200 steps run frames 0 to 199, so this one runs frame 200, the first on which the
    // off-screen test applies to this kind.
    step();
    EXPECT_EQ(streak->getParent(), nullptr);
}

}  // namespace
