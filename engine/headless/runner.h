#pragma once
// Runs the engine with no window, as fast as the CPU allows: tests and the
// launcher step frames, inject touches at given frames and look into the
// scene graph. Touch events due at frame N are delivered just before step N.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/base/types.h"

namespace eng {

class Renderer;

enum class TouchPhase { Down, Move, Up, Cancel };

struct ScriptedTouch {
    uint64_t frame;
    TouchPhase phase;
    Vec2 location;
    int id = 0;
    int line = 0;  // where a parsed script has it, for messages
};

class HeadlessRunner {
public:
    // Resets the director and seeds the game's random source.
    explicit HeadlessRunner(uint64_t seed = 1);
    ~HeadlessRunner();

    void touch(uint64_t frame, TouchPhase phase, Vec2 location, int id = 0);
    void touchDown(uint64_t frame, Vec2 p) { touch(frame, TouchPhase::Down, p); }
    void touchMove(uint64_t frame, Vec2 p) { touch(frame, TouchPhase::Move, p); }
    void touchUp(uint64_t frame, Vec2 p) { touch(frame, TouchPhase::Up, p); }
    // A press and release at one point: down at `frame`, up on the next.
    void tap(uint64_t frame, Vec2 p);
    void addScript(const std::vector<ScriptedTouch>& script);

    // Steps n frames (fewer if the application asked to end).
    void step(uint64_t n = 1);
    // Steps until pred() holds or max frames pass; returns whether it held.
    bool stepUntil(const std::function<bool()>& pred, uint64_t maxFrames);
    uint64_t frame() const;

    // Called after every step (traces, screenshots).
    void setAfterStep(std::function<void(uint64_t frame)> fn) { afterStep_ = std::move(fn); }
    void setRenderer(Renderer* r) { renderer_ = r; }

    // Delivers the scripted touches due by `frame` (the frame about to be
    // stepped); step() does this itself, a window's loop calls it.
    void deliverTouchesDue(uint64_t frame);

    // The longest line a touch script may have (comments included).
    static constexpr size_t kMaxTouchScriptLine = 1024;
    // Parses "FRAME down|move|up X Y" lines; returns false with a message
    // naming the line on a bad or overlong one. The stream is read a line at
    // a time, never whole.
    static bool parseTouchScript(const std::string& text, std::vector<ScriptedTouch>& out, std::string& error);
    static bool parseTouchScript(std::istream& in, std::vector<ScriptedTouch>& out, std::string& error);
    // Parses the script in the file at `path`, which may be a pipe: waiting
    // for its writer ends at a first stop signal, with false. False with the
    // whole message, the path in it, when it cannot be read or parsed.
    static bool readTouchScript(const std::string& path, std::vector<ScriptedTouch>& out, std::string& error);

private:
    std::vector<ScriptedTouch> pending_;  // sorted by frame, then by arrival
    size_t next_ = 0;
    std::function<void(uint64_t)> afterStep_;
    Renderer* renderer_ = nullptr;
};

}  // namespace eng
