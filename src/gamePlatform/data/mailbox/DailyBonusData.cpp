/*
 * Reads the days of the daily bonus as children, and the ident of the bonus that is due. A day
 * stores just the ident of its booster and looks the prototype up through its world, so `booster`
 * is null until the day is attached below one.
 */
#include "gamePlatform/data/mailbox/DailyBonusData.h"

#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/WorldData.h"

namespace vavar {

BoosterPrototype* DailyBonusPrototype::booster() const {
    if (!worldData() || _boosterIdent.empty()) {
        return nullptr;
    }
    return worldData()->boosterPrototypes()->getProtoByIdent(_boosterIdent);
}

void DailyBonusPrototype::deserialize(const Value& input) {
    readField(input, "id", _id);
    for (const auto& [kind, amount] : input["reward"].members()) {
        if (kind == MoneyData::TYPE_CASH || kind == MoneyData::TYPE_COIN) {
            // A day holds one sum: if both kinds of money are listed, the later entry replaces the
            // earlier.
            _money = make<MoneyData>(kind, parseAmount(amount));
        } else if (kind == "boosters") {
            const auto boosters = UserBoosterData::fromText(amount.toString());
            _boosterIdent = boosters->ident();
            _boosterAmount = boosters->num();
        }
    }
}

void DailyBonusData::clear() {
    DataValueObjectContainer::clear();
    _bonusID.clear();
}

void DailyBonusData::deserialize(const Value& input) {
    // Input without this key leaves the known days alone, while an empty list removes them all.
    if (input.has("dailyPrototypes")) {
        removeChildren();
        for (const Value& entry : input["dailyPrototypes"].items()) {
            const auto day = make<DailyBonusPrototype>();
            day->readExternal(entry);
            addChild(day);
        }
    }
    readField(input, "messid", _bonusID);
}

} // namespace vavar
