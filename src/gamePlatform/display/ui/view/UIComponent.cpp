// How an element is built, bound and searched. UIComponentPlacement.cpp has how it is placed.
#include "gamePlatform/display/ui/view/UIComponent.h"

#include "gamePlatform/display/ui/managers/UIVariablesManager.h"
#include "gamePlatform/display/ui/view/UIDebugDraw.h"
#include "gamePlatform/ui/UIController.h"
#include "gamePlatform/ui/UIFactory.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"

namespace vavar {

namespace {

double finiteNumberOr(std::string_view text, double fallback) {
    const double number = parseNumber(text);
    return std::isfinite(number) ? number : fallback;
}

} // namespace

UIComponent::UIComponent(Value description) : _description(std::move(description)) {}

UIComponent::~UIComponent() = default;

void UIComponent::onCreate() {
    LayoutGroup::onCreate();
    // setConfig is virtual, and a call from the constructor would not reach a subclass's version.
    // The description therefore waits in `_description` until now and is moved on.
    if (_description.hasValue()) {
        setConfig(std::exchange(_description, {}));
    }
    // The order counts: what preConstruct adds lies beneath the described children, and construct
    // can already find those children by name.
    preConstruct();
    if (_config) {
        applyConfig();
        createChildren();
    }
    construct();
    initListeners();
}

void UIComponent::onDispose() {
    // Variables outlive the element and their listeners are tied to these bindings, so the
    // bindings go before the base class takes the rest apart.
    _bindings.clear();
    _childrenHash.clear();
    LayoutGroup::onDispose();
}

void UIComponent::setConfig(Value description) {
    _config = std::make_unique<UIComponentData>(std::move(description));
}

void UIComponent::applyConfig() {
    if (!_config) {
        return;
    }
    setClipContent(_config->clipContent);
    // An entry such as {"ident": "ok", "target_ident": "button^green"} names the element "ok".
    // Without a target_ident the ident is not taken as a name.
    if (_config->input()[UIData::TARGET_IDENT].toBool()) {
        _ident = _config->input()[UIData::IDENT].toString();
    }

    // `apply` serves twice: it gets the present text at once, and is handed on as the handler for
    // later changes should the text name a variable.
    const auto follow = [this](std::string_view property, const TextHandler& apply) {
        apply(getStringFrom(property, _config->properties.readString(property), apply));
    };
    follow("fitToScreen", {this, [this](const std::string& text) { _fitToScreen = finiteNumberOr(text, 0); }});
    follow("contentScale", {this, [this](const std::string& text) { _contentFactorScale = finiteNumberOr(text, 1); }});
    if (_contentFactorScale == 0) {
        _contentFactorScale = 1;
    }
    setUIPosition();
}

void UIComponent::createChildren() {
    for (const Value& entry : _config->children()) {
        if (!entry.has(UIData::TARGET_IDENT)) {
            logError("UILayout ERROR! Child has no 'target_ident' key!");
        } else if (const auto element = createChild(entry[UIData::TARGET_IDENT].toString(), entry)) {
            addChild(element);
        }
    }
}

Ref<UIComponent> UIComponent::createChild(std::string_view key, const Value& entry) {
    return UIFactory::inst().createViewElement(key, entry);
}

void UIComponent::initListeners() {
    // A child is created before addChild gives it a parent, so it is placed again once it reaches
    // the stage.
    addEventListener(DisplayEvent::ADDED_TO_STAGE, {this, &UIComponent::setUIPosition});
    addEventListener(UIResizeEvent::RESIZE, {this, &UIComponent::onScreenResize});
    addEventListener(UIEvent::DEBUG_VIEW, {this, &UIComponent::drawDebug});
}

// Only a variable keeps the handler; a translation or plain text is returned once. With "$_" as
// the variable prefix, "$_coins" returns the present text of "coins" and follows it.
std::string UIComponent::getStringFrom(std::string_view property, std::string_view text, TextHandler onChange) {
    if (text.starts_with(UI_TRANSLATE_PREFIX)) {
        return UIFactory::inst().adapter().translate(text.substr(UI_TRANSLATE_PREFIX.size()));
    }
    if (text.starts_with(UI_VARIABLE_PREFIX)) {
        return addStringVariable(replaceAll(text, UI_VARIABLE_PREFIX, ""), std::move(onChange), property);
    }
    return std::string(text);
}

std::string UIComponent::addStringVariable(std::string_view name, TextHandler onChange, std::string_view property) {
    // One binding per property: following another variable cancels the former one, while two
    // properties may follow the same variable side by side.
    Owner& binding = _bindings[std::string(property.empty() ? name : property)];
    binding.cancelCallbacks();
    UIVariableText* variable = UIVariablesManager::current().getVariable(name);
    variable->addEventListener(
        Event::CHANGE, {&binding, [onChange = std::move(onChange)](UIVariableEvent& event) { onChange(event.data); }});
    // The listener hears later changes only, so the caller has to apply this first text itself.
    return variable->value();
}

UIComponent::List UIComponent::childrenByName(std::string_view name, bool greedy) const {
    List found;
    collectByName(name, greedy, found);
    return found;
}

void UIComponent::collectByName(std::string_view name, bool greedy, List& into) const {
    // The hash holds one child per ident, so each parent adds at most one element, while
    // childrenByReg walks the children and finds namesakes too. An expired reference is skipped.
    if (const auto own = _childrenHash.find(name); own != _childrenHash.end() && own->second) {
        into.push_back(own->second.lock());
    }
    if (!greedy) {
        return;
    }
    for (const auto& object : children()) {
        if (const auto* element = as<UIComponent>(object)) {
            element->collectByName(name, greedy, into);
        }
    }
}

UIComponent::List UIComponent::childrenByReg(const NamePattern& pattern, bool greedy) const {
    List found;
    collectByPattern(pattern, greedy, found);
    return found;
}

void UIComponent::collectByPattern(const NamePattern& pattern, bool greedy, List& into) const {
    for (const auto& object : children()) {
        auto* element = as<UIComponent>(object);
        if (element && !element->_ident.empty() && pattern.matches(element->_ident)) {
            into.emplace_back(element);
        }
        if (element && greedy) {
            element->collectByPattern(pattern, greedy, into);
        }
    }
}

void UIComponent::setVisible(bool visible) {
    _memoVisible = visible;
    LayoutGroup::setVisible(visible);
}

void UIComponent::addChildAt(DisplayObject* child, int index) {
    // Adding can run listeners that drop the parent or the child, so both are held until the end.
    // They may also have moved the child elsewhere, hence the check of its parent.
    const Ref self(this);
    const Ref element(as<UIComponent>(child));
    LayoutGroup::addChildAt(child, index);
    if (element && element->parent() == this && !element->_ident.empty()) {
        _childrenHash[element->_ident] = element;
    }
}

Ref<DisplayObject> UIComponent::removeChildAt(int index, bool dispose) {
    if (const auto* element = as<UIComponent>(getChildAt(index))) {
        // Must happen before the removal, after which the index no longer leads to this child.
        _childrenHash.erase(element->_ident);
    }
    return LayoutGroup::removeChildAt(index, dispose);
}

void UIComponent::describe(Description& description) const {
    LayoutGroup::describe(description);
    if (!_ident.empty()) {
        description.names.push_back(_ident);
    }
}

void UIComponent::drawDebug() {
    if (_debugLocked) {
        return;
    }
    // The overlay is made on the first request and after that only shown or hidden.
    if (!_debugDraw) {
        _debugDraw = addNew<UIDebugDraw>();
    }
    _debugDraw->setVisible(UIController::inst().debugDrawVisible);
}

} // namespace vavar
