#pragma once
// A play scene run headless from a store the test fills: a watching
// GameLayer that logs the pieces of its frame step, test enemies, and
// recorded audio.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "enemies/enemy_controller.h"
#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/platform/ad_plugin.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/key_value_store.h"
#include "play/game_layer.h"
#include "play/play_assets.h"
#include "player/my_ship.h"

namespace playtest {

using Log = std::vector<std::string>;

// Records every sound into the shared log as "play <file>".
class LoggingAudio : public eng::RecordingAudioEngine {
public:
    explicit LoggingAudio(Log* log) : log_(log) {}
    int play(const std::string& file, bool loop, float volume) override {
        if (log_ && logging) log_->push_back("play " + file);
        return RecordingAudioEngine::play(file, loop, volume);
    }
    bool logging = true;

private:
    Log* log_;
};

class LoggingController : public EnemyController {
public:
    explicit LoggingController(Log* log) : log_(log) {}
    void createEnemies(std::list<Enemy*>& list) override {
        log_->push_back("createEnemies");
        EnemyController::createEnemies(list);
    }

private:
    Log* log_;
};

// An enemy whose damage is logged; a boss that falls tells the play scene,
// as the boss code does.
class TestEnemy : public Enemy {
public:
    TestEnemy(Log* log, int vitality_) : log_(log) {
        vitality = vitality_;
        vitalityIni = vitality_;
    }
    // Plain vitality, with none of the boss driver's phases or pass-on: the
    // play scene's own rules show on their own.
    bool damage(int power, kMyBullet /*kind*/) override {
        if (log_) log_->push_back("damage " + std::to_string(power));
        vitality -= power;
        if (vitality >= 0 || finishSetFlg) return finished;
        finishSetFlg = true;
        finishCount = 60;
        if (reportBossDown) GameLayer::getGameLayer()->setStageBossCountNext();
        return true;
    }
    bool reportBossDown = false;

private:
    Log* log_;
};

// The play scene with its insides open to the test.
class ProbeLayer : public GameLayer {
public:
    static ProbeLayer* start(eng::RefPtr<eng::Scene>& holder) {
        auto layer = eng::makeRef<ProbeLayer>();
        ProbeLayer* raw = layer.get();
        holder = buildScene(layer);
        return raw;
    }

    ~ProbeLayer() override {
        if (destroyed) *destroyed = true;
    }
    bool* destroyed = nullptr;

    void cleanupEnemies() override { note("cleanupEnemies"); GameLayer::cleanupEnemies(); }
    void updateLabel() override { note("updateLabel"); }
    void updateImage() override { note("updateImage"); }
    void setGameBGM(int, int) override { note("setGameBGM"); }
    void gameClear() override { note("gameClear"); GameLayer::gameClear(); }
    void gameOver() override { note("gameOver"); GameLayer::gameOver(); }
    void checkCollision() override { note("checkCollision"); }
    void bulletAllItemClose() override { note("bulletAllItemClose"); }

    void watch(Log* log) {
        log_ = log;
        if (log) {
            enemyController = std::make_unique<LoggingController>(log);
        } else {
            enemyController = std::make_unique<EnemyController>();
        }
    }

    // Adds an enemy as the spawn code does: to the scene and the list.
    TestEnemy* addEnemy(int tag, eng::Vec2 at, int pattern = 0, int vitality = 1000, Log* log = nullptr) {
        auto e = eng::makeRef<TestEnemy>(log, vitality);
        e->setPosition(at);
        e->patternId = pattern;
        addChild(e, kZOrderEnemy, tag);
        enemyList.push_back(e.get());
        return e.get();
    }

    int count(const std::string& what) const { return counts_.count(what) ? counts_.at(what) : 0; }

    using GameLayer::bombBtnOpaValue;
    using GameLayer::bombBtnPosValue;
    using GameLayer::bombCount;
    using GameLayer::bombStyle;
    using GameLayer::bossRushTableNum;
    using GameLayer::bossRushLastTableNum;
    using GameLayer::cheatNoHitFlg;
    using GameLayer::dispScore;
    using GameLayer::doubleTapCount;
    using GameLayer::doubleTapValue;
    using GameLayer::firstHitFlg;
    using GameLayer::frameCount;
    using GameLayer::gameClearFlg;
    using GameLayer::gameEndCount;
    using GameLayer::grazeCount;
    using GameLayer::grazeRadius;
    using GameLayer::hitAcceptTimeMax;
    using GameLayer::hitRadius;
    using GameLayer::itemCloseRadius;
    using GameLayer::lifeCount;
    using GameLayer::limitTimeMax;
    using GameLayer::playClock;
    using GameLayer::score;
    using GameLayer::slideValue;
    using GameLayer::spellBgDelay;

private:
    void note(const std::string& what) {
        ++counts_[what];
        if (log_) log_->push_back(what);
    }
    Log* log_ = nullptr;
    std::map<std::string, int> counts_;
};

class PlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        runner = std::make_unique<eng::HeadlessRunner>(11);
        eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
        audio = &static_cast<LoggingAudio&>(eng::AudioEngine::setCurrent(std::make_unique<LoggingAudio>(&log)));
        audio->logging = false;
        eng::AdPlugin::setCurrent(std::make_unique<eng::AdPlugin>());
        PlayAssets::setAssetDirectory(std::string(VELMORA_BINARY_DIR) + "/assets");
    }
    // The logging audio engine writes into this test's log: the silent
    // engine the process starts with takes its place again, so that a later
    // test's sounds never reach a log that is gone.
    void TearDown() override {
        holder = nullptr;
        eng::Director::shared().reset();
        eng::AudioEngine::setCurrent(std::make_unique<eng::NullAudioEngine>());
        audio = nullptr;
    }

    void set(const std::string& key, int value) { eng::KeyValueStore::shared().setIntegerForKey(key, value); }
    int stored(const std::string& key, int def = -999) { return eng::KeyValueStore::shared().getIntegerForKey(key, def); }

    // Builds the play scene from the store and makes it the running scene.
    ProbeLayer* startGame() {
        game = ProbeLayer::start(holder);
        eng::Director::shared().runWithScene(holder);
        runner->step();
        return game;
    }
    void step(uint64_t n = 1) { runner->step(n); }
    // Steps one frame with the log on, and returns what it recorded.
    Log stepLogged() {
        log.clear();
        game->watch(&log);
        audio->logging = true;
        step();
        audio->logging = false;
        game->watch(nullptr);
        return log;
    }
    // Drags the finger by d, as one move event before the next step.
    void drag(eng::Vec2 d) {
        const uint64_t f = runner->frame() + 1;
        runner->touchDown(f, {160, 200});
        runner->touchMove(f, eng::Vec2(160, 200) + d);
        runner->touchUp(f, eng::Vec2(160, 200) + d);
        step();
    }
    int playsOf(const std::string& file) const {
        int n = 0;
        for (const auto& e : audio->eventsOf(eng::RecordingAudioEngine::Call::Play)) n += e.file == file;
        return n;
    }

    std::unique_ptr<eng::HeadlessRunner> runner;
    eng::RefPtr<eng::Scene> holder;
    ProbeLayer* game = nullptr;
    LoggingAudio* audio = nullptr;
    Log log;
};

}  // namespace playtest
