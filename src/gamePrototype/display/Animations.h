#pragma once

#include "runtime/timeline/Timeline.h"

#include <map>

namespace vavar::match3 {

/// Bundles of timelines that were converted elsewhere, by id. Those of the module's own archives
/// are in `AnimationsController`. Making one installs it as its thread's instance.
class Animations {
public:
    /// Null while the module is not loaded.
    [[nodiscard]] static Animations* instance();

    Animations();
    Animations(const Animations&) = delete;
    Animations& operator=(const Animations&) = delete;
    ~Animations();

    void addBundle(const std::string& id, Timelines bundle) { _bundles[id] = std::move(bundle); }
    /// Null for an unknown id.
    [[nodiscard]] const Timelines* getBundle(std::string_view id) const;

private:
    std::map<std::string, Timelines, std::less<>> _bundles;
};

} // namespace vavar::match3
