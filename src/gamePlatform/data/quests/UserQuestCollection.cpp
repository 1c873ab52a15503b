#include "gamePlatform/data/quests/UserQuestCollection.h"

#include "gamePlatform/data/Fields.h"
#include "runtime/base/Errors.h"

#include <algorithm>

namespace vavar {

UserQuestData* UserQuestCollection::getOrCreateQuestById(int id, bool markAsNew) {
    Ref<UserQuestData>& quest = _questById[id];
    if (!quest) {
        quest = make<UserQuestData>(id, markAsNew);
    }
    return quest;
}

std::vector<Ref<UserQuestData>> UserQuestCollection::toArray(std::initializer_list<Filter> filters) const {
    std::vector<Ref<UserQuestData>> quests;
    for (const auto& entry : _questById) {
        if (std::ranges::all_of(filters, [&](Filter passes) { return passes(entry.second); })) {
            quests.push_back(entry.second);
        }
    }
    return quests;
}

void UserQuestCollection::deserialize(const Value& input) {
    if (!input.has("quests")) {
        return;
    }
    RECORDS.readEach(input["quests"], [this](const Value& record) {
        const int id = parseInteger(record["id"]);
        const bool known = _questById.contains(id);
        try {
            getOrCreateQuestById(id, _markAddedQuestsAsNew)->readExternal(record);
        } catch (const Error&) {
            // Half read, a quest of its own would show what it cannot be.
            if (!known) {
                _questById.erase(id);
            }
            throw;
        }
    });
    dispatchEvent(DataBaseEvent(DataBaseEvent::CHANGE));
}

} // namespace vavar
