#pragma once

#include "runtime/base/Result.h"
#include "runtime/base/Value.h"

namespace vavar {

/// The player object in the text of a state file, which holds it bare or as a list's first item.
/// A level, booster, amulet or mail record without its ident is left out, with a warning.
Result<Value> parseSavedState(std::string_view text);

/// Why `parseSavedState` would find no player in the text, if it would not. It warns of nothing.
Result<void> checkSavedState(std::string_view text);

/// The text of a state file that holds this player object.
[[nodiscard]] std::string formatSavedState(const Value& player);

/// What a saved state tells the game server about the device. It is never read back.
struct DeviceFacts {
    /// The launcher fills in the screen's size; the rest is asked of the system.
    [[nodiscard]] static DeviceFacts& current();

    std::string cpuArchitecture;
    std::string os;
    std::string manufacturer;
    int screenResolutionX = 0;
    int screenResolutionY = 0;

    void writeExternal(Value& output) const;
};

} // namespace vavar
