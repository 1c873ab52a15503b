/*
 * Keeps two maps, one of prototype entries by ident and one of constructors by key, and answers
 * lookups from them. A key that names a variant is traced to the entry holding it, which supplies
 * the description and, failing a constructor of the key's own, the ident to find one by.
 */
#include "gamePlatform/display/ui/managers/UIManager.h"

#include "gamePlatform/ui/DefaultConstructors.h"
#include "gamePlatform/ui/UIFactory.h"
#include "runtime/base/Errors.h"
#include "runtime/base/Log.h"

namespace vavar {

UIManager& UIManager::inst() {
    static UIManager manager;
    return manager;
}

void UIManager::addPrototype(const Value& input) {
    for (UIPrototypeData& entry : UIPrototypeData::fromObject(input)) {
        _entries.insert_or_assign(std::string(entry.ident()), std::move(entry));
    }
}

void UIManager::init(IFactoryAdapter& factoryAdapter) {
    UIFactory::inst().init(factoryAdapter);
    DefaultConstructors::registerWith(*this);
}

void UIManager::registerConstructor(std::string_view key, Constructor constructor) {
    if (!_constructors.emplace(key, std::move(constructor)).second) {
        throw Error("UIFactory: constructor for this component already registered!");
    }
}

const UIManager::Constructor* UIManager::getConstructorByKey(std::string_view key) const {
    // With no constructor for "button^green" itself, the entry "button" holds that key, so the one
    // registered for "button" is used.
    auto found = _constructors.find(key);
    if (const UIPrototypeData* entry = entryHolding(key); entry && found == _constructors.end()) {
        found = _constructors.find(entry->ident());
    }
    return found == _constructors.end() ? nullptr : &found->second;
}

const Value* UIManager::getDataByKey(std::string_view key) const {
    if (const UIPrototypeData* entry = entryHolding(key)) {
        return entry->getDataByKey(key);
    }
    // Screens probe for optional layouts this way, so it is not worth a line on standard error.
    logDebug("UIManager: WARNING! Can't find data by key '{}'!", key);
    return nullptr;
}

std::vector<std::string> UIManager::keys() const {
    std::vector<std::string> keys;
    for (const auto& [ident, entry] : _entries) {
        for (const auto& [key, description] : entry.descriptions()) {
            keys.push_back(key);
        }
    }
    return keys;
}

void UIManager::clear() {
    // Pointers handed out by the lookups point into these maps and end here.
    _entries.clear();
    _constructors.clear();
}

const UIPrototypeData* UIManager::entryHolding(std::string_view key) const {
    // Entries are tried in the order of their idents, so a bare "green" that both "button" and
    // "panel" hold resolves to the one of "button".
    const auto found = std::ranges::find_if(_entries, [&](const auto& entry) { return entry.second.hasChild(key); });
    return found == _entries.end() ? nullptr : &found->second;
}

} // namespace vavar
