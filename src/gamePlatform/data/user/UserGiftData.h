#pragma once

#include "gamePlatform/data/proto/RewardPrototypeData.h"
#include "gamePlatform/data/user/IUserDataAsset.h"

namespace vavar {

/// One mail: a gift from a friend, a request for one, or a reward from the game.
class UserGiftData final : public DataValueObjectContainer, public IUserDataAsset {
public:
    [[nodiscard]] const std::string& id() const { return _id; }
    [[nodiscard]] const std::string& messid() const { return _messid; }
    [[nodiscard]] bool isRewardGeneric() const { return _messid == "100"; }
    [[nodiscard]] bool isRewardForReturn() const { return _messid == "101"; }
    [[nodiscard]] bool isRequest() const { return _isRequest; }
    /// The quest that the mail belongs to, or 0.
    [[nodiscard]] int questId() const { return _questId; }
    [[nodiscard]] bool isOpenGraphPassed() const { return _isOpenGraphPassed; }

    [[nodiscard]] const std::string& fromId() const { return _fromId; }
    /// Null if the sender is not known, and once the mail has left its mailbox.
    [[nodiscard]] UserData* from() const;
    [[nodiscard]] int sendBack() const { return _sendBack; }
    /// The same gift can be sent back to a real player.
    [[nodiscard]] bool isResendable() const;

    [[nodiscard]] const RewardPrototypeData& reward() const { return _reward; }
    [[nodiscard]] int attachedLives() const { return _reward.lives; }
    [[nodiscard]] bool attachedUnlockKey() const { return !_reward.unlockKey.empty(); }
    /// Its cash, or else its coins.
    [[nodiscard]] MoneyData* attachedMoney() const;
    [[nodiscard]] MoneyData* attachedGodMode() const { return _reward.findMoney(MoneyData::TYPE_GODMINUTE); }
    [[nodiscard]] UserBoosterData* attachedBooster() const;
    [[nodiscard]] const Value& attachedAdditionalData() const { return _attachedAdditionalData; }
    /// One of the `Gift` types or a booster's `giftId`; empty if it brings no such gift.
    [[nodiscard]] std::string attachmentType() const;

protected:
    void deserialize(const Value& input) override;

private:
    std::string _id;
    std::string _messid;
    bool _isRequest = false;
    int _questId = 0;
    bool _isOpenGraphPassed = false;
    std::string _fromId;
    int _sendBack = 0;
    RewardPrototypeData _reward;
    Value _attachedAdditionalData;
};

} // namespace vavar
