#pragma once

#include "runtime/base/Object.h"
#include "runtime/base/Value.h"

#include <optional>

namespace vavar {

/// What the platform reads of a level file. The board itself reads `raw_config`.
class ILevelPrototypeConfig : public Object {
public:
    /// The scores that earn one, two and three stars.
    struct Stars {
        int star1 = 0;
        int star2 = 0;
        int star3 = 0;
    };

    struct Background {
        std::string ident;
    };

    struct AdvConfig {
        /// Selects the level's default rewards.
        std::optional<std::string> mode;
    };

    /// The lives that starting the level takes.
    struct EnergyCosts {
        int levelPassed = 0;
        int levelNotPassed = 0;
    };

    /// The charge that a chargeable booster needs, and the colour of its ball.
    struct BoosterConfig {
        double value = 0;
        std::string color;
    };

    [[nodiscard]] virtual const Value& raw_config() const = 0;
    [[nodiscard]] virtual Stars stars() const = 0;

    // A format that says nothing of these keeps the empty answers.
    [[nodiscard]] virtual std::string levelMode() const { return {}; }
    [[nodiscard]] virtual Background background() const { return {}; }
    [[nodiscard]] virtual Value music() const { return Value::object(); }
    [[nodiscard]] virtual AdvConfig advConfig() const { return {}; }
    [[nodiscard]] virtual EnergyCosts energyCosts() const { return {}; }
    [[nodiscard]] virtual std::optional<BoosterConfig> boosterConfig() const { return std::nullopt; }
};

} // namespace vavar
