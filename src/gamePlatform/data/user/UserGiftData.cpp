/*
 * Reads one mail from its entry and works out who sent it, what kind of gift it carries and
 * whether that gift can be returned. The whole entry goes to the reward, then the mail's own keys
 * are read. Nothing derived is stored: the sender and the type are worked out afresh at each call.
 */
#include "gamePlatform/data/user/UserGiftData.h"

#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/WorldData.h"
#include "gamePlatform/data/mailbox/Gift.h"

namespace vavar {

UserData* UserGiftData::from() const {
    return ownersWorld() && !_fromId.empty() ? ownersWorld()->getUserById(_fromId) : nullptr;
}

bool UserGiftData::isResendable() const {
    return from() && !from()->isVirtual() && _sendBack > 0 && !attachmentType().empty();
}

MoneyData* UserGiftData::attachedMoney() const {
    MoneyData* cash = _reward.findMoney(MoneyData::TYPE_CASH);
    return cash ? cash : _reward.findMoney(MoneyData::TYPE_COIN);
}

UserBoosterData* UserGiftData::attachedBooster() const {
    return _reward.boosters.empty() ? nullptr : _reward.boosters.front().get();
}

// The order of the tests decides for a mail that brings several things: 3 lives together with a
// booster count as `Gift::LIVE`. Cash or coins alone give an empty type, which also makes the mail
// not resendable.
std::string UserGiftData::attachmentType() const {
    if (attachedLives() > 0) {
        return std::string(Gift::LIVE);
    }
    if (attachedUnlockKey()) {
        return std::string(Gift::UNLOCK_HELP);
    }
    if (_attachedAdditionalData.toBool()) {
        return std::string(Gift::ADDITIONAL_MODULE_GIFT);
    }
    if (attachedGodMode()) {
        return std::string(Gift::UNLIMITED_LIVES);
    }
    const BoosterPrototype* booster = attachedBooster() ? attachedBooster()->proto() : nullptr;
    return booster ? booster->giftId() : "";
}

void UserGiftData::deserialize(const Value& input) {
    _reward.parseMailFormat(input);
    readField(input, "mid", _id);
    readField(input, "messid", _messid);
    readField(input, "from", _fromId);
    readField(input, "questid", _questId);
    readField(input, "sendBack", _sendBack);
    readField(input, "isRequest", _isRequest);
    readField(input, "passOG", _isOpenGraphPassed);
    if (input.has("addData")) {
        _attachedAdditionalData = input["addData"];
    }
}

} // namespace vavar
