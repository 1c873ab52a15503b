#pragma once

#include "gamePlatform/data/user/UserLevelData.h"

namespace vavar {

/// A player's records of the levels. A record is made for any level that is asked about, but only
/// the unlocked ones count and are saved.
class UserLevelCollection final : public IndexedCollection<UserLevelData>, public IUserDataAsset {
public:
    /// Null for a level that no map places.
    UserLevelData* getLevelByIdent(std::string_view ident);
    /// The records that have been made, in the order they were; none is made here.
    [[nodiscard]] std::vector<Ref<UserLevelData>> held() const { return records(); }
    /// Null where no record has been made, which is a level not passed.
    [[nodiscard]] UserLevelData* findHeld(std::string_view ident) const { return find(ident); }

    /// In the order of the levels, and never empty; valid until a level changes.
    [[nodiscard]] const std::vector<Ref<UserLevelData>>& unlocked() { return progress().unlocked; }
    [[nodiscard]] int amount() { return static_cast<int>(unlocked().size()); }
    /// The frontier: the highest level that is unlocked.
    [[nodiscard]] UserLevelData* last() { return unlocked().back(); }
    [[nodiscard]] int starsNum() { return progress().stars; }

protected:
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;
    void onCreate() override;

private:
    struct Progress {
        std::vector<Ref<UserLevelData>> unlocked;
        int stars = 0;
    };

    const Progress& progress();
    [[nodiscard]] std::vector<Ref<UserLevelData>> findUnlocked();
    void forgetProgress() { _progress.reset(); }

    std::optional<Progress> _progress;
};

} // namespace vavar
