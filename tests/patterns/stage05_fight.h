#pragma once
// A stage-5 boss fought through the real phase driver, in a play scene of
// stage 5 (whose boss pictures it loads) with the ship unhittable, with the shots it made counted per
// pattern frame.
#include <map>
#include <utility>
#include <vector>

#include "boss_driver_fixture.h"
#include "engine/platform/key_value_store.h"

// (pattern frame, shots made on it), in frame order.
using Emissions = std::vector<std::pair<int, int>>;

constexpr int kAnyKind = -1;

class Stage05Fight : public BossDriverTest {
protected:
    void startGame() override {
        eng::KeyValueStore::shared().setIntegerForKey("SelectStage", 15);
        // The ship cannot be hit, so no hit ever holds the boss's step.
        eng::KeyValueStore::shared().setIntegerForKey("CheatFlg", 1);
        BossDriverTest::startGame();
    }
    // What the fight made before pattern frame upTo, of the sort and kind.
    static Emissions made(Shot what, int kind, int upTo) {
        std::map<int, int> m;
        for (const Made& s : shots(what)) {
            if (s.frame >= 0 && s.frame < upTo && (kind == kAnyKind || s.kind == kind)) m[s.frame] += 1;
        }
        return {m.begin(), m.end()};
    }
    // The first pattern frame on which a shot of the kind was made, or -1.
    static int firstOf(Shot what, int kind) {
        for (const Made& s : shots(what)) {
            if (s.frame >= 0 && (kind == kAnyKind || s.kind == kind)) return s.frame;
        }
        return -1;
    }
};
