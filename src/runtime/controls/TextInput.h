#pragma once

#include "runtime/controls/Control.h"
#include "runtime/text/TextField.h"

namespace vavar {

class KeyboardEvent;
class TextInputEvent;
class TouchEvent;

/// A text that the player edits. A tap gives it the keyboard and a tap elsewhere takes that away.
/// It sends "change" whenever its text changes, whoever changed it.
class TextInput final : public Control {
public:
    static constexpr std::string_view ENTER = "enter";
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";

    explicit TextInput(TextFormat format);

    [[nodiscard]] const std::string& text() const { return _field->text(); }
    /// Puts the caret at the end.
    void setText(std::string_view text);
    /// The next thing typed replaces the whole text.
    void selectAll() { selectFrom(0); }
    /// A selection always reaches the end of the text.
    void selectFrom(std::size_t index);
    [[nodiscard]] std::optional<std::size_t> selectionStart() const { return _selectionStart; }
    /// Goes no further than the end, and drops the selection.
    void moveCaret(std::size_t index);
    /// Only these characters can be typed; any, if there are none.
    void setRestrict(std::string_view characters);

    [[nodiscard]] bool hasFocus() const { return static_cast<bool>(_keyboardStage); }
    /// Does nothing off the stage.
    void setFocus();
    void clearFocus();

    void render(Painter& painter) override;

protected:
    void onCreate() override;
    Size arrange() override;
    [[nodiscard]] DisplayObject* objectAt(Point point) override;

private:
    void onTouch(TouchEvent& event);
    void onStageTouch(TouchEvent& event);
    void onKeyDown(KeyboardEvent& event);
    void onTextInput(TextInputEvent& event);

    /// Replaces the selection, or without one the given characters.
    void replace(std::size_t from, std::size_t count, std::u32string_view replacement);
    /// The point on the baseline before a character, or after the last.
    [[nodiscard]] Point caretPoint(std::size_t index) const;
    [[nodiscard]] std::size_t length() const { return _field->layout().letters.size(); }

    Ref<TextField> _field;
    std::u32string _allowed;
    std::size_t _caret = 0;
    std::optional<std::size_t> _selectionStart;
    Weak<DisplayObject> _keyboardStage;
};

} // namespace vavar
