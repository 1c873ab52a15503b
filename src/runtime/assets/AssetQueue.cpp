/*
 * Fetches a list of files at once and feeds them to the library from the main loop. onFetched
 * sends a picture to the shelf or a decoder and keeps other bytes for read, which advance calls in
 * list order within a time budget. Files that fail, are decoded or are read add to _filesDone;
 * once that equals the number of files, finish registers the pictures and then the descriptions.
 */
#include "runtime/assets/AssetQueue.h"

#include "runtime/assets/AssetLibrary.h"
#include "runtime/assets/FileKind.h"
#include "runtime/base/Log.h"
#include "runtime/base/Scheduler.h"
#include "runtime/io/Fetch.h"

namespace vavar {
namespace {

// Long enough that little of a load goes on drawing frames, short enough for its bar to move.
constexpr Milliseconds LONGEST_STEP = 50;

void logSkipped(const std::string& address, const std::string& reason) {
    logWarning("Skipping the asset '{}': {}", address, reason);
}

} // namespace

AssetQueue::AssetQueue(AssetLibrary& library, const std::vector<std::string>& addresses, Callback<double> onProgress)
    : _library(library), _onProgress(std::move(onProgress)) {
    for (const std::string& address : addresses) {
        _files.push_back({address});
    }
}

void AssetQueue::onCreate() {
    // The callbacks hold references into _files, so the vector must not change its size from here
    // on.
    for (File& file : _files) {
        fetch(file.address, {this, [this, &file](Result<std::string>& bytes) { onFetched(file, bytes); }});
    }
    // With an empty list no fetch would schedule a step; this one lets advance see 0 == 0 and
    // finish.
    advanceSoon();
}

void AssetQueue::onFetched(File& file, Result<std::string>& bytes) {
    file.arrived = true;
    if (!bytes) {
        logSkipped(file.address, bytes.error());
        ++_filesDone;
    } else if (kindOfFile(file.address, *bytes) == FileKind::picture) {
        file.key = PictureShelf::keyOf(*bytes);
        file.picture = PictureShelf::find(file.key, _library._textureOptions);
        if (file.picture) {
            ++_filesDone;
        } else {
            // Copied because the decoder takes the original below, while onDecoded needs the
            // encoded file for the page.
            file.encoded = *bytes;
            const PictureDecoder::Completion done(this,
                                                  [this, &file](Result<Bitmap>& picture) { onDecoded(file, picture); });
            file.decoder = std::make_unique<PictureDecoder>(std::move(*bytes), done);
        }
    } else {
        file.bytes = std::move(*bytes);
    }
    advanceSoon();
}

void AssetQueue::onDecoded(File& file, Result<Bitmap>& picture) {
    if (picture) {
        file.picture = PictureShelf::make(file.key, std::move(*picture), _library._textureOptions);
        // A picture of its own can then let go of its pixels and decode them again.
        file.picture->page().keepEncoded(std::move(file.encoded));
    } else {
        logSkipped(file.address, picture.error());
    }
    file.encoded.clear();
    // poll has moved the completion to a local and touches no member after calling it, so the
    // decoder can go inside its own callback.
    file.decoder.reset();
    onFileDone();
}

void AssetQueue::onFileDone() {
    ++_filesDone;
    advanceSoon();
}

void AssetQueue::advanceSoon() {
    if (!_nextStep.pending()) {
        _nextStep = Scheduler::current().post({this, &AssetQueue::advance});
    }
}

void AssetQueue::advance() {
    const Scheduler& scheduler = Scheduler::current();
    const Milliseconds deadline = scheduler.uptime() + LONGEST_STEP;
    // The clock is checked only between files, so one started at 49 ms runs to its end however
    // long it takes.
    while (canReadNext() && scheduler.uptime() < deadline) {
        read(_files[_filesRead++]);
    }
    if (_filesDone == _files.size()) {
        finish();
        return;
    }
    if (canReadNext()) {
        advanceSoon();
    }
    _onProgress(static_cast<double>(_filesDone) / static_cast<double>(_files.size()));
}

bool AssetQueue::canReadNext() const {
    // Stops at the first gap: if files 0 and 2 have arrived but 1 has not, 2 waits, which keeps
    // the order.
    return _filesRead < _files.size() && _files[_filesRead].arrived;
}

void AssetQueue::read(File& file) {
    if (!file.bytes) {
        return;
    }
    std::string bytes = *std::exchange(file.bytes, std::nullopt);
    // A claimed file is counted when the library calls onFileDone, so it must not be counted below
    // as well.
    if (_library.claimFile(file.address, bytes, {this, &AssetQueue::onFileDone})) {
        return;
    }
    ++_filesDone;
    if (const auto description = _library.addFile(file.address, std::move(bytes))) {
        file.description = *description;
    } else {
        logSkipped(file.address, description.error());
    }
}

void AssetQueue::finish() {
    for (File& file : _files) {
        if (file.picture) {
            _library.addPicture(file.address, file.picture);
        }
    }
    for (const File& file : _files) {
        if (!file.description) {
            continue;
        }
        if (const auto added = _library.addDescribed(file.address, file.description); !added) {
            logSkipped(file.address, added.error());
        }
    }
    std::erase(_library._queues, this);
    _onProgress(1);
}

} // namespace vavar
