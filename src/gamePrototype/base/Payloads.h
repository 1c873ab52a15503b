#pragma once

#include "gamePrototype/Boosters.h"
#include "gamePrototype/balance/BalanceLevel.h"
#include "gamePrototype/balance/LevelFile.h"
#include "gamePrototype/modules/level/model/vo/LogItem.h"

#include <variant>

// What a message between modules can carry.
namespace vavar::match3 {

struct BoughtMoves {
    int amount = 0;
};

/// Asks for the board to show a star that was won.
struct StarUpdate {
    int newStars = 0;
};

/// Marks an update that only follows a change of the selected booster.
struct RegimeUpdate {};

/// All that the board is told, when it opens and at each update.
struct LevelModuleData {
    /// Valid while the message is being delivered.
    const BalanceLevel* level = nullptr;
    /// The enabled kinds of item, and their cumulative shares.
    std::vector<int> graphicIds;
    std::vector<double> graphicProb;
    Regime regime = Regime::NONE;
    int moves = 0;
    int lastColor = 0;
    bool enabled = false;
    bool playing = false;
    bool isSuper = false;
    bool tasksDone = false;
    bool regimeOnly = false;
    std::optional<int> newStars;
};

/// Plain data is the data form of the receiving module's model.
using Payload = std::variant<Value, LevelFile, BoughtMoves, StarUpdate, RegimeUpdate, LogItemStore, LevelModuleData>;

} // namespace vavar::match3
