#pragma once

#include "gamePlatform/data/IndexedCollection.h"
#include "gamePlatform/data/user/IUserDataAsset.h"

namespace vavar {

class BoosterPrototype;

/// A number of one booster: a player's stock, which its prototype caps, or part of a reward.
class UserBoosterData final : public DataValueObjectContainer, public IUserDataAsset {
public:
    /// Reads the game server's "ident|count".
    [[nodiscard]] static Ref<UserBoosterData> fromText(std::string_view text);

    explicit UserBoosterData(std::string_view ident = {}, int num = 0) : _ident(ident), _num(num) {}

    [[nodiscard]] const std::string& ident() const { return _ident; }
    [[nodiscard]] int num() const { return _num; }
    [[nodiscard]] int level() const { return _level; }

    /// These announce a bubbling "change".
    void setNum(int num);
    void add(int count);

    /// Null for an ident that the configuration does not know.
    [[nodiscard]] BoosterPrototype* proto() const;
    /// True until the owner reaches the level that unlocks it, and for good without a prototype.
    [[nodiscard]] bool isLocked() const;

protected:
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;

private:
    std::string _ident;
    int _num;
    int _level = 0;
};

/// A player's stock of boosters. Every read ends with a "change" that does not bubble.
class UserBoosterCollection final : public IndexedCollection<UserBoosterData>, public IUserDataAsset {
public:
    /// Any ident has a record, which starts at 0.
    UserBoosterData* getBoosterByIdent(std::string_view ident);
    [[nodiscard]] std::vector<Ref<UserBoosterData>> list() const { return records(); }

protected:
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;
};

} // namespace vavar
