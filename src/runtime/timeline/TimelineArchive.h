#pragma once

#include "runtime/base/Value.h"
#include "runtime/io/Xml.h"
#include "runtime/io/ZipArchive.h"
#include "runtime/timeline/Timeline.h"

#include <map>

namespace vavar {

/// The pictures of an archive's pages, by their names in the archive.
using ArchivePictures = std::map<std::string, Bitmap, std::less<>>;

/// An animation archive as far as it can be read without touching anything else, so that another
/// thread can do it: unpacked, its texts parsed and, if asked for, its pages decoded. What it cannot
/// read is kept as a failure, for `decodeTimelineArchive` to report.
struct ArchiveParts {
    Result<ZipArchive> archive = Failure{"the archive was not read"};
    /// The pages' indexes and the timelines' sources, by their files' names.
    std::map<std::string, Result<Xml>, std::less<>> indexes;
    std::map<std::string, Result<Value>, std::less<>> sources;
    ArchivePictures pictures;
};

[[nodiscard]] ArchiveParts readArchiveParts(std::string_view bytes, bool decodingPages = true);

/// Reads an animation archive (docs/content.md) and gives its timelines in the archive's order.
/// It refuses the whole archive if one of them names a missing region, mask or nested timeline,
/// nests itself, or is too large to be anything but hostile. The pages that `parts` holds are not
/// decoded again.
Result<Timelines> decodeTimelineArchive(ArchiveParts parts, double scale = 1, double contentScaleFactor = 1);
Result<Timelines> decodeTimelineArchive(std::string_view bytes, double scale = 1, double contentScaleFactor = 1);

} // namespace vavar
