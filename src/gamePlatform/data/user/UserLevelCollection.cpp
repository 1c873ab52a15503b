#include "gamePlatform/data/user/UserLevelCollection.h"

#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/WorldData.h"
#include "runtime/base/Errors.h"

#include <algorithm>

namespace vavar {

UserLevelData* UserLevelCollection::getLevelByIdent(std::string_view ident) {
    if (UserLevelData* held = find(ident)) {
        return held;
    }
    LevelPrototypeData* proto = ownersWorld() ? ownersWorld()->levelPrototypes()->getProtoByIdent(ident) : nullptr;
    return proto ? file(ident, make<UserLevelData>(proto)) : nullptr;
}

void UserLevelCollection::deserialize(const Value& input) {
    if (!input.has("levels")) {
        return;
    }
    for (const Value& entry : input["levels"].items()) {
        if (UserLevelData* level = getLevelByIdent(entry["ident"].toString())) {
            level->readExternal(entry);
        }
    }
    forgetProgress();
}

void UserLevelCollection::serialize(Value& output) const {
    // Filling the cache changes nothing that can be seen.
    output.set("levels", writtenForms(const_cast<UserLevelCollection*>(this)->unlocked()));
}

void UserLevelCollection::onCreate() {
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
    auto levels = records();
    std::erase_if(levels, [](const UserLevelData* level) { return !level->isUnlocked(); });
    std::ranges::sort(levels, {}, [](const UserLevelData* level) { return level->proto()->number(); });
    if (UserLevelData* next = levels.back()->next(); next && next->isUnlocked()) {
        levels.emplace_back(next);
    }
    return levels;
}

} // namespace vavar
