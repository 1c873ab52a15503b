/*
 * Reads effect entries into two thread-local collections: lists grouped by event, for lookup when
 * something happens, and one effect for each distinct path. Both are rebuilt together by parse().
 */
#include "gamePrototype/settings/EffectVO.h"

namespace vavar::match3 {
namespace {

constexpr std::size_t EXTENSION_LENGTH = std::string_view(".pex").size();

// The short path drops the last four characters whatever they are: "fx/a.pex" has 8, so the first
// 4, "fx/a", remain. The min keeps a path shorter than that from underflowing and yields an empty
// text.
EffectVO readEffect(const Value& entry) {
    const std::string path = entry["path"].toString();
    return {.id = entry["id"].toInt(),
            .event = entry["event"].toString(),
            .type = entry["type"].toString(),
            .name = entry["name"].toString(),
            .path = path,
            .pathShort = path.substr(0, path.size() - std::min(path.size(), EXTENSION_LENGTH)),
            .orient = entry["orient"].stringOr("none"),
            .target = entry["target"].toString(),
            .delay = entry["delay"].numberOr(0)};
}

} // namespace

thread_local std::map<std::string, std::vector<EffectVO>, std::less<>> EffectVO::EFFECTS;
thread_local std::vector<EffectVO> EffectVO::animations;

void EffectVO::parse(const Value& section) {
    EFFECTS.clear();
    animations.clear();
    for (const Value& entry : section.items()) {
        const EffectVO effect = readEffect(entry);
        EFFECTS[effect.event].push_back(effect);
        // Effects without a path are still found by event but have nothing to load.
        if (!effect.path.empty() && std::ranges::find(animations, effect.path, &EffectVO::path) == animations.end()) {
            animations.push_back(effect);
        }
    }
}

// The span points into the stored list, so it must not be kept across the next parse() on this
// thread. An unknown event gives an empty span.
std::span<const EffectVO> EffectVO::forEvent(std::string_view event) {
    const auto found = EFFECTS.find(event);
    return found == EFFECTS.end() ? std::span<const EffectVO>() : found->second;
}

} // namespace vavar::match3
