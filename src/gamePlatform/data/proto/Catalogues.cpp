/*
 * Fills the three kinds of catalogue record from their entries, field by field, with a promo's
 * flags and price assigned on every read.
 */
#include "gamePlatform/data/proto/Catalogues.h"

namespace vavar {

void CollectionPrototypeData::deserialize(const Value& input) {
    readField(input, "ident", _ident);
    readField(input, "exchangeIdent", _exchangeIdent);
    readField(input, "exchangeNum", _exchangeNum);
    readField(input, "itemIdents", _itemIdens);
}

void ComixPrototypeData::deserialize(const Value& input) {
    readField(input, "ident", _ident);
    readField(input, "urls", _urls);
    readField(input, "lockLevelIdent", _lockLevelIdent);
}

void PromoPrototypeData::deserialize(const Value& input) {
    readField(input, "ident", _ident);
    readField(input, "openOnStartLevelIdent", _openOnStartLevelIdent);
    readField(input, "openOnEndLevelIdent", _openOnEndLevelIdent);
    readField(input, "icon", _icon);
    readField(input, "boosterID", _boosterID);
    readField(input, "num", _num);
    readField(input, "discount", _discount);
    parseField(input, "timer", _timer);
    // Both flags are compared with the text "true", so a missing value or another spelling such as
    // "1" gives false.
    _openOnStart = input["openOnStart"] == Value("true");
    _isDisposable = input["isDisposable"] == Value("true");
    // Stays null without a price, and an unknown money type throws out of the whole read.
    _price = MoneyData::fromRecord(input["price"]);
}

} // namespace vavar
