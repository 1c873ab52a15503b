#pragma once

#include "runtime/base/Clock.h"
#include "runtime/base/Value.h"
#include "runtime/io/Directory.h"
#include "sandbox/Neighbours.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace vavar {

/// Makes up the friends' progress. Their scores follow each level's own star thresholds, so that a
/// player beats some and not others, and they are the same every time.
class FriendRecords {
public:
    explicit FriendRecords(Directory package) : _package(std::move(package)) {}

    /// In the form of a saved state.
    [[nodiscard]] Value recordOf(const Neighbour& neighbour);
    /// The same as JSON text, last played at that moment. A crowd's answers are written so, since a
    /// copy of the whole saved state for each record would cost the sandbox more than the game.
    [[nodiscard]] std::string textOf(const Neighbour& neighbour, Milliseconds lastLoginTime);

private:
    using Thresholds = std::array<int, 3>;

    /// The levels of the neighbour, and the stars that they hold in all.
    [[nodiscard]] std::pair<ValueArray, int> levelsOf(const Neighbour& neighbour);

    [[nodiscard]] const Thresholds& thresholdsOf(int level);
    [[nodiscard]] const Value& newPlayer();

    Directory _package;
    std::map<int, Thresholds> _thresholds;
    std::optional<Value> _newPlayer;
    /// The members of a new player's state that are the same in every record, as JSON text.
    std::optional<std::string> _sameInAll;
};

} // namespace vavar
