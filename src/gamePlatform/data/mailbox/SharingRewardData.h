#pragma once

#include "gamePlatform/data/proto/RewardPrototypeData.h"

#include <map>

namespace vavar {

/// The rewards for posting about something new, by keys such as "location_pond" or "booster_12".
class SharingRewardData final : public DataValueObjectContainer {
public:
    [[nodiscard]] const std::map<std::string, RewardPrototypeData>& rewardsByShare() const { return _rewardsByShare; }

    [[nodiscard]] const RewardPrototypeData* getRewardFor(const std::string& key) const;

protected:
    void deserialize(const Value& input) override;

private:
    std::map<std::string, RewardPrototypeData> _rewardsByShare;
};

} // namespace vavar
