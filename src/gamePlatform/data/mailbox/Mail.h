#pragma once

namespace vavar {

/// The types of record in the game server's mailbox.
struct Mail {
    static constexpr int TYPE_DAILY = 2;
};

} // namespace vavar
