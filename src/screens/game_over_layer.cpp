#include "screens/game_over_layer.h"

#include "screens/simple_screen.h"

eng::RefPtr<eng::Scene> GameOverLayer::scene() { return makeScreenScene<GameOverLayer>(); }
