/*
 * Cleans a user's first name and puts it into text fields. The name is decoded to whole code
 * points, so that replacing and trimming can't split a UTF-8 sequence, and is encoded again at the
 * end. The layout overload passes each text field it finds to the one for a single field.
 */
#include "gamePlatform/display/windows/parts/shownName.h"

#include "gamePlatform/data/user/UserData.h"
#include "gamePlatform/display/ui/view/UITextField.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/base/Strings.h"
#include "runtime/text/TextField.h"

namespace vavar {

namespace {

/// A name shrinks to this share of its field's size, and is cut short beyond that.
constexpr double READABLE_SHARE = 0.75;

// U+2028 and U+2029 separate lines and paragraphs, though they lie outside the control ranges.
bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F) || character == 0x2028 || character == 0x2029;
}

std::u32string oneLine(std::u32string letters) {
    std::ranges::replace_if(letters, isControl, U' ');
    const std::size_t first = letters.find_first_not_of(U' ');
    if (first == std::u32string::npos) {
        // A name of blanks alone becomes empty and so counts as no name in shownName.
        return {};
    }
    // For two blanks, "Al" and a blank, first is 2 and last is 3, so 2 letters remain.
    return letters.substr(first, letters.find_last_not_of(U' ') + 1 - first);
}

} // namespace

std::string shownName(const UserData& user) {
    std::u32string letters = oneLine(decodeUtf8(user.firstName()));
    if (letters.empty() && user.isGod()) {
        return translate("general", "you");
    }
    return encodeUtf8(letters);
}

void showName(UITextField& field, const UserData& user) {
    if (TextField* text = field.textField()) {
        TextFormat format = text->format();
        format.wordWrap = false;
        format.autoScale = true;
        // A field of size 20 shrinks its text to 15 at the least.
        format.shortestSize = format.size * READABLE_SHARE;
        text->setFormat(format);
    }
    field.setPlainText(shownName(user));
}

void showName(const LayoutController& layout, const LayoutController::Selector& selector, const UserData& user) {
    for (const auto& element : layout.children(selector)) {
        if (auto* field = as<UITextField>(element)) {
            showName(*field, user);
        }
    }
}

} // namespace vavar
