/*
 * Tracks, per thread, the store that was made last.
 */
#include "gamePrototype/display/Assets.h"

#include "runtime/base/Errors.h"

namespace vavar::match3 {

namespace {
thread_local Assets* installed = nullptr;
}

Assets& Assets::instance() {
    if (!installed) {
        throw Error("The match-3 module has no asset store");
    }
    return *installed;
}

Assets::Assets() {
    installed = this;
}

Assets::~Assets() {
    // A newer store may have taken this place, and destroying the older one must not uninstall it.
    if (installed == this) {
        installed = nullptr;
    }
}

} // namespace vavar::match3
