// A play scene set up from a store that holds anything (hand-edited, or
// damaged): in every mode, stored settings, selections and the boss-rush
// resume record take random and extreme values, integer or real, and the
// game is played for a while with drags, taps, the bomb inputs and the pause
// menu, whose every confirmation is then pressed: the boss-rush save, "Back
// To Menu" (into the screen the run was chosen on) or "Do All Over Again",
// and a game started over is then lost, so that the game-over or continue
// screen adds its frames to the stored totals. Nothing may overflow (the sanitizer build
// stops at once if it does), and what the player sees and what is stored
// stay in range.
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <random>

#include "app/stored_values.h"
#include "play/game_layer.h"
#include "play_test_util.h"
#include "screens/game_over_layer.h"
#include "screens/retry_menu.h"
#include "test_build.h"

namespace playtest {
namespace {

// The real play scene, with the counts the test looks at opened up.
class OpenLayer : public GameLayer {
public:
    static OpenLayer* start(eng::RefPtr<eng::Scene>& holder) {
        auto layer = eng::makeRef<OpenLayer>();
        holder = buildScene(layer);
        return layer.get();
    }
    using GameLayer::bombCount;
    using GameLayer::grazeCount;
    using GameLayer::lifeCount;
    using GameLayer::myBombUsedCnt;
    using GameLayer::myShipHitCnt;
    using GameLayer::score;
};

struct Mode {
    const char* name;
    std::vector<std::pair<const char*, int>> flags;  // written after the random values
    bool resumed = false;
};

const Mode kModes[] = {
    {"main game", {{"SpellPracticeFlg", 0}, {"BossPracticeFlg", 0}, {"BossRushFlg", 0}}},
    {"spell practice", {{"SpellPracticeFlg", 1}, {"BossPracticeFlg", 0}, {"BossRushFlg", 0}}},
    {"boss practice", {{"SpellPracticeFlg", 0}, {"BossPracticeFlg", 1}, {"BossRushFlg", 0}}},
    {"boss rush, All Mode", {{"SpellPracticeFlg", 0}, {"BossPracticeFlg", 0}, {"BossRushFlg", 1}, {"BossRushMode", 11},
                             {"BossRushAllRetryDataRestartFlg", 0}}},
    {"boss rush, All Mode resumed", {{"SpellPracticeFlg", 0}, {"BossPracticeFlg", 0}, {"BossRushFlg", 1},
                                     {"BossRushMode", 11}, {"BossRushAllRetryDataRestartFlg", 1}}, true},
    {"boss rush, Infinity Mode", {{"SpellPracticeFlg", 0}, {"BossPracticeFlg", 0}, {"BossRushFlg", 1},
                                  {"BossRushMode", 12}}},
};

// Every key the play scene, the ship and the pause menu read when a game
// starts; the resume record's keys get each level's suffix.
const char* const kKeys[] = {
    "SlideVal", "BombStyleVal", "BombButtonPosVal", "BombButtonOpaVal", "DoubleTapVal", "IconPosVal",
    "SystemLangVal", "MyShotValidVal", "BombCutInValidVal", "BGMVolume", "SEVolume", "BGMMenuId", "AdMobHomeFlg",
    "SelectChara", "SelectLevel", "SelectStage", "SelectBoss", "SelectPhase", "BossPracticeSelectStage",
    "BossPracticeSelectBoss", "BossRushMode", "BGMGame", "SelectSpellNum", "TotalPlayTime",
};
const char* const kResumeFields[] = {
    "Score", "Chara", "ClearBoss", "ChallengeBossSt", "ChallengeBossBs", "Spell",
    "Graze", "Hit", "Bomb", "RemainLife", "RemainBomb",
};

const int kExtremeInts[] = {INT_MIN, INT_MIN + 1, -100000, -1, 0, 1, 2, 3, 4, 10, 11, 14, 22, 30, 31, 60, 61, 99,
                            100, 101, 1000000, INT_MAX - 1, INT_MAX};
const float kExtremeReals[] = {3.0e38f,
                               -3.0e38f,
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN(),
                               2.5e9f,
                               -2.5e9f,
                               0.5f,
                               29.9f};

// Writes a random value under key: an extreme integer, any integer or an
// extreme real.
void writeRandom(eng::KeyValueStore& store, const std::string& key, std::mt19937& rng) {
    switch (rng() % 3) {
        case 0: store.setIntegerForKey(key, kExtremeInts[rng() % std::size(kExtremeInts)]); break;
        case 1: store.setIntegerForKey(key, static_cast<int>(rng())); break;
        default: store.setFloatForKey(key, kExtremeReals[rng() % std::size(kExtremeReals)]); break;
    }
}

class StoredValuesFuzz : public PlayTest {
protected:
    // Drags, taps and bomb inputs over `frames` frames, then the pause menu.
    void play(uint64_t frames, std::mt19937& rng) {
        const eng::Vec2 bombButtons[] = {{27, 64}, {293, 64}, {293, 456}};
        for (uint64_t i = 0; i < frames; i += 6) {
            const uint64_t f = runner->frame() + 1;
            const eng::Vec2 from(static_cast<float>(rng() % 320), static_cast<float>(rng() % 480));
            const eng::Vec2 to(static_cast<float>(rng() % 320), static_cast<float>(rng() % 480));
            switch (rng() % 4) {
                case 0:  // a long swipe
                    runner->touchDown(f, from);
                    runner->touchMove(f + 1, to);
                    runner->touchMove(f + 2, from);
                    runner->touchUp(f + 3, from);
                    break;
                case 1:  // a double tap
                    runner->tap(f, from);
                    runner->tap(f + 2, from);
                    break;
                default:
                    runner->tap(f, bombButtons[rng() % 3]);
                    break;
            }
            step(6);
        }
        const eng::Scene* playing = eng::Director::shared().getRunningScene();
        runner->tap(runner->frame() + 1, {27, 456});  // the pause button
        step(10);
        pausedRuns += eng::Director::shared().getRunningScene() != playing;
        // Over the pause menu: every arrow (a fifth and four fifths across)
        // and a drag along every row, where the sliders are.
        for (float y = 24; y < 480; y += 36) {
            for (float x : {64.0f, 256.0f}) {
                runner->tap(runner->frame() + 1, {x, y});
                step(2);
            }
            const uint64_t f = runner->frame() + 1;
            runner->touchDown(f, {20, y});
            runner->touchMove(f + 1, {300, y});
            runner->touchUp(f + 2, {300, y});
            step(3);
        }
        confirmEverything(rng() % 2 == 0);
    }

    // Taps the middle of the item of the menu tagged `tag` on the running
    // screen (the confirmation rows' tags: button base + 1, "[Yes]" base + 4);
    // false when the screen has none.
    bool tapMenuTagged(int tag) {
        eng::Scene* scene = eng::Director::shared().getRunningScene();
        if (!scene) return false;
        for (auto& layer : scene->getChildrenSnapshot()) {
            eng::Node* menu = layer->getChildByTag(tag);
            if (!menu || menu->getChildrenSnapshot().empty()) continue;
            const eng::Node* item = menu->getChildrenSnapshot().front().get();
            const eng::Size size = item->getContentSize();
            runner->tap(runner->frame() + 1, item->convertToWorldSpace({size.width / 2, size.height / 2}));
            step(2);
            return true;
        }
        return false;
    }
    // A confirmation row's button, then its "[Yes]", then the fade out.
    bool confirm(int base) {
        if (!tapMenuTagged(base + 1) || !tapMenuTagged(base + 4)) return false;
        step(40);
        return true;
    }
    int total() { return eng::KeyValueStore::shared().getIntegerForKey("TotalPlayTime", 0); }
    // The run's frames were added to the total, which stops at the top of a
    // count; one already past it (a damaged store) is brought down to it.
    void expectTotalAdded(int before) {
        const int after = total();
        EXPECT_GE(after, std::clamp(before, 0, velmora::kStoredCountMax));
        EXPECT_LE(after, velmora::kStoredCountMax);
    }
    template <class L>
    bool showing() {
        eng::Scene* scene = eng::Director::shared().getRunningScene();
        if (!scene) return false;
        for (auto& layer : scene->getChildrenSnapshot())
            if (dynamic_cast<L*>(layer.get())) return true;
        return false;
    }
    // What the pause menu leads to, if it is still open: the boss-rush save,
    // then "Back To Menu", or "Do All Over Again" and in the new game a second
    // of play and the last life lost, where the game-over screen or the
    // continue screen's "Do All Over Again" adds the second to the totals.
    void confirmEverything(bool backToMenu) {
        constexpr int kRestartBase = 100, kBackBase = 200, kSaveButtonTag = 301;
        tapMenuTagged(kSaveButtonTag);
        if (backToMenu) {
            backToMenuRuns += confirm(kBackBase);
            return;
        }
        const int before = total();
        if (!confirm(kRestartBase)) return;
        ++restartedRuns;
        expectTotalAdded(before);
        GameLayer* game = GameLayer::getGameLayer();
        if (!game) return;
        step(60);
        const int beforeLoss = total();
        game->gameOver();
        step(100);
        if (showing<GameOverLayer>() || (showing<RetryMenu>() && confirm(kRestartBase))) {
            ++lostRuns;
            expectTotalAdded(beforeLoss);
        }
    }
    int pausedRuns = 0;      // runs whose pause button opened the pause menu
    int restartedRuns = 0;   // runs started over from the pause menu
    int lostRuns = 0;        // ... whose new game was then lost
    int backToMenuRuns = 0;  // runs that went back to the menu from the pause menu
};

TEST_F(StoredValuesFuzz, SetUpFromAnyStoredValuesPlaysInEveryMode) {
    const int kSeeds = testbuild::kSanitized ? 3 : 8;
    const uint64_t kFrames = testbuild::kSanitized ? 60 : 180;
    for (const Mode& mode : kModes) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(std::string(mode.name) + ", seed " + std::to_string(seed));
            std::mt19937 rng(static_cast<unsigned>(seed * 7919 + static_cast<int>(&mode - kModes)));
            eng::Director::shared().reset();
            runner = std::make_unique<eng::HeadlessRunner>(static_cast<uint64_t>(seed));
            eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
            eng::KeyValueStore& store = eng::KeyValueStore::shared();
            for (const char* key : kKeys) writeRandom(store, key, rng);
            // Every mode's first run adds its frames to the largest total.
            if (seed == 1) store.setIntegerForKey("TotalPlayTime", INT_MAX);
            for (int level = 11; level <= 14; ++level) {
                const std::string suffix = std::to_string(level);
                for (const char* field : kResumeFields)
                    writeRandom(store, std::string("BossRushAllRetryData") + field + suffix, rng);
                store.setIntegerForKey("BossRushAllRetryDataSetFlg" + suffix, mode.resumed ? 1 : 0);
            }
            for (const auto& [key, value] : mode.flags) store.setIntegerForKey(key, value);

            OpenLayer* game = OpenLayer::start(holder);
            ASSERT_EQ(GameLayer::getGameLayer(), game) << "set-up always makes a game";
            eng::Director::shared().runWithScene(holder);
            step();

            // What the HUD and the pause menu show starts in range.
            EXPECT_GE(game->getSlideValue(), 1);
            EXPECT_LE(game->getSlideValue(), 30);
            EXPECT_GE(game->score, 0);
            for (int count : {game->grazeCount, game->myShipHitCnt, game->myBombUsedCnt, game->lifeCount, game->bombCount})
                EXPECT_GE(count, 0);

            play(kFrames, rng);
            holder = nullptr;
        }
    }
    // Most runs are still playing when the pause button is tapped (a few
    // end sooner: a failed card, a cleared practice).
    EXPECT_GT(pausedRuns, static_cast<int>(std::size(kModes)) * kSeeds / 2);
    EXPECT_GT(restartedRuns, pausedRuns / 4);
    EXPECT_GT(lostRuns, restartedRuns / 2);
    EXPECT_GT(backToMenuRuns, pausedRuns / 4);
}

}  // namespace
}  // namespace playtest
