#pragma once

#include "runtime/base/Event.h"
#include "runtime/base/Value.h"

namespace vavar {

/// The answer to a request of the game-server client, or a failure that the game cannot survive.
class ServerControllerEvent final : public Event {
public:
    static constexpr std::string_view REQUEST_COMPLETE = "requestComplete";
    static constexpr std::string_view FATAL_ERROR = "fatalError";

    explicit ServerControllerEvent(std::string_view type, std::string_view ident = {}, Value data = {},
                                   bool bubbles = false)
        : Event(type, bubbles), _ident(ident), _data(std::move(data)) {}

    /// What the call that made the request returned.
    [[nodiscard]] const std::string& ident() const { return _ident; }
    /// A text, a list of records or an empty object, as the request says; absent after a failure.
    [[nodiscard]] const Value& data() const { return _data; }
    /// For the one listener that takes the answer over.
    [[nodiscard]] Value& editData() { return _data; }

private:
    std::string _ident;
    Value _data;
};

} // namespace vavar
