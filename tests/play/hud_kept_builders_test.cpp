// The HUD builders no fight calls, kept with the play scene and the enemy:
// the older lives display, the enemy's life bar, the boss markers and the
// lock-on layers. Each row is what one builder adds; a pack without the two
// files only these builders open still plays, and the builders then leave
// out what they cannot show.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "assets/built_pack.h"
#include "engine/platform/temp_dir.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/load_report.h"
#include "hud_test_util.h"

namespace playtest {
namespace {

enum class Look { Caption, Frame, Picture, Layer };

// One node a builder adds: what it shows and how it stands.
struct Added {
    Look look;
    const char* name;  // the caption's text, the frame's or the picture's file
    eng::Vec2 at;
    eng::Vec2 anchor;
    int z, tag;
    eng::Color3B tint{255, 255, 255};
    int opacity = 255;
    float scaleX = 1, scaleY = 1;
};

constexpr eng::Color3B kBlack{0, 0, 0}, kLit{98, 252, 36};

bool shows(eng::Node* node, const Added& a) {
    switch (a.look) {
        case Look::Caption: {
            auto* label = dynamic_cast<eng::Label*>(node);
            const std::string font = "fonts/arial.ttf";
            return label && label->getKind() == eng::Label::Kind::TrueType && label->getString() == a.name &&
                   label->getSystemFontSize() == 18 && label->getFontFile().size() >= font.size() &&
                   label->getFontFile().compare(label->getFontFile().size() - font.size(), font.size(), font) == 0;
        }
        case Look::Frame: {
            auto* sprite = dynamic_cast<eng::Sprite*>(node);
            eng::RefPtr<eng::SpriteFrame> frame = PlayAssets::findFrame(a.name);
            return sprite && frame && sprite->isFrameDisplayed(frame.get());
        }
        case Look::Picture: {
            auto* sprite = dynamic_cast<eng::Sprite*>(node);
            return sprite && sprite->getTexture() && sprite->getTexture()->getName() == a.name;
        }
        case Look::Layer: return dynamic_cast<eng::Layer*>(node) && node->getContentSize() == eng::Size(320, 480);
    }
    return false;
}

// The game reads the pack at `dir` alone while it lives, as a launch with
// that pack does; then the built pack again, none of the frames read from
// `dir` kept.
struct OnlyPack {
    explicit OnlyPack(const std::string& dir) : searched(eng::FileUtils::shared().getSearchPaths()) {
        eng::FileUtils::shared().setSearchPaths({dir});
        PlayAssets::setAssetDirectory(dir);
        PlayAssets::clear();
        eng::resetLoadFailureReports();
    }
    ~OnlyPack() {
        PlayAssets::clear();
        PlayAssets::setAssetDirectory(std::string(VELMORA_BINARY_DIR) + "/assets");
        eng::FileUtils::shared().setSearchPaths(searched);
        eng::resetLoadFailureReports();
    }
    std::vector<std::string> searched;
};

class HudKeptBuilders : public ShowTest {
protected:
    // The children a call adds to the play scene.
    std::vector<eng::Node*> addedBy(const std::function<void()>& build) {
        std::set<eng::Node*> before;
        for (const auto& c : show->getChildrenSnapshot()) before.insert(c.get());
        build();
        std::vector<eng::Node*> added;
        for (const auto& c : show->getChildrenSnapshot())
            if (!before.count(c.get())) added.push_back(c.get());
        return added;
    }
};

TEST_F(HudKeptBuilders, EachBuilderAddsItsNodes) {
    struct Case {
        const char* what;
        std::function<void(ShowLayer&)> build;
        std::vector<Added> nodes;
    };
    const Added caption{Look::Caption, "Life:", {10, 24}, {0, 0}, 62, GameLayer::kTagHudImage};
    const Added gaugeBack{Look::Frame, "my_ship_life_gage_bg.png", {10, 6}, {0, 0}, 63, GameLayer::kTagLifeGage};
    const auto gaugeFill = [](eng::Color3B tint) {
        return Added{Look::Frame, "my_ship_life_gage_01.png", {20, 8.8f}, {0, 0}, 64, GameLayer::kTagLifeGage, tint};
    };
    const auto lifeBar = [](int opacity) {
        return Added{Look::Picture, "e_life_bar.png", {10, 470}, {0, 0}, 64, GameLayer::kTagLifeGage,
                     {255, 255, 255}, opacity, 1, 0.5f};
    };
    const auto marker = [](int tag, int opacity) {
        return Added{Look::Frame, "enemy_marker.png", {160, 100}, {0.5f, 0.5f}, 62, tag, {255, 255, 255}, opacity,
                     1.5f};
    };
    const auto enemyBar = [](ShowLayer& g) {
        auto enemy = eng::makeRef<TestEnemy>(nullptr, 1000);
        eng::Sprite* bar = enemy->createLifeGage();
        EXPECT_EQ(bar, g.getChildByTag(GameLayer::kTagLifeGage)) << "the bar it returns is the one it added";
    };
    const Case cases[] = {
        {"lives display, no life left", [](ShowLayer& g) { g.lifeCount = 0; g.createLifeGage(); },
         {caption, gaugeBack, gaugeFill(kBlack)}},
        {"lives display, lives left", [](ShowLayer& g) { g.lifeCount = 3; g.createLifeGage(); },
         {caption, gaugeBack, gaugeFill(kLit)}},
        {"enemy life bar", [&](ShowLayer& g) { g.setGameMode(0); enemyBar(g); }, {lifeBar(255)}},
        {"enemy life bar in a survival card", [&](ShowLayer& g) { g.setGameMode(1); enemyBar(g); }, {lifeBar(0)}},
        {"boss markers, three slots",
         [](ShowLayer& g) { g.setGameMode(0); g.setBossExistCount(3); g.createEnemyMarker(); },
         {marker(29, 255), marker(30, 255), marker(GameLayer::kTagEnemyMarker, 255)}},
        {"boss markers in count-up mode",
         [](ShowLayer& g) { g.setGameMode(2); g.setBossExistCount(1); g.createEnemyMarker(); }, {marker(29, 0)}},
        {"lock-on layers", [](ShowLayer& g) { g.createLaserLayer(); },
         {{Look::Layer, "streaks", {0, 0}, {0.5f, 0.5f}, 59, GameLayer::kTagLaserStreakLayer},
          {Look::Layer, "marks", {0, 0}, {0.5f, 0.5f}, 10, GameLayer::kTagLaserLockLayer}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        startShow();
        show->myShip->setPosition(160, 100);
        std::vector<eng::Node*> added = addedBy([&] { c.build(*show); });
        ASSERT_EQ(added.size(), c.nodes.size());
        for (const Added& want : c.nodes) {
            SCOPED_TRACE(want.name);
            auto it = std::find_if(added.begin(), added.end(), [&](eng::Node* n) {
                return n->getTag() == want.tag && n->getLocalZOrder() == want.z && shows(n, want);
            });
            ASSERT_NE(it, added.end()) << "no such node with that tag and z";
            eng::Node* n = *it;
            added.erase(it);
            EXPECT_EQ(n->getPosition(), want.at);
            EXPECT_EQ(n->getAnchorPoint(), want.anchor);
            EXPECT_EQ(n->getColor(), want.tint);
            EXPECT_EQ(n->getOpacity(), want.opacity);
            EXPECT_FLOAT_EQ(n->getScaleX(), want.scaleX);
            EXPECT_FLOAT_EQ(n->getScaleY(), want.scaleY);
        }
    }
}

// The lives display keeps its gauge for the life it shows: a life is given
// only while there is a gauge for it, which lights up; a life taken never
// goes below none.
TEST_F(HudKeptBuilders, LivesFollowTheGaugesOfTheLivesDisplay) {
    startShow();
    show->lifeCount = 0;
    show->plusMyShipLife();
    EXPECT_EQ(show->lifeCount, 0) << "no gauge, no life";
    show->createLifeGage();
    const std::vector<eng::Node*> gauges = [&] {
        std::vector<eng::Node*> out;
        show->forEachChildWithTagIn(GameLayer::kTagLifeGage, GameLayer::kTagLifeGage,
                                    [&](eng::Node* n) { out.push_back(n); });
        return out;
    }();
    ASSERT_EQ(gauges.size(), 2u);
    eng::Node* back = gauges[0]->getLocalZOrder() == 63 ? gauges[0] : gauges[1];
    eng::Node* fill = back == gauges[0] ? gauges[1] : gauges[0];
    ASSERT_EQ(fill->getColor(), kBlack);
    show->plusMyShipLife();
    EXPECT_EQ(show->lifeCount, 1);
    EXPECT_EQ(fill->getColor(), kLit);
    EXPECT_EQ(back->getColor(), eng::Color3B(255, 255, 255)) << "the frame behind it keeps its colour";
    show->plusMyShipLife();
    EXPECT_EQ(show->lifeCount, 1) << "one gauge, one life";
    for (int expected : {0, 0}) {
        show->minusMyShipLife();
        EXPECT_EQ(show->lifeCount, expected);
    }
}

// A pack without the caption's font and the enemy's life bar plays, and the
// two builders that open them show nothing of either, say each missing file
// as any missing picture or font is said, and go on.
TEST_F(HudKeptBuilders, APackWithoutTheirFilesStillPlaysAndTheyLeaveThemOut) {
    testing_support::TempDir dir;
    const std::filesystem::path pack = std::filesystem::path(dir.path()) / "pack";
    testing_support::linkPack(pack);
    for (const char* file : {"fonts/arial.ttf", "e_life_bar.png"}) std::filesystem::remove(pack / file);
    const OnlyPack only(pack.string());
    // The stage as it plays, its script bringing in the first boss.
    auto layer = eng::makeRef<ShowLayer>();
    show = layer.get();
    holder = ShowLayer::buildScene(layer);
    eng::Director::shared().runWithScene(holder);
    step(900);
    ASSERT_EQ(eng::Director::shared().getRunningScene(), holder.get());
    EXPECT_FALSE(show->enemyList.empty()) << "the stage went on";

    testing::internal::CaptureStderr();
    std::vector<eng::Node*> added = addedBy([&] { show->createLifeGage(); });
    auto enemy = eng::makeRef<TestEnemy>(nullptr, 1000);
    EXPECT_EQ(enemy->createLifeGage(), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(added.size(), 2u) << "the gauge's frames, without the caption";
    for (eng::Node* n : added) EXPECT_EQ(n->getTag(), GameLayer::kTagLifeGage);
    EXPECT_NE(said.find("arial.ttf"), std::string::npos) << said;
    EXPECT_NE(said.find("e_life_bar.png"), std::string::npos) << said;
    step(60);
    EXPECT_EQ(eng::Director::shared().getRunningScene(), holder.get());
}

}  // namespace
}  // namespace playtest
