#pragma once
// Headless runs of the pause, continue and result screens over a real play scene.
#include "app/game_data.h"
#include "play/game_layer.h"
#include "screen_test_util.h"

namespace resulttest {

class ResultTest : public screentest::ScreenTest {
public:
    void SetUp() override
    {
        ScreenTest::SetUp();
        GameData* d = GameData::getInstance();
        d->setScore(0), d->setGrazeCount(0), d->setHitCount(0), d->setBombCount(0), d->setGameTimeCount(0);
        d->initSpellGetCount(0), d->initSpellTotalCount(0), d->setBossRushTableNum(0);
        d->setRemainLifeCount(0), d->setRemainBombCount(0), d->setBossRushInfScoreCount(0);
    }
    // A game from the stored selections as the running scene.
    GameLayer* startGame()
    {
        eng::Director::shared().runWithScene(GameLayer::scene());
        runner->step(2);
        return GameLayer::getGameLayer();
    }
    // Pushes a screen over the running game and returns it.
    template <class L>
    L* pushOverGame()
    {
        eng::Director::shared().pushScene(L::scene());
        runner->step();
        return screen<L>();
    }
    // The same as plain nodes, for tables of screens.
    template <class L>
    eng::Node* openAs()
    {
        return open<L>();
    }
    template <class L>
    eng::Node* overGameAs()
    {
        startGame();
        return pushOverGame<L>();
    }
    // Activates the only item of the menu under the tag.
    void press(eng::Node* layer, int tag)
    {
        eng::Node* menu = layer->getChildByTag(tag);
        ASSERT_NE(menu, nullptr) << "no menu tagged " << tag;
        for (auto& c : menu->getChildrenSnapshot()) {
            if (auto* item = dynamic_cast<eng::MenuItem*>(c.get())) item->activate();
        }
    }
    // The text shown under a tag (its menu item's label for a menu).
    std::string textOf(eng::Node* layer, int tag)
    {
        eng::Node* node = layer->getChildByTag(tag);
        if (!node) return {};
        if (!labelText(node).empty()) return labelText(node);
        for (auto& c : node->getChildrenSnapshot()) {
            if (auto* item = dynamic_cast<eng::MenuItemLabel*>(c.get())) return labelText(item->getLabel());
        }
        return {};
    }
    // Every label text under a node, in child order.
    std::vector<std::string> texts(eng::Node* layer)
    {
        std::vector<const eng::Node*> labels;
        screentest::collectLabels(layer, labels);
        std::vector<std::string> out;
        for (const eng::Node* l : labels) out.push_back(labelText(l));
        return out;
    }
    bool shows(eng::Node* layer, const std::string& text)
    {
        for (const std::string& t : texts(layer)) {
            if (t == text) return true;
        }
        return false;
    }
};

}  // namespace resulttest
