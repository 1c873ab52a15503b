/*
 * Stores timeline bundles by id and tracks one installed instance per thread.
 */
#include "gamePrototype/display/Animations.h"

namespace vavar::match3 {

namespace {
thread_local Animations* installed = nullptr;
}

Animations* Animations::instance() {
    return installed;
}

Animations::Animations() {
    installed = this;
}

Animations::~Animations() {
    // If A is made and then B, destroying A must leave B installed.
    if (installed == this) {
        installed = nullptr;
    }
}

const Timelines* Animations::getBundle(std::string_view id) const {
    const auto found = _bundles.find(id);
    // The pointer leads into the map, so it must not outlive this object.
    return found == _bundles.end() ? nullptr : &found->second;
}

} // namespace vavar::match3
