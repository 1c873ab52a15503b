#pragma once

#include "gamePlatform/data/proto/AmuletPrototype.h"
#include "gamePlatform/data/user/IUserDataAsset.h"
#include "runtime/base/Clock.h"

namespace vavar {

/// A player's amulet of one kind, and when it was last used.
class UserAmuletData final : public DataValueObjectContainer, public IUserDataAsset {
public:
    explicit UserAmuletData(AmuletPrototype* proto) : _proto(proto) {}

    [[nodiscard]] AmuletPrototype* proto() const { return _proto; }
    [[nodiscard]] bool isUnlocked() const;

    void startCooldown();
    void resetCooldown() { _cooldownStart = 0; }
    [[nodiscard]] int cooldownRemainsInSeconds() const;

protected:
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;

private:
    Ref<AmuletPrototype> _proto;
    /// Since 1970; 0 while the amulet is ready.
    Seconds _cooldownStart = 0;
};

/// A player's amulets. Reading a list replaces them all.
class UserAmuletCollection final : public IndexedCollection<UserAmuletData>, public IUserDataAsset {
public:
    /// Null for an ident without a prototype.
    UserAmuletData* getAmuletByIdent(std::string_view ident);
    /// One for each slot, in the order of the slots: the latest that is unlocked, or else a locked one.
    [[nodiscard]] std::vector<Ref<UserAmuletData>> getCurrentAmulets();

protected:
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;
};

} // namespace vavar
