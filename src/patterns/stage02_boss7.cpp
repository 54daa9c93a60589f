// Stage 2, boss 7.
#include "patterns/stage02_kit.h"

void stage02Boss7(PatternCall&) {}
