#pragma once

#include "runtime/base/Clock.h"
#include "runtime/base/Event.h"

namespace vavar {

/// The plain events of the display list.
struct DisplayEvent {
    /// These two bubble. An object hears that it is removed while it still has its parent.
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view REMOVED = "removed";
    /// These two go to an object and all its descendants, parents first.
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    /// A button was pressed and released. It bubbles.
    static constexpr std::string_view TRIGGERED = "triggered";
};

/// Sent in every frame to the objects on a stage that listen for it.
class EnterFrameEvent final : public Event {
public:
    static constexpr std::string_view ENTER_FRAME = "enterFrame";

    explicit EnterFrameEvent(Seconds passedTime) : Event(ENTER_FRAME), _passedTime(passedTime) {}

    [[nodiscard]] Seconds passedTime() const { return _passedTime; }

private:
    Seconds _passedTime;
};

} // namespace vavar
