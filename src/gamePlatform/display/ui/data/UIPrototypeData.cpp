/*
 * Expands an entry of the description file into ready descriptions: the prototype as written, and
 * one full description per named overrider. All of them sit in one map, so a lookup never merges
 * anything and only has to settle which key is meant.
 */
#include "gamePlatform/display/ui/data/UIPrototypeData.h"

#include "common/utils/mergeObjects.h"
#include "gamePlatform/display/ui/managers/UIManager.h"
#include "runtime/base/Errors.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"

namespace vavar {

std::vector<UIPrototypeData> UIPrototypeData::fromObject(const Value& input) {
    if (!input.isArray()) {
        return {UIPrototypeData(input)};
    }
    return {input.items().begin(), input.items().end()};
}

UIPrototypeData::UIPrototypeData(const Value& entry) : UIData(entry["PROTOTYPE"]), _ident(readString(IDENT, "ERROR!")) {
    if (!input().hasValue()) {
        throw Error("UIPrototype: 'PROTOTYPE' tag not found");
    }
    _descriptions[_ident] = input();
    if (!entry["OVERRIDERS"].hasValue()) {
        logDebug("Overriders not found!");
    }
    for (const Value& overrider : entry["OVERRIDERS"].items()) {
        if (overrider[IDENT].hasValue()) {
            updateChild(overrider[IDENT].toString(), overrider);
        } else {
            logError("CHILD ERROR: no ident!");
        }
    }
}

// Each variant is merged over the prototype itself and not over another variant, so order matters
// only when two share a key: the later one stays.
void UIPrototypeData::updateChild(std::string_view key, const Value& description) {
    _descriptions[fullKey(key)] = mergeObjects(input(), description);
}

const Value* UIPrototypeData::getDataByKey(std::string_view key) const {
    // The prototype is filed under its bare ident; passed through fullKey, "button" would become
    // "button^button" and miss it.
    const auto found = _descriptions.find(key == _ident ? _ident : fullKey(key));
    return found == _descriptions.end() ? nullptr : &found->second;
}

std::string UIPrototypeData::fullKey(std::string_view key) const {
    constexpr std::string_view BREAKER = UIManager::CLASSNAME_KEYBREAKER;
    return contains(key, BREAKER) ? std::string(key) : fmt::format("{}{}{}", _ident, BREAKER, key);
}

} // namespace vavar
