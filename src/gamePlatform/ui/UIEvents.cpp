/*
 * Answers from the controller's state at the time of the call, not from the event's own size.
 */
#include "gamePlatform/ui/UIEvents.h"

#include "gamePlatform/ui/UIController.h"

namespace vavar {

std::string_view UIResizeEvent::orientation() const {
    return UIController::inst().orientation();
}

bool UIResizeEvent::isVertical() const {
    return UIController::inst().isVertical();
}

} // namespace vavar
