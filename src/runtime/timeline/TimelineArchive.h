#pragma once

#include "runtime/timeline/Timeline.h"

#include <map>

namespace vavar {

/// The pictures of an archive's pages, by their names in the archive.
using ArchivePictures = std::map<std::string, Bitmap, std::less<>>;

/// Decodes the pages of an animation archive, touching nothing else, so that another thread can do
/// it. What it cannot read is left out, for `decodeTimelineArchive` to report.
ArchivePictures decodeArchivePictures(std::string_view bytes);

/// Reads an animation archive (docs/content.md) and gives its timelines in the archive's order.
/// It refuses the whole archive if one of them names a missing region, mask or nested timeline,
/// nests itself, or is too large to be anything but hostile. The pages that `pictures` holds are
/// not decoded again.
Result<Timelines> decodeTimelineArchive(std::string_view bytes, double scale = 1, double contentScaleFactor = 1,
                                        ArchivePictures pictures = {});

} // namespace vavar
