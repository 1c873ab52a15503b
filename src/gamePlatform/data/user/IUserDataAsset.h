#pragma once

#include "runtime/base/Object.h"

namespace vavar {

class UserData;
class WorldData;

/// A record that is told its player when it is attached below one.
class IUserDataAsset {
public:
    virtual ~IUserDataAsset() = default;

    /// Null while the record belongs to nobody.
    [[nodiscard]] UserData* user() const { return _user.get(); }
    void setUser(Weak<UserData> user) { _user = std::move(user); }

protected:
    /// Null without an owner, or with one who is in no world.
    [[nodiscard]] WorldData* ownersWorld() const;
    /// The owner, for a question that has no answer without one. Throws if there is none.
    [[nodiscard]] UserData& owner() const;

private:
    Weak<UserData> _user;
};

} // namespace vavar
