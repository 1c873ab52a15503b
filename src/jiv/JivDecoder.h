#pragma once

#include "runtime/base/EventDispatcher.h"
#include "runtime/timeline/Timeline.h"

namespace vavar {

/// Turns the bytes of an animation archive into timelines. It sends "complete" when it has ended,
/// with or without success; hold a reference to it until then.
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
    void finish(Result<Timelines> decoded);

    Timelines _results;
    bool _decoding = false;
};

} // namespace vavar
