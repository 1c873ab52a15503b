/*
 * Switches an amulet button between its states by walking all its descendants and showing those
 * that belong to the current one. `setState` stores the state, lets `showStateIn` apply it to the
 * tree and then locks or frees the button itself.
 */
#include "gamePlatform/display/gui/controls/AmuletButton.h"

#include "gamePlatform/display/ui/view/UITextField.h"

namespace vavar {

namespace {

constexpr double PRESSED_SCALE = 0.9;

} // namespace

void AmuletButton::construct() {
    UIButton::construct();
    if (UIComponent* slider = child("sliderBg")) {
        slider->setTouchable(false);
    }
}

void AmuletButton::setState(std::string_view state) {
    // Stored before the walk, because `showStateIn` compares every element with the field.
    _state = state;
    showStateIn(*this);
    setTouchable(state != AMULET_STATE_LOCKED);
    setEnabled(state != AMULET_STATE_LOCKED);
}

void AmuletButton::showStateIn(const DisplayObjectContainer& container) const {
    for (const auto& object : container.children()) {
        auto* element = as<UIComponent>(object);
        if (!element) {
            continue;
        }
        if (element->ident().starts_with("state_")) {
            element->setVisible(element->ident() == _state);
        }
        // Checked after the name, so for an element that has both, "forState" decides.
        if (element->config() && element->config()->properties.hasProperty("forState")) {
            element->setVisible(element->config()->properties.readString("forState") == _state);
            element->setTouchable(false);
        }
        // The walk also enters hidden elements, so what is nested in them already fits the state.
        showStateIn(*element);
    }
}

void AmuletButton::setReloadPrice(int price) {
    if (auto* label = child<UITextField>("reloadPriceTf")) {
        label->setText(std::to_string(price));
    }
}

void AmuletButton::onStateChange(ButtonState state) {
    UIButton::onStateChange(state);
    setScale(state == ButtonState::down ? PRESSED_SCALE : 1);
}

} // namespace vavar
