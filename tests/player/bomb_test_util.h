#pragma once
// A running play scene for bomb tests: every character sheet is loaded, parts
// can be made by hand and the parts a bomb built can be listed.
#include <algorithm>
#include <vector>

#include "player/my_bomb.h"
#include "player_test_util.h"

namespace bombtest {

struct PartArgs {
    kMyBullet kind;
    int damage = 0;
    float angle = 90;
    int remain = 200;
    int variant = 0;
    int p1 = 0;
    int p2 = 0;
    eng::Vec2 at{160, 200};
};

class BombGame : public playertest::PlayerGame {
protected:
    // A part placed by hand in the running scene, held so that it can still be
    // read after it removed itself.
    eng::RefPtr<MyBomb> place(const PartArgs& a, int tag = GameLayer::kTagMyBombEffect) {
        auto part = MyBomb::spriteWithFile(a.kind, a.damage, a.angle, a.remain, a.variant, a.p1, a.p2, 0);
        if (!part) return part;
        part->setPosition(a.at);
        game->addChild(part, GameLayer::kZOrderMyBomb, tag);
        return part;
    }
    std::vector<MyBomb*> parts(int tag) const {
        std::vector<MyBomb*> out;
        game->forEachChildWithTagIn(tag, tag, [&](eng::Node* n) {
            if (auto* b = dynamic_cast<MyBomb*>(n)) out.push_back(b);
        });
        return out;
    }
    std::vector<MyBomb*> allParts() const {
        std::vector<MyBomb*> out = parts(GameLayer::kTagMyBomb);
        for (MyBomb* b : parts(GameLayer::kTagMyBombEffect)) out.push_back(b);
        return out;
    }
    // Parts added since the last call (the play scene numbers every arrival).
    int countNewParts() {
        int fresh = 0;
        uint64_t newest = lastArrival;
        for (MyBomb* b : allParts()) {
            if (b->getOrderOfArrival() > lastArrival) {
                fresh += 1;
                newest = std::max(newest, b->getOrderOfArrival());
            }
        }
        lastArrival = newest;
        return fresh;
    }
    uint64_t lastArrival = 0;
};

}  // namespace bombtest
