// Stage 2, boss 4.
#include "patterns/stage02_kit.h"

void stage02Boss4(PatternCall&) {}
