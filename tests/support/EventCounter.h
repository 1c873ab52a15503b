#pragma once

#include "runtime/base/EventDispatcher.h"

namespace vavar {

/// Counts the events of one type that a dispatcher's listeners hear.
class EventCounter final : public Owner {
public:
    EventCounter(EventDispatcher* source, std::string_view type) {
        source->addEventListener(type, {this, [this] { ++_count; }});
    }

    /// How many there were since this was last asked.
    int take() { return std::exchange(_count, 0); }

private:
    int _count = 0;
};

} // namespace vavar
