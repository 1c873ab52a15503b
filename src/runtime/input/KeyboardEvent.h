#pragma once

#include "runtime/base/Event.h"

namespace vavar {

/// The code of a letter or digit key is that of its capital in ASCII. These are the others.
struct KeyCode {
    static constexpr int BACKSPACE = 8;
    static constexpr int TAB = 9;
    static constexpr int ENTER = 13;
    static constexpr int SHIFT = 16;
    static constexpr int CONTROL = 17;
    static constexpr int ALT = 18;
    static constexpr int ESCAPE = 27;
    static constexpr int SPACE = 32;
    static constexpr int PAGE_UP = 33;
    static constexpr int PAGE_DOWN = 34;
    static constexpr int END = 35;
    static constexpr int HOME = 36;
    static constexpr int LEFT = 37;
    static constexpr int UP = 38;
    static constexpr int RIGHT = 39;
    static constexpr int DOWN = 40;
    static constexpr int DELETE = 46;
    /// F2 to F12 follow.
    static constexpr int F1 = 112;
    static constexpr int BACKQUOTE = 192;
    /// A phone's back button.
    static constexpr int BACK = 0x01000016;
};

struct KeyModifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

/// Sent on the native stage and then on the game's stage.
class KeyboardEvent final : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    KeyboardEvent(std::string_view type, int keyCode, KeyModifiers modifiers = {})
        : Event(type, false, true), _keyCode(keyCode), _modifiers(modifiers) {}

    [[nodiscard]] int keyCode() const { return _keyCode; }
    [[nodiscard]] bool ctrlKey() const { return _modifiers.ctrl; }
    [[nodiscard]] bool shiftKey() const { return _modifiers.shift; }
    [[nodiscard]] bool altKey() const { return _modifiers.alt; }

private:
    int _keyCode;
    KeyModifiers _modifiers;
};

/// Characters that were typed, in UTF-8. Sent like a keyboard event, while the host's text input is on.
class TextInputEvent final : public Event {
public:
    static constexpr std::string_view TEXT_INPUT = "textInput";

    explicit TextInputEvent(std::string text) : Event(TEXT_INPUT, false, true), _text(std::move(text)) {}

    [[nodiscard]] const std::string& text() const { return _text; }

private:
    std::string _text;
};

} // namespace vavar
