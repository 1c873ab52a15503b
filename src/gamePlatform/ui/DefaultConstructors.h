#pragma once

namespace vavar {

class UIManager;

/// The standard kinds of element and filter.
struct DefaultConstructors {
    static void registerWith(UIManager& registry);
};

} // namespace vavar
