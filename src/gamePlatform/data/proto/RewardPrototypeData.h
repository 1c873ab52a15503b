#pragma once

#include "gamePlatform/data/money/MoneyData.h"
#include "gamePlatform/data/user/UserBoosterData.h"

namespace vavar {

/// The kinds of entry in a quest's list of rewards.
enum class RewardType { CASH = 1, COIN = 2, BOOSTER = 3, LIVE = 4, LIVE_UNLIM = 5 };

/// A bundle of whatever the game hands out. Levels, mails and quests each describe one in a format
/// of their own; every reader first empties the bundle. No amount that a reader takes is negative.
struct RewardPrototypeData {
    int lives = 0;
    /// In a mail, the id of the friend who helped with a gate; empty if there is none.
    std::string unlockKey;
    std::vector<Ref<UserBoosterData>> boosters;
    std::vector<Ref<MoneyData>> money;

    void purge() { *this = {}; }

    /// Throws for an unknown "type".
    void parseRewardFormat(const Value& input);
    void parseMailFormat(const Value& input);
    void parseQuestFormat(const Value& entries);

    /// It gives nothing at all: every amount in it is 0.
    [[nodiscard]] bool isEmpty() const;

    /// Adds the other bundle, leaving one entry for each booster and each type of money.
    void merge(const RewardPrototypeData& other);

    /// The first entry of that kind, or null.
    [[nodiscard]] MoneyData* findMoney(std::string_view type) const;
    [[nodiscard]] UserBoosterData* findBooster(std::string_view ident) const;

    [[nodiscard]] bool containsMoney(std::string_view type) const { return findMoney(type); }
    [[nodiscard]] bool containsBooster(std::string_view ident) const { return findBooster(ident); }
};

} // namespace vavar
