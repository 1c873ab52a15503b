#include "jiv/JivDecoder.h"

#include "runtime/base/Log.h"
#include "runtime/base/Scheduler.h"
#include "runtime/timeline/TimelineArchive.h"

namespace vavar {

void JivDecoder::decodeBytes(std::string bytes, double defaultScale, double defaultContentScaleFactor) {
    if (_decoding) {
        throw Error("Decoder is already running");
    }
    _decoding = true;
    _results.clear();
    auto decode = [this, bytes = std::move(bytes), defaultScale, defaultContentScaleFactor] {
        finish(decodeTimelineArchive(bytes, defaultScale, defaultContentScaleFactor));
    };
    Scheduler::current().post({this, std::move(decode)});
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
