#pragma once

#include "runtime/base/Callback.h"
#include "runtime/timeline/TimelineConfig.h"

namespace vavar {

/// An animation as data, which any number of reels can show at once. It never changes and has
/// nothing to dispose: it goes, with its textures, when the last store and reel let go of it.
class Timeline final : public Object {
public:
    /// Automatic sound is on for as long as this thread has a player, which is given the names.
    static void setSoundPlayer(Callback<std::string_view> player);

    /// Throws without frames.
    explicit Timeline(TimelineConfig config, double scale = 1, double contentScaleFactor = 1);

    /// The asset id: the timeline's name within its archive.
    [[nodiscard]] const std::string& id() const { return _config.id; }
    [[nodiscard]] const TimelineConfig& config() const { return _config; }
    [[nodiscard]] int frameCount() const { return static_cast<int>(_config.frames.size()); }
    /// How much larger than authored it is shown.
    [[nodiscard]] double scale() const { return _scale; }
    [[nodiscard]] double contentScaleFactor() const { return _contentScaleFactor; }

    /// Each gives the first sequence that fits, or null.
    [[nodiscard]] const TimelineSequence* sequenceNamed(std::string_view name) const;
    [[nodiscard]] const TimelineSequence* sequenceAround(int frameNumber) const;
    [[nodiscard]] const TimelineSequence* sequenceStartingAt(int frameNumber) const;
    [[nodiscard]] const TimelineSequence* sequenceEndingAt(int frameNumber) const;

    /// Plays the sound of that frame, if it has one and automatic sound is on.
    void startSound(int frameNumber) const;

private:
    TimelineConfig _config;
    double _scale;
    double _contentScaleFactor;
};

using Timelines = std::vector<Ref<Timeline>>;

} // namespace vavar
