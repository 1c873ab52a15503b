#include "runtime/base/Errors.h"

#include "runtime/base/Log.h"

namespace vavar {

Signal<const std::exception&>& uncaughtErrors() {
    thread_local Signal<const std::exception&> signal;
    return signal;
}

void reportUncaught(const std::exception& error) {
    // The application prints a fatal error itself, as its last line.
    if (!dynamic_cast<const FatalError*>(&error)) {
        logError("Uncaught error: {}", error.what());
    }
    uncaughtErrors().dispatch(error);
}

} // namespace vavar
