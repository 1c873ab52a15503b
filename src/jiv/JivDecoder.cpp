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
    _pictures = decodeOnOwnThread([bytes = _bytes] { return decodeArchivePictures(*bytes); });
    Scheduler::current().post({this, &JivDecoder::poll});
}

void JivDecoder::poll() {
    if (!hasEnded(_pictures)) {
        lookAgainSoon({this, &JivDecoder::poll});
        return;
    }
    const std::shared_ptr<const std::string> bytes = std::exchange(_bytes, nullptr);
    finish(decodeTimelineArchive(*bytes, _scale, _contentScaleFactor, _pictures.get()));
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
