#pragma once

#include "core/data/Data.h"
#include "core/data/IExternalizableObject.h"
#include "gamePlatform/data/Fields.h"

namespace vavar {

/// What the social network and the game server say about a player. It is filled anew in every run
/// and never saved. Its `name` is the full name, where one is given. The first and last names are
/// kept as `boundedName` cuts them, however long they came.
class UserProfile final : public Data, public IExternalizableObject {
public:
    [[nodiscard]] const std::string& id() const { return _id; }
    [[nodiscard]] bool isMan() const { return _isMan; }
    [[nodiscard]] const std::string& firstName() const { return _firstName; }
    [[nodiscard]] const std::string& lastName() const { return _lastName; }
    [[nodiscard]] const std::string& iconURL() const { return _iconURL; }
    [[nodiscard]] const std::string& link() const { return _link; }
    /// The player has the game installed.
    [[nodiscard]] bool isAppUser() const { return _isAppUser; }

    [[nodiscard]] const Idents& friendsIDs() const { return _friendsIDs; }
    [[nodiscard]] const Idents& appFriendsIDs() const { return _appFriendsIDs; }
    [[nodiscard]] const Idents& nonAppFriendsIDs() const { return _nonAppFriendsIDs; }
    [[nodiscard]] Idents& nonAppFriendsIDs() { return _nonAppFriendsIDs; }

    [[nodiscard]] const std::string& currency() const { return _currency; }
    [[nodiscard]] const Value& currencyObject() const { return _currencyObject; }
    [[nodiscard]] const Value& payment_mobile_pricepoints() const { return _payment_mobile_pricepoints; }

    void readExternal(const Value& input) override;
    /// Always throws.
    void writeExternal(Value& output) const override;

private:
    std::string _id;
    bool _isMan = true;
    std::string _firstName;
    std::string _lastName;
    std::string _iconURL;
    std::string _link;
    bool _isAppUser = false;
    Idents _friendsIDs;
    Idents _appFriendsIDs;
    Idents _nonAppFriendsIDs;
    std::string _currency = "USD";
    Value _currencyObject;
    Value _payment_mobile_pricepoints;
};

} // namespace vavar
