/*
 * Keeps one reward for each share key, and replaces them all when a record with a value is read.
 */
#include "gamePlatform/data/mailbox/SharingRewardData.h"

namespace vavar {

const RewardPrototypeData* SharingRewardData::getRewardFor(const std::string& key) const {
    const auto found = _rewardsByShare.find(key);
    // The pointer aims into the map, so the next such read invalidates it.
    return found == _rewardsByShare.end() ? nullptr : &found->second;
}

void SharingRewardData::deserialize(const Value& input) {
    if (!input.hasValue()) {
        return;
    }
    _rewardsByShare.clear();
    for (const auto& [key, record] : input.members()) {
        _rewardsByShare[key].parseMailFormat(record);
    }
}

} // namespace vavar
