/*
 * Flips the check mark when a touch ends. The mark's visibility is itself the state, so there is
 * no second flag to keep in step.
 */
#include "gamePlatform/display/gui/options/Toggle.h"

#include "runtime/input/TouchEvent.h"

namespace vavar {

void Toggle::construct() {
    _mark = child("checkMark");
    setTouchGroup(true);
    setUseHandCursor(true);
    addEventListener(TouchEvent::TOUCH, {this, &Toggle::onTouch});
}

bool Toggle::selected() const {
    return _mark && _mark->visible();
}

void Toggle::setSelected(bool selected) {
    if (_mark) {
        _mark->setVisible(selected);
    }
}

void Toggle::setEnabled(bool enabled) {
    UIComponent::setEnabled(enabled);
    setTouchable(enabled);
}

void Toggle::onTouch(TouchEvent& event) {
    // A cancelled touch also ends, but must leave the mark as it was.
    if (event.touch().phase == TouchPhase::ended && !event.touch().cancelled) {
        setSelected(!selected());
    }
}

} // namespace vavar
