// Cards that fill the field with big glowing bullets must not wash it out:
// the HUD's white numbers, the boss and the small bullets have to read over
// them. The card is fought headless through spell practice and drawn at
// several frames of the card; the share of near-white pixels on the field
// stays small.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../patterns/playthrough.h"
#include "enemies/enemy.h"
#include "enemies/enemy_kind.h"
#include "engine/backend/offscreen.h"
#include "play/game_layer.h"

namespace {

// Near-white: every channel above 200 (the HUD's numbers are white).
bool nearWhite(const eng::Color4B& c) { return std::min({c.r, c.g, c.b}) > 200; }

double nearWhiteShare(const eng::OffscreenRenderer& out) {
    int white = 0, all = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 320; ++x) {
            white += nearWhite(out.designPixel({x + 0.5f, y + 0.5f}));
            ++all;
        }
    return static_cast<double>(white) / all;
}

// The boss's frame in the card being fought; -1 before the card starts.
int cardFrame(GameLayer& game, int phase) {
    for (Enemy* e : game.getEnemyList()) {
        if (e && isBossKind(e->enemyType) && e->bossPhase == phase) return e->phaseFrame;
    }
    return -1;
}

struct Card {
    int stage, boss, phase, level;
    const char* name;
};

// The near-white share at each of the card's frames listed (drawn once each).
std::map<int, double> shares(const Card& card, const std::vector<int>& frames) {
    std::map<int, double> out;
    auto screen = eng::OffscreenRenderer::create();
    if (!screen) return out;
    playthrough::Options o;
    o.mode = sim::Mode::SpellPractice;
    o.stage = card.stage;
    o.boss = card.boss;
    o.phase = card.phase;
    o.level = card.level;
    o.maxFrames = 6000;
    o.keepTrace = false;
    o.afterFrame = [&](GameLayer& game, uint64_t) {
        const int f = cardFrame(game, card.phase);
        if (f < 0 || out.count(f) || std::find(frames.begin(), frames.end(), f) == frames.end()) return;
        screen->renderRunningScene();
        out[f] = nearWhiteShare(*screen);
    };
    // The run goes on to the card's end; the samples are taken by then.
    playthrough::play(o);
    return out;
}

}  // namespace

// Stage 5's last card keeps a giant sun above the field and sends suns and
// mid-sized balls across it for the whole card, all drawn additively. What
// stays near-white is the small bullets' centres, the boss's circle and the
// HUD's own numbers: some 5 % of the field at any level.
TEST(FieldWashout, BigGlowBulletsLeaveTheFieldReadable) {
    const std::vector<int> frames = {300, 600, 900, 1200, 1500, 1800};
    for (int level = 11; level <= 14; ++level) {
        const Card card{15, 17, 17, level, "Hobbett's Great Salt Tempest"};
        const std::map<int, double> got = shares(card, frames);
        ASSERT_EQ(got.size(), frames.size()) << card.name << ": the card ended before all its frames were drawn";
        for (const auto& [frame, share] : got)
            EXPECT_LT(share, 0.08) << card.name << " at level " << level << ", its frame " << frame;
    }
}

// Other cards that fire the glowing kinds in numbers, at Lunatic: big balls
// among ring bullets, glows, rings of white glows.
TEST(FieldWashout, OtherGlowCardsLeaveTheFieldReadable) {
    const Card cards[] = {
        {11, 13, 13, 14, "stage 1, boss 3, phase 13"}, {17, 17, 16, 14, "stage 7, boss 7, phase 16"},
        {13, 18, 12, 14, "stage 3, boss 8, phase 12"}, {16, 15, 15, 14, "stage 6, boss 5, phase 15"},
        {20, 14, 14, 14, "stage 10, boss 4, phase 14"},
    };
    for (const Card& card : cards) {
        const std::map<int, double> got = shares(card, {300, 600, 900});
        EXPECT_FALSE(got.empty()) << card.name << ": no frame drawn";
        for (const auto& [frame, share] : got) EXPECT_LT(share, 0.08) << card.name << " at its frame " << frame;
    }
}
