#pragma once
// The stage-2 bodies, one file per boss.
#include "patterns/pattern_kit.h"

void stage02Boss1(PatternCall& c);
void stage02Boss2(PatternCall& c);
void stage02Boss3(PatternCall& c);
void stage02Boss4(PatternCall& c);
void stage02Boss5(PatternCall& c);
void stage02Boss6(PatternCall& c);
void stage02Boss7(PatternCall& c);
void stage02Boss8(PatternCall& c);
