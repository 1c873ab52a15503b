/*
 * Keeps the player's quests by id and updates them from the answers of the quest service. An
 * answer adds quests or refreshes known ones; those that it does not mention stay. Repeated and
 * surplus records are counted and reported in one warning, and the change event comes last, when
 * the quests and the list of read ids are complete.
 */
#include "gamePlatform/data/quests/UserQuestCollection.h"

#include "gamePlatform/data/Fields.h"
#include "runtime/base/Errors.h"
#include "runtime/base/Log.h"

#include <algorithm>

namespace vavar {

UserQuestData* UserQuestCollection::getOrCreateQuestById(int id, bool markAsNew) {
    // A new id gets an empty slot that is filled below. For a quest that exists, markAsNew has no
    // effect.
    Ref<UserQuestData>& quest = _questById[id];
    if (!quest) {
        quest = make<UserQuestData>(id, markAsNew);
    }
    return quest;
}

std::vector<Ref<UserQuestData>> UserQuestCollection::toArray(std::initializer_list<Filter> filters) const {
    std::vector<Ref<UserQuestData>> quests;
    for (const auto& entry : _questById) {
        // Without filters, the condition holds for every quest.
        if (std::ranges::all_of(filters, [&](Filter passes) { return passes(entry.second); })) {
            quests.push_back(entry.second);
        }
    }
    return quests;
}

void UserQuestCollection::deserialize(const Value& input) {
    // Emptied before the check, so an answer without quests leaves no ids of an earlier one.
    _lastRead.clear();
    if (!input.has("quests")) {
        return;
    }
    const ValueArray& records = input["quests"].items();
    const std::size_t looked = std::min(records.size(), MOST_QUESTS);
    // Of 120 records, 100 are looked at and 20 count as passed over from the start.
    std::size_t passedOver = records.size() - looked;
    RecordWarnings warnings(RECORDS.name);
    for (std::size_t index = 0; index < looked; ++index) {
        const Value& record = records[index];
        const auto reading = [this, &passedOver](const Value& record) {
            const int id = parseInteger(record["id"]);
            // Asked before getOrCreateQuestById(), which would make any id known.
            const bool known = _questById.contains(id);
            // A full collection turns away new ids but still refreshes the quests it holds.
            if (std::ranges::find(_lastRead, id) != _lastRead.end() || (!known && _questById.size() >= MOST_QUESTS)) {
                ++passedOver;
                return;
            }
            try {
                getOrCreateQuestById(id, _markAddedQuestsAsNew)->readExternal(record);
            } catch (const Error&) {
                // Half read, a quest of its own would show what it cannot be.
                if (!known) {
                    _questById.erase(id);
                }
                throw;
            }
            // Noted only after a successful read, so a failed record does not block a later one
            // with the same id.
            _lastRead.push_back(id);
        };
        RECORDS.read(record, reading, warnings);
    }
    if (passedOver > 0) {
        logWarning(
            "WARNING! The quest service listed {} quests again or past the {} that are kept; they were passed over",
            passedOver, MOST_QUESTS);
    }
    dispatchEvent(DataBaseEvent(DataBaseEvent::CHANGE));
}

} // namespace vavar
