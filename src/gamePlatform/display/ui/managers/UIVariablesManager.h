#pragma once

#include "gamePlatform/display/ui/managers/UIVariableText.h"
#include "runtime/base/Value.h"

#include <map>

namespace vavar {

/// Holds every text variable for the whole run. A variable is made when it is first read or written.
class UIVariablesManager {
public:
    [[nodiscard]] static UIVariablesManager& current();

    UIVariablesManager(const UIVariablesManager&) = delete;
    UIVariablesManager& operator=(const UIVariablesManager&) = delete;

    /// Null only if there is none and `create` is false.
    UIVariableText* getVariable(std::string_view name, bool create = true);
    /// Stores the value's text; listeners have heard of it when this returns.
    void setVariable(std::string_view name, const Value& value);

private:
    UIVariablesManager() = default;

    std::map<std::string, Ref<UIVariableText>, std::less<>> _variables;
};

} // namespace vavar
