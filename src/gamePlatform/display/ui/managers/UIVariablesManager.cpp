/*
 * Creates text variables on demand and hands out plain pointers to them, which last because the
 * map owns each variable and nothing here removes one.
 */
#include "gamePlatform/display/ui/managers/UIVariablesManager.h"

namespace vavar {

UIVariablesManager& UIVariablesManager::current() {
    static UIVariablesManager manager;
    return manager;
}

UIVariableText* UIVariablesManager::getVariable(std::string_view name, bool create) {
    if (const auto found = _variables.find(name); found != _variables.end()) {
        return found->second;
    }
    if (!create) {
        return nullptr;
    }
    return _variables.emplace(name, make<UIVariableText>(std::string(name))).first->second;
}

void UIVariablesManager::setVariable(std::string_view name, const Value& value) {
    // Uses the default `create`, so the pointer is never null.
    getVariable(name)->setValue(value.stringOr("null"));
}

} // namespace vavar
