#pragma once

#include "runtime/base/EventDispatcher.h"

#include <string>

namespace vavar {

/// The "change" of a text variable, with its new text.
class UIVariableEvent final : public Event {
public:
    explicit UIVariableEvent(std::string text) : Event(CHANGE), data(std::move(text)) {}

    const std::string data;
};

/// A named text that screens can show and follow without knowing who writes it.
class UIVariableText final : public EventDispatcher {
public:
    explicit UIVariableText(std::string key) : _key(std::move(key)) {}

    [[nodiscard]] const std::string& key() const { return _key; }
    [[nodiscard]] const std::string& value() const { return _value; }

    void setValue(std::string value) {
        if (value != _value) {
            _value = std::move(value);
            dispatchEvent(UIVariableEvent(_value));
        }
    }

private:
    std::string _key;
    std::string _value;
};

} // namespace vavar
