/*
 * Binds code to a tree of interface elements by names, patterns and actions. A single listener on
 * the root receives the button presses, which are then looked up in two tables, one by action and
 * one by button name. The setters find their elements anew through `children` on each call and
 * keep none of them. Without a view that search is empty, so they do nothing.
 */
#include "gamePlatform/managers/LayoutController.h"

#include "gamePlatform/display/ui/view/UIButton.h"
#include "gamePlatform/display/ui/view/UITextField.h"
#include "gamePlatform/ui/UIFactory.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/base/Errors.h"

namespace vavar {

namespace {

UIComponent::List firstOnly(UIComponent::List elements) {
    // The minimum keeps an empty list empty, where a plain resize to one would add an element that
    // points to nothing.
    elements.resize(std::min<std::size_t>(elements.size(), 1));
    return elements;
}

} // namespace

Ref<LayoutController> LayoutController::initByKey(std::string_view key) {
    // `_view` is only a weak reference, so the tree built here would vanish without `_builtView`.
    _builtView = UIFactory::inst().createViewElement(key);
    if (!_builtView) {
        throw Error(fmt::format("Layout with key {} not found", key));
    }
    return initByComponent(_builtView);
}

Ref<LayoutController> LayoutController::initByComponent(UIComponent* view) {
    _view = view;
    view->addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, {this, &LayoutController::onButtonPressed});
    return this;
}

void LayoutController::destroy(bool disposeView) {
    // The tables are emptied before the view is disposed of, so a press that still arrives finds
    // nobody to call. This also holds when the view is left alive.
    _byAction.clear();
    _byButtonName.clear();
    if (const auto view = _view.lock(); view && disposeView) {
        view->dispose();
    }
}

void LayoutController::addActionListener(std::string_view action, Callback<> callback) {
    _byAction[std::string(action)].add(std::move(callback));
}

void LayoutController::addActionToButton(std::string_view buttonName, Callback<> callback) {
    _byButtonName[std::string(buttonName)].add(std::move(callback));
}

UIComponent::List LayoutController::children(const Selector& selector, bool greedy) const {
    if (!_view) {
        return {};
    }
    if (const auto* pattern = std::get_if<NamePattern>(&selector)) {
        return _view->childrenByReg(*pattern, greedy);
    }
    return _view->childrenByName(std::get<std::string_view>(selector), greedy);
}

void LayoutController::setChildVisible(const Selector& selector, bool visible, bool greedy) {
    for (const auto& element : greedy ? children(selector) : firstOnly(children(selector, false))) {
        element->setVisible(visible);
    }
}

void LayoutController::setLabelText(const Selector& selector, std::string_view text, bool greedy) {
    // Unlike `setChildVisible`, the search that is not greedy still covers the whole tree here and
    // only cuts the result to the first match. Matches that are neither texts nor buttons are
    // passed over.
    for (const auto& element : greedy ? children(selector) : firstOnly(children(selector))) {
        if (auto* field = as<UITextField>(element)) {
            field->setText(text);
        } else if (auto* button = as<UIButton>(element)) {
            button->setLabel(text);
        }
    }
}

void LayoutController::setPlainLabelText(const Selector& selector, std::string_view text) {
    for (const auto& element : children(selector)) {
        if (auto* field = as<UITextField>(element)) {
            field->setPlainText(text);
        } else if (auto* button = as<UIButton>(element)) {
            button->setPlainLabel(text);
        }
    }
}

void LayoutController::setLabelTranslation(std::string_view name, std::string_view section, std::string_view key,
                                           const ValueArray& arguments) {
    // Set as plain text, so a translation that happens to contain "T_" or "$_" is not worked on a
    // second time.
    setPlainLabelText(name, translate(section, key, arguments));
}

void LayoutController::setButtonEnabled(std::string_view name, bool enabled) {
    // Only the first match is tried: if it is not a button, nothing changes, even if a button of
    // the same name follows.
    if (auto* button = child<UIButton>(name)) {
        button->setEnabled(enabled);
    }
}

void LayoutController::onButtonPressed(UIButtonEvent& event) {
    const auto notify = [](const Listeners& listeners, std::string_view key) {
        if (const auto found = listeners.find(key); found != listeners.end()) {
            found->second.dispatch();
        }
    };
    // If a callback of the action destroys this controller, the second table is empty by the next
    // line, and the callbacks of the button's name are not called.
    notify(_byAction, event.data);
    notify(_byButtonName, event.name);
}

} // namespace vavar
