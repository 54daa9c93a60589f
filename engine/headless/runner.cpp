/*
 * Steps the shared director a given number of frames and feeds it scripted touches just before the
 * frame they are due in. From next_ on, pending_ is sorted by frame; touch and addScript write
 * only to that part, and delivery moves next_ forward. Script parsing stands apart: it appends
 * touches to the caller's vector, which can then go to addScript.
 */
#include "engine/headless/runner.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <sstream>

#include "engine/base/random.h"
#include "engine/director/director.h"
#include "engine/input/touch.h"
#include "engine/platform/pipe_reader.h"
#include "engine/scene/node.h"
#include "engine/ui/particle_system.h"

namespace eng {

HeadlessRunner::HeadlessRunner(uint64_t seed) {
    // The reset comes before the seeding, so anything drawn while old scenes are torn down cannot
    // shift the new streams. The director is shared, so making a second runner also ends the
    // scenes of the first.
    Director::shared().reset();
    Random::game().seed(seed);
    ParticleSystem::reseedEmitters(seed);
}

HeadlessRunner::~HeadlessRunner() = default;

void HeadlessRunner::touch(uint64_t frame, TouchPhase phase, Vec2 location, int id) {
    ScriptedTouch t{frame, phase, location, id};
    // The search begins at next_, so a new touch never lands among delivered ones, and it goes
    // after those of the same frame, which keeps the order of the calls.
    auto it = std::upper_bound(pending_.begin() + static_cast<long>(next_), pending_.end(), t,
                               [](const ScriptedTouch& a, const ScriptedTouch& b) { return a.frame < b.frame; });
    pending_.insert(it, t);
}

void HeadlessRunner::tap(uint64_t frame, Vec2 p) {
    touchDown(frame, p);
    // The finger lifts one frame later, so one frame runs with it down.
    touchUp(frame + 1, p);
}

// A script may come in any order: appended, then sorted once (stably, so
// touches of one frame keep their order), never inserted one by one.
void HeadlessRunner::addScript(const std::vector<ScriptedTouch>& script) {
    pending_.insert(pending_.end(), script.begin(), script.end());
    std::stable_sort(pending_.begin() + static_cast<long>(next_), pending_.end(),
                     [](const ScriptedTouch& a, const ScriptedTouch& b) { return a.frame < b.frame; });
}

uint64_t HeadlessRunner::frame() const { return Director::shared().getFrameCount(); }

void HeadlessRunner::deliverTouchesDue(uint64_t due) {
    auto& d = TouchDispatcher::shared();
    // The test is <=, so a touch scripted for a frame already past is delivered at the next step
    // instead of blocking the queue.
    while (next_ < pending_.size() && pending_[next_].frame <= due) {
        // Copied, and next_ moved on, before the call: a handler that queues another touch may
        // make the vector move its storage.
        const ScriptedTouch t = pending_[next_++];
        switch (t.phase) {
            case TouchPhase::Down: d.touchBegan(t.id, t.location); break;
            case TouchPhase::Move: d.touchMoved(t.id, t.location); break;
            case TouchPhase::Up: d.touchEnded(t.id, t.location); break;
            case TouchPhase::Cancel: d.touchCancelled(t.id, t.location); break;
        }
    }
    // Delivered touches are let go once they make up most of the queue, so a
    // finger that moves every frame of a long run keeps the queue short.
    if (next_ >= 1024 && next_ * 2 >= pending_.size()) {
        // With 3000 touches queued this waits until 1500 are delivered. Fewer or as many are then
        // shifted down as are removed, so the cost per touch stays small.
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(next_));
        next_ = 0;
    }
}

void HeadlessRunner::step(uint64_t n) {
    Director& dir = Director::shared();
    for (uint64_t i = 0; i < n && !dir.isEndRequested(); ++i) {
        // stepFrame raises the counter before it does its work, so touches marked for frame N
        // arrive just before frame N runs. afterStep_ then receives that same N.
        deliverTouchesDue(frame() + 1);
        dir.stepFrame(renderer_);
        if (afterStep_) afterStep_(frame());
    }
}

bool HeadlessRunner::stepUntil(const std::function<bool()>& pred, uint64_t maxFrames) {
    // The condition is tested before each step and once more after the last, so a maxFrames of 0
    // still tests it once. After an end request step does nothing, and the loop only repeats the
    // test.
    for (uint64_t i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        step(1);
    }
    return pred();
}

bool HeadlessRunner::parseTouchScript(const std::string& text, std::vector<ScriptedTouch>& out, std::string& error) {
    std::istringstream in(text);
    return parseTouchScript(in, out, error);
}

bool HeadlessRunner::parseTouchScript(std::istream& in, std::vector<ScriptedTouch>& out, std::string& error) {
    // One line at a time into a fixed buffer: a file without line breaks
    // (a device that never ends) is refused at its first long line instead
    // of being read whole.
    char buf[kMaxTouchScriptLine + 2];
    int lineNo = 0;
    for (;;) {
        // The buffer holds kMaxTouchScriptLine + 1 characters and the terminator. A longer line
        // sets failbit without eofbit; a line exactly one over the limit reads normally and is
        // caught by the strlen test.
        in.getline(buf, sizeof buf);
        const std::streamsize got = in.gcount();
        // gcount includes the line break, so an empty line gives 1, and 0 at the end of the file
        // means that no line is left.
        if (got == 0 && in.eof()) break;
        ++lineNo;
        const bool ended = !in.fail() || in.eof();  // a line break, or the end of the file
        if (!ended || std::strlen(buf) > kMaxTouchScriptLine) {
            error = "line " + std::to_string(lineNo) + ": longer than " + std::to_string(kMaxTouchScriptLine) +
                    " characters; a touch line is FRAME down|move|up X Y";
            return false;
        }
        if (in.bad()) {
            error = "line " + std::to_string(lineNo) + ": cannot be read";
            return false;
        }
        std::string line(buf);
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream ls(line);
        std::string word;
        long long frame;
        float x, y;
        if (!(ls >> frame)) {
            // No frame number is fine when the line is blank or held only a comment; any other
            // text there is an error.
            if (line.find_first_not_of(" \t\r") == std::string::npos) {
                if (in.eof()) break;
                continue;
            }
            error = "line " + std::to_string(lineNo) + ": expected FRAME down|move|up X Y";
            return false;
        }
        std::string rest;
        // The last read has to fail, so "5 down 10 20 x" is refused. The frame is read as signed,
        // so that -1 is seen as negative and not wrapped to a huge number.
        if (!(ls >> word >> x >> y) || frame < 0 || (ls >> rest)) {
            error = "line " + std::to_string(lineNo) + ": expected FRAME down|move|up X Y";
            return false;
        }
        TouchPhase phase;
        if (word == "down") phase = TouchPhase::Down;
        else if (word == "move") phase = TouchPhase::Move;
        else if (word == "up") phase = TouchPhase::Up;
        else {
            error = "line " + std::to_string(lineNo) + ": unknown touch '" + word + "'";
            return false;
        }
        // Scripted touches all use finger 0. Those added before a bad line stay in out even though
        // the call returns false.
        out.push_back({static_cast<uint64_t>(frame), phase, Vec2(x, y), 0, lineNo});
        if (in.eof()) break;
    }
    return true;
}

bool HeadlessRunner::readTouchScript(const std::string& path, std::vector<ScriptedTouch>& out, std::string& error) {
    PipeReader file;
    if (!file.open(path, error)) {
        error = "cannot read the touch script: " + error;
        return false;
    }
    std::istream in(&file);
    const bool parsed = parseTouchScript(in, out, error);
    // The read error is looked at before the parse result, since a file cut off between two lines
    // could otherwise pass for a complete, shorter script.
    if (file.error() != 0) {
        error = path + ": cannot be read: " + std::strerror(file.error());
        return false;
    }
    if (!parsed) error = path + ": " + error;
    return parsed;
}

}  // namespace eng
