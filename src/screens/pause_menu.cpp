#include "screens/pause_menu.h"

#include "screens/simple_screen.h"

eng::RefPtr<eng::Scene> PauseMenu::scene() { return makeScreenScene<PauseMenu>(); }
