/*
 * Looks a gift type up in a short table and returns the translated text stored under the matching
 * Open Graph key.
 */
#include "gamePlatform/data/mailbox/Gift.h"

#include "gamePlatform/utils/translate.h"
#include "runtime/base/Errors.h"

namespace vavar {

namespace {

constexpr std::pair<std::string_view, std::string_view> OPEN_GRAPH_KEYS[] = {
    {Gift::LIVE, "og_life_object"},
    {Gift::TOAD, "og_toad_object"},
    {Gift::UNLOCK_HELP, "og_unlock_help_object"},
};

} // namespace

std::string Gift::getOpenGraphObjectId(std::string_view type) {
    for (const auto& [posted, key] : OPEN_GRAPH_KEYS) {
        if (posted == type) {
            return translate("opengraph_objects", key);
        }
    }
    // Types without a row, such as "5" and "6", end here, so posting another type needs a row
    // first.
    throw Error("OpenGraph for type " + std::string(type) + " is not defined");
}

} // namespace vavar
