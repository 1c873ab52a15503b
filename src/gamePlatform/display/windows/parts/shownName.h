#pragma once

#include "gamePlatform/managers/LayoutController.h"

#include <string>

namespace vavar {

class UITextField;
class UserData;

/// The first name on one line: line breaks and other control characters become blanks. It was cut
/// where it was read (`boundedName`), so it costs no more than what a field shows. The local player
/// has no name before connecting, and is "You". Show it as plain text, through `showName`.
[[nodiscard]] std::string shownName(const UserData& user);

/// Every screen that shows a friend's name does so through these. The name stays on one line,
/// shrinks no further than it can be read, and beyond that is cut short with "…" between two
/// characters as a reader sees them, never inside a flag, a joined emoji or a conjunct.
void showName(UITextField& field, const UserData& user);
/// In every text field that the selector finds.
void showName(const LayoutController& layout, const LayoutController::Selector& selector, const UserData& user);

} // namespace vavar
