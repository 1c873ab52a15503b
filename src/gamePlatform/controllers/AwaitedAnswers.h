#pragma once

#include "gamePlatform/controllers/platform/IServerController.h"

#include <functional>

namespace vavar {

class ServerControllerEvent;

/// Hands each answer of the game server to the one who waits for its ident, once.
class AwaitedAnswers final : public Owner {
public:
    using Listener = Callback<const Value&>;

    /// Some requests are never answered, so a wait is forgotten after this long.
    static constexpr Milliseconds PATIENCE = 600'000;

    explicit AwaitedAnswers(IServerController& server);

    void await(IServerController::Ident ident, Listener listener);

private:
    struct Wait {
        IServerController::Ident ident;
        Listener listener;
        Milliseconds since;
    };

    void onAnswer(ServerControllerEvent& answer);

    std::vector<Wait> _waits;
};

/// The JSON in the text of an answer; absent if there is none, or if it is malformed. A server client
/// that has read its answers already hands over anything but text as it read it, and that is
/// returned as it is.
[[nodiscard]] Value parseAnswer(const Value& text);
/// The same for an answer that may be large: `use` gets an answer that was read already where it
/// is, with no copy, which for a list of a few hundred thousand letters would take a frame.
void useAnswer(const Value& answer, const std::function<void(const Value&)>& use);

} // namespace vavar
