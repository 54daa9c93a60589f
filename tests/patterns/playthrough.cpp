#include "playthrough.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "enemies/boss_phases.h"
#include "enemies/enemy.h"
#include "enemies/enemy_kind.h"
#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/platform/ad_plugin.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/scene.h"
#include "play/game_layer.h"
#include "play/play_assets.h"

namespace playthrough {
namespace {

Enemy* liveBoss(GameLayer& game) {
    for (Enemy* e : game.getEnemyList()) {
        if (e && isBossKind(e->enemyType)) return e;
    }
    return nullptr;
}

bool anySurvival(GameLayer& game, int phase) {
    for (Enemy* e : game.getEnemyList()) {
        if (e && isBossKind(e->enemyType) && isBossSurvivalPhase(e->enemyType, phase)) return true;
    }
    return false;
}

}  // namespace

Result play(const Options& o) {
    Result out;
    eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    store.setIntegerForKey("SelectStage", o.stage);
    store.setIntegerForKey("SelectLevel", o.level);
    store.setIntegerForKey("SelectChara", o.chara);
    store.setIntegerForKey("CheatFlg", 1);
    eng::AudioEngine::setCurrent(std::make_unique<eng::RecordingAudioEngine>());
    eng::AdPlugin::setCurrent(std::make_unique<eng::AdPlugin>());
    PlayAssets::setAssetDirectory(VELMORA_BINARY_DIR "/assets");

    {
        eng::HeadlessRunner runner(o.seed);
        eng::RefPtr<eng::Scene> scene = GameLayer::scene();
        eng::Director::shared().runWithScene(scene);
        runner.step();
        GameLayer* game = GameLayer::getGameLayer();
        if (!game) return out;

        eng::Vec2 finger{160, 120};
        if (o.shipFires) runner.touchDown(runner.frame() + 1, finger);
        int lastBoss = game->getSelectBossNum(), lastPhase = game->getSelectPhaseNum();
        int lastKind = 0;
        bool lastSurvival = false;
        int lastLimit = game->getLimitTime();
        while (runner.frame() < o.maxFrames && !game->getGameClearFlg()) {
            Enemy* boss = liveBoss(*game);
            if (o.shipFires && boss) {
                // Slide a few units a frame toward the boss's x, keeping low.
                const eng::Vec2 ship = game->getMyShipPos();
                const float dx = std::clamp(boss->getPositionX() - ship.x, -3.0f, 3.0f);
                const float dy = std::clamp(80.0f - ship.y, -3.0f, 3.0f);
                finger = finger + eng::Vec2{dx, dy};
                runner.touchMove(runner.frame() + 1, finger);
            }
            if (!o.shipFires) game->setMyshipShotFlg(false);
            const auto t0 = std::chrono::steady_clock::now();
            runner.step();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            out.worstStepMs = std::max(out.worstStepMs, ms);
            if (GameLayer::getGameLayer() != game) break;  // the scene was replaced

            boss = liveBoss(*game);
            const int bossNum = game->getSelectBossNum();
            const int phase = game->getSelectPhaseNum();
            if (bossNum != lastBoss || phase != lastPhase) {
                if (lastKind != 0) out.ends.push_back({lastBoss, lastKind, lastPhase, lastLimit == 0, lastSurvival});
                out.trace.push_back(std::to_string(runner.frame()) + " boss " + std::to_string(bossNum) +
                                    " phase " + std::to_string(phase));
                lastBoss = bossNum;
                lastPhase = phase;
                lastKind = 0;
                lastSurvival = false;
            }
            for (Enemy* e : game->getEnemyList()) {
                if (e && isBossKind(e->enemyType) && e->vitality > 0) out.phasesSeen[e->enemyType].insert(e->bossPhase);
            }
            if (boss && boss->vitality > 0) {
                if (boss->bossPhase == phase) {
                    lastKind = boss->enemyType;
                    lastSurvival = lastSurvival || anySurvival(*game, phase);
                }
            }
            lastLimit = game->getLimitTime();
            if (runner.frame() % 120 == 0) {
                const eng::Vec2 ship = game->getMyShipPos();
                std::string line = std::to_string(runner.frame()) + " children " +
                                   std::to_string(game->getChildrenCount()) + " score " +
                                   std::to_string(game->getScore()) + " ship " + std::to_string(ship.x) + "," +
                                   std::to_string(ship.y);
                if (boss) {
                    line += " boss " + std::to_string(boss->getPositionX()) + "," +
                            std::to_string(boss->getPositionY()) + " life " + std::to_string(boss->vitality);
                }
                out.trace.push_back(line);
            }
        }
        // The last phase of the run ends with the clear.
        if (lastKind != 0) out.ends.push_back({lastBoss, lastKind, lastPhase, lastLimit == 0, lastSurvival});
        out.cleared = game->getGameClearFlg();
        out.frames = runner.frame();
        scene = nullptr;
        eng::Director::shared().reset();
    }
    PlayAssets::clear();
    return out;
}

std::vector<PhaseEnd> timedOutFights(const Result& r) {
    std::vector<PhaseEnd> out;
    for (const PhaseEnd& e : r.ends) {
        if (e.timedOut && !e.survival) out.push_back(e);
    }
    return out;
}

std::vector<std::string> phasesMissed(const Result& r, const std::vector<int>& kinds) {
    std::vector<std::string> out;
    for (const int kind : kinds) {
        const auto seen = r.phasesSeen.find(kind);
        for (int p = 11; p < bossEndPhase(kind); ++p) {
            if (seen == r.phasesSeen.end() || !seen->second.count(p))
                out.push_back("kind " + std::to_string(kind) + " phase " + std::to_string(p));
        }
    }
    return out;
}

std::string describe(const std::vector<PhaseEnd>& ends) {
    std::string s;
    for (const PhaseEnd& e : ends) {
        s += "[boss " + std::to_string(e.bossNum) + " kind " + std::to_string(e.kind) + " phase " +
             std::to_string(e.phase) + (e.timedOut ? " timed out" : " shot down") + (e.survival ? ", survival" : "") +
             "] ";
    }
    return s;
}

}  // namespace playthrough
