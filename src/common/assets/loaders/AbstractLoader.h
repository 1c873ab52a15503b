#pragma once

#include "common/assets/loaders/LoaderEvent.h"
#include "runtime/base/EventDispatcher.h"
#include "runtime/base/Result.h"

namespace vavar {

/// Fetches one file for an asset. It reports with a `LoaderEvent`, and never inside `load`.
class AbstractLoader : public EventDispatcher {
public:
    explicit AbstractLoader(std::string url) : _url(std::move(url)) {}

    [[nodiscard]] const std::string& url() const { return _url; }
    AbstractLoader& setPath(std::string url);

    /// Abandons a load that is under way.
    virtual AbstractLoader& load() = 0;
    virtual AbstractLoader& save(std::string_view content) = 0;

    /// No report follows for the load that is under way.
    void clear() { cancelCallbacks(); }
    void dispose() { clear(); }

protected:
    void report(Result<std::string>& outcome);
    void reportProgress() { dispatchEvent(LoaderEvent(LoaderEvent::PROGRESS)); }

private:
    std::string _url;
};

} // namespace vavar
