#include "screens/how_to_layer.h"

#include "screens/screen_common.h"

eng::RefPtr<eng::Scene> HowToLayer::scene() { return makeScreenScene<HowToLayer>(); }

bool HowToLayer::init() { return initStandIn("bar_how_to_play.png", "bar_how_to_play_rs.png", true); }
