/*
 * Answers load requests from the application's package without reading anything up front: a
 * request only checks that the file exists and announces the outcome one frame later. The text is
 * read from the package when it is asked for.
 */
#include "mobile/FileLoaderMobile.h"

#include "runtime/base/Log.h"
#include "runtime/base/Scheduler.h"
#include "runtime/io/FileSystem.h"

namespace vavar {

void FileLoaderMobile::loadFile(std::string_view url, bool /*anticache*/, bool /*isAbsoluteUrl*/) {
    FrameClock& frames = Scheduler::current().frames();
    if (isLoaded(url)) {
        _requested.emplace(url);
        frames.afterFrames(1, {this, &FileLoaderMobile::announceComplete});
    } else {
        logDebug("FileLoaderMobile ERROR! '{}' does not exist", url);
        frames.afterFrames(1, {this, &FileLoaderMobile::announceFailure});
    }
}

std::optional<std::string> FileLoaderMobile::getTextFileDataByUrl(std::string_view url) const {
    // Only files that an earlier `loadFile` found give text; a failed read gives nothing as well.
    if (!_requested.contains(url)) {
        return std::nullopt;
    }
    const Result<std::string> bytes = FileSystem::current().package().read(url);
    return bytes ? textOf(*bytes) : std::nullopt;
}

bool FileLoaderMobile::isLoaded(std::string_view url) const {
    return FileSystem::current().package().exists(url);
}

} // namespace vavar
