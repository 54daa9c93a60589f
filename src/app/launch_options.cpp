/*
 * Turns the launcher's arguments into a LaunchOptions in one pass from left to right. Options are
 * matched by their exact text, and one that needs a value takes it from the argument that follows,
 * so a repeated single-value option keeps the last value. The first mistake ends the pass with a
 * message in error, and fields set before it stay set.
 */
#include "app/launch_options.h"

#include "app/parse_number.h"

namespace velmora {

const char* launchHelpText() {
    return "Usage: velmora [options]\n"
           "Play Velmora in a window (the mouse is the finger), or run it headless.\n"
           "Close the window to quit (Ctrl-C in the terminal too); either way the game saves.\n"
           "\n"
           "  --headless              run with no window, as fast as the CPU allows\n"
           "  --frames N              quit after N frames\n"
           "  --seed N                seed the game's random source (default: from the system)\n"
           "  --data-dir DIR          where the store lives, used by one game at a time\n"
           "                          (default: $XDG_DATA_HOME/velmora, else ~/.local/share/velmora)\n"
           "  --assets DIR            pictures, sounds and fonts (default: the built asset pack)\n"
           "  --lang en|ja|zh|ru|es|other   the device language the game sees\n"
           "  --software              use the software renderer\n"
           "  --scale N               window scale (default: the largest that fits)\n"
           "  --fullscreen            fill the screen\n"
           "  --set KEY=VALUE         write an integer key into the store this run uses, before\n"
           "                          launch (repeatable; with --start play written again after\n"
           "                          the launch steps)\n"
           "  --start title|play      open the title (default) or go straight to a play scene\n"
           "                          using the mode and selections in the store\n"
           "  --touch-script FILE     lines 'FRAME down|move|up X Y' in design points\n"
           "  --screenshot FILE.png   save the last frame\n"
           "  --screenshot-every N DIR  save every Nth frame into DIR\n"
           "  --trace FILE            one line per frame: score, lives, bombs, live objects, random draws\n"
           "  --help                  show this text\n";
}

bool parseLaunchOptions(const std::vector<std::string>& args, LaunchOptions& out, std::string& error) {
    // Moves the caller's index onto the value, so the loop goes on after it. The value is taken
    // whatever it looks like: "--trace --headless" names a trace file "--headless" and leaves the
    // window on.
    auto need = [&](size_t& i, const std::string& opt, std::string& value) {
        if (i + 1 >= args.size()) {
            error = opt + " needs a value";
            return false;
        }
        value = args[++i];
        return true;
    };
    // An empty path is refused here because the launcher reads an empty path field as the option
    // not being given.
    auto needPath = [&](size_t& i, const std::string& opt, std::string& value) {
        if (!need(i, opt, value)) return false;
        if (value.empty()) {
            error = opt + " needs a path";
            return false;
        }
        return true;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--software") {
            out.software = true;
        } else if (a == "--fullscreen") {
            out.fullscreen = true;
        } else if (a == "--help" || a == "-h") {
            // The pass goes on after this, so "--help --bogus" is still refused.
            out.help = true;
        } else if (a == "--frames" || a == "--seed") {
            // Parsed into a plain number first, since the fields are optionals: "--frames 0" sets
            // a value of 0, which differs from no --frames at all.
            uint64_t n;
            if (!need(i, a, v)) return false;
            if (!parseNumber(v, n)) {
                error = a + " takes a whole number, not '" + v + "'";
                return false;
            }
            (a == "--frames" ? out.frames : out.seed) = n;
        } else if (a == "--scale") {
            if (!need(i, a, v)) return false;
            // 0 is the field's default for the largest fit, so it cannot be asked for by number.
            if (!parseNumber(v, out.scale) || out.scale < 1 || out.scale > 16) {
                error = "--scale takes a whole number from 1 to 16, not '" + v + "'";
                return false;
            }
        } else if (a == "--data-dir" || a == "--assets" || a == "--touch-script" || a == "--trace") {
            // The last arm of the choice below takes whatever is left, so a path option added to
            // this test needs its own arm or it would overwrite the trace path.
            if (!needPath(i, a, v)) return false;
            (a == "--data-dir" ? out.dataDir : a == "--assets" ? out.assetsDir : a == "--touch-script" ? out.touchScript : out.trace) = v;
        } else if (a == "--lang") {
            if (!need(i, a, v)) return false;
            out.language = eng::languageFromCode(v);
            if (!out.language) {
                error = "--lang takes en, ja, zh, ru, es or other, not '" + v + "'";
                return false;
            }
        } else if (a == "--set") {
            if (!need(i, a, v)) return false;
            auto eq = v.find('=');
            int value;
            // The split is at the first '=', so a key cannot hold one. Testing for npos first
            // matters: npos + 1 wraps to 0, and a bare "5" would be parsed as its own value.
            if (eq == std::string::npos || eq == 0 || !parseNumber(v.substr(eq + 1), value)) {
                error = "--set takes KEY=VALUE with a whole-number value, not '" + v + "'";
                return false;
            }
            // Repeats are all kept in order; the launcher writes them in turn, so the last one for
            // a key wins.
            out.storeSets.emplace_back(v.substr(0, eq), value);
        } else if (a == "--start") {
            if (!need(i, a, v)) return false;
            if (v == "title") out.start = StartScreen::Title;
            else if (v == "play") out.start = StartScreen::Play;
            else {
                error = "--start takes title or play, not '" + v + "'";
                return false;
            }
        } else if (a == "--screenshot") {
            if (!needPath(i, a, out.screenshot)) return false;
        } else if (a == "--screenshot-every") {
            if (!need(i, a, v)) return false;
            // Takes two arguments, the count and then the folder: "--screenshot-every 10 shots"
            // moves the index by two. A count of 0 is refused because it is the field's value for
            // no series.
            if (!parseNumber(v, out.screenshotEvery) || out.screenshotEvery < 1) {
                error = "--screenshot-every takes a frame count of 1 or more and a folder";
                return false;
            }
            if (!needPath(i, a, out.screenshotDir)) return false;
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return false;
        }
    }
    return true;
}

}  // namespace velmora
