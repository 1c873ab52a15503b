#pragma once

#include "runtime/base/Event.h"

namespace vavar {

/// What every event of the data tree can tell about itself. Only `DataBaseEvent` derives from it.
class DataBaseNativeEvent : public Event {
public:
    enum class Phase { atTarget = 2, bubbling = 3 };

    [[nodiscard]] Phase eventPhase() const { return target() == currentTarget() ? Phase::atTarget : Phase::bubbling; }
    [[nodiscard]] std::string toString() const;

private:
    friend class DataBaseEvent;

    DataBaseNativeEvent(std::string_view type, bool bubbles, bool cancelable) : Event(type, bubbles, cancelable) {}
};

/// The one kind of event that may bubble up the data tree. Subclasses add type names only.
class DataBaseEvent : public DataBaseNativeEvent {
public:
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view REMOVED = "removed";

    explicit DataBaseEvent(std::string_view type, bool bubbles = false, bool cancelable = false)
        : DataBaseNativeEvent(type, bubbles, cancelable) {}

    /// The same event before anybody has heard it.
    [[nodiscard]] DataBaseEvent clone() const { return DataBaseEvent(type(), bubbles(), cancelable()); }
};

} // namespace vavar
