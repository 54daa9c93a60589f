/*
 * Builds one play scene per test and lets the test drive it and read back what it shows.
 * ShowTest::startShow makes a ShowLayer, hands it to buildScene, keeps the scene in the fixture's
 * holder and steps one frame, so a test starts with the first frame already run. The text and tag
 * helpers read through show, so startShow has to come before them.
 */
#pragma once
// A real play scene, run headless, with the presentation's state open to
// the test: HUD, backgrounds, effects, audio and the boss rush.
#include <algorithm>
#include <cmath>

#include "engine/ui/label.h"
#include "play_test_util.h"

namespace playtest {

class ShowLayer : public GameLayer {
public:
    using GameLayer::bgmAudioId;
    using GameLayer::bgScrollCount;
    using GameLayer::bombBgCount;
    using GameLayer::bombCount;
    using GameLayer::bossRushLastTableNum;
    using GameLayer::bossRushTableNum;
    using GameLayer::buildScene;
    using GameLayer::cutInCount;
    using GameLayer::dispScore;
    using GameLayer::enemyList;
    using GameLayer::frameCount;
    using GameLayer::grazeCount;
    using GameLayer::lifeCount;
    using GameLayer::lifeIconPos;
    using GameLayer::bombIconPos;
    using GameLayer::playClock;
    using GameLayer::score;
    using GameLayer::seAudioId;
    using GameLayer::seLastFrame;
    using GameLayer::spellBgCount;
    using GameLayer::spellBgDelay;
    using GameLayer::spellBgFlg;
    using GameLayer::spellEffectCount;
    using GameLayer::spellEffectFlg;
    using GameLayer::spellIconCount;
    using GameLayer::updateBackgroundImage;
    using GameLayer::updateHitMarkers;
    using GameLayer::winSize;

    // The null log keeps this enemy's damage out of any record. The local reference ends on
    // return, so the returned pointer and the one in enemyList are good only while the scene keeps
    // the child.
    TestEnemy* addEnemy(int tag, eng::Vec2 at, int pattern = 0, int vitality = 1000) {
        auto e = eng::makeRef<TestEnemy>(nullptr, vitality);
        e->setPosition(at);
        e->patternId = pattern;
        addChild(e, kZOrderEnemy, tag);
        enemyList.push_back(e.get());
        return e.get();
    }
};

class ShowTest : public PlayTest {
protected:
    // Sets show and leaves the base fixture's game null, so stepLogged, which works through game,
    // cannot be used with this layer.
    ShowLayer* startShow() {
        auto layer = eng::makeRef<ShowLayer>();
        show = layer.get();
        holder = ShowLayer::buildScene(layer);
        show->getEnemyController()->stopSpawning();  // only the enemies a test adds
        eng::Director::shared().runWithScene(holder);
        runner->step();
        return show;
    }
    std::string textOf(int tag) const {
        auto* label = dynamic_cast<eng::Label*>(show->getChildByTag(tag));
        return label ? label->getString() : std::string("<none>");
    }
    int childrenWithTag(int tag) const {
        int n = 0;
        show->forEachChild([&](eng::Node* c) { n += c->getTag() == tag; });
        return n;
    }
    ShowLayer* show = nullptr;
};

// The drawn box of a node in the play scene, in design points.
inline eng::Rect drawnBox(const eng::Node* node) {
    const eng::Size s = node->getContentSize();
    const eng::AffineTransform t = node->nodeToWorldTransform();
    // Two opposite corners are enough for a moved, scaled or flipped node: corners landing at (10,
    // 5) and (4, 9) give origin (4, 5) and size 6 by 4. At a slanted angle they would not bound
    // the node.
    const eng::Vec2 a = t.apply({0, 0}), b = t.apply({s.width, s.height});
    return eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

}  // namespace playtest
