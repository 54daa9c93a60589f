#pragma once
// The game's audio engine: music and most sound effects go through the one
// current instance. play() returns an id (the first is 1; an engine never
// hands out the same id twice) that stop() and setVolume() take; the game
// keeps the id of its music in the store so the next screen can stop or
// re-level it. Ids that are unknown or whose sound has ended are ignored.
//
// A sound named "x.m4a" is looked for as "x.m4a", then "x.ogg", then "x.wav"
// in the asset directory. A sound that cannot be found or decoded plays
// silence and still gets a fresh id: a missing file is never an error.
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    virtual int play(const std::string& file, bool loop, float volume) = 0;
    virtual void stop(int id) = 0;
    virtual void stopAll() = 0;
    // volume 0..1 (clamped).
    virtual void setVolume(int id, float volume) = 0;
    virtual void preload(const std::string& file) = 0;
    // Whether the sound of `id` is still audible (false on silent backends).
    virtual bool isPlaying(int id) const = 0;

    void setAssetDirectory(std::string dir) { assetDir_ = std::move(dir); }
    const std::string& assetDirectory() const { return assetDir_; }

    // The process-wide engine; a silent one until the launcher sets another.
    static AudioEngine& current();
    // Takes ownership; null is ignored. Returns the engine now current.
    static AudioEngine& setCurrent(std::unique_ptr<AudioEngine> engine);

protected:
    int nextId() { return ++lastId_; }

private:
    int lastId_ = 0;
    std::string assetDir_;
};

// The files to try, in order, for a sound name: the name itself, then the same
// name as .ogg and as .wav (the mixer has no decoder for .m4a).
std::vector<std::string> soundFileCandidates(const std::string& assetDir, const std::string& name);
// The first candidate that exists, or empty.
std::string resolveSoundFile(const std::string& assetDir, const std::string& name);

// Plays nothing; for headless runs and machines without sound.
class NullAudioEngine : public AudioEngine {
public:
    int play(const std::string&, bool, float) override { return nextId(); }
    void stop(int) override {}
    void stopAll() override {}
    void setVolume(int, float) override {}
    void preload(const std::string&) override {}
    bool isPlaying(int) const override { return false; }
};

// Plays nothing and records every request, for tests of the game's sound
// logic. A sound counts as playing from play() until it is stopped.
class RecordingAudioEngine : public AudioEngine {
public:
    enum class Call { Play, Stop, StopAll, SetVolume, Preload };
    struct Event {
        Call call;
        int id = 0;            // Play (the id returned), Stop, SetVolume
        std::string file;      // Play, Preload
        bool loop = false;     // Play
        float volume = 0.0f;   // Play, SetVolume
    };

    int play(const std::string& file, bool loop, float volume) override;
    void stop(int id) override;
    void stopAll() override;
    void setVolume(int id, float volume) override;
    void preload(const std::string& file) override;
    bool isPlaying(int id) const override;

    const std::vector<Event>& events() const { return events_; }
    std::vector<Event> eventsOf(Call call) const;
    // The volume of a playing sound as last set, or -1.
    float volumeOf(int id) const;
    void clearEvents() { events_.clear(); }

private:
    struct Active {
        int id;
        float volume;
    };
    std::vector<Event> events_;
    std::vector<Active> active_;
};

}  // namespace eng
