#pragma once

#include "gamePlatform/data/user/UserLevelData.h"

#include <span>

namespace vavar {

/// A player's records of the levels. A record is made for any level that is asked about, but only
/// the unlocked ones count and are saved.
///
/// What the local player has won is theirs: a saved state and the game server's record of them are
/// read keeping the best of each level (`readBest`), so that an older record, or a list that names
/// a level twice, takes no win, score or star away. A friend's list is read as it stands, the later
/// entry over the earlier.
///
/// A friend's results arrive for every level they have played, and a player may have thousands of
/// friends, of whom the screens ask about a level or two at a time. So a friend's results are kept in a
/// flat table, and a level's record is made from its row when it is first asked for.
class UserLevelCollection final : public IndexedCollection<UserLevelData>, public IUserDataAsset {
public:
    /// Null for a level that no map places.
    UserLevelData* getLevelByIdent(std::string_view ident);
    /// The records that have been made, in the order they were; none is made here.
    [[nodiscard]] std::vector<Ref<UserLevelData>> held() const { return records(); }
    /// Null where no result is known, which is a level not passed; a known result becomes a record.
    [[nodiscard]] UserLevelData* findHeld(std::string_view ident);
    /// The points on the level, from its record or its row, without making a record; 0 where none is known.
    [[nodiscard]] int pointsOn(const LevelPrototypeData& level) const;
    /// Calls `visit(level, points)` for each level passed, records and rows alike, in no set order.
    template <class Visit>
    void forEachPassed(Visit visit) const {
        for (const Ref<UserLevelData>& record : records()) {
            if (record->isPassed()) {
                visit(*record->proto(), record->points());
            }
        }
        for (const Row& row : _rows) {
            if (row.points > 0) {
                visit(*row.level, row.points);
            }
        }
    }

    /// In the order of the levels, and never empty; valid until a level changes.
    [[nodiscard]] const std::vector<Ref<UserLevelData>>& unlocked() { return progress().unlocked; }
    [[nodiscard]] int amount() { return static_cast<int>(unlocked().size()); }
    /// The frontier: the highest level that is unlocked.
    [[nodiscard]] UserLevelData* last() { return unlocked().back(); }
    [[nodiscard]] int starsNum() { return progress().stars; }
    /// The level of `last()`, found without making a record of each level.
    [[nodiscard]] const LevelPrototypeData& frontier();

    /// Reads a list of level entries into the records of their levels, each keeping the best of
    /// what it held and what the entry gives. Entries whose ident names no level are passed over.
    void readBest(const Value& levels);
    /// The same for a part of such a list.
    void readBest(std::span<const Value> entries);

    void clear() override;

protected:
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;
    void onCreate() override;

private:
    struct Progress {
        std::vector<Ref<UserLevelData>> unlocked;
        int stars = 0;
    };
    /// A friend's result on a level that has no record yet; in the order of the levels' numbers.
    struct Row {
        Ref<LevelPrototypeData> level;
        int points = 0;
        int starsNum = 0;
        int attempts = 0;
    };

    const Progress& progress();
    [[nodiscard]] std::vector<Ref<UserLevelData>> findUnlocked();
    void forgetProgress() { _progress.reset(); }

    /// A friend's results go to rows; the player's own, which the game changes and saves, to records.
    [[nodiscard]] bool keepsRows() const;
    /// The local player's list never lowers what they have; a friend's says where the friend stands now.
    [[nodiscard]] bool keepsBest() const;
    void readRow(LevelPrototypeData& level, const Value& entry);
    [[nodiscard]] std::vector<Row>::iterator rowOf(const LevelPrototypeData& level);
    [[nodiscard]] std::vector<Row>::const_iterator rowOf(const LevelPrototypeData& level) const;
    void makeAllRecords();

    std::optional<Progress> _progress;
    std::vector<Row> _rows;
};

} // namespace vavar
