/*
 * Keeps the type, id and counts of one quest goal, and finds its text in the translations through
 * the name of its type.
 */
#include "gamePlatform/data/quests/UserQuestItemData.h"

#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/quests/QuestType.h"
#include "gamePlatform/utils/translate.h"

#include <fmt/core.h>

namespace vavar {

std::string UserQuestItemData::id() const {
    return fmt::format("{}:{}", _itemType, _itemId);
}

std::optional<std::string> UserQuestItemData::description() const {
    constexpr std::string_view SECTION = "opengraph_quests";
    const ITranslator* texts = ITranslator::current();
    const auto typeName = QuestType::getTypeName(_itemType);
    if (!texts || !typeName) {
        return std::nullopt;
    }
    // The more specific key goes first: for item id 13 the type's name followed by "_13" is tried,
    // then the bare name, which serves every item of that type.
    for (const std::string& key : {fmt::format("{}_{}", *typeName, _itemId), *typeName}) {
        if (texts->hasLocale(SECTION, key)) {
            return translate(SECTION, key);
        }
    }
    return std::nullopt;
}

void UserQuestItemData::deserialize(const Value& input) {
    parseField(input, "type", _itemType);
    parseField(input, "itemId", _itemId);
    parseAmount(input, "count", _count);
    parseAmount(input, "currentCount", _currentCount);
}

} // namespace vavar
