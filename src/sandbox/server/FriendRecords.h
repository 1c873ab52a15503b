#pragma once

#include "runtime/base/Value.h"
#include "runtime/io/Directory.h"
#include "sandbox/Neighbours.h"

#include <array>
#include <map>
#include <optional>

namespace vavar {

/// Makes up the friends' progress. Their scores follow each level's own star thresholds, so that a
/// player beats some and not others, and they are the same every time.
class FriendRecords {
public:
    explicit FriendRecords(Directory package) : _package(std::move(package)) {}

    /// In the form of a saved state.
    [[nodiscard]] Value recordOf(const Neighbour& neighbour);

private:
    using Thresholds = std::array<int, 3>;

    [[nodiscard]] const Thresholds& thresholdsOf(int level);
    [[nodiscard]] const Value& newPlayer();

    Directory _package;
    std::map<int, Thresholds> _thresholds;
    std::optional<Value> _newPlayer;
};

} // namespace vavar
