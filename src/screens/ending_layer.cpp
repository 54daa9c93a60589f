#include "screens/ending_layer.h"

#include "screens/simple_screen.h"

eng::RefPtr<eng::Scene> EndingLayer::scene() { return makeScreenScene<EndingLayer>(); }
