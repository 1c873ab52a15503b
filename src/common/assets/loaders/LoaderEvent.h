#pragma once

#include "runtime/base/Event.h"

namespace vavar {

/// A loader's report. Only a completion carries bytes, and they last as long as the event.
class LoaderEvent final : public Event {
public:
    static constexpr std::string_view COMPLETE = "loading_complete";
    static constexpr std::string_view PROGRESS = "loading_progress";
    static constexpr std::string_view ERROR = "loading_error";

    explicit LoaderEvent(std::string_view type, std::string_view rawData = {}) : Event(type), _rawData(rawData) {}

    [[nodiscard]] std::string_view rawData() const { return _rawData; }

private:
    std::string_view _rawData;
};

} // namespace vavar
