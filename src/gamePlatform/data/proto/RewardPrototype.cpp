/*
 * Reads the named rewards and decides which of them a level gives. The defaults and overrides
 * refer to rewards by ident, so the named rewards are read first and then looked up. For a level,
 * an override settles the matter alone; otherwise the defaults of its mode are copied and a
 * weighted draw may add one more.
 */
#include "gamePlatform/data/proto/RewardPrototype.h"

#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/WorldData.h"
#include "runtime/base/Random.h"

#include <algorithm>

namespace vavar {

namespace {
/// Gives the draw a chance of yielding nothing.
constexpr std::string_view BLANK = "empty";
} // namespace

void RewardPrototype::deserialize(const Value& input) {
    RewardPrototypeData bundle;
    bundle.parseRewardFormat(input);
    // Appended, not replaced: two entries with the same ident make one reward of two bundles.
    _reward.push_back(std::move(bundle));
    readField(input, "ident", _ident);
    readField(input, "weight", _weight);
}

RewardPrototypesCollection::Rewards RewardPrototypesCollection::getRewardsForLevel(std::string_view levelIdent) const {
    // An override that lists no known reward still counts, and the level then gives nothing.
    if (const auto fixed = _overrides.find(levelIdent); fixed != _overrides.end()) {
        return fixed->second;
    }
    const auto defaults = _defaults.find(modeOf(levelIdent));
    Rewards rewards = defaults == _defaults.end() ? Rewards() : defaults->second;
    if (RewardPrototype* drawn = draw(); drawn && drawn->ident() != BLANK) {
        rewards.emplace_back(drawn);
    }
    return rewards;
}

void RewardPrototypesCollection::deserialize(const Value& input) {
    readEntries(input, "reward_prototypes", [&](const Value& entry) { readInto(entry["ident"].toString(), entry); });
    for (const Value& entry : input["default_rewards"].items()) {
        // An entry without a mode is filed under nullopt, the key that modeOf() gives for levels
        // without one.
        appendNamed(entry, _defaults[entry["mode"].hasValue() ? Mode(entry["mode"].toString()) : std::nullopt]);
    }
    for (const Value& entry : input["reward_overrides"].items()) {
        appendNamed(entry, _overrides[entry["level"].toString()]);
    }
}

void RewardPrototypesCollection::appendNamed(const Value& entry, Rewards& rewards) const {
    for (const Value& ident : entry["rewards"].items()) {
        // Idents that name no reward are skipped.
        if (RewardPrototype* reward = find(ident.toString())) {
            rewards.emplace_back(reward);
        }
    }
}

RewardPrototypesCollection::Mode RewardPrototypesCollection::modeOf(std::string_view levelIdent) const {
    const auto* world = as<WorldData>(parent());
    const LevelPrototypeData* level = world ? world->levelPrototypes()->getProtoByIdent(levelIdent) : nullptr;
    // An unknown level or one without a configuration is treated like a level without a mode.
    return level && level->config() ? level->config()->advConfig().mode : std::nullopt;
}

RewardPrototype* RewardPrototypesCollection::draw() const {
    double total = 0;
    for (const auto& [ident, reward] : _byIdent) {
        // Negative weights count as 0, here and in the loop below, so that both passes agree on
        // the total.
        total += std::max(reward->weight(), 0);
    }
    double left = Random::shared().between(0, total);
    for (const auto& [ident, reward] : _byIdent) {
        left -= std::max(reward->weight(), 0);
        // With weights 3, 0 and 1 the total is 4. A draw of 3.5 leaves 0.5, 0.5 and then -0.5, so
        // the third is taken. The strict comparison keeps a weight of 0 from being chosen when the
        // draw itself is 0.
        if (left < 0) {
            return reward;
        }
    }
    // Reached when no weight is positive, as nothing then brings the rest below 0.
    return nullptr;
}

} // namespace vavar
