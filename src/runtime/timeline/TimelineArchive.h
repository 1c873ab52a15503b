#pragma once

#include "runtime/timeline/Timeline.h"

namespace vavar {

/// Reads an animation archive (docs/content.md) and gives its timelines in the archive's order.
/// It refuses the whole archive if one of them names a missing region, mask or nested timeline,
/// nests itself, or is too large to be anything but hostile.
Result<Timelines> decodeTimelineArchive(std::string_view bytes, double scale = 1, double contentScaleFactor = 1);

} // namespace vavar
