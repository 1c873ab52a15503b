/*
 * Fills a profile from entries that may be partial. The names, gender, icon, price points and
 * currency change only where the entry has them, so a later source can add to an earlier one.
 */
#include "gamePlatform/data/user/UserProfile.h"

#include "runtime/base/Errors.h"
#include "runtime/text/Graphemes.h"

namespace vavar {

void UserProfile::readExternal(const Value& input) {
    readField(input, "id", _id);
    // A name is cut where it comes in, so that searching and showing it cost no more than what is shown.
    for (auto [key, name] : {std::pair{"firstName", &_firstName}, {"lastName", &_lastName}}) {
        if (input.has(key)) {
            *name = boundedName(input[key].toString());
        }
    }
    readField(input, "link", _link);
    readField(input, "installed", _isAppUser);
    readField(input, "friends", _friendsIDs);
    readField(input, "appFriends", _appFriendsIDs);
    readField(input, "nonAppFriends", _nonAppFriendsIDs);
    if (input.has("gender")) {
        // Anything but exactly "male" gives false; without the key the flag stays as it was, true
        // at first.
        _isMan = input["gender"] == Value("male");
    }
    if (input.has("name")) {
        setName(input["name"].toString());
    }
    if (input.has("icon")) {
        _iconURL = input["icon"]["url"].toString();
    }
    // Asks for a value and not just the key, so that an empty one doesn't wipe what is held.
    if (input["payment_mobile_pricepoints"].hasValue()) {
        _payment_mobile_pricepoints = input["payment_mobile_pricepoints"];
    }
    if (input["currency"].hasValue()) {
        _currencyObject = input["currency"];
        _currency = _currencyObject["user_currency"].toString();
    }
}

void UserProfile::writeExternal(Value& /*output*/) const {
    throw Error("Profile should not be saved");
}

} // namespace vavar
