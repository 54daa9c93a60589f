#pragma once
// A records fixture that also logs the sounds a body plays straight from a
// file: by the audio engine (at the boss's effect volume) and by the simple
// player (at full gain).
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/audio_engine.h"
#include "engine/platform/simple_audio.h"

template <class Base>
class FileSoundsTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        auto a = std::make_unique<eng::RecordingAudioEngine>();
        engineLog = a.get();
        eng::AudioEngine::setCurrent(std::move(a));
        auto s = std::make_unique<eng::RecordingAudioEngine>();
        simpleLog = s.get();
        eng::SimpleAudio::setShared(std::make_unique<eng::SimpleAudio>(std::move(s)));
    }
    void TearDown() override {
        eng::SimpleAudio::setShared(std::make_unique<eng::SimpleAudio>(nullptr));
        eng::AudioEngine::setCurrent(std::make_unique<eng::RecordingAudioEngine>());
        Base::TearDown();
    }
    // The volumes of the "se_e_boon.m4a" plays in a log.
    static std::vector<float> boons(const eng::RecordingAudioEngine* log) {
        std::vector<float> v;
        for (const auto& e : log->eventsOf(eng::RecordingAudioEngine::Call::Play)) {
            if (e.file == "se_e_boon.m4a") v.push_back(e.volume);
        }
        return v;
    }
    eng::RecordingAudioEngine* engineLog = nullptr;
    eng::RecordingAudioEngine* simpleLog = nullptr;
};
