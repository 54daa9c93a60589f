#include "screens/retry_menu.h"

#include "screens/simple_screen.h"

eng::RefPtr<eng::Scene> RetryMenu::scene() { return makeScreenScene<RetryMenu>(); }
