#include "gamePlatform/display/windows/parts/shownName.h"

#include "gamePlatform/data/user/UserData.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/base/Strings.h"

namespace vavar {

namespace {

constexpr std::size_t MOST_LETTERS = 11;

} // namespace

std::string shownName(const UserData& user) {
    const std::u32string letters = decodeUtf8(user.firstName());
    if (letters.empty() && user.isGod()) {
        return translate("general", "you");
    }
    return encodeUtf8(letters.size() > MOST_LETTERS ? letters.substr(0, MOST_LETTERS - 1) + U'…' : letters);
}

} // namespace vavar
