#pragma once

#include "gamePrototype/base/BaseContext.h"

namespace vavar::match3 {

/// Which configuration each module name stands for.
struct ModulesMapper {
    // NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): four entries, in the order they read best
    struct Entry {
        Modules name;
        BaseContext::ConfigClass configClass;
        /// It has no rules, so it stays closed when there is no display.
        bool onlyShows;
    };

    [[nodiscard]] static std::span<const Entry> entries();
    /// Null for a reserved name.
    [[nodiscard]] static const Entry* find(Modules name);
    [[nodiscard]] static BaseContext::ConfigClass getClass(Modules name);
};

} // namespace vavar::match3
