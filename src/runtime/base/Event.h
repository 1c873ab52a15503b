#pragma once

#include <string>
#include <string_view>

namespace vavar {

class EventDispatcher;

/// Something that happened, named by a string. Events live on the stack of whoever dispatches
/// them; a subclass adds its type names and a typed payload.
class Event {
public:
    static constexpr std::string_view CANCEL = "cancel";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view RESIZE = "resize";

    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false)
        : _type(type), _bubbles(bubbles), _cancelable(cancelable) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    [[nodiscard]] const std::string& type() const { return _type; }
    [[nodiscard]] bool bubbles() const { return _bubbles; }
    [[nodiscard]] bool cancelable() const { return _cancelable; }

    /// Where the event was dispatched, and whose listeners are hearing it now.
    [[nodiscard]] EventDispatcher* target() const { return _delivery.target; }
    [[nodiscard]] EventDispatcher* currentTarget() const { return _delivery.currentTarget; }

    /// Keeps the event from the ancestors; the other listeners here still hear it.
    void stopPropagation() { _delivery.stopped = true; }
    void stopImmediatePropagation() { _delivery.stopped = _delivery.stoppedAtOnce = true; }
    void preventDefault() { _prevented = _cancelable; }

    [[nodiscard]] bool isStopped() const { return _delivery.stopped; }
    [[nodiscard]] bool isDefaultPrevented() const { return _prevented; }

private:
    friend class EventDispatcher;

    struct Delivery {
        EventDispatcher* target = nullptr;
        EventDispatcher* currentTarget = nullptr;
        bool stopped = false;
        bool stoppedAtOnce = false;
    };

    std::string _type;
    Delivery _delivery;
    bool _bubbles;
    bool _cancelable;
    bool _prevented = false;
};

} // namespace vavar
