#pragma once
// The X display a window would go to, asked once SDL found none it could
// use: told apart is a display that is there and turned the game away (an
// X server that wants a cookie the game was not given) from one that is not
// there at all.
#include <string>

namespace eng {

// Why the X display DISPLAY names refused this game's connection, in the
// display's own words where it gave any ("the display :1 refused the
// connection (Authorization required, ...)"). Empty when DISPLAY names
// none, when nothing answers there, or when the display takes the game.
std::string xDisplayRefusal();

}  // namespace eng
