/*
 * Decides whether a level file can be played, and returns it wrapped as a `LevelFile` or a failure
 * that starts with the file's name. `parse` turns text into a value and hands it to `read`, which
 * checks the stars, the counts and the cells; callers that already hold a parsed config start at
 * `read`.
 */
#include "gamePrototype/balance/LevelFile.h"

#include "gamePrototype/balance/BalanceLevel.h"
#include "runtime/base/Json.h"

#include <cmath>

namespace vavar::match3 {
namespace {

/// What is wrong with a file; nothing if all is well.
using Fault = std::optional<std::string>;

/// Each of a tree's fruits is a record and a picture of its own.
constexpr int MOST_FRUITS = 100;
/// The rules count up and down from these numbers, which must leave them room to.
constexpr double LARGEST_COUNT = 1e9;

Fault checkStars(const Value& stars) {
    for (std::size_t i = 0; i < StarScores().size(); ++i) {
        if (!stars[i].isNumber()) {
            return R"("stars" must list three scores)";
        }
    }
    return std::nullopt;
}

Fault checkCounts(const Value& config) {
    // Converted to double before `abs`, because the smallest int has no positive counterpart.
    const auto sizeOf = [](const Value& count) { return std::abs(static_cast<double>(count.toInt())); };
    for (const char* key : {"move", "spiderCount"}) {
        if (sizeOf(config[key]) > LARGEST_COUNT) {
            return fmt::format(R"("{}" is out of range)", key);
        }
    }
    // Sizes are added, not signed counts, so opposite signs cannot cancel out: 900 million and
    // minus 900 million make 1.8 billion and are refused.
    double goals = 0;
    for (const Member& slot : config["tasks"].members()) {
        goals += sizeOf(slot.value["count"]);
    }
    return goals > LARGEST_COUNT ? Fault(R"(the "count" of "tasks" is out of range)") : std::nullopt;
}

Fault checkCell(const std::string& key, const Value& cell) {
    if (!cell.isObject()) {
        return fmt::format(R"("cells" lacks "{}")", key);
    }
    // An empty type passes; only a name that `CellType` does not know is refused.
    if (const std::string type = cell["type"].toString(); !type.empty() && !fromName<CellType>(type)) {
        return fmt::format(R"(cell "{}" has the unknown "type" "{}")", key, type);
    }
    if (cell["blockCounter"].toInt() > MOST_FRUITS) {
        return fmt::format(R"(the "blockCounter" of cell "{}" is too large)", key);
    }
    for (const char* coordinate : {"parentBlockX", "parentBlockY"}) {
        const int place = cell[coordinate].toInt();
        // The parent's place matters only if the cell claims to have one. It must then lie from 0
        // to `BOARD_SIZE` - 1.
        if (cell["existParentBlock"].toBool() && (place < 0 || place >= BOARD_SIZE)) {
            return fmt::format(R"(the "{}" of cell "{}" is off the board)", coordinate, key);
        }
    }
    return std::nullopt;
}

Fault checkCells(const Value& cells) {
    // Goes by the board's coordinates and not by the file's entries, so a cell that is absent is
    // noticed.
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            const std::string key = LevelFile::cellKey(x, y);
            if (Fault fault = checkCell(key, cells[key])) {
                return fault;
            }
        }
    }
    return std::nullopt;
}

} // namespace

Result<LevelFile> LevelFile::parse(std::string_view fileName, std::string_view text) {
    Result<Value> config = parseJson(text);
    if (!config) {
        return Failure{fmt::format("{}: {}", fileName, config.error())};
    }
    return read(fileName, *std::move(config));
}

Result<LevelFile> LevelFile::read(std::string_view fileName, Value config) {
    // All three checks run before the loop starts, and the first fault in this order is the one
    // reported. They only look at `config`, which is moved into the result afterwards.
    for (const Fault& fault : {checkStars(config["stars"]), checkCounts(config), checkCells(config["cells"])}) {
        if (fault) {
            return Failure{fmt::format("{}: {}", fileName, *fault)};
        }
    }
    return LevelFile(std::move(config));
}

std::string LevelFile::cellKey(int x, int y) {
    // The column comes first: x 3 and y 5 give "3_5".
    return fmt::format("{}_{}", x, y);
}

} // namespace vavar::match3
