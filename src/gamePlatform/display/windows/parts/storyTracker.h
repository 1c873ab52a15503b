#pragma once

#include "environment/SocialRequests.h"

namespace vavar {

/// Hears the answer to an Open Graph post, also after its dialog has closed, and reports one that
/// succeeded to analytics and to the quests.
[[nodiscard]] SocialCallback storyTracker(bool isExplicit, std::string kind, int number);

} // namespace vavar
