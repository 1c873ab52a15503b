/*
 * Builds up to four state views beneath one touch area and lets that area drive them: its state
 * changes pick the view and sound, and its trigger is sent on as a button event. The touch area
 * exists only for a button with a description, which is why methods that can run without one check
 * for it. It is created before the views, and the views are built before the labels are set or a
 * state is shown.
 */
#include "gamePlatform/display/ui/view/UIButton.h"

#include "gamePlatform/display/ui/view/UITextField.h"
#include "gamePlatform/ui/UIFactory.h"

namespace vavar {

namespace {

std::vector<UITextField*> labelsOf(const UIButton& button) {
    std::vector<UITextField*> labels;
    for (const auto& element : button.childrenByName(UIButton::LABEL_TEXTFIELD_NAME)) {
        if (auto* label = as<UITextField>(element)) {
            labels.push_back(label);
        }
    }
    return labels;
}

} // namespace

void UIButton::setConfig(Value description) {
    _config = std::make_unique<UIButtonData>(std::move(description));
}

void UIButton::preConstruct() {
    if (!_config) {
        return;
    }
    _button = addNew<UITesselButton>();
    // `arrange` sizes this area from the measured button, so it must not take part in that
    // measurement.
    _button->setIncludeInLayout(false);
    _button->setUseHandCursor(true);
    _button->setStateChangeHandler({this, &UIButton::onStateChange});
    _button->addEventListener(DisplayEvent::TRIGGERED, {this, &UIButton::onTriggered});
}

void UIButton::construct() {
    const UIButtonData* data = configButton();
    if (!data) {
        return;
    }
    // The up state comes first, because the others borrow its view when they have none.
    buildState(ButtonState::up, data->viewUpKey, data->viewUpContent, data->soundUpKey);
    buildState(ButtonState::hover, data->viewOverKey, data->viewOverContent, data->soundOverKey);
    buildState(ButtonState::down, data->viewPressedKey, data->viewPressedContent, data->soundPressedKey);
    buildState(ButtonState::disabled, data->viewDisabledKey, data->viewDisabledContent, data->soundDisabledKey);
    setLabel(data->text);
    showViewOf(ButtonState::up);
    // With no view at all, the touch area stays opaque and is itself the button's face.
    const bool hasFace = std::ranges::any_of(_looks, [](const StateLook& look) { return look.view != nullptr; });
    _button->setAlpha(hasFace ? 0 : 1);
    setUIPosition();
}

void UIButton::buildState(ButtonState state, const std::string& key, const Value& entry, const std::string& sound) {
    const Ref<UIComponent> own = key.empty() ? nullptr : createChild(key, entry);
    if (own) {
        // The view lets touches pass and goes in at index 0, beneath the area added in
        // preConstruct, so that area can follow them.
        own->setTouchable(false);
        addChildAt(own, 0);
    }
    lookOf(state) = {own ? own : lookOf(ButtonState::up).view, sound};
}

Size UIButton::arrange() {
    const Size needed = UIComponent::arrange();
    if (_button) {
        const auto [width, height] = explicitSizeOr(needed);
        // For a button 200 wide and a factor of 1.5 the area is 300 wide and starts at -50, so it
        // sticks out equally on both sides.
        _button->setSize(width * MOBILE_TOUCH_ZONE_MULTY, height * MOBILE_TOUCH_ZONE_MULTY);
        _button->setPosition((width - _button->width()) / 2, (height - _button->height()) / 2);
    }
    return needed;
}

UIComponent* UIButton::view() const {
    const auto shown =
        std::ranges::find_if(_looks, [](const StateLook& look) { return look.view && look.view->visible(); });
    return shown == _looks.end() ? nullptr : shown->view.get();
}

void UIButton::setLabel(std::string_view text) {
    if (text.empty()) {
        return;
    }
    for (UITextField* label : labelsOf(*this)) {
        label->setText(text);
    }
}

void UIButton::setPlainLabel(std::string_view text) {
    if (text.empty()) {
        return;
    }
    for (UITextField* label : labelsOf(*this)) {
        label->setPlainText(text);
    }
}

void UIButton::setEnabled(bool enabled) {
    UIComponent::setEnabled(enabled);
    if (_button) {
        _button->setEnabled(enabled);
        _button->setUseHandCursor(enabled);
    }
}

void UIButton::setWidth(double width) {
    for (const StateLook& look : _looks) {
        if (look.view) {
            look.view->setWidth(width);
        }
    }
    UIComponent::setWidth(width);
}

void UIButton::setHeight(double height) {
    for (const StateLook& look : _looks) {
        if (look.view) {
            look.view->setHeight(height);
        }
    }
    UIComponent::setHeight(height);
}

void UIButton::describe(Description& description) const {
    UIComponent::describe(description);
    if (const UIButtonData* data = configButton(); data && !data->action.empty()) {
        description.names.push_back(data->action);
    }
    if (const auto labels = labelsOf(*this); !labels.empty()) {
        description.text = labels.front()->text();
    }
}

void UIButton::onStateChange(ButtonState state) {
    showViewOf(state);
    // Unlike a view, a sound is not borrowed from the up state: a state without one is silent.
    if (const std::string& sound = lookOf(state).sound; !sound.empty()) {
        UIFactory::inst().adapter().playByKey(sound);
    }
}

void UIButton::showViewOf(ButtonState state) {
    for (const StateLook& look : _looks) {
        if (look.view) {
            // Compares views and not states, so a view borrowed from the up state stays visible
            // for the state that borrows it.
            look.view->setVisible(look.view == lookOf(state).view);
        }
    }
}

void UIButton::onTriggered() {
    // The config is there, as preConstruct attaches this listener only when there is one.
    dispatchEvent(UIButtonEvent(configButton()->action, ident()));
}

} // namespace vavar
