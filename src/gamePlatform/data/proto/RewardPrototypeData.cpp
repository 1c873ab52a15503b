/*
 * Turns the reward formats of levels, mails and quests into one kind of bundle, and adds bundles
 * up. The readers differ in how they treat what they don't know: the level format throws, while
 * the quest format logs the entry and goes on. Boosters and money are held through shared
 * references, which is why merging builds new entries before it replaces the bundle.
 */
#include "gamePlatform/data/proto/RewardPrototypeData.h"

#include "gamePlatform/data/Fields.h"
#include "runtime/base/Errors.h"
#include "runtime/base/Log.h"
#include "runtime/base/Numbers.h"

#include <algorithm>

namespace vavar {

void RewardPrototypeData::parseRewardFormat(const Value& input) {
    purge();
    const std::string type = input["type"].toString();
    if (type == "booster") {
        boosters.push_back(make<UserBoosterData>(input["ident"].toString(), amountOf(input["value"])));
    } else if (type == "money") {
        money.push_back(make<MoneyData>(input["subType"].toString(), amountOf(input["value"])));
    } else if (type == "life") {
        // The amount of lives stands under "life", not under "value" as for the other types.
        lives = amountOf(input["life"]);
    } else if (type == "godminute") {
        // This type has no field of its own in the bundle: it is kept as a type of money.
        money.push_back(make<MoneyData>(MoneyData::TYPE_GODMINUTE, amountOf(input["value"])));
    } else if (type != "empty") {
        // The bundle was purged above, so it is left empty when this throws. The type "empty" is
        // valid and gives the same empty bundle without an error.
        throw Error("Unknown reward type " + type);
    }
}

void RewardPrototypeData::parseMailFormat(const Value& input) {
    purge();
    if (input["boosters"].toBool()) {
        const Ref<UserBoosterData> booster = UserBoosterData::fromText(input["boosters"].toString());
        // Built anew so that the number from the text passes through amountOf() like the other
        // amounts.
        boosters.push_back(make<UserBoosterData>(booster->ident(), amountOf(booster->num())));
    }
    readAmount(input, "lives", lives);
    if (input["unlockKey"].toBool()) {
        unlockKey = input["from"].toString();
    }
    for (const std::string_view type : {MoneyData::TYPE_CASH, MoneyData::TYPE_COIN, MoneyData::TYPE_GODMINUTE}) {
        // A type that is present with an amount of 0 still gets an entry; isEmpty() looks at the
        // values, not at the number of entries.
        if (input.has(type)) {
            money.push_back(make<MoneyData>(type, amountOf(input[type])));
        }
    }
}

void RewardPrototypeData::parseQuestFormat(const Value& entries) {
    purge();
    for (const Value& entry : entries.items()) {
        const int type = parseInteger(entry["type"]);
        const int count = parseAmount(entry["count"]);
        switch (static_cast<RewardType>(type)) {
        case RewardType::CASH:
            money.push_back(make<MoneyData>(MoneyData::TYPE_CASH, count));
            break;
        case RewardType::COIN:
            money.push_back(make<MoneyData>(MoneyData::TYPE_COIN, count));
            break;
        case RewardType::BOOSTER:
            // The ident of a booster is text, so the numeric item id is written out: 12 becomes
            // "12".
            boosters.push_back(make<UserBoosterData>(std::to_string(parseInteger(entry["itemId"])), count));
            break;
        case RewardType::LIVE:
            lives = count;
            break;
        case RewardType::LIVE_UNLIM:
            money.push_back(make<MoneyData>(MoneyData::TYPE_GODMINUTE, count));
            break;
        default:
            // Only this entry is dropped; the others in the list are still read.
            logDebug("[RewardData] Unknown reward type: {}", type);
        }
    }
}

bool RewardPrototypeData::isEmpty() const {
    // The key counts as content, so a bundle with nothing but a key is not empty.
    return lives == 0 && unlockKey.empty() &&
           std::ranges::all_of(boosters, [](const auto& booster) { return booster->num() == 0; }) &&
           std::ranges::all_of(money, [](const auto& amount) { return amount->value() == 0; });
}

void RewardPrototypeData::merge(const RewardPrototypeData& other) {
    // Copies of a bundle share their entries, so the sums go into new ones.
    RewardPrototypeData sum{saturate(std::int64_t{lives} + other.lives),
                            unlockKey.empty() ? other.unlockKey : unlockKey};
    // This bundle's own entries go through the same sums, so doubles within it collapse too: a
    // booster held as 2 and 1 here and as 3 in the other ends as one entry of 6. As the result is
    // assigned only after the loop, a bundle can also be merged with itself.
    for (const RewardPrototypeData* part : {&std::as_const(*this), &other}) {
        for (const auto& booster : part->boosters) {
            if (UserBoosterData* known = sum.findBooster(booster->ident())) {
                known->add(booster->num());
            } else {
                sum.boosters.push_back(make<UserBoosterData>(booster->ident(), booster->num()));
            }
        }
        for (const auto& amount : part->money) {
            if (MoneyData* known = sum.findMoney(amount->type())) {
                known->add(amount->value());
            } else {
                // Cloned because a later entry of the same type is added to it, which would
                // otherwise change the source bundle.
                sum.money.push_back(amount->clone());
            }
        }
    }
    *this = std::move(sum);
}

MoneyData* RewardPrototypeData::findMoney(std::string_view type) const {
    // The pointer refers to the entry in the bundle, so adding to it changes the bundle.
    const auto found = std::ranges::find(money, type, &MoneyData::type);
    return found == money.end() ? nullptr : found->get();
}

UserBoosterData* RewardPrototypeData::findBooster(std::string_view ident) const {
    const auto found = std::ranges::find(boosters, ident, &UserBoosterData::ident);
    return found == boosters.end() ? nullptr : found->get();
}

} // namespace vavar
