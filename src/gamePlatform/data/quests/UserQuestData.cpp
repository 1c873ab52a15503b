/*
 * Fills a quest from a service record and answers questions that follow from its fields. A read
 * takes the quest's own fields first, then merges the goals into the child items, and dispatches
 * the change last, so that listeners find the whole record applied. Goals are matched by type and
 * item id, so reading a quest again updates the goals it already has.
 */
#include "gamePlatform/data/quests/UserQuestData.h"

#include "gamePlatform/data/Fields.h"
#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/base/Numbers.h"

namespace vavar {

// A `_level` of 0 counts as unset, and `_started` then takes its place.
int UserQuestData::order() const {
    return _level != 0 ? _level : toInt32(_started);
}

UserQuestItemData* UserQuestData::getItemByUID(int type, int itemId) const {
    for (const auto& item : items()) {
        if (item->itemType() == type && item->itemId() == itemId) {
            return item;
        }
    }
    return nullptr;
}

std::string UserQuestData::ogDescription() const {
    for (const auto& item : items()) {
        if (const auto text = item->description()) {
            return *text;
        }
    }
    return " ";
}

bool UserQuestData::isCrossQuest() const {
    return !_serverId.empty() && !_targetServerId.empty() && _serverId != _targetServerId;
}

void UserQuestData::deserialize(const Value& input) {
    readInformation(input);
    parseField(input, "questId", _id);
    readField(input, "started", _started);
    if (input.has("state")) {
        _state = static_cast<UserQuestState>(parseInteger(input["state"]));
    }
    for (const Value& record : input["items"].items()) {
        readItem(record);
    }
    dispatchEvent(DataBaseEvent(DataBaseEvent::CHANGE));
}

void UserQuestData::readInformation(const Value& input) {
    _reward.parseQuestFormat(input["questRewards"]);
    parseField(input, "level", _level);
    readField(input, "title", _title);
    readField(input, "description", _description);
    readField(input, "icon", _icon);
    readField(input, "ogImage", _ogImage);
    readField(input["gameServer"], "serverId", _serverId);
    readField(input["targetGameServer"], "serverId", _targetServerId);

    if (!input["flags"].toBool()) {
        return;
    }
    // The flags are JSON inside a string. Text that does not parse leaves the earlier flags
    // standing, and so does a record without flags.
    if (Result<Value> flags = parseJson(input["flags"].toString())) {
        _flags = std::move(*flags);
    } else {
        logDebug("[UserQuestData] Bad JSON in flags");
    }
}

void UserQuestData::readItem(const Value& record) {
    Ref<UserQuestItemData> item = getItemByUID(parseInteger(record["type"]), parseInteger(record["itemId"]));
    // A goal not met before joins the children. Goals that the record leaves out are not removed.
    if (!item) {
        item = make<UserQuestItemData>();
        addChild(item);
    }
    item->readExternal(record);
}

} // namespace vavar
