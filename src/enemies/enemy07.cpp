// Kind 6: only turns slowly, even while it dies.
#include "enemies/stage_script_kit.h"

void Enemy07::update2() {
    kit::appear(*this);
    kit::spin(*this, -0.25f);
}
