// The ways out of a game that no button of the play scene offers: each
// replaces the game under its half-second fade with the screen it names,
// some stopping every sound first.
#include <functional>

#include "engine/director/transition.h"
#include "result_test_util.h"
#include "screens/game_over_layer.h"
#include "screens/stage_select.h"
#include "screens/title_layer.h"

using resulttest::ResultTest;

namespace {

// FromBottomLeft stands for a tiled fade whose corner is the bottom left; Plain is matched by the
// type eng::TransitionFade alone.
enum class Fade { FromBottomLeft, Plain };

TEST_F(ResultTest, EachWayOutOfAGameReplacesItUnderItsFade)
{
    struct Case {
        const char* what;
        void (GameLayer::*leave)(eng::Node*);
        // Gets the game that was left because a new game is again a GameLayer: only a different
        // address proves the change. The other cases look for another type and ignore it.
        std::function<bool(ResultTest&, GameLayer* left)> arrived;
        bool stopsAll;
        Fade fade;
    };
    const Case cases[] = {
        {"a new game", &GameLayer::gameStartCallback,
         [](ResultTest& t, GameLayer* left) {
             GameLayer* now = t.screen<GameLayer>();
             return now && now != left;
         },
         false, Fade::FromBottomLeft},
        {"back to the title", &GameLayer::backToTitle,
         [](ResultTest& t, GameLayer*) { return t.screen<TitleLayer>() != nullptr; }, true, Fade::FromBottomLeft},
        {"back to the stage select", &GameLayer::backToMenu,
         [](ResultTest& t, GameLayer*) { return t.screen<StageSelect>() != nullptr; }, true, Fade::FromBottomLeft},
        {"to the game-over screen", &GameLayer::resetGame,
         [](ResultTest& t, GameLayer*) { return t.screen<GameOverLayer>() != nullptr; }, false, Fade::Plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp before the body, so this pair closes that fixture
        // and opens a new one for the case. The last SetUp is closed by the framework's own
        // TearDown.
        TearDown();
        SetUp();
        GameLayer* game = startGame();
        ASSERT_NE(game, nullptr);
        const eng::RefPtr<GameLayer> held(game);  // a new game cannot take its address
        // Starting the game may itself stop sounds, so the count is taken here and only the calls
        // added by the exit are compared.
        const size_t stops = count(eng::RecordingAudioEngine::Call::StopAll);
        (game->*c.leave)(nullptr);
        EXPECT_EQ(count(eng::RecordingAudioEngine::Call::StopAll) - stops, c.stopsAll ? 1u : 0u);
        runner->step();
        eng::Scene* running = eng::Director::shared().getRunningScene();
        auto* fade = dynamic_cast<eng::TransitionScene*>(running);
        ASSERT_NE(fade, nullptr) << "no fade";
        EXPECT_EQ(fade->durationFrames(), 30);
        // The fade must lead away from the scene holding this very game. The reference held above
        // keeps game valid here and for the comparison after the fade.
        EXPECT_EQ(fade->getOutScene(), game->getParent());
        if (c.fade == Fade::Plain) {
            EXPECT_NE(dynamic_cast<eng::TransitionFade*>(running), nullptr);
        } else {
            auto* tiles = dynamic_cast<eng::TransitionTiledFade*>(running);
            ASSERT_NE(tiles, nullptr);
            EXPECT_EQ(tiles->getCorner(), eng::FadeCorner::BottomLeft);
        }
        finishFade();
        EXPECT_TRUE(c.arrived(*this, game));
    }
}

}  // namespace
