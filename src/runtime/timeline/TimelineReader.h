#pragma once

#include "runtime/base/Value.h"
#include "runtime/timeline/TimelineConfig.h"

namespace vavar {

/// What the timeline being read may use of its archive. Each operation throws to refuse.
class TimelineSupplies {
public:
    virtual ~TimelineSupplies() = default;

    virtual TimelineRegion region(const std::string& name) = 0;
    virtual Ref<Timeline> nestedTimeline(const std::string& id) = 0;
    /// Asked before the keyframes are expanded, which takes memory for each layer of each frame.
    virtual void reserve(std::size_t instances) = 0;
};

/// Reads the JSON of a ".jiv" file and expands its keyframes into frames. Throws if it is unsound.
[[nodiscard]] TimelineConfig readTimeline(const Value& source, TimelineSupplies& supplies);

} // namespace vavar
