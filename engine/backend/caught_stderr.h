#pragma once
// Standard error caught for a while: what libraries print there while the
// game looks for a display (libwayland's "error: XDG_RUNTIME_DIR is invalid
// or not set in the environment." when there is none at all) is kept aside,
// to be said or dropped once it is known whether the window opened. Only for
// moments when no other thread of the game's writes there.
#include <string>

namespace eng {

class CaughtStderr {
public:
    CaughtStderr();
    ~CaughtStderr() { release(); }
    CaughtStderr(const CaughtStderr&) = delete;
    CaughtStderr& operator=(const CaughtStderr&) = delete;

    // Gives standard error back; what was written to it meanwhile.
    std::string release();

private:
    int saved_ = -1, caught_ = -1;
};

}  // namespace eng
