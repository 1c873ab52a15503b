/*
 * Hands each section of the module's configuration to the type that keeps its table.
 */
#include "gamePrototype/settings/Settings.h"

#include "gamePrototype/settings/Catalogues.h"
#include "gamePrototype/settings/ConstantsVO.h"
#include "gamePrototype/settings/CountersVO.h"
#include "gamePrototype/settings/EffectVO.h"

namespace vavar::match3 {

// The tables are thread-local, so this has to run on every thread that reads them; a second call
// replaces the constants, counters and effects of the first.
void applySettings(const Value& config) {
    GemVO::parse(config["gems"]);
    BlockVO::parse(config["blocks"]);
    IngredientVO::parse(config["ingredients"]);
    DecorVO::parse(config["decor"]);
    MultiplierVO::parse(config["multiplier"]);
    CountersVO::parse(config["counters"]);
    BonusVO::parse(config["bonuses"]);
    ConstantsVO::parse(config["constants"]);
    EffectVO::parse(config["effects"]);
}

} // namespace vavar::match3
