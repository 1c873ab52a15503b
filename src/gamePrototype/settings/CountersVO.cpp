/*
 * Refills a thread-local set of integer counters from a configuration section, matching each
 * entry's name against a static list of member pointers, and hands it out read-only through
 * counters().
 */
#include "gamePrototype/settings/CountersVO.h"

#include "runtime/base/Log.h"

namespace vavar::match3 {
namespace {

thread_local CountersVO table;

using Entry = std::pair<std::string_view, int CountersVO::*>;

constexpr Entry ENTRIES[] = {
    {"remove_3", &CountersVO::remove_3},           {"remove_4", &CountersVO::remove_4},
    {"remove_5", &CountersVO::remove_5},           {"remove_corner", &CountersVO::remove_corner},
    {"remove_3_move", &CountersVO::remove_3_move},
};

} // namespace

void CountersVO::parse(const Value& section) {
    // Back to zero first, so counters absent from this section do not survive from the previous
    // one.
    table = {};
    for (const Value& entry : section.items()) {
        const std::string name = entry["name"].toString();
        // An unlisted name only causes a warning and the remaining entries are still read; a
        // repeated name keeps its last value.
        if (const auto* found = std::ranges::find(ENTRIES, name, &Entry::first); found != std::end(ENTRIES)) {
            table.*found->second = entry["counter"].toInt();
        } else {
            logWarning("CountersVO: WARNING! Unknown counter '{}'", name);
        }
    }
}

const CountersVO& counters() {
    return table;
}

} // namespace vavar::match3
