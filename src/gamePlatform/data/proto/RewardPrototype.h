#pragma once

#include "gamePlatform/data/IndexedCollection.h"
#include "gamePlatform/data/proto/RewardPrototypeData.h"

#include <optional>

namespace vavar {

/// A named reward of the main configuration. Each entry read under its ident adds one bundle.
class RewardPrototype final : public DataValueObjectContainer {
public:
    [[nodiscard]] const std::string& ident() const { return _ident; }
    /// Its share in the draw for a three-star reward; 0 is never drawn.
    [[nodiscard]] int weight() const { return _weight; }
    [[nodiscard]] const std::vector<RewardPrototypeData>& reward() const { return _reward; }

protected:
    void deserialize(const Value& input) override;

private:
    std::string _ident;
    int _weight = 0;
    std::vector<RewardPrototypeData> _reward;
};

/// The named rewards, and the rules that say which of them a level gives.
class RewardPrototypesCollection final : public IndexedCollection<RewardPrototype> {
public:
    using Rewards = std::vector<Ref<RewardPrototype>>;

    [[nodiscard]] RewardPrototype* getProtoByIdent(std::string_view ident) const { return find(ident); }

    /// What a level's first three stars earn: its override, or else the defaults of its mode and
    /// at most one reward drawn by weight.
    [[nodiscard]] Rewards getRewardsForLevel(std::string_view levelIdent) const;

protected:
    void deserialize(const Value& input) override;

private:
    using Mode = std::optional<std::string>;

    void appendNamed(const Value& entry, Rewards& rewards) const;
    [[nodiscard]] Mode modeOf(std::string_view levelIdent) const;
    [[nodiscard]] RewardPrototype* draw() const;

    std::map<Mode, Rewards> _defaults;
    std::map<std::string, Rewards, std::less<>> _overrides;
};

} // namespace vavar
