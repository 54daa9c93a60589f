// Particle emitters and motion streaks.
#include <optional>

#include "engine/render/render_test_util.h"
#include "assets/asset_pack.h"
#include "engine/ui/motion_streak.h"
#include "engine/ui/particle_system.h"

using namespace eng;
using rendertest::near;

namespace {

// Each test builds emitters from config() or a file, steps the scene, then checks the live
// particles or the drawn pixels. A test changes only the fields its case depends on.
class EffectsTest : public rendertest::RenderTest {
protected:
    // A small gravity-mode definition with a solid texture.
    static ParticleConfig config(float duration) {
        ParticleConfig c;
        c.maxParticles = 50;
        c.duration = duration;
        c.particleLifespan = 0.5f;
        c.speed = 60;
        // With a variance of 30 the launch directions spread from 60 to 120 degrees, so the
        // particles go mostly upwards.
        c.angle = 90;
        c.angleVariance = 30;
        c.startParticleSize = 8;
        c.finishParticleSize = 2;
        c.startColor = {1, 0.5f, 0.25f, 1};
        // Only alpha differs from the start colour, so a particle fades out over its life without
        // changing hue.
        c.finishColor = {1, 0.5f, 0.25f, 0};
        c.blendFuncSource = kBlendSrcAlpha;
        c.blendFuncDestination = kBlendOne;
        return c;
    }
};

TEST_F(EffectsTest, DefinitionsFromFilesGiveTheirTextureAndBlend) {
    RefPtr<ParticleSystem> sun = ParticleSystem::create(rendertest::fixture("particle-designer-smallsun.plist"));
    ASSERT_TRUE(sun);  // its texture file is not there: the embedded picture is used
    ASSERT_TRUE(sun->getTexture());
    EXPECT_GT(sun->getTexture()->getPixelsWide(), 0);
    ASSERT_TRUE(sun->getTexture()->getImage());
    EXPECT_EQ(sun->getBlendFunc(), BlendFunc::additive());
    // A duration of -1 means the emitter never stops by itself; the other tests pass -1 to
    // config() for the same reason.
    EXPECT_EQ(sun->getDuration(), -1);
    int packed = 0;
    for (const auto& e : asset_pack::index()) {
        if (e.kind != "particle") continue;
        RefPtr<ParticleSystem> p = ParticleSystem::create(e.name);
        ASSERT_TRUE(p) << e.name;
        EXPECT_TRUE(p->getTexture()) << e.name;
        ++packed;
    }
    // Guards against an index without particle entries, for which the loop above would pass
    // without checking anything.
    EXPECT_GT(packed, 3);
    EXPECT_EQ(ParticleSystem::create("no_such_effect.plist"), nullptr);
    // This file exists and loads as a bitmap font, so null here means that the content was
    // refused, not that the file was missing.
    EXPECT_EQ(ParticleSystem::create("fonts/ascii01.fnt"), nullptr);
}

TEST_F(EffectsTest, AParticleShowsItsPictureUpright) {
    // One still particle 40 units wide of a picture in four coloured
    // quarters: each quarter lands on its own side of the screen.
    const Color4B red(255, 0, 0, 255), yellow(255, 255, 0, 255), blue(0, 0, 255, 255), green(0, 255, 0, 255);
    std::vector<uint8_t> px;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Rows run from the top of the picture: rows 0 and 1 are red and yellow, rows 2 and 3
            // blue and green.
            const Color4B c = y < 2 ? (x < 2 ? red : yellow) : (x < 2 ? blue : green);
            px.insert(px.end(), {c.r, c.g, c.b, c.a});
        }
    }
    ParticleConfig c = config(-1);
    c.maxParticles = 1;
    c.speed = 0;
    // With no speed and no spread the particle stays on the emitter's position, so the sample
    // points below can be fixed.
    c.angleVariance = 0;
    c.particleLifespan = 2;  // one particle every 2 s, living 2 s
    c.startParticleSize = c.finishParticleSize = 40;
    c.startColor = c.finishColor = {1, 1, 1, 1};
    c.blendFuncDestination = kBlendOneMinusSrcAlpha;
    RefPtr<ParticleSystem> p = ParticleSystem::createWithConfig(c);
    p->setTexture(Texture2D::createWithPixels(4, 4, std::move(px), "quarters").get());
    p->setPosition(160, 240);
    scene->addChild(p);
    step(150);
    ASSERT_EQ(p->getParticleCount(), 1u);
    draw();
    // The 40 unit square around (160, 240) spans x 140 to 180 and y 220 to 260, so an offset of 10
    // each way hits the middle of a quarter. Screen y grows upwards, hence red and yellow at 250.
    EXPECT_TRUE(near(at(150, 250), red));
    EXPECT_TRUE(near(at(170, 250), yellow));
    EXPECT_TRUE(near(at(150, 230), blue));
    EXPECT_TRUE(near(at(170, 230), green));
}

TEST_F(EffectsTest, EndlessEmittersKeepGoingAndFiniteOnesRemoveThemselves) {
    RefPtr<ParticleSystem> endless = ParticleSystem::createWithConfig(config(-1));
    RefPtr<ParticleSystem> finite = ParticleSystem::createWithConfig(config(0.25f));
    RefPtr<ParticleSystem> kept = ParticleSystem::createWithConfig(config(0.25f));
    kept->setAutoRemoveOnFinish(false);
    for (auto* p : {endless.get(), finite.get(), kept.get()}) scene->addChild(p);
    step(20);
    EXPECT_GT(finite->getParticleCount(), 0u);
    // The finite emitters emit for 0.25 s and their last particles live 0.5 s more, so both are
    // empty after about 0.75 s, well within these steps.
    step(280);
    EXPECT_TRUE(endless->isActive());
    EXPECT_GT(endless->getParticleCount(), 20u);
    // The upper limit is maxParticles from config().
    EXPECT_LE(endless->getParticleCount(), 50u);
    // The RefPtr held here keeps the emitter alive after it has left the scene, so its parent can
    // still be asked for.
    EXPECT_EQ(finite->getParent(), nullptr);
    EXPECT_EQ(kept->getParent(), scene.get());
    EXPECT_FALSE(kept->isActive());
    EXPECT_EQ(kept->getParticleCount(), 0u);
}

TEST_F(EffectsTest, EmittersDrawFromTheirOwnRandomStream) {
    // Taken before the emitters are created, so a draw from the game's stream during creation
    // would show up as well as one while stepping.
    const uint64_t gameDraws = Random::game().drawCount();
    RefPtr<ParticleSystem> a = ParticleSystem::createWithConfig(config(-1));
    RefPtr<ParticleSystem> b = ParticleSystem::createWithConfig(config(-1));
    // Seeding comes before the first step, so both streams start equal and every later particle
    // must match.
    a->setRandomSeed(5);
    b->setRandomSeed(5);
    scene->addChild(a);
    scene->addChild(b);
    step(30);
    EXPECT_EQ(Random::game().drawCount(), gameDraws);
    // Must stop the test on a mismatch, because the loop indexes both lists with the size of the
    // first.
    ASSERT_EQ(a->getParticleCount(), b->getParticleCount());
    for (size_t i = 0; i < a->getParticleCount(); ++i) EXPECT_EQ(a->getParticles()[i].pos, b->getParticles()[i].pos);
}

TEST_F(EffectsTest, RadiusModeCirclesAndFreeParticlesStayWhereTheyWereEmitted) {
    ParticleConfig c = config(-1);
    c.emitterType = EmitterMode::Radius;
    // Equal radii keep a particle at distance 40 for its whole life while it turns around the
    // centre.
    c.maxRadius = 40;
    c.minRadius = 40;
    c.rotatePerSecond = 180;
    RefPtr<ParticleSystem> ring = ParticleSystem::createWithConfig(c);
    ring->setPosition(100, 100);
    scene->addChild(ring);
    step(30);
    ASSERT_GT(ring->getParticleCount(), 0u);
    // The positions are relative to the emitter: it stands at (100, 100), yet the length is
    // measured from the origin.
    for (const auto& p : ring->getParticles()) EXPECT_NEAR(p.pos.length(), 40, 1e-3);

    // Free: moving the emitter leaves emitted particles behind; grouped: they move along.
    RefPtr<ParticleSystem> freeP = ParticleSystem::createWithConfig(config(-1));
    // The first emitter keeps the default position type, which is expected to be the free one;
    // only this one is switched.
    RefPtr<ParticleSystem> grouped = ParticleSystem::createWithConfig(config(-1));
    grouped->setPositionType(ParticleSystem::PositionType::Grouped);
    freeP->setPosition(50, 50);
    scene->addChild(freeP);
    scene->addChild(grouped);
    step(10);
    EXPECT_EQ(freeP->getParticles().front().startPos, Vec2(50, 50));
    EXPECT_EQ(grouped->getParticles().front().startPos, Vec2(0, 0));
}

TEST_F(EffectsTest, AdditiveParticlesBrightenTheScreen) {
    RefPtr<ParticleSystem> p = ParticleSystem::createWithConfig(config(-1));
    p->setTexture(rendertest::solidTexture(4, 4, {255, 255, 255, 255}));
    p->setPosition(160, 240);
    scene->addChild(p);
    step(20);
    draw();
    int lit = 0;
    // At speed 60 for 0.5 s a particle rises about 30 units from y 240, so the sampled area
    // reaches further above the emitter than below it.
    for (float y = 230; y < 280; y += 1)
        for (float x = 140; x < 180; x += 1) lit += at(x, y).r > 40 ? 1 : 0;
    EXPECT_GT(lit, 30);
    EXPECT_TRUE(near(at(10, 10), {0, 0, 0, 255}));
}

TEST_F(EffectsTest, MotionStreakTrailsAndFades) {
    EXPECT_EQ(MotionStreak::create(0.5f, 1, 9, {255, 255, 255}, "no_such.png"), nullptr);
    RefPtr<MotionStreak> s =
        MotionStreak::create(0.5f, 4, 10, {255, 255, 255}, rendertest::solidTexture(4, 4, {0, 255, 0, 255}));
    ASSERT_TRUE(s);
    s->setBlendFunc(BlendFunc::additive());
    s->setPosition(50, 240);
    scene->addChild(s);
    for (int i = 0; i < 20; ++i) {
        // The streak takes its point during the step, so the move has to come first. Moves of 10
        // units exceed the minimum segment of 4, giving one point per step: 50, 60, up to 240.
        s->setPosition(50 + i * 10.0f, 240);
        step();
    }
    EXPECT_EQ(s->getPointCount(), 20u);
    s->setPosition(s->getPosition() + Vec2(2, 0));  // below the minimum segment
    step();
    EXPECT_EQ(s->getPointCount(), 20u);
    draw();
    EXPECT_GT(at(200, 240).g, 100);  // the recent part of the trail
    // The stroke is 10 wide, so the trail reaches 5 units to either side of y 240.
    EXPECT_EQ(at(200, 260).g, 0);    // beyond half the stroke
    step(40);                        // standing still: everything older than 0.5 s is gone
    EXPECT_EQ(s->getPointCount(), 1u);
}

}  // namespace

// A definition written with y growing downwards moves its particles as the
// mirror image: thrown up with gravity to the side, they go down instead,
// the same distance, while the x motion stays.
TEST_F(EffectsTest, YFlippedDefinitionsMoveAsTheMirrorImage) {
    struct Case { std::optional<int> flag; float ySign; };
    // A definition without the flag must behave like one with 1. The unflipped case comes first
    // because its positions are the reference for the others.
    const Case cases[] = {{std::nullopt, 1}, {1, 1}, {-1, -1}};
    std::vector<Vec2> plain;
    for (const Case& c : cases) {
        ParticleConfig def = config(-1);
        // Gravity along x adds nothing to y, so the sign of y comes from the launch and not from a
        // fall.
        def.gravity = Vec2(30, 0);
        // This acceleration is at right angles to the line from the emitter: above and below it,
        // it pushes to opposite sides in x. Mirroring the launch alone would therefore change the
        // x motion.
        def.tangentialAcceleration = 40;
        def.yCoordFlipped = c.flag;
        RefPtr<ParticleSystem> p = ParticleSystem::createWithConfig(def);
        // The same seed gives each case the same launch variations, so particle i can be compared
        // across cases.
        p->setRandomSeed(7);
        p->setPositionType(ParticleSystem::PositionType::Grouped);
        // 20 updates of 1/60 s make 0.33 s, less than the 0.5 s lifespan, so the lists are
        // compared before particles start to expire.
        for (int i = 0; i < 20; ++i) p->update(1.0f / 60);
        ASSERT_GT(p->getParticleCount(), 5u);
        std::vector<Vec2> now;
        for (const auto& q : p->getParticles()) now.push_back(q.pos);
        if (plain.empty()) plain = now;
        ASSERT_EQ(now.size(), plain.size());
        for (size_t i = 0; i < now.size(); ++i) {
            EXPECT_NEAR(now[i].x, plain[i].x, 1e-3f) << i;
            // A plain y of 12 is expected as -12 in the flipped case, while x is compared
            // unchanged.
            EXPECT_NEAR(now[i].y, plain[i].y * c.ySign, 1e-3f) << i;
        }
        float meanY = 0;
        for (const Vec2& v : now) meanY += v.y / float(now.size());
        // Without this, particles that hardly moved in y would satisfy the mirror comparison too.
        EXPECT_GT(meanY * c.ySign, 5.0f);  // thrown upwards, or downwards when flipped
    }
}
