/*
 * Looks up a timeline's sequences and hands the sounds of its frames to a player. Lookups scan
 * from the front, so the earlier of two overlapping or equally named sequences wins. What they
 * return points into the timeline's own data and is valid only while the timeline lives.
 */
#include "runtime/timeline/Timeline.h"

#include "runtime/base/Errors.h"

namespace vavar {

namespace {

// Each thread has its own, so a player set on one thread is not seen by another.
thread_local Callback<std::string_view> soundPlayer;

template <class Predicate>
const TimelineSequence* firstOf(const std::vector<TimelineSequence>& sequences, Predicate fits) {
    const auto found = std::ranges::find_if(sequences, fits);
    return found == sequences.end() ? nullptr : &*found;
}

} // namespace

void Timeline::setSoundPlayer(Callback<std::string_view> player) {
    soundPlayer = std::move(player);
}

Timeline::Timeline(TimelineConfig config, double scale, double contentScaleFactor)
    : _config(std::move(config)), _scale(scale), _contentScaleFactor(contentScaleFactor) {
    if (_config.frames.empty()) {
        throw Error("A timeline needs at least one frame");
    }
}

const TimelineSequence* Timeline::sequenceNamed(std::string_view name) const {
    return firstOf(_config.sequences, [name](const auto& sequence) { return sequence.name == name; });
}

const TimelineSequence* Timeline::sequenceAround(int frameNumber) const {
    return firstOf(_config.sequences, [frameNumber](const auto& sequence) { return sequence.contains(frameNumber); });
}

const TimelineSequence* Timeline::sequenceStartingAt(int frameNumber) const {
    return firstOf(_config.sequences, [frameNumber](const auto& sequence) { return sequence.start == frameNumber; });
}

const TimelineSequence* Timeline::sequenceEndingAt(int frameNumber) const {
    return firstOf(_config.sequences, [frameNumber](const auto& sequence) { return sequence.end == frameNumber; });
}

void Timeline::startSound(int frameNumber) const {
    // Numbers count from 1 and the list from 0. A number outside the timeline, such as 0, makes
    // `at` throw.
    const std::string& sound = _config.frames.at(frameNumber - 1).sound;
    if (!sound.empty()) {
        soundPlayer(sound);
    }
}

} // namespace vavar
