#pragma once

#include <string>

namespace vavar {

/// The hint of something on screen.
struct HintData {
    std::string text;
    bool autoFormat = true;
};

} // namespace vavar
