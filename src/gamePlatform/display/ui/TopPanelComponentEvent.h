/*
 * Reports a press on a frame button as an event, with a callback that travels along for the
 * listener. The callback is empty unless the sender gives one, and the event neither bubbles nor
 * can be cancelled unless asked to.
 */
#pragma once

#include "gamePlatform/display/ui/ComponentEvent.h"
#include "runtime/base/Callback.h"

namespace vavar {

/// A press on one of the buttons that frame the game.
class TopPanelComponentEvent final : public ComponentEvent {
public:
    static constexpr std::string_view CLOSE_BUTTON_CLICK = "closeButtonClick";
    static constexpr std::string_view FULLSCREEN_BUTTON_CLICK = "fullScreenButtonClick";
    static constexpr std::string_view QUALITY_BUTTON_CLICK = "toggleQualityButtonClick";

    explicit TopPanelComponentEvent(std::string_view type, Callback<> callback = {}, bool bubbles = false,
                                    bool cancelable = false)
        : ComponentEvent(type, bubbles, cancelable), callback(std::move(callback)) {}

    Callback<> callback;
};

} // namespace vavar
