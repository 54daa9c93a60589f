/*
 * Gives benchmark programs their main function, a lazily made temporary folder and a shared
 * failure flag. A benchmark asks for a path, which makes the folder on first use; if that fails,
 * the benchmark is skipped with the reason and the flag is set. After the run, main removes the
 * folder and turns the flag into the exit status.
 */
#include "bench/support/bench_support.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/platform/write_error.h"

namespace benchsupport {

namespace {

bool failed = false;

class RunFolder {
public:
    // The folder, made on the first call; empty with the reason when it
    // cannot be made.
    const std::string& path(std::string& why) {
        // A failed attempt leaves path_ empty, so the next call tries again.
        if (path_.empty()) {
            std::error_code ec;
            const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
            std::string pattern = ((ec ? std::filesystem::path("/tmp") : temp) / "velmora-bench-XXXXXX").string();
            // mkdtemp overwrites the six X characters in place, so pattern holds the real name
            // only after it succeeds.
            if (::mkdtemp(pattern.data()))
                path_ = pattern;
            else
                why = "cannot make a folder for the run's files at " + pattern + ": " + std::strerror(errno);
        }
        return path_;
    }
    void remove() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
        // Clearing the path makes a second removal do nothing, as when the destructor runs after
        // main's explicit call.
        path_.clear();
    }
    ~RunFolder() { remove(); }

private:
    std::string path_;
};

RunFolder runFolder;

}  // namespace

void fail(benchmark::State& state, const std::string& why) {
    failed = true;
    state.SkipWithError(why.c_str());
}

std::string runFile(benchmark::State& state, const std::string& name) {
    std::string why;
    const std::string& folder = runFolder.path(why);
    if (folder.empty()) {
        fail(state, why);
        return {};
    }
    return (std::filesystem::path(folder) / name).string();
}

}  // namespace benchsupport

int main(int argc, char** argv) {
    // A file past ulimit -f fails its benchmark with the limit named.
    eng::failWritesPastFileSizeLimit();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    benchsupport::runFolder.remove();
    return benchsupport::failed ? 1 : 0;
}
