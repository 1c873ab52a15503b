#pragma once

#include "core/data/DataValueObjectContainer.h"
#include "runtime/base/Clock.h"

#include <map>

namespace vavar {

class UserLevelData;

/// The gates of "level_gates": levels before which a player must wait, pay or be helped by friends.
/// For a level without a gate the answers are 0 and empty.
class GateSettings final : public DataValueObjectContainer {
public:
    [[nodiscard]] int getPriceByLevel(int number) const { return gateAt(number).price; }
    [[nodiscard]] Milliseconds getDurationByLevel(int number) const { return gateAt(number).duration; }
    /// The region that lies behind the gate.
    [[nodiscard]] std::string getLocationByLevel(int number) const { return gateAt(number).location; }

    /// The first level from this one on whose gate stands in its player's way, or -1.
    [[nodiscard]] int getNearestNextLocationLevelNumber(const UserLevelData* level) const;

protected:
    void deserialize(const Value& input) override;

private:
    struct Gate {
        int price = 0;
        Milliseconds duration = 0;
        std::string location;
    };

    [[nodiscard]] Gate gateAt(int number) const;

    std::map<int, Gate> _gates;
};

} // namespace vavar
