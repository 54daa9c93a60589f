/*
 * Holds the process-wide audio engine, which starts silent, turns sound names into files on disk,
 * and implements the recording engine for tests. The recorder keeps two records: events_ is the
 * full log of requests, while active_ holds just the sounds not yet stopped. Clearing the log
 * therefore leaves isPlaying() and volumeOf() unchanged.
 */
#include "engine/platform/audio_engine.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/process_wide.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
ProcessWide<AudioEngine> currentEngine([]() -> std::unique_ptr<AudioEngine> {
    return std::make_unique<NullAudioEngine>();
});
}  // namespace

AudioEngine& AudioEngine::current() { return currentEngine.get(); }
AudioEngine& AudioEngine::setCurrent(std::unique_ptr<AudioEngine> engine) {
    return currentEngine.set(std::move(engine));
}

std::vector<std::string> soundFileCandidates(const std::string& assetDir, const std::string& name) {
    // With std::filesystem, an absolute name replaces assetDir instead of being appended to it.
    fs::path p = assetDir.empty() ? fs::path(name) : fs::path(assetDir) / name;
    std::vector<std::string> out{p.string()};
    for (const char* ext : {".ogg", ".wav"}) {
        fs::path alt = p;
        alt.replace_extension(ext);
        // Skips a repeat when the name already has that extension: "a.ogg" gives "a.ogg" and
        // "a.wav", while "a.m4a" gives three candidates.
        if (std::find(out.begin(), out.end(), alt.string()) == out.end()) out.push_back(alt.string());
    }
    return out;
}

std::string resolveSoundFile(const std::string& assetDir, const std::string& name) {
    std::error_code ec;
    // Passing ec makes a failed lookup count as no match instead of throwing.
    for (const std::string& c : soundFileCandidates(assetDir, name))
        if (fs::is_regular_file(c, ec)) return c;
    return {};
}

// --- recording ---------------------------------------------------------------

int RecordingAudioEngine::play(const std::string& file, bool loop, float volume) {
    int id = nextId();
    events_.push_back({Call::Play, id, file, loop, volume});
    active_.push_back({id, volume});
    return id;
}

void RecordingAudioEngine::stop(int id) {
    // Logged even when the id is unknown or already stopped; only the erase below depends on a
    // match.
    events_.push_back({Call::Stop, id, {}, false, 0.0f});
    std::erase_if(active_, [id](const Active& a) { return a.id == id; });
}

void RecordingAudioEngine::stopAll() {
    events_.push_back({Call::StopAll, 0, {}, false, 0.0f});
    active_.clear();
}

void RecordingAudioEngine::setVolume(int id, float volume) {
    // The volume is recorded as passed in, and a stopped id gets an event but no new active entry.
    events_.push_back({Call::SetVolume, id, {}, false, volume});
    for (Active& a : active_)
        if (a.id == id) a.volume = volume;
}

void RecordingAudioEngine::preload(const std::string& file) {
    events_.push_back({Call::Preload, 0, file, false, 0.0f});
}

bool RecordingAudioEngine::isPlaying(int id) const {
    return std::any_of(active_.begin(), active_.end(), [id](const Active& a) { return a.id == id; });
}

float RecordingAudioEngine::volumeOf(int id) const {
    for (const Active& a : active_)
        if (a.id == id) return a.volume;
    // Zero is a valid volume for a playing sound, so a negative value marks one that is not
    // playing.
    return -1.0f;
}

std::vector<RecordingAudioEngine::Event> RecordingAudioEngine::eventsOf(Call call) const {
    std::vector<Event> out;
    std::copy_if(events_.begin(), events_.end(), std::back_inserter(out),
                 [call](const Event& e) { return e.call == call; });
    return out;
}

}  // namespace eng
