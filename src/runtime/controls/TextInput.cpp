/*
 * Turns taps, key presses and typed characters into edits of a text field held as a child. Typing,
 * deleting and `setText` all go through `replace`, which rewrites the whole text and then calls
 * `moveCaret`, which drops the selection. While an input has the focus, its keyboard listeners sit
 * on the stage, and `_keyboardStage` both marks the focus and remembers where to take them off.
 */
#include "runtime/controls/TextInput.h"

#include "runtime/app/Host.h"
#include "runtime/base/Scheduler.h"
#include "runtime/base/Strings.h"
#include "runtime/display/Painter.h"
#include "runtime/input/KeyboardEvent.h"

namespace vavar {

namespace {

constexpr Seconds BLINK_PERIOD = 1;
constexpr double SELECTION_ALPHA = 0.25;
/// Seen from the baseline, in fractions of the font size.
constexpr Rectangle CARET{0, -0.85, 0.07, 1.05};

// May still name an input that has lost the focus, since `clearFocus` leaves it alone; clearing
// that one again does nothing.
thread_local Weak<TextInput> focused;

void showKeyboard(bool shown) {
    if (Host::exists()) {
        Host::current().setTextInput(shown);
    }
}

} // namespace

TextInput::TextInput(TextFormat format) : _field(make<TextField>("", std::move(format))) {}

void TextInput::onCreate() {
    Control::onCreate();
    addChild(_field);
    setClipContent(true);
    addEventListener(TouchEvent::TOUCH, {this, &TextInput::onTouch});
    addEventListener(DisplayEvent::REMOVED_FROM_STAGE, {this, &TextInput::clearFocus});
}

void TextInput::setText(std::string_view text) {
    // Must come first: `replace` would otherwise keep the text before the selection. With "hello"
    // selected from 3, setting "abc" would give "helabc".
    _selectionStart.reset();
    replace(0, std::u32string::npos, decodeUtf8(text));
}

void TextInput::selectFrom(std::size_t index) {
    // An index at or past the end selects nothing, so `selectAll` on an empty text leaves no
    // selection.
    _selectionStart = index < length() ? std::optional(index) : std::nullopt;
}

void TextInput::setRestrict(std::string_view characters) {
    _allowed = decodeUtf8(characters);
}

void TextInput::setFocus() {
    if (hasFocus() || !stage()) {
        return;
    }
    // The other input lets go before this one takes over, or its `showKeyboard(false)` would hide
    // the keyboard just shown.
    if (const auto other = focused.lock()) {
        other->clearFocus();
    }
    focused = this;
    _keyboardStage = stage();
    stage()->addEventListener(KeyboardEvent::KEY_DOWN, {this, &TextInput::onKeyDown});
    stage()->addEventListener(TextInputEvent::TEXT_INPUT, {this, &TextInput::onTextInput});
    stage()->addEventListener(TouchEvent::TOUCH, {this, &TextInput::onStageTouch});
    showKeyboard(true);
    dispatchEventWith(FOCUS_IN);
}

void TextInput::clearFocus() {
    if (hasFocus()) {
        // Emptied before the event goes out, so listeners to `FOCUS_OUT` already find `hasFocus`
        // false.
        std::exchange(_keyboardStage, nullptr)->removeEventListenersOf(this);
        showKeyboard(false);
        dispatchEventWith(FOCUS_OUT);
    }
}

void TextInput::render(Painter& painter) {
    Control::render(painter);
    if (!hasFocus()) {
        return;
    }
    const Painter::Scope scope(painter);
    painter.clipTo(localBounds());
    // `textBounds` and `caretPoint` are in the field's coordinates, which `arrange` may have
    // shifted to the left.
    painter.transform(_field->transformationMatrix());
    if (_selectionStart) {
        const Rectangle all = _field->textBounds();
        const double left = *_selectionStart == 0 ? all.x : caretPoint(*_selectionStart).x;
        painter.fill({left, all.y, all.right() - left, all.height}, {_field->color(), SELECTION_ALPHA});
    } else if (std::fmod(Scheduler::current().frames().time(), BLINK_PERIOD) < BLINK_PERIOD / 2) {
        const double fontSize = _field->layout().fontSize;
        const Point caret = caretPoint(_caret);
        // Scaling comes first, so that the caret's position is not scaled too. At font size 20 the
        // caret is 1.4 wide and 21 high, and starts 17 above the baseline.
        painter.transform(Matrix::scaling(fontSize, fontSize).then(Matrix::translation(caret.x, caret.y)));
        painter.fill(CARET, {_field->color()});
    }
}

Size TextInput::arrange() {
    _field->setBox({explicitWidth(), explicitHeight()});
    const TextLayout& layout = _field->layout();
    const double caretRight = caretPoint(_caret).x + CARET.width * layout.fontSize;
    // Shifts the field left just far enough to keep the caret in view: with a box 100 wide and the
    // caret ending at 130, x is -30; ending at 80, it is 0.
    _field->setX(std::min(0.0, layout.box.width - caretRight));
    return layout.box;
}

DisplayObject* TextInput::objectAt(Point point) {
    // The whole box takes the touch, blank parts included, and the field inside is never the
    // target.
    return localBounds().contains(point) ? this : nullptr;
}

void TextInput::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this, TouchPhase::began);
    if (!touch || !isEnabled()) {
        return;
    }
    const Point finger = touch->getLocation(_field);
    std::size_t nearest = 0;
    // Runs up to `length()` itself, as the caret can also stand after the last letter. On a tie
    // the earlier place wins.
    for (std::size_t index = 1; index <= length(); ++index) {
        if ((caretPoint(index) - finger).length() < (caretPoint(nearest) - finger).length()) {
            nearest = index;
        }
    }
    // Comes before the focus, so that a `FOCUS_IN` listener can select text without this dropping
    // the selection.
    moveCaret(nearest);
    setFocus();
}

void TextInput::onStageTouch(TouchEvent& event) {
    if (event.touch().phase == TouchPhase::began && !event.getTouch(this)) {
        clearFocus();
    }
}

void TextInput::onKeyDown(KeyboardEvent& event) {
    // Stays 0 at the start, where subtracting would wrap round; backspace then removes nothing,
    // unless there is a selection.
    const std::size_t previous = _caret > 0 ? _caret - 1 : 0;
    switch (event.keyCode()) {
    case KeyCode::BACKSPACE:
        replace(previous, _caret - previous, {});
        break;
    case KeyCode::DELETE:
        replace(_caret, 1, {});
        break;
    case KeyCode::LEFT:
        moveCaret(previous);
        break;
    case KeyCode::RIGHT:
        moveCaret(_caret + 1);
        break;
    case KeyCode::HOME:
        moveCaret(0);
        break;
    case KeyCode::END:
        moveCaret(length());
        break;
    case KeyCode::ENTER:
        dispatchEventWith(ENTER);
        break;
    default:
        break;
    }
}

void TextInput::onTextInput(TextInputEvent& event) {
    std::u32string typed = decodeUtf8(event.text());
    std::erase_if(typed, [&](char32_t character) {
        return character < U' ' || (!_allowed.empty() && _allowed.find(character) == std::u32string::npos);
    });
    // Input that is filtered out entirely must not reach `replace`, which would delete the
    // selection.
    if (!typed.empty()) {
        replace(_caret, 0, typed);
    }
}

void TextInput::replace(std::size_t from, std::size_t count, std::u32string_view replacement) {
    // Decoded, so that positions count characters and not UTF-8 bytes.
    std::u32string characters = decodeUtf8(text());
    if (_selectionStart) {
        from = *_selectionStart;
        count = characters.size();
    }
    const std::string changed = encodeUtf8(characters.replace(from, count, replacement));
    // Compared before `setText`, because `text()` refers to the field's own string.
    const bool differs = changed != text();
    _field->setText(changed);
    // Needs the new text in place, as it limits the caret to the new length. The event follows
    // last, so listeners see both text and caret settled.
    moveCaret(from + replacement.size());
    if (differs) {
        dispatchEventWith(Event::CHANGE);
    }
}

void TextInput::moveCaret(std::size_t index) {
    _caret = std::min(index, length());
    _selectionStart.reset();
    invalidate();
}

Point TextInput::caretPoint(std::size_t index) const {
    // The layout must have at least one line, even for an empty text.
    const TextLayout& layout = _field->layout();
    const TextLayout::Line& last = layout.lines.back();
    return index < layout.letters.size() ? layout.letters[index].origin : last.origin + Point{last.width, 0};
}

} // namespace vavar
