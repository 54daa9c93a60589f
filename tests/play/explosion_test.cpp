// Explosions of the ship and the bosses: their particle bursts, where they
// burst in each mode, and the sound that cuts off the shared effect slot.
#include "engine/ui/particle_system.h"
#include "hud_test_util.h"
#include "play/sound_effect.h"

namespace playtest {
namespace {

class Explosion : public ShowTest {
protected:
    // The particle bursts now in the effect layer, by where they stand.
    std::vector<eng::Vec2> burstsAt() {
        std::vector<eng::Vec2> at;
        eng::Node* layer = show->getChildByTag(GameLayer::kTagParticleLayer);
        if (!layer) return at;
        for (auto& c : layer->getChildrenSnapshot()) {
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(c.get()); p && p->getTexture()) at.push_back(p->getPosition());
        }
        return at;
    }
};

TEST_F(Explosion, TheShipBurstsWhereItWasHit) {
    startShow();
    const size_t before = burstsAt().size();
    show->createExplosion(GameLayer::kTagMyShip, {120, 200}, true);
    const std::vector<eng::Vec2> after = burstsAt();
    ASSERT_EQ(after.size(), before + 1);
    EXPECT_EQ(after.back(), eng::Vec2(120, 200));
    EXPECT_EQ(playsOf("se_p_dead.m4a"), 1);
    // The burst removes itself once it has played out.
    EXPECT_TRUE(runner->stepUntil([&] { return burstsAt().size() == before; }, 600));
}

TEST_F(Explosion, BossesBurstAtTheirBreakPointOrAtTheirPatternsLiveEnemy) {
    struct Case {
        int gameMode;
        std::vector<eng::Vec2> bursts;  // one per boss, in list order
        bool finished;
    };
    const Case cases[] = {
        // Main game: at each boss's break point, and each boss is finished.
        {0, {{40, 300}, {250, 310}}, true},
        // Other modes: at the first live enemy of the boss's pattern (a
        // familiar of pattern 1 comes first), or at the origin when the
        // pattern has none; no boss is finished.
        {1, {{100, 350}, {0, 0}}, false},
        {2, {{100, 350}, {0, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameMode);
        startShow();
        show->setGameMode(c.gameMode);
        const size_t before = burstsAt().size();
        show->addEnemy(59, {180, 420}, 2, 0);   // pattern 2 but spent: no live enemy of pattern 2
        show->addEnemy(61, {100, 350}, 1, 500); // a live familiar of pattern 1
        TestEnemy* a = show->addEnemy(75, {90, 280}, 1, 10);
        TestEnemy* b = show->addEnemy(76, {200, 300}, 2, 0);
        a->setDistroyPoint({40, 300});
        b->setDistroyPoint({250, 310});
        show->createExplosion(GameLayer::kTagBossMin, {90, 280}, false);
        const std::vector<eng::Vec2> at = burstsAt();
        ASSERT_EQ(at.size(), before + 2);
        EXPECT_EQ(std::vector<eng::Vec2>(at.end() - 2, at.end()), c.bursts);
        EXPECT_EQ(a->getFinishSetFlg(), c.finished);
        EXPECT_EQ(b->getFinishSetFlg(), c.finished);
        eng::Director::shared().reset();
    }
}

TEST_F(Explosion, ABossBreakCutsOffTheSharedEffectSlotFirst) {
    startShow();
    show->ExeSoundEffect(kSeBomb2);
    const int bomb = show->seAudioId[kSeBomb2 - 1];
    ASSERT_NE(bomb, 0);
    ASSERT_TRUE(audio->isPlaying(bomb));
    audio->clearEvents();
    show->addEnemy(75, {90, 280}, 0, 10);
    show->createExplosion(GameLayer::kTagBossMin, {90, 280}, true);
    const auto& ev = audio->events();
    ASSERT_GE(ev.size(), 2u);
    EXPECT_EQ(ev[0].call, eng::RecordingAudioEngine::Call::Stop);
    EXPECT_EQ(ev[0].id, bomb);
    EXPECT_EQ(ev[1].call, eng::RecordingAudioEngine::Call::Play);
    EXPECT_EQ(ev[1].file, "se_e_break.m4a");
    EXPECT_FALSE(audio->isPlaying(bomb));

    // Without the sound flag nothing is stopped or played.
    show->ExeSoundEffect(kSeBomb2);
    audio->clearEvents();
    show->createExplosion(GameLayer::kTagBossMin, {90, 280}, false);
    EXPECT_TRUE(audio->events().empty());
}

}  // namespace
}  // namespace playtest
