/*
 * Combines further counts into a quest report by its mode, and writes the report as JSON.
 */
#include "gamePlatform/data/quests/QuestProgress.h"

#include "gamePlatform/data/Fields.h"
#include "runtime/base/Errors.h"

#include <fmt/core.h>

#include <algorithm>

namespace vavar {

// With a count of 5, a further 3 gives 8 by increment, 3 by set and 5 by max.
void QuestProgress::push(int more) {
    switch (mode) {
    case MODE_INCREMENT:
        // Summed in 64 bits first, so the int cannot overflow before it is saturated.
        count = saturate(std::int64_t{count} + more);
        break;
    case MODE_SET:
        count = more;
        break;
    case MODE_MAX:
        count = std::max(count, more);
        break;
    case 0:
        throw Error(fmt::format("Quest itemType = {} is not registered", itemType));
    default:
        throw Error(fmt::format("Unknown mode: {}", mode));
    }
}

Value QuestProgress::toJSON() const {
    return Value::object(
        {{"itemType", itemType}, {"itemId", itemId}, {"count", count}, {"mode", mode}, {"area", area}});
}

} // namespace vavar
