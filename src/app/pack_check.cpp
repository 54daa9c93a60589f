#include "app/pack_check.h"

#include <optional>
#include <set>
#include <vector>

#include "engine/platform/sdl_audio_engine.h"
#include "engine/resources/asset_check.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/load_report.h"
#include "play/play_files.h"

namespace velmora {

int checkPlayPack(const std::string& dir) {
    const playfiles::Files files = playfiles::everyFile();
    auto at = [&](const std::string& name) { return eng::FileUtils::joinPath(dir, name); };

    // What each file's check finds: what the game cannot do without, and
    // what it goes on without. The pictures' decoding is most of the time a
    // check takes, so the files are checked side by side.
    struct Found {
        std::vector<eng::AssetProblem> refused;
        std::optional<eng::AssetProblem> said;
    };
    std::vector<std::function<Found()>> checks;
    for (const playfiles::FrameList& list : files.frameLists)
        checks.push_back([&, list] { return Found{eng::frameListProblems(at(list.file), list.frames), {}}; });
    for (const playfiles::BitmapFont& font : files.bitmapFonts)
        checks.push_back([&, font] { return Found{eng::bitmapFontProblems(at(font.file), font.glyphs), {}}; });
    for (const std::string& picture : files.pictures) {
        checks.push_back([&, picture] {
            Found f;
            if (std::string why = eng::pictureProblem(at(picture)); !why.empty()) f.refused.push_back({at(picture), why});
            return f;
        });
    }
    for (const std::string& definition : files.particleDefinitions) {
        checks.push_back([&, definition] {
            eng::ParticleProblems p = eng::particleDefinitionProblems(dir, definition);
            Found f{{}, std::move(p.definition)};
            if (p.picture) f.refused.push_back(std::move(*p.picture));
            return f;
        });
    }
    std::vector<Found> found(checks.size());
    eng::runChecksSideBySide(checks.size(), [&](size_t i) { found[i] = checks[i](); });

    std::set<std::string> named;
    for (const Found& f : found)
        for (const eng::AssetProblem& p : f.refused)
            if (named.insert(p.file).second) eng::reportLoadFailure(p.file, p.reason);
    for (const Found& f : found)
        if (f.said && !named.count(f.said->file)) eng::reportLoadFailure(f.said->file, f.said->reason);

    // Said as the mixer says them, so that a window's run does not say them
    // twice. One after the other: SDL's WAV reader is set up for each. The
    // effects are short and read whole; a track is read up to its samples.
    for (const std::string& sound : files.soundEffects)
        if (auto p = eng::soundProblem(dir, sound)) eng::reportLoadFailure(p->file, p->reason);
    for (const std::string& track : files.music)
        if (auto p = eng::soundProblem(dir, track, eng::SoundCheck::Header))
            eng::reportLoadFailure(p->file, p->reason);
    return static_cast<int>(named.size());
}

}  // namespace velmora
