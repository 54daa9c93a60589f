#include "engine/backend/x_display.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "engine/backend/caught_stderr.h"

#if VELMORA_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace eng {

namespace {

// Whether a connection to `address` is taken at all, whatever the server
// then says to the client.
bool connects(const sockaddr* address, socklen_t length) {
    const int fd = ::socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool taken = ::connect(fd, address, length) == 0;
    ::close(fd);
    return taken;
}

// Whether an X server listens where `display` ("host:N.S", ":N", "unix:N")
// says: the local socket of display N (abstract, then in /tmp/.X11-unix) or
// the host's port 6000 + N.
bool listens(const std::string& display) {
    const size_t colon = display.rfind(':');
    if (colon == std::string::npos) return false;
    const std::string host = display.substr(0, colon);
    const int number = std::atoi(display.c_str() + colon + 1);
    if (host.empty() || host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        for (bool abstract : {true, false}) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const size_t at = abstract ? 1 : 0;
            if (at + path.size() >= sizeof address.sun_path) return false;
            std::memcpy(address.sun_path + at, path.data(), path.size());
            const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + at + path.size() + (abstract ? 0 : 1));
            if (connects(reinterpret_cast<const sockaddr*>(&address), length)) return true;
        }
        if (host == "unix") return false;
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.empty() ? "localhost" : host.c_str(), std::to_string(6000 + number).c_str(), &hints,
                      &found) != 0)
        return false;
    bool taken = false;
    for (const addrinfo* a = found; a && !taken; a = a->ai_next) taken = connects(a->ai_addr, a->ai_addrlen);
    ::freeaddrinfo(found);
    return taken;
}

}  // namespace

std::string xDisplayRefusal() {
#if VELMORA_HAVE_X11
    const char* named = std::getenv("DISPLAY");
    if (!named || !*named) return {};
    const std::string display = named;
    // What the X library prints on the way is the display's answer.
    CaughtStderr caught;
    Display* opened = XOpenDisplay(display.c_str());
    std::string said = caught.release();
    if (opened) {
        XCloseDisplay(opened);
        return {};
    }
    if (!listens(display)) return {};
    while (!said.empty() && (said.back() == '\n' || said.back() == ' ')) said.pop_back();
    for (char& c : said)
        if (c == '\n') c = ' ';
    return "the display " + display + " refused the connection" + (said.empty() ? "" : " (" + said + ")");
#else
    return {};
#endif
}

}  // namespace eng
