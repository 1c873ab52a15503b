#pragma once

#include "gamePrototype/modules/level/model/LevelModel.h"
#include "gamePrototype/modules/level/model/vo/Match.h"

namespace vavar::match3 {

struct MatchQuery {
    /// A longer run gives only its last `max` items.
    int min = 3;
    int max = 5;
    /// The items of horizontal matches are in no vertical one.
    bool useExclude = true;
    /// The first of these that is in a match becomes its main item; otherwise chance picks one.
    std::span<const int> replaceIds;
    /// A line that is part of an L, a T or a cross gives that shape.
    bool searchAngle = true;
    /// No run starts in ice.
    bool excludeFrozen = true;
};

/// The matches on the board: the horizontal ones from the top, then the vertical ones from the left.
[[nodiscard]] std::vector<Match> lookMatches(LevelModel& model, const MatchQuery& query = {});

/// The lines of three that one swap would make: the horizontal ones first, each kind by the age of
/// its first item. A swap that makes several is listed for each.
[[nodiscard]] std::vector<Match> lookPossibleMatches(const LevelModel& model);

} // namespace vavar::match3
