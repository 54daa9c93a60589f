/*
 * Builds trace lines from the counts that one registered callback supplies; the callback is shared
 * by the whole process and a later registration replaces it.
 */
#include "app/frame_trace.h"

#include <cstdio>

#include "engine/base/random.h"

namespace velmora {

namespace {
TraceProvider& provider() {
    static TraceProvider p;
    return p;
}
}  // namespace

void setTraceProvider(TraceProvider p) { provider() = std::move(p); }

// The first test matters: calling an empty std::function throws.
bool readTraceCounts(FrameTraceCounts& c) { return provider() && provider()(c); }

std::string traceLine(uint64_t frame) {
    FrameTraceCounts c;
    // With no game running the counts keep their zeros, and the line is still written with play=0.
    bool playing = provider() && provider()(c);
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "frame=%llu play=%d score=%lld lives=%d bombs=%d enemies=%d bullets=%d lasers=%d beams=%d "
                  "items=%d shots=%d draws=%llu",
                  static_cast<unsigned long long>(frame), playing ? 1 : 0, c.score, c.lives, c.bombs, c.enemies,
                  c.enemyBullets, c.lasers, c.beams, c.items, c.playerShots,
                  static_cast<unsigned long long>(eng::Random::game().drawCount()));
    return buf;
}

}  // namespace velmora
