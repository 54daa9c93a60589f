// Stage 2, boss 6.
#include "patterns/stage02_kit.h"

void stage02Boss6(PatternCall&) {}
