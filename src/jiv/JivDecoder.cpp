#include "jiv/JivDecoder.h"

#include "runtime/base/Log.h"
#include "runtime/base/Scheduler.h"

namespace vavar {

void JivDecoder::decodeBytes(std::string bytes, double defaultScale, double defaultContentScaleFactor) {
    if (_decoding) {
        throw Error("Decoder is already running");
    }
    _decoding = true;
    _results.clear();
    _bytes = std::make_shared<const std::string>(std::move(bytes));
    _scale = defaultScale;
    _contentScaleFactor = defaultContentScaleFactor;
    _parts = decodeOffFrame([bytes = _bytes] { return readArchiveParts(*bytes); });
    // The job has only just started, and takes longer than a frame: the timelines are made in a
    // later one, never beside whatever started the decode.
    lookAgainSoon({this, &JivDecoder::poll});
}

void JivDecoder::poll() {
    if (!hasEnded(_parts)) {
        lookAgainSoon({this, &JivDecoder::poll});
        return;
    }
    // The parts refer to no bytes of the archive's own.
    _bytes = nullptr;
    finish(decodeTimelineArchive(_parts.get(), _scale, _contentScaleFactor));
}

void JivDecoder::finish(Result<Timelines> decoded) {
    if (decoded) {
        _results = std::move(*decoded);
    } else {
        logWarning("[JivAssetDecoder] Successfully decoding has no results ({})", decoded.error());
    }
    _decoding = false;
    dispatchEventWith(Event::COMPLETE);
}

} // namespace vavar
