// Kind 0: the scripts of familiars and road enemies, chosen by pattern id.
// An id without a script stands and never fires; the scripts come with the
// stage-script code.
#include "enemies/enemy.h"

void Enemy01::update2() {}
