#include "screens/title_layer.h"

#include "screens/simple_screen.h"

eng::RefPtr<eng::Scene> TitleLayer::scene() { return makeScreenScene<TitleLayer>(); }

bool TitleLayer::init() { return true; }
