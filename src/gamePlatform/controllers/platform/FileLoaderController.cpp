/*
 * Fetches files by address and tells every listener by event how a fetch ended. The map entry of
 * an address is also its state: none means not asked for or failed, one without bytes means under
 * way, and one with bytes means loaded.
 */
#include "gamePlatform/controllers/platform/FileLoaderController.h"

#include "common/assets/LoaderManager.h"
#include "gamePlatform/controllers/platform/ServerControllerEvent.h"
#include "runtime/base/Log.h"
#include "runtime/base/Scheduler.h"
#include "runtime/io/Fetch.h"
#include "runtime/io/Url.h"

namespace vavar {

void FileLoaderController::loadFile(std::string_view url, bool /*anticache*/, bool isAbsoluteUrl) {
    Scheduler& scheduler = Scheduler::current();
    // Adding the entry marks the file as under way, so a second call for the same address starts
    // no second fetch. That call gets its "complete" a frame later, even if the bytes are still to
    // come.
    if (!_filesByIdentHash.try_emplace(std::string(url)).second) {
        scheduler.frames().afterFrames(1, {this, &FileLoaderController::announceComplete});
        return;
    }
    const std::string folder = isAbsoluteUrl ? "" : LoaderManager::remoteAssetFolder();
    fetch(fmt::format("{}{}?anticache={}", folder, url, scheduler.now()),
          {this, [this, url = std::string(url)](Result<std::string>& file) { onFetched(url, file); }});
}

std::optional<std::string> FileLoaderController::getTextFileDataByUrl(std::string_view url) const {
    // A file that is not loaded and one that is empty both give nothing here.
    return textOf(getLoaderContext(url).value_or(""));
}

std::optional<std::string> FileLoaderController::getLoaderContext(std::string_view url) const {
    const auto found = _filesByIdentHash.find(url);
    return found == _filesByIdentHash.end() ? std::nullopt : found->second;
}

std::optional<std::string> FileLoaderController::textOf(std::string_view bytes) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (bytes.starts_with(BYTE_ORDER_MARK)) {
        bytes.remove_prefix(BYTE_ORDER_MARK.size());
    }
    return bytes.empty() ? std::nullopt : std::optional<std::string>(bytes);
}

void FileLoaderController::announceComplete() {
    dispatchEventWith(Event::COMPLETE, true);
}

void FileLoaderController::announceFailure() {
    dispatchEvent(ServerControllerEvent(ServerControllerEvent::FATAL_ERROR));
}

void FileLoaderController::onFetched(const std::string& url, Result<std::string>& file) {
    if (file) {
        // The bytes are stored before the event goes out, so that a listener asking `isLoaded`
        // finds them.
        _filesByIdentHash[url] = std::move(*file);
        announceComplete();
    } else {
        logError("FileLoaderController ERROR! '{}': {}", withoutQuery(url), file.error());
        // Without its entry the address can be fetched again by a later `loadFile`.
        _filesByIdentHash.erase(url);
        announceFailure();
    }
}

} // namespace vavar
