#pragma once

#include "runtime/base/Clock.h"
#include "runtime/base/Value.h"

#include <map>
#include <span>

namespace vavar::match3 {

/// One visual effect of the configuration: what to show when the board names an event.
/// A text that the entry lacks is empty.
struct EffectVO {
    static constexpr std::string_view GEM_REMOVE = "gem_remove";
    static constexpr std::string_view GEM_REMOVE_3 = "gem_remove_3";
    static constexpr std::string_view GEM_REMOVE_4 = "gem_remove_4";
    static constexpr std::string_view GEM_REMOVE_5 = "gem_remove_5";
    static constexpr std::string_view GEM_REMOVE_CORNER = "gem_remove_corner";
    static constexpr std::string_view BOOSTER_USE = "booster_use";
    static constexpr std::string_view BOOSTER_USE_11 = "booster_use_11";
    static constexpr std::string_view BOOSTER_USE_12 = "booster_use_12";
    static constexpr std::string_view BOOSTER_USE_13 = "booster_use_13";
    static constexpr std::string_view DROP_TRACE = "drop_trace";
    static constexpr std::string_view TARGET_TRACE = "target_trace";
    static constexpr std::string_view LEAF_TRACE = "leaf_trace";
    static constexpr std::string_view LEAF_END = "leaf_end";
    static constexpr std::string_view STAR_END = "star_end";

    /// Every effect, by event and in the order of the file.
    static thread_local std::map<std::string, std::vector<EffectVO>, std::less<>> EFFECTS;
    /// The first effect of each distinct path: the files to load.
    static thread_local std::vector<EffectVO> animations;

    static void parse(const Value& section);
    [[nodiscard]] static std::span<const EffectVO> forEvent(std::string_view event);

    /// Otherwise it is a particle system.
    [[nodiscard]] bool isAnimation() const { return type == "animation"; }

    int id = 0;
    std::string event;
    std::string type;
    std::string name;
    std::string path;
    /// The path without its extension.
    std::string pathShort;
    std::string orient;
    std::string target;
    Seconds delay = 0;
};

} // namespace vavar::match3
