/*
 * Holds the tunable values as plain members whose initializers are the defaults. parse() assigns a
 * fresh struct before it applies the section, so whatever the section leaves out has the value
 * written here. Configuration reaches a member only if its name is also listed in ConstantsVO.cpp.
 */
#pragma once

#include "runtime/base/Clock.h"
#include "runtime/base/Value.h"

namespace vavar::match3 {

/// The timings, scores and thresholds of the match-3 module. The "constants" section of its
/// configuration overrides them by name; read them with `constants()`.
struct ConstantsVO {
    static void parse(const Value& section);

    // Seconds members share the list of double members with the plain numbers, so Seconds has to
    // be the type double itself.
    Seconds REPLACE_ITEMS = 0.25;
    Seconds REMOVE_COMBINATION = 0.5;
    Seconds REMOVE_ARTIFACT = 1;
    Seconds REMOVE_HORIZONTAL = 0.3;
    Seconds REMOVE_VERTICAL = 0.3;
    Seconds REMOVE_ANGLE = 0.3;
    Seconds REMOVE_COLOR_BOMB = 0.3;
    Seconds COLOR_BLOCK = 0.5;
    Seconds FLY_BLOCK_1 = 1.5;
    Seconds TIMOUT_CHECK_MATCHES = 2;
    Seconds SHUFFLE_ITEMS = 0.5;
    Seconds SUPER_STAR_FLY = 1;
    Seconds SUPER_STAR_FLY_DELAY = 0.25;
    Seconds TREE_ITEM_FLY = 0.7;
    Seconds TREE_ITEM_DELAY = 0.2;
    Seconds STAR_FLY_TIME = 2;

    Seconds GRAVITY_LINE = 0.1;
    Seconds GRAVITY_SPEED = 0.2;
    Seconds GRAVITY_DELAY = 0.05;
    double GRAVITY_K = 1200;

    // Whole quantities are doubles too, since the numbers all go through that one list.
    double COUNTER_DECREMENT = 1;
    double SUPERGAME_EXPLODE = 4;
    double MAX_AUTOMATCH = 20;

    double SCORES_DEFAULT = 50;
    double SCORES_COLORER = 50;
    double SCORES_GRADER = 50;
    double SCORES_FLOWER = 50;
    double SCORES_SPIDER = 50;
    double SCORES_INGREDIENT = 50;
    double SCORES_FROZEN = 50;

    double LEVEL_EASING_STEPS = 50;
    double PURCHASE_EASING = 0.5;
    double BOOSTER_PROPOSE_SINGLE = 0.5;
    double BOOSTER_PROPOSE_ALL = 0.25;

    // These start empty, so a reader must expect an empty text until the section supplies one.
    std::string STARFX_TEXTURE;
    std::string STARFX_TEXTURE_2;
    std::string STARFX_TEXTURE_3;
    std::string STARFX_TEXTURE_4;
    std::string TARGETFX_TEXTURE;
};

/// This thread's table.
[[nodiscard]] const ConstantsVO& constants();

} // namespace vavar::match3
