#pragma once

#include "gamePlatform/display/ui/data/UITextFieldData.h"
#include "gamePlatform/display/ui/view/UIComponent.h"

namespace vavar {

class TextField;
class TextInput;

/// The kind "textfield". It shows a plain text, a translation ("T_section::key") or a text variable
/// ("$_name"), and grows with it on a side that has no size. With "isInput" the player edits it, its
/// described text is the prompt, and it sends "change" and "enter".
class UITextField : public UIComponent {
public:
    static constexpr std::string_view TEXT_VARIABLE_PREFIX = UI_VARIABLE_PREFIX;
    static constexpr std::string_view TEXT_TRANSLATE_PREFIX = UI_TRANSLATE_PREFIX;
    static constexpr std::string_view DEFAULT_FONT_FACE = "Arial";
    static constexpr std::string_view KEYNAME_FONTFACE = "fontFace";
    /// Points to a unit in the layout of new texts. Their pixels always follow the screen's.
    static inline double CSF_MULTIPLIER = 1;

    explicit UITextField(Value description = {});

    /// Empty while an input shows its prompt.
    [[nodiscard]] std::string text() const;
    /// A binding stays when a plain text is set, so the variable's next change replaces that text.
    void setText(std::string_view text);
    /// For text from outside, in which "T_" and "$_" mean nothing.
    void setPlainText(std::string_view text);
    /// The next text is drawn anew even if it is the same.
    UITextField& forceDraw();

    /// Follows the variable in place of any other, and returns its present text.
    std::string setTextVariable(std::string_view name);
    /// Empty if it follows none.
    [[nodiscard]] const std::string& getTextVariableName() const { return _variableName; }

    /// An input's colour reads as 0 and cannot be set.
    [[nodiscard]] Color color() const;
    void setColor(Color color);
    [[nodiscard]] bool useAltColor() const { return _useAltColor; }
    void setUseAltColor(bool use);

    /// What draws the text; null for an input.
    [[nodiscard]] TextField* textField() const { return _textField; }

    void setWidth(double width) override;
    void setHeight(double height) override;
    void describe(Description& description) const override;

protected:
    void setConfig(Value description) override;
    void applyConfig() override;

private:
    [[nodiscard]] const UITextFieldData& data() const { return static_cast<const UITextFieldData&>(*_config); }
    [[nodiscard]] TextFormat describedFormat() const;
    void showDescribedText();

    void createField();
    void createInput();
    void onFocusIn();
    void onFocusOut();
    void onInputChange();

    Ref<TextField> _textField;
    Ref<TextInput> _textInput;
    std::string _variableName;
    bool _useTextPrompt = false;
    bool _useAltColor = false;
    bool _forceDraw = false;
};

} // namespace vavar
