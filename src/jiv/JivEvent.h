#pragma once

#include "runtime/base/Event.h"
#include "runtime/timeline/TimelineConfig.h"

namespace vavar {

/// An event with a text: the name of a clip's sequence, the data of a frame action, or the
/// message of an error.
class JivEvent final : public Event {
public:
    JivEvent(std::string_view type, std::string_view data, bool bubbles = false) : Event(type, bubbles), _data(data) {}

    [[nodiscard]] const std::string& data() const { return _data; }

private:
    std::string _data;
};

/// A reel has reached the first or the last frame of a sequence.
class JivSequenceEvent final : public Event {
public:
    static constexpr std::string_view SEQUENCE_START = "typeSequenceStart";
    static constexpr std::string_view SEQUENCE_END = "typeSequenceEnd";

    JivSequenceEvent(std::string_view type, const TimelineSequence& sequence) : Event(type), _sequence(&sequence) {}

    [[nodiscard]] const TimelineSequence& sequence() const { return *_sequence; }

private:
    const TimelineSequence* _sequence;
};

} // namespace vavar
