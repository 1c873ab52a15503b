/*
 * Changes a player's result on one level and compares it with the neighbouring levels and with
 * friends. Wins, losses and merged records are built as a Value and handed to readExternal, not
 * set on the fields, so that they meet the ident check, the star limit and the change event in
 * deserialize. Neighbours are looked up among the owner's own records, friends through the owner's
 * appFriendsIDs and world.
 */
#include "gamePlatform/data/user/UserLevelData.h"

#include "gamePlatform/data/DataServices.h"
#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/WorldData.h"
#include "runtime/base/Errors.h"

#include <algorithm>

namespace vavar {

void UserLevelData::writePass(int points, int stars) {
    // Raised before the record is written, so that listeners of the change already see the new
    // count.
    ++_inSessionPlayCount;
    writeReached(points, stars);
}

void UserLevelData::writeReached(int points, int stars) {
    // Each maximum is taken on its own: 500 points with 1 star, then a win of 300 with 2 stars,
    // gives 500 and 2. The losses go back to 0 even if nothing improved.
    readExternal(Value::object({
        {"points", std::max(points, _points)},
        {"starsNum", std::max(stars, _starsNum)},
        {"attempts", 0},
    }));
}

void UserLevelData::writeLose() {
    ++_inSessionPlayCount;
    // The sum is made in 64 bits, so that it can't overflow int before saturate brings it back
    // into range.
    readExternal(Value::object({{"attempts", saturate(std::int64_t{_attempts} + 1)}}));
}

void UserLevelData::readBest(const Value& entry) {
    int points = 0;
    int stars = 0;
    // An entry without attempts leaves the count held here, while missing points or stars count as
    // 0 and so lower nothing.
    int attempts = _attempts;
    readAmount(entry, "points", points);
    readAmount(entry, "starsNum", stars);
    readAmount(entry, "attempts", attempts);
    // With 500 points and 3 losses held, an entry of 400 points and 0 losses leaves 3; one of 600
    // points brings its own 0.
    if (points < _points) {
        attempts = _attempts;
    } else if (points == _points) {
        attempts = std::max(attempts, _attempts);
    }
    Value best = Value::object({
        {"points", std::max(points, _points)},
        {"starsNum", std::max(stars, _starsNum)},
        {"attempts", attempts},
    });
    if (entry.has("ident")) {
        // Passed on so that deserialize can refuse an entry of another level.
        best.set("ident", entry["ident"]);
    }
    readExternal(best);
}

bool UserLevelData::isUnlocked() const {
    const UserLevelData* before = prev();
    return !before || before->isPassed();
}

UserLevelGateStatus UserLevelData::gateStatus() const {
    using enum UserLevelGateStatus;
    const UserData& player = owner();
    const int number = _proto->number();
    if (!ownersWorld() || player.levels()->last()->proto()->number() != number) {
        return ABSENT;
    }
    const Milliseconds wait = ownersWorld()->gatesSettings()->getDurationByLevel(number);
    if (wait == 0) {
        return ABSENT;
    }
    if (player.unlockHelpers().size() >= HELPERS_NEEDED) {
        return OPENED_BY_FRIENDS;
    }
    const auto met = player.levelLockTimes().find(number);
    if (met == player.levelLockTimes().end()) {
        return LOCKED;
    }
    // A stored time of 0 means no gate, even though the level has a wait.
    if (met->second == 0) {
        return ABSENT;
    }
    // The wait must be exceeded: locked at 1000 with a wait of 500, the gate is still shut at 1500
    // and opens at 1501.
    return met->second + wait < currentServerTime() ? OPENED_BY_TIME : LOCKED;
}

std::vector<Ref<UserData>> UserLevelData::getFriendsStuckOnThisLevel() const {
    if (ownersWorld() && owner().isGod()) {
        return ownersWorld()->friendsOnLevels().stuckOn(owner(), _proto);
    }
    return friendsWhose([](const UserLevelData& record) { return record.isUnlocked() && !record.isPassed(); });
}

std::vector<Ref<UserData>> UserLevelData::getFriendsPassThisLevel() const {
    if (!ownersWorld()) {
        return {};
    }
    // A crowd's records of the level are not made just to see that most of them have no points.
    std::vector<std::pair<Ref<UserData>, int>> passed;
    for (const std::string& id : owner().appFriendsIDs()) {
        if (UserData* player = ownersWorld()->getUserById(id)) {
            if (const int points = player->levels()->pointsOn(*_proto); points > 0) {
                passed.emplace_back(player, points);
            }
        }
    }
    // Friends with equal points stay in the order of appFriendsIDs. isCrowned relies on the best
    // being in front.
    std::ranges::stable_sort(passed, std::greater(), [](const auto& friendPoints) { return friendPoints.second; });
    std::vector<Ref<UserData>> friends;
    friends.reserve(passed.size());
    for (auto& [player, points] : passed) {
        friends.push_back(std::move(player));
    }
    return friends;
}

bool UserLevelData::isCrowned() const {
    if (!isPassed()) {
        return false;
    }
    if (ownersWorld() && owner().isGod()) {
        return ownersWorld()->friendsOnLevels().bestScoreOn(owner(), _proto) <= _points;
    }
    const auto rivals = getFriendsPassThisLevel();
    return rivals.empty() || rivals.front()->levels()->pointsOn(*_proto) <= _points;
}

void UserLevelData::deserialize(const Value& input) {
    // Checked before any field is set, so a refused entry changes nothing; an entry without an
    // ident is accepted.
    if (input.has("ident") && input["ident"].toString() != _proto->ident()) {
        throw Error("Can't update level: idents are different");
    }
    readAmount(input, "points", _points);
    readAmount(input, "starsNum", _starsNum);
    readAmount(input, "attempts", _attempts);
    // The screens pick a picture by this number, and it may come from a friend's server record.
    _starsNum = std::clamp(_starsNum, 0, LevelPrototypesCollectionData::STARS_PER_LEVEL);
    dispatchChange();
}

void UserLevelData::serialize(Value& output) const {
    output.set("ident", _proto->ident());
    output.set("points", _points);
    output.set("starsNum", _starsNum);
    output.set("attempts", _attempts);
}

UserLevelData* UserLevelData::recordOf(const UserData* player, const LevelPrototypeData* level) {
    return player && level ? player->levels()->getLevelByIdent(level->ident()) : nullptr;
}

std::vector<Ref<UserData>> UserLevelData::friendsWhose(bool (*test)(const UserLevelData&)) const {
    if (!ownersWorld()) {
        return {};
    }
    std::vector<Ref<UserData>> friends;
    for (const std::string& id : owner().appFriendsIDs()) {
        // An id without a user gives null here, which recordOf turns into a null record, and the
        // friend is skipped.
        UserData* player = ownersWorld()->getUserById(id);
        if (const UserLevelData* record = recordOf(player, _proto); record && test(*record)) {
            friends.emplace_back(player);
        }
    }
    return friends;
}

} // namespace vavar
