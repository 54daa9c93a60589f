/*
 * Asks the X server for the window's current size, writing w and h only after every check has
 * passed.
 */
#include "engine/backend/window_system_size.h"

#if VELMORA_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace eng {

bool windowSystemSize(SDL_Window* window, int& w, int& h) {
#if VELMORA_HAVE_X11
    SDL_SysWMinfo info;
    // SDL reads this version to decide how to fill info, so it comes first.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return false;
    w = attributes.width;
    h = attributes.height;
    return true;
#else
    (void)window, (void)w, (void)h;
    return false;
#endif
}

}  // namespace eng
