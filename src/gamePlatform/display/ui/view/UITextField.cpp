/*
 * Shows text through one of two children, a drawn field or an editable input, chosen once when the
 * description is applied. Texts enter through `setText`, which sorts out variables and
 * translations, and end in `setPlainText`, which is also the listener for variable changes. For an
 * input, a flag tells whether it shows the prompt or the player's text, and it governs what is
 * read and which events are sent.
 */
#include "gamePlatform/display/ui/view/UITextField.h"

#include "runtime/base/Strings.h"
#include "runtime/controls/TextInput.h"

namespace vavar {

namespace {

constexpr std::string_view TEXT = "text";

} // namespace

UITextField::UITextField(Value description)
    : UIComponent(description.hasValue() ? std::move(description) : Value::object()) {}

void UITextField::setConfig(Value description) {
    _config = std::make_unique<UITextFieldData>(std::move(description));
}

void UITextField::applyConfig() {
    // The child must exist before the base applies the size, since `setWidth` and `setHeight` pass
    // it on to one of the two.
    if (data().isInput) {
        createInput();
    } else {
        createField();
    }
    UIComponent::applyConfig();
    showDescribedText();
    setClipContent(false);
}

TextFormat UITextField::describedFormat() const {
    const UITextFieldData& settings = data();
    return {.font = settings.properties.readString(KEYNAME_FONTFACE, DEFAULT_FONT_FACE),
            .size = settings.fontSize,
            .color = settings.color,
            .hAlign = hAlignNamed(settings.textAlign),
            .vAlign = settings.isInput ? VAlign::top : vAlignNamed(settings.textVerticalAlign),
            .wordWrap = settings.wordWrap,
            .autoScale = settings.useAutosize && !settings.isInput,
            .kerning = settings.kerning,
            .underline = settings.underline,
            .leading = settings.leading,
            .letterSpacing = settings.isInput ? settings.letterSpacing : 0,
            .outline = settings.outline,
            .shadow = settings.shadow};
}

void UITextField::showDescribedText() {
    setText(data().properties.input()[TEXT].toString());
}

void UITextField::createField() {
    _textField = addNew<TextField>("", describedFormat());
    _textField->setBox({.pointsPerUnit = CSF_MULTIPLIER});
    _textField->setRotation(data().rotationInRadians());
    setTouchable(false);
}

void UITextField::createInput() {
    // Set before any text arrives, so that showing the prompt does not count as a change by the
    // player.
    _useTextPrompt = true;
    _textInput = addNew<TextInput>(describedFormat());
    _textInput->addEventListener(TextInput::FOCUS_IN, {this, &UITextField::onFocusIn});
    _textInput->addEventListener(TextInput::FOCUS_OUT, {this, &UITextField::onFocusOut});
    _textInput->addEventListener(Event::CHANGE, {this, &UITextField::onInputChange});
    _textInput->addEventListener(TextInput::ENTER, {this, [this] { dispatchEventWith(TextInput::ENTER); }});
}

std::string UITextField::text() const {
    if (_textField) {
        return _textField->text();
    }
    return _useTextPrompt ? "" : _textInput->text();
}

void UITextField::setText(std::string_view text) {
    if (text.starts_with(TEXT_VARIABLE_PREFIX)) {
        // "$_score" follows the variable "score". Each further "$_" in the text is removed too.
        setTextVariable(replaceAll(text, TEXT_VARIABLE_PREFIX, ""));
    } else {
        setPlainText(getStringFrom(TEXT, text, {}));
    }
}

void UITextField::setPlainText(std::string_view text) {
    if (_textInput) {
        // The exchange stands first so that a forced redraw is used up even when the text differs.
        // An input leaves the flag untouched.
        _textInput->setText(text);
    } else if (std::exchange(_forceDraw, false) || text != _textField->text()) {
        _textField->setText(text);
        _textField->invalidate();
        invalidate();
    }
}

UITextField& UITextField::forceDraw() {
    _forceDraw = true;
    return *this;
}

std::string UITextField::setTextVariable(std::string_view name) {
    _variableName = name;
    // Binding under the property "text" makes a new variable replace the one followed before. The
    // listener is `setPlainText`, so a prefix inside a variable's value is shown literally.
    std::string text = addStringVariable(_variableName, {this, &UITextField::setPlainText}, TEXT);
    setPlainText(text);
    return text;
}

Color UITextField::color() const {
    return _textField ? _textField->color() : 0;
}

void UITextField::setColor(Color color) {
    if (_textField) {
        _textField->setColor(color);
    }
}

void UITextField::setUseAltColor(bool use) {
    // The colour is set only when the flag really changes, so repeating a call does not overwrite
    // a colour given through `setColor`.
    if (std::exchange(_useAltColor, use) != use) {
        setColor(use ? data().altColor : data().color);
    }
}

void UITextField::setWidth(double width) {
    UIComponent::setWidth(width);
    if (_textField) {
        // A field follows every new width, but an input takes only the first and keeps it from
        // then on.
        _textField->setWidth(width);
    } else if (!_textInput->explicitWidth()) {
        _textInput->setWidth(width);
    }
}

void UITextField::setHeight(double height) {
    UIComponent::setHeight(height);
    if (_textField) {
        _textField->setHeight(height);
    } else if (!_textInput->explicitHeight()) {
        // An input gets twice the element's height, so 30 becomes 60, and again only while it has
        // none of its own.
        _textInput->setHeight(2 * height);
    }
}

void UITextField::describe(Description& description) const {
    UIComponent::describe(description);
    description.text = _textField ? _textField->shownText() : text();
}

void UITextField::onFocusIn() {
    if (_useTextPrompt) {
        // The prompt is cleared while the flag still holds, so a change event sent during the
        // clearing is not passed on.
        _textInput->setText("");
        _useTextPrompt = false;
    }
}

void UITextField::onFocusOut() {
    if (_textInput->text().empty()) {
        // An input left empty returns to its prompt. The flag is raised first for the same reason
        // as in `onFocusIn`.
        _useTextPrompt = true;
        showDescribedText();
    }
}

void UITextField::onInputChange() {
    if (!_useTextPrompt) {
        dispatchEventWith(Event::CHANGE);
    }
}

} // namespace vavar
