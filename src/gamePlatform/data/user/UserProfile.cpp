#include "gamePlatform/data/user/UserProfile.h"

#include "runtime/base/Errors.h"

namespace vavar {

void UserProfile::readExternal(const Value& input) {
    readField(input, "id", _id);
    readField(input, "firstName", _firstName);
    readField(input, "lastName", _lastName);
    readField(input, "link", _link);
    readField(input, "installed", _isAppUser);
    readField(input, "friends", _friendsIDs);
    readField(input, "appFriends", _appFriendsIDs);
    readField(input, "nonAppFriends", _nonAppFriendsIDs);
    if (input.has("gender")) {
        _isMan = input["gender"] == Value("male");
    }
    if (input.has("name")) {
        setName(input["name"].toString());
    }
    if (input.has("icon")) {
        _iconURL = input["icon"]["url"].toString();
    }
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
