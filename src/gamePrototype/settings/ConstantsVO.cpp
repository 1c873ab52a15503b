/*
 * Keeps one thread-local table of constants and refills it from a configuration section. parse()
 * resets the table to its defaults, then takes each entry's name and looks it up in two static
 * lists, one of numbers and one of texts, that pair a name with a pointer to the member it sets.
 * Readers see the result through constants(), so parse() has to run on the same thread as they do.
 * A thread that never parses reads the defaults.
 */
#include "gamePrototype/settings/ConstantsVO.h"

#include "runtime/base/Log.h"

namespace vavar::match3 {
namespace {

thread_local ConstantsVO table;

// The member type is part of the pair, so a number cannot be bound to a text member by mistake.
template <class T>
using Entry = std::pair<std::string_view, T ConstantsVO::*>;

// A new numeric constant needs a line here as well as its member; without it, the name is reported
// as unknown and the default stays.
constexpr Entry<double> NUMBERS[] = {
    {"REPLACE_ITEMS", &ConstantsVO::REPLACE_ITEMS},
    {"REMOVE_COMBINATION", &ConstantsVO::REMOVE_COMBINATION},
    {"REMOVE_ARTIFACT", &ConstantsVO::REMOVE_ARTIFACT},
    {"REMOVE_HORIZONTAL", &ConstantsVO::REMOVE_HORIZONTAL},
    {"REMOVE_VERTICAL", &ConstantsVO::REMOVE_VERTICAL},
    {"REMOVE_ANGLE", &ConstantsVO::REMOVE_ANGLE},
    {"REMOVE_COLOR_BOMB", &ConstantsVO::REMOVE_COLOR_BOMB},
    {"COLOR_BLOCK", &ConstantsVO::COLOR_BLOCK},
    {"FLY_BLOCK_1", &ConstantsVO::FLY_BLOCK_1},
    {"TIMOUT_CHECK_MATCHES", &ConstantsVO::TIMOUT_CHECK_MATCHES},
    {"SHUFFLE_ITEMS", &ConstantsVO::SHUFFLE_ITEMS},
    {"SUPER_STAR_FLY", &ConstantsVO::SUPER_STAR_FLY},
    {"SUPER_STAR_FLY_DELAY", &ConstantsVO::SUPER_STAR_FLY_DELAY},
    {"TREE_ITEM_FLY", &ConstantsVO::TREE_ITEM_FLY},
    {"TREE_ITEM_DELAY", &ConstantsVO::TREE_ITEM_DELAY},
    {"STAR_FLY_TIME", &ConstantsVO::STAR_FLY_TIME},
    {"GRAVITY_LINE", &ConstantsVO::GRAVITY_LINE},
    {"GRAVITY_SPEED", &ConstantsVO::GRAVITY_SPEED},
    {"GRAVITY_DELAY", &ConstantsVO::GRAVITY_DELAY},
    {"GRAVITY_K", &ConstantsVO::GRAVITY_K},
    {"COUNTER_DECREMENT", &ConstantsVO::COUNTER_DECREMENT},
    {"SUPERGAME_EXPLODE", &ConstantsVO::SUPERGAME_EXPLODE},
    {"MAX_AUTOMATCH", &ConstantsVO::MAX_AUTOMATCH},
    {"SCORES_DEFAULT", &ConstantsVO::SCORES_DEFAULT},
    {"SCORES_COLORER", &ConstantsVO::SCORES_COLORER},
    {"SCORES_GRADER", &ConstantsVO::SCORES_GRADER},
    {"SCORES_FLOWER", &ConstantsVO::SCORES_FLOWER},
    {"SCORES_SPIDER", &ConstantsVO::SCORES_SPIDER},
    {"SCORES_INGREDIENT", &ConstantsVO::SCORES_INGREDIENT},
    {"SCORES_FROZEN", &ConstantsVO::SCORES_FROZEN},
    {"LEVEL_EASING_STEPS", &ConstantsVO::LEVEL_EASING_STEPS},
    {"PURCHASE_EASING", &ConstantsVO::PURCHASE_EASING},
    {"BOOSTER_PROPOSE_SINGLE", &ConstantsVO::BOOSTER_PROPOSE_SINGLE},
    {"BOOSTER_PROPOSE_ALL", &ConstantsVO::BOOSTER_PROPOSE_ALL},
};

constexpr Entry<std::string> TEXTS[] = {
    {"STARFX_TEXTURE", &ConstantsVO::STARFX_TEXTURE},     {"STARFX_TEXTURE_2", &ConstantsVO::STARFX_TEXTURE_2},
    {"STARFX_TEXTURE_3", &ConstantsVO::STARFX_TEXTURE_3}, {"STARFX_TEXTURE_4", &ConstantsVO::STARFX_TEXTURE_4},
    {"TARGETFX_TEXTURE", &ConstantsVO::TARGETFX_TEXTURE},
};

// Writes through the member pointer found by name and returns whether the list had that name.
// Matching is exact, including case, and the table is left alone on a miss.
template <class T, std::size_t Size>
bool assign(const Entry<T> (&entries)[Size], std::string_view name, const T& value) {
    const auto found = std::ranges::find(entries, name, &Entry<T>::first);
    if (found != std::end(entries)) {
        table.*found->second = value;
    }
    return found != std::end(entries);
}

} // namespace

void ConstantsVO::parse(const Value& section) {
    // Without this reset, a constant missing from the new section would keep its value from an
    // earlier parse.
    table = {};
    for (const Value& entry : section.items()) {
        const std::string name = entry["name"].toString();
        // Numbers are tried first and a hit skips the texts: GRAVITY_K ends at the first call,
        // while STARFX_TEXTURE misses there and is stored by the second. If a name occurs twice,
        // the later entry wins.
        if (!assign(NUMBERS, name, entry["value"].toNumber()) && !assign(TEXTS, name, entry["value"].toString())) {
            logWarning("ConstantsVO: WARNING! Unknown constant '{}'", name);
        }
    }
}

// The reference stays bound to the calling thread's table, so a later parse() there changes the
// values seen through it.
const ConstantsVO& constants() {
    return table;
}

} // namespace vavar::match3
