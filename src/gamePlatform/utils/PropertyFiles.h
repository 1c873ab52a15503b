#pragma once

#include "gamePlatform/utils/Properties.h"

namespace vavar {

/// The property files of the run, by name. The asset store fills it and the settings read it.
class PropertyFiles {
public:
    static constexpr std::string_view SKIN = "skin";

    /// Replaces an earlier file of that name.
    static void add(std::string_view name, std::string_view bytes);
    /// Null for a name that was never added.
    [[nodiscard]] static const Properties* find(std::string_view name);
};

} // namespace vavar
