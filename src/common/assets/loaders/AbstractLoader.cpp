#include "common/assets/loaders/AbstractLoader.h"

#include "runtime/base/Log.h"

namespace vavar {

AbstractLoader& AbstractLoader::setPath(std::string url) {
    _url = std::move(url);
    return *this;
}

void AbstractLoader::report(Result<std::string>& outcome) {
    if (outcome) {
        dispatchEvent(LoaderEvent(LoaderEvent::COMPLETE, *outcome));
    } else {
        // Only whoever asked for the file knows whether its loss is worth the player's attention.
        logDebug("LOADER ERROR! Url: {}", _url);
        logDebug("{}", outcome.error());
        dispatchEvent(LoaderEvent(LoaderEvent::ERROR));
    }
}

} // namespace vavar
