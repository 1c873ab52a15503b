#pragma once

#include "runtime/assets/PictureDecoder.h"
#include "runtime/base/EventDispatcher.h"
#include "runtime/timeline/TimelineArchive.h"

#include <memory>

namespace vavar {

/// Turns the bytes of an animation archive into timelines. It sends "complete" when it has ended,
/// with or without success; hold a reference to it until then. The archive is unpacked, its texts
/// parsed and its pages decoded on a thread of their own, and the timelines are made of them in a
/// later turn of the loop.
class JivDecoder final : public EventDispatcher {
public:
    /// Throws while a decode is running.
    void decodeBytes(std::string bytes, double defaultScale = 1, double defaultContentScaleFactor = 1);

    [[nodiscard]] bool isDecoding() const { return _decoding; }
    [[nodiscard]] bool isSuccess() const { return result() != nullptr; }
    /// The first timeline, or null.
    [[nodiscard]] Timeline* result() const { return _results.empty() ? nullptr : _results.front().get(); }
    /// In the archive's order.
    [[nodiscard]] const Timelines& results() const { return _results; }

private:
    void poll();
    void finish(Result<Timelines> decoded);

    std::shared_ptr<const std::string> _bytes;
    double _scale = 1;
    double _contentScaleFactor = 1;
    std::future<ArchiveParts> _parts;
    Timelines _results;
    bool _decoding = false;
};

} // namespace vavar
