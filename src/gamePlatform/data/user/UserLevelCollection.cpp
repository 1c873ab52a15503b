/*
 * Holds a player's results by level in two forms: full records, and compact sorted rows for
 * players other than the god, who may be many. A level is in one form at a time: asking for its
 * record moves the row's values into a new record and erases the row. The unlocked levels and
 * their star count are worked out from full records and cached until something changes, while
 * `frontier` and `pointsOn` can answer from rows without making records.
 */
#include "gamePlatform/data/user/UserLevelCollection.h"

#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/WorldData.h"
#include "runtime/base/Errors.h"

#include <algorithm>

namespace vavar {

namespace {

/// Rows are in the order of the levels' numbers, and of the levels themselves where two share one.
std::pair<int, const LevelPrototypeData*> keyOf(const LevelPrototypeData& level) {
    return {level.number(), &level};
}

} // namespace

// Makes a record for any level that the world knows, played or not. The result is null only when
// no record is held and the player has no world or the world has no such ident.
UserLevelData* UserLevelCollection::getLevelByIdent(std::string_view ident) {
    if (UserLevelData* held = find(ident)) {
        return held;
    }
    LevelPrototypeData* proto = ownersWorld() ? ownersWorld()->levelPrototypes()->getProtoByIdent(ident) : nullptr;
    if (!proto) {
        return nullptr;
    }
    const auto record = make<UserLevelData>(proto);
    if (const auto row = rowOf(*proto); row != _rows.end()) {
        // Read before it is filed, so that nobody hears of a change that is none.
        record->readExternal(
            Value::object({{"points", row->points}, {"starsNum", row->starsNum}, {"attempts", row->attempts}}));
        // The record now holds these values. A row left behind would give the level two forms, and
        // `makeAllRecords` would never run out of rows.
        _rows.erase(row);
    }
    return file(ident, record);
}

// Unlike `getLevelByIdent`, this makes a record only where a row already holds a result, so asking
// about an unplayed level adds nothing.
UserLevelData* UserLevelCollection::findHeld(std::string_view ident) {
    if (UserLevelData* held = find(ident)) {
        return held;
    }
    const LevelPrototypeData* proto =
        _rows.empty() || !ownersWorld() ? nullptr : ownersWorld()->levelPrototypes()->getProtoByIdent(ident);
    return proto && rowOf(*proto) != _rows.end() ? getLevelByIdent(ident) : nullptr;
}

int UserLevelCollection::pointsOn(const LevelPrototypeData& level) const {
    if (const UserLevelData* held = _byIdent.empty() ? nullptr : find(level.ident())) {
        return held->points();
    }
    const auto row = rowOf(level);
    return row == _rows.end() ? 0 : row->points;
}

void UserLevelCollection::clear() {
    _rows.clear();
    IndexedCollection::clear();
    forgetProgress();
}

void UserLevelCollection::deserialize(const Value& input) {
    if (!input.has("levels")) {
        return;
    }
    // The god's entries are merged through `readBest`, while those of other players go straight
    // into a record or a row.
    if (keepsBest()) {
        readBest(input["levels"]);
        return;
    }
    const bool rows = keepsRows();
    if (rows && _rows.empty()) {
        // Rows are many in a crowd, and a vector that grows by doubling would hold half as many again.
        _rows.reserve(input["levels"].items().size());
    }
    for (const Value& entry : input["levels"].items()) {
        const std::string ident = entry["ident"].toString();
        // A held record is tried first, since reading the entry into a row would give that level a
        // second form.
        if (UserLevelData* held = find(ident)) {
            held->readExternal(entry);
        } else if (LevelPrototypeData* proto =
                       rows ? ownersWorld()->levelPrototypes()->getProtoByIdent(ident) : nullptr) {
            readRow(*proto, entry);
        } else if (UserLevelData* level = getLevelByIdent(ident)) {
            level->readExternal(entry);
        }
    }
    // Rows send no events when they are read, so the cache has to be dropped by hand.
    forgetProgress();
}

void UserLevelCollection::readBest(const Value& levels) {
    readBest(std::span<const Value>(levels.items()));
}

void UserLevelCollection::readBest(std::span<const Value> entries) {
    for (const Value& entry : entries) {
        if (UserLevelData* level = getLevelByIdent(entry["ident"].toString())) {
            level->readBest(entry);
        }
    }
    forgetProgress();
}

void UserLevelCollection::serialize(Value& output) const {
    // Filling the cache changes nothing that can be seen.
    output.set("levels", writtenForms(const_cast<UserLevelCollection*>(this)->unlocked()));
}

void UserLevelCollection::onCreate() {
    // The early priority drops the cache before ordinary listeners hear of the change, so one that
    // asks for the stars at once gets the new count.
    addEventListener(DataBaseEvent::CHANGE, {this, &UserLevelCollection::forgetProgress}, UserData::WIRING_PRIORITY);
}

const UserLevelCollection::Progress& UserLevelCollection::progress() {
    if (!_progress) {
        _progress = Progress{findUnlocked()};
        for (const auto& level : _progress->unlocked) {
            _progress->stars += level->starsNum();
        }
    }
    return *_progress;
}

std::vector<Ref<UserLevelData>> UserLevelCollection::findUnlocked() {
    if (!getLevelByIdent("1")) {
        throw Error("A player's levels need a world that has level 1");
    }
    // Levels still kept as rows would be missing from `records()` below.
    makeAllRecords();
    auto levels = records();
    std::erase_if(levels, [](const UserLevelData* level) { return !level->isUnlocked(); });
    std::ranges::sort(levels, {}, [](const UserLevelData* level) { return level->proto()->number(); });
    // The level after the highest may have no record yet. With 1 to 3 passed and nothing held for
    // 4, the list ends at 3 and this adds 4. One step is enough, as a level with a result of its
    // own is already among the records.
    if (UserLevelData* next = levels.back()->next(); next && next->isUnlocked()) {
        levels.emplace_back(next);
    }
    return levels;
}

// As `findUnlocked` finds its last: the highest level with a result or a record that is unlocked, or
// the one after it when that one is passed too.
const LevelPrototypeData& UserLevelCollection::frontier() {
    // Without rows the records tell everything, and with the cache filled the answer is already
    // there. Otherwise the search below goes through both forms, sparing a crowd of players the
    // cost of full records.
    if (_rows.empty() || _progress) {
        return *last()->proto();
    }
    const LevelPrototypeData* highest =
        ownersWorld() ? ownersWorld()->levelPrototypes()->getProtoByIdent("1") : nullptr;
    if (!highest) {
        throw Error("A player's levels need a world that has level 1");
    }
    const auto consider = [&](const LevelPrototypeData& level) {
        const LevelPrototypeData* before = level.prev();
        // A level counts only if it is the first or the one before it has points. With points on 1
        // and 2 and a stray row for 5, level 5 is passed over because 4 has 0; the highest is 2,
        // and the answer is 3.
        if (level.number() > highest->number() && (!before || pointsOn(*before) > 0)) {
            highest = &level;
        }
    };
    for (const Ref<UserLevelData>& record : records()) {
        consider(*record->proto());
    }
    for (const Row& row : _rows) {
        consider(*row.level);
    }
    const LevelPrototypeData* next = highest->next();
    return next && pointsOn(*highest) > 0 ? *next : *highest;
}

// Rows refer to the world's prototypes, so they need a world as well as a player who isn't the
// god.
bool UserLevelCollection::keepsRows() const {
    return user() && !user()->isGod() && ownersWorld();
}

bool UserLevelCollection::keepsBest() const {
    return user() && user()->isGod();
}

// As a record reads its entry: only the keys present, amounts within their range, stars within the
// level's.
void UserLevelCollection::readRow(LevelPrototypeData& level, const Value& entry) {
    auto row = std::ranges::lower_bound(_rows, keyOf(level), {}, [](const Row& r) { return keyOf(*r.level); });
    if (row == _rows.end() || row->level.get() != &level) {
        // Inserting at the found place keeps the rows sorted, which each binary search here relies
        // on.
        row = _rows.insert(row, Row{.level = &level});
    }
    readAmount(entry, "points", row->points);
    readAmount(entry, "starsNum", row->starsNum);
    readAmount(entry, "attempts", row->attempts);
    row->starsNum = std::clamp(row->starsNum, 0, LevelPrototypesCollectionData::STARS_PER_LEVEL);
}

std::vector<UserLevelCollection::Row>::iterator UserLevelCollection::rowOf(const LevelPrototypeData& level) {
    const auto row = std::ranges::lower_bound(_rows, keyOf(level), {}, [](const Row& r) { return keyOf(*r.level); });
    // The search stops at the first row not below the key, which may be another level's: with rows
    // for 1, 2 and 5, asking for 3 lands on 5. Hence the check that it is the same level.
    return row != _rows.end() && row->level.get() == &level ? row : _rows.end();
}

std::vector<UserLevelCollection::Row>::const_iterator
UserLevelCollection::rowOf(const LevelPrototypeData& level) const {
    const auto row = std::ranges::lower_bound(_rows, keyOf(level), {}, [](const Row& r) { return keyOf(*r.level); });
    return row != _rows.end() && row->level.get() == &level ? row : _rows.end();
}

void UserLevelCollection::makeAllRecords() {
    while (!_rows.empty()) {
        // Each call erases the row that it turns into a record, which is what ends the loop. Going
        // from the back means that no other rows have to be shifted.
        getLevelByIdent(_rows.back().level->ident());
    }
}

} // namespace vavar
