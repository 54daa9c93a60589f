// Stage 2, boss 8.
#include "patterns/stage02_kit.h"

void stage02Boss8(PatternCall&) {}
