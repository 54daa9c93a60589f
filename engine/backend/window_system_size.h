#pragma once
// A window's size as the window system itself has it, in window points.
#include <SDL.h>

namespace eng {

// False, leaving w and h alone, where the window system cannot be asked
// (any other than X11, or a build without it); then SDL's record is all
// there is.
bool windowSystemSize(SDL_Window* window, int& w, int& h);

}  // namespace eng
