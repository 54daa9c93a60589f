// Stage 2, boss 5.
#include "patterns/stage02_kit.h"

void stage02Boss5(PatternCall&) {}
