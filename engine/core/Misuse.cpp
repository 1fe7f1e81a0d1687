/*
 * Logs a misuse before any abort; builds without NDEBUG, or with TSUMEKOMI_STOP_ON_MISUSE defined,
 * abort and the others return.
 */
#include "engine/core/Misuse.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

bool misuseStopsTheRun() {
#if !defined(NDEBUG) || defined(TSUMEKOMI_STOP_ON_MISUSE)
    return true;
#else
    return false;
#endif
}

void reportMisuse(const std::string& what) {
    log("misuse: %s", what.c_str());
    if (misuseStopsTheRun()) std::abort();
}

}  // namespace engine
