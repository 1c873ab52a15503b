#pragma once

#include "runtime/base/Event.h"

namespace vavar {

/// What a screen tells its manager.
class ComponentEvent : public Event {
public:
    static constexpr std::string_view NEED_HIDE = "need_hide";

    using Event::Event;
};

} // namespace vavar
