#include "playthrough.h"

namespace playthrough {

Result play(const Options& options) {
    Options o = options;
    if (o.assetDir.empty()) o.assetDir = VELMORA_BINARY_DIR "/assets";
    return sim::run(o);
}

}  // namespace playthrough
