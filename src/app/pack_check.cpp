#include "app/pack_check.h"

#include <filesystem>
#include <set>
#include <vector>

#include "engine/platform/sdl_audio_engine.h"
#include "engine/resources/asset_check.h"
#include "engine/resources/load_report.h"
#include "engine/ui/font_library.h"
#include "play/play_files.h"

namespace velmora {

int checkPlayPack(const std::string& dir) {
    const playfiles::Files files = playfiles::everyFile();
    auto at = [&](const std::string& name) { return (std::filesystem::path(dir) / name).string(); };

    std::vector<eng::AssetProblem> refused;
    auto add = [&](std::vector<eng::AssetProblem> found) {
        for (eng::AssetProblem& p : found) refused.push_back(std::move(p));
    };
    for (const std::string& list : files.frameLists) add(eng::frameListProblems(at(list)));
    for (const std::string& font : files.bitmapFonts) add(eng::bitmapFontProblems(at(font)));
    for (const std::string& font : files.trueTypeFonts)
        if (std::string why = eng::FontLibrary::shared().fontFileProblem(at(font)); !why.empty())
            refused.push_back({at(font), why});
    for (const std::string& picture : files.pictures)
        if (std::string why = eng::pictureProblem(at(picture)); !why.empty()) refused.push_back({at(picture), why});
    std::set<std::string> named;
    for (const eng::AssetProblem& p : refused)
        if (named.insert(p.file).second) eng::reportLoadFailure(p.file, p.reason);

    // Said as the mixer says them, so that a window's run does not say them twice.
    for (const std::string& sound : files.soundEffects)
        if (auto p = eng::soundProblem(dir, sound)) eng::reportLoadFailure(p->file, p->reason);
    for (const std::string& track : files.music)
        if (auto p = eng::soundProblem(dir, track, eng::SoundCheck::Present))
            eng::reportLoadFailure(p->file, p->reason);
    return static_cast<int>(named.size());
}

}  // namespace velmora
