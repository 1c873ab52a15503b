/*
 * Turns alignment names into enum values by exact, case-sensitive comparison; an empty name
 * matches none and throws like an unknown one.
 */
#include "runtime/text/Alignment.h"

#include "runtime/base/Errors.h"

#include <fmt/core.h>

namespace vavar {

HAlign hAlignNamed(std::string_view name) {
    if (name == "left") {
        return HAlign::left;
    }
    if (name == "center") {
        return HAlign::center;
    }
    if (name == "right") {
        return HAlign::right;
    }
    throw Error(fmt::format("Invalid horizontal align: {}", name));
}

VAlign vAlignNamed(std::string_view name) {
    if (name == "top") {
        return VAlign::top;
    }
    // Both words give the value 1, which alignedOffset turns into half the spare room.
    if (name == "center" || name == "middle") {
        return VAlign::center;
    }
    if (name == "bottom") {
        return VAlign::bottom;
    }
    throw Error(fmt::format("Invalid vertical align: {}", name));
}

} // namespace vavar
