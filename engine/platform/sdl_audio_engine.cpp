#include "engine/platform/sdl_audio_engine.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>

#include <cerrno>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/resources/asset_file.h"
#include "engine/resources/load_report.h"

namespace eng {

namespace {

std::string doesNotDecode(const std::string& why) { return "the sound does not decode (" + why + ")"; }

// SDL plays a WAV cut short up to where it ends; the game refuses it, so
// that a damaged file is said instead of playing a click. The environment
// may still ask for SDL's way.
void refuseShortWaves() { SDL_SetHintWithPriority(SDL_HINT_WAVE_TRUNCATION, "strict", SDL_HINT_DEFAULT); }

// Whether anything stands at a sound's candidate path (a file, something
// that is said not to be one, or a link that cannot be followed); the mixer
// and the launch check skip the rest.
bool isThere(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

// What is said of a sound none of whose files is there: named by its WAV,
// the form the pack's sounds take, rather than by the name the game plays it
// by, which may be one the mixer has no decoder for (an .m4a).
AssetProblem noSoundProblem(const std::string& assetDir, const std::string& name) {
    std::filesystem::path wave = soundFileCandidates(assetDir, name).front(), vorbis = wave;
    wave.replace_extension(".wav");
    vorbis.replace_extension(".ogg");
    return {wave.string(), "the file is missing, and so is " + vorbis.filename().string()};
}

int mixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// The shared sound device: its mixing channels, which engine and id each one
// plays for, and the decoded sounds kept for reuse.
class Mixer {
public:
    static Mixer& get() {
        static Mixer* mixer = new Mixer;  // lives for the whole process
        return *mixer;
    }

    bool open() {
        if (tried_) return ok_;
        tried_ = true;
        refuseShortWaves();
        std::string why;
        const std::vector<std::string> drivers = driverCandidates();
        for (const std::string& driver : drivers) {
            if (openWith(driver, why)) {
                channels_.resize(static_cast<size_t>(Mix_AllocateChannels(32)));
                ok_ = true;
                return true;
            }
        }
        // The last driver's complaint says little when none could have played.
        const bool ownPick = drivers.empty() || !drivers[0].empty();
        if (why.empty() || (ownPick && !hasSoundCard())) why = "no sound server answered and there is no sound card";
        std::fprintf(stderr, "audio: no sound device (%s); playing silently\n", why.c_str());
        return false;
    }

    // Effects and preloaded sounds are decoded once and kept; looped music is
    // decoded for each play and freed when it stops, so a long track does not
    // stay in memory after the music room moves on.
    Mix_Chunk* cached(const std::string& assetDir, const std::string& name) {
        auto it = cache_.find(key(assetDir, name));
        if (it != cache_.end()) return it->second;
        Mix_Chunk* chunk = load(assetDir, name);
        if (chunk) cache_.emplace(key(assetDir, name), chunk);
        return chunk;
    }
    Mix_Chunk* cachedOnly(const std::string& assetDir, const std::string& name) const {
        auto it = cache_.find(key(assetDir, name));
        return it == cache_.end() ? nullptr : it->second;
    }

    // The first candidate file that decodes. The file is opened and closed
    // here: the mixer does not always close a file it failed to decode, and
    // would wait on a pipe. A sound none of whose files decodes is said
    // once, with the mixer's reason, as the launch check says it.
    static Mix_Chunk* load(const std::string& assetDir, const std::string& name) {
        std::optional<AssetProblem> first;
        for (const std::string& path : soundFileCandidates(assetDir, name)) {
            if (!isThere(path)) continue;
            std::string why;
            if (SDL_RWops* rw = openAssetStream(path, "a sound", why)) {
                const Sint64 bytes = SDL_RWsize(rw);
                Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
                SDL_RWclose(rw);
                if (chunk) return chunk;
                why = bytes == 0 ? "the file is empty" : doesNotDecode(Mix_GetError());
            }
            if (!first) first = AssetProblem{path, why};
        }
        if (!first) first = noSoundProblem(assetDir, name);
        reportLoadFailure(first->file, first->reason);
        return nullptr;
    }

    // Starts `chunk` on a free channel for (owner, id); `owned` chunks are
    // freed with their channel. Returns false when nothing could be started.
    bool start(const void* owner, int id, Mix_Chunk* chunk, bool owned, bool loop, float volume) {
        int ch = freeChannel();
        if (ch < 0) {
            if (owned) Mix_FreeChunk(chunk);
            return false;
        }
        Mix_Volume(ch, mixVolume(volume));
        if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
            if (owned) Mix_FreeChunk(chunk);
            return false;
        }
        channels_[static_cast<size_t>(ch)] = {owner, id, owned ? chunk : nullptr};
        return true;
    }

    int find(const void* owner, int id) const {
        for (size_t i = 0; i < channels_.size(); ++i)
            if (channels_[i].owner == owner && channels_[i].id == id) return static_cast<int>(i);
        return -1;
    }

    void halt(int ch) {
        Mix_HaltChannel(ch);
        release(ch);
    }

    void haltAll(const void* owner) {
        for (size_t i = 0; i < channels_.size(); ++i)
            if (channels_[i].owner == owner) halt(static_cast<int>(i));
    }

private:
    // The drivers to try, in SDL's order: the one named in SDL_AUDIODRIVER
    // alone (empty: SDL's own pick), else each SDL offers that can reach a
    // device. Those that play straight to a sound card are left out when the
    // machine has none: their libraries (ALSA's, and sndio's on top of it)
    // fill the terminal with their own errors before failing.
    static std::vector<std::string> driverCandidates() {
        const char* asked = SDL_GetHint(SDL_HINT_AUDIODRIVER);
        if (asked && *asked) return {""};
        std::vector<std::string> out;
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
            const std::string name = SDL_GetAudioDriver(i);
            if (name == "disk" || name == "dummy") continue;  // they play to nothing
            if ((name == "alsa" || name == "sndio" || name == "dsp") && !hasSoundCard()) continue;
            out.push_back(name);
        }
        return out;
    }

    // Whether the kernel offers a playback device (ALSA's, or an OSS one).
    static bool hasSoundCard() {
        std::error_code ec;
        if (std::filesystem::exists("/dev/dsp", ec)) return true;
        for (std::filesystem::directory_iterator it("/dev/snd", ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.rfind("pcm", 0) == 0 && name.back() == 'p') return true;
        }
        return false;
    }

    // Opens the device through `driver` (empty: as SDL_AUDIODRIVER says);
    // false, with SDL's reason in `why` and the driver shut again, if it cannot.
    static bool openWith(const std::string& driver, std::string& why) {
        if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = SDL_GetError();
            return false;
        }
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            why = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        return true;
    }

    struct Channel {
        const void* owner = nullptr;
        int id = 0;
        Mix_Chunk* owned = nullptr;
    };

    static std::string key(const std::string& assetDir, const std::string& name) { return assetDir + '\n' + name; }

    void release(int ch) {
        Channel& c = channels_[static_cast<size_t>(ch)];
        if (c.owned) Mix_FreeChunk(c.owned);  // the channel is silent by now
        c = {};
    }

    int freeChannel() {
        for (size_t i = 0; i < channels_.size(); ++i) {
            if (!Mix_Playing(static_cast<int>(i))) {
                release(static_cast<int>(i));  // its sound ended by itself
                return static_cast<int>(i);
            }
        }
        if (channels_.size() >= 256) return -1;
        size_t first = channels_.size();
        channels_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(first * 2))));
        return channels_.size() > first ? static_cast<int>(first) : -1;
    }

    bool tried_ = false, ok_ = false;
    std::vector<Channel> channels_;
    std::unordered_map<std::string, Mix_Chunk*> cache_;
};

}  // namespace

bool SdlAudioEngine::deviceAvailable() { return Mixer::get().open(); }

SdlAudioEngine::~SdlAudioEngine() { stopAll(); }

int SdlAudioEngine::play(const std::string& file, bool loop, float volume) {
    int id = nextId();
    Mixer& m = Mixer::get();
    if (!m.open()) return id;
    Mix_Chunk* chunk = loop ? m.cachedOnly(assetDirectory(), file) : m.cached(assetDirectory(), file);
    bool owned = false;
    if (!chunk && loop) {
        chunk = Mixer::load(assetDirectory(), file);
        owned = chunk != nullptr;
    }
    if (chunk) m.start(this, id, chunk, owned, loop, volume);
    return id;
}

void SdlAudioEngine::stop(int id) {
    Mixer& m = Mixer::get();
    int ch = m.find(this, id);
    if (ch >= 0) m.halt(ch);
}

void SdlAudioEngine::stopAll() { Mixer::get().haltAll(this); }

void SdlAudioEngine::setVolume(int id, float volume) {
    int ch = Mixer::get().find(this, id);
    if (ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

void SdlAudioEngine::preload(const std::string& file) {
    Mixer& m = Mixer::get();
    if (m.open()) m.cached(assetDirectory(), file);
}

bool SdlAudioEngine::isPlaying(int id) const {
    int ch = Mixer::get().find(this, id);
    return ch >= 0 && Mix_Playing(ch);
}

namespace {

// Whether the mixer has a decoder for a file that begins with `magic` other
// than SDL's WAV reader, as it tells them apart: AIFF, VOC, Ogg (Vorbis or
// Opus), FLAC, MIDI and MP3. Whatever else is not a WAV it does not read.
bool isOtherMixerFormat(const unsigned char (&magic)[4]) {
    for (const char* known : {"FORM", "Crea", "OggS", "fLaC", "MThd"})
        if (std::memcmp(magic, known, 4) == 0) return true;
    return std::memcmp(magic, "ID3", 3) == 0 || (magic[0] == 0xFF && (magic[1] & 0xFE) == 0xFA);
}

uint32_t littleEndian32(const char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return SDL_SwapLE32(v);
}

// The mixer reads a WAV through SDL's reader, which takes the chunks before
// the samples and then the samples. Without reading them all: the chunks
// before them and the first few samples are put into a WAV of their own,
// which the same reader judges; that the file holds all the samples its
// header promises is told from its length.
std::string waveHeaderReason(SDL_RWops* rw, Sint64 size) {
    constexpr uint32_t kKeptChunk = 1 << 16;  // the format and its like; longer ones (comments) are skipped
    constexpr uint32_t kSampleBytes = 1 << 14;
    constexpr int kMostChunks = 10000;  // as many as SDL's reader goes through
    std::string wave(12, '\0');
    if (SDL_RWread(rw, wave.data(), 1, 12) != 12) return doesNotDecode("the file ends inside its header");
    // Appends a chunk of the file: its name, `length` as its length, and the
    // `bytes` that follow its head in the file (or as many as there are).
    auto append = [&](const char (&head)[8], uint32_t length, uint32_t bytes) {
        const size_t start = wave.size();
        const uint32_t stored = SDL_SwapLE32(length);
        wave.append(head, 4).append(reinterpret_cast<const char*>(&stored), 4).resize(start + 8 + bytes);
        wave.resize(start + 8 + SDL_RWread(rw, wave.data() + start + 8, 1, bytes));
        return start + 8;
    };
    uint32_t blockAlign = 0, promised = 0, held = 0;
    Sint64 at = 12;
    for (int chunks = 0; chunks < kMostChunks; ++chunks) {
        char head[8];
        if (SDL_RWseek(rw, at, RW_SEEK_SET) != at || SDL_RWread(rw, head, 1, 8) != 8) break;  // no samples: the reader says so
        const uint32_t length = littleEndian32(head + 4);
        if (std::memcmp(head, "data", 4) == 0) {
            promised = length;
            held = static_cast<uint32_t>(std::min<Sint64>(length, size - at - 8));
            uint32_t keep = std::min(held, kSampleBytes);
            if (keep < held && blockAlign > 0 && blockAlign <= keep) keep -= keep % blockAlign;  // whole blocks
            append(head, keep, keep);
            break;
        }
        const uint32_t padded = length + (length & 1);
        if (length <= kKeptChunk) {
            const size_t payload = append(head, length, padded);
            if (std::memcmp(head, "fmt ", 4) == 0 && wave.size() >= payload + 14)
                blockAlign = static_cast<uint8_t>(wave[payload + 12]) | static_cast<uint8_t>(wave[payload + 13]) << 8;
        }
        at += 8 + static_cast<Sint64>(padded);
    }
    const uint32_t riff = SDL_SwapLE32(static_cast<uint32_t>(wave.size() - 8));
    std::memcpy(wave.data() + 4, &riff, 4);
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1, &format, &samples, &length))
        return doesNotDecode(SDL_GetError());
    SDL_FreeWAV(samples);
    if (held < promised)
        return doesNotDecode("it is cut short: its samples end after " + std::to_string(held) + " of the " +
                             std::to_string(promised) + " bytes its header gives");
    return {};
}

// Why the mixer could not play the file at `path`, which is there; "" when
// it could.
std::string soundFileReason(const std::string& path, SoundCheck how) {
    std::string why;
    SDL_RWops* rw = openAssetStream(path, "a sound", why);
    if (!rw) return why;
    const Sint64 size = SDL_RWsize(rw);
    unsigned char magic[4] = {};
    const bool read = SDL_RWread(rw, magic, 1, 4) == 4;
    const bool wave = read && (std::memcmp(magic, "RIFF", 4) == 0 || std::memcmp(magic, "WAVE", 4) == 0);
    if (size == 0) {
        why = "the file is empty";
    } else if (!wave) {
        // Another format is the mixer's to decode, if it has a decoder for it.
        if (!read || !isOtherMixerFormat(magic)) why = doesNotDecode("Unrecognized audio format");
    } else if (SDL_RWseek(rw, 0, RW_SEEK_SET) != 0) {
        why = cannotReadReason(EIO);
    } else {
        refuseShortWaves();
        if (how == SoundCheck::Header) {
            why = waveHeaderReason(rw, size);
        } else {
            SDL_AudioSpec format;
            Uint8* samples = nullptr;
            Uint32 length = 0;
            SDL_RWops* whole = rw;
            rw = nullptr;  // SDL's reader closes it
            if (!SDL_LoadWAV_RW(whole, 1, &format, &samples, &length)) why = doesNotDecode(SDL_GetError());
            SDL_FreeWAV(samples);
        }
    }
    if (rw) SDL_RWclose(rw);
    return why;
}

}  // namespace

std::optional<AssetProblem> soundProblem(const std::string& assetDir, const std::string& name, SoundCheck how) {
    std::optional<AssetProblem> first;
    for (const std::string& path : soundFileCandidates(assetDir, name)) {
        if (!isThere(path)) continue;
        std::string why = noFileReason(path, "a sound");
        if (why.empty()) why = soundFileReason(path, how);
        if (why.empty()) return std::nullopt;
        if (!first) first = AssetProblem{path, std::move(why)};
    }
    // Said under the same name as the mixer says it, so that it is said once.
    if (!first) first = noSoundProblem(assetDir, name);
    return first;
}

}  // namespace eng
