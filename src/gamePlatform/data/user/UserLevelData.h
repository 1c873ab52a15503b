#pragma once

#include "gamePlatform/data/proto/LevelPrototypeData.h"
#include "gamePlatform/data/user/IUserDataAsset.h"
#include "gamePlatform/data/user/UserLevelGateStatus.h"

namespace vavar {

/// How one player has done on one level. Every change is announced by a bubbling "change".
class UserLevelData final : public DataValueObjectContainer, public IUserDataAsset {
public:
    /// The friends whose help opens a gate.
    static constexpr std::size_t HELPERS_NEEDED = 3;

    explicit UserLevelData(LevelPrototypeData* proto) : _proto(proto) {}

    [[nodiscard]] LevelPrototypeData* proto() const { return _proto; }
    /// The best score; 0 until the level is passed.
    [[nodiscard]] int points() const { return _points; }
    [[nodiscard]] int starsNum() const { return _starsNum; }
    /// The losses since the last win.
    [[nodiscard]] int attempts() const { return _attempts; }
    /// The plays in this run; not saved.
    [[nodiscard]] int inSessionPlayCount() const { return _inSessionPlayCount; }

    /// Keeps the better score and the better stars.
    void writePass(int points, int stars);
    /// Keeps the higher points and stars of a win that has not ended yet, without counting a play.
    void writeReached(int points, int stars);
    void writeLose();
    /// Reads a record of the level from elsewhere (a saved state, the game server) without losing
    /// what this one holds: the better score and the better stars, each on its own, as a pass keeps
    /// them. The losses since the last win go with the better score, and are the more where the
    /// scores are the same.
    void readBest(const Value& entry);

    [[nodiscard]] bool isPassed() const { return _points > 0; }
    [[nodiscard]] bool isUnlocked() const;
    [[nodiscard]] UserLevelGateStatus gateStatus() const;

    /// The owner's records of the neighbouring levels; null where the map ends.
    [[nodiscard]] UserLevelData* next() const { return recordOf(user(), _proto->next()); }
    [[nodiscard]] UserLevelData* prev() const { return recordOf(user(), _proto->prev()); }

    [[nodiscard]] std::vector<Ref<UserData>> getFriendsStuckOnThisLevel() const;
    /// The best score first.
    [[nodiscard]] std::vector<Ref<UserData>> getFriendsPassThisLevel() const;
    /// Passed, and no friend has a better score.
    [[nodiscard]] bool isCrowned() const;

protected:
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;

private:
    [[nodiscard]] static UserLevelData* recordOf(const UserData* player, const LevelPrototypeData* level);
    [[nodiscard]] std::vector<Ref<UserData>> friendsWhose(bool (*test)(const UserLevelData&)) const;

    Ref<LevelPrototypeData> _proto;
    int _points = 0;
    int _starsNum = 0;
    int _attempts = 0;
    int _inSessionPlayCount = 0;
};

} // namespace vavar
