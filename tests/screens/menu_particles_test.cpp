// The menus' sparkles: every menu screen adds its particle effect where its
// layout puts it, and the effect emits.
#include "engine/ui/particle_system.h"
#include "result_test_util.h"
#include "screens/chara_layer.h"
#include "screens/ending_layer.h"
#include "screens/game_over_layer.h"
#include "screens/level_layer.h"
#include "screens/pause_menu.h"
#include "screens/retry_menu.h"
#include "screens/stage_select.h"
#include "screens/title_layer.h"

using resulttest::ResultTest;

namespace {

// The particle systems among the layer's children.
std::vector<eng::ParticleSystem*> sparklesOf(eng::Node* layer)
{
    std::vector<eng::ParticleSystem*> out;
    // Only direct children are looked at; an effect nested deeper would not be found, and the
    // count checked below would fall short.
    for (auto& c : layer->getChildrenSnapshot()) {
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(c.get())) out.push_back(p);
    }
    return out;
}

}  // namespace

TEST_F(ResultTest, EveryMenuScreenHasItsSparkles)
{
    struct Case {
        const char* screen;
        // A pointer to member lets each row name its own way in: the first six screens open by
        // themselves, the last two over a running game.
        eng::Node* (ResultTest::*open)();
        eng::Vec2 at;
        int z;
    };
    set("SelectLevel", 12), set("SelectStage", 11), set("SelectChara", 11), set("BombStyleVal", 2);
    const Case cases[] = {
        {"title", &ResultTest::openAs<TitleLayer>, {160, 240}, 0},
        {"difficulty", &ResultTest::openAs<LevelLayer>, {160, 528}, 0},
        {"character", &ResultTest::openAs<CharaLayer>, {160, 528}, 0},
        {"stage", &ResultTest::openAs<StageSelect>, {160, 240}, 0},
        {"game over", &ResultTest::openAs<GameOverLayer>, {160, 240}, 0},
        {"ending", &ResultTest::openAs<EndingLayer>, {160, 240}, 0},
        {"pause", &ResultTest::overGameAs<PauseMenu>, {160, 240}, -5},
        {"continue", &ResultTest::overGameAs<RetryMenu>, {160, 240}, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        eng::Node* layer = (this->*c.open)();
        ASSERT_NE(layer, nullptr);
        const std::vector<eng::ParticleSystem*> sparkles = sparklesOf(layer);
        // Stops the test unless there is exactly one effect, since the lines below index the first
        // entry. A screen that added its effect twice fails here too.
        ASSERT_EQ(sparkles.size(), 1u);
        EXPECT_EQ(sparkles[0]->getPosition(), c.at);
        EXPECT_EQ(sparkles[0]->getLocalZOrder(), c.z);
        EXPECT_TRUE(sparkles[0]->getTexture());
        // Particles appear as frames pass, so 30 frames are run before the count is read.
        runner->step(30);
        EXPECT_GT(sparkles[0]->getParticleCount(), 0u);
        // Each row ends with a director reset, so the next screen does not open on top of this
        // one. The layer and sparkles pointers are not used after it.
        eng::Director::shared().reset();
    }
}
