/*
 * Keeps at most one context per module name in its map, starting it on add and destroying it on
 * remove.
 */
#include "gamePrototype/base/ModuleManager.h"

#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/modules/ModulesMapper.h"

namespace vavar::match3 {

bool ModuleManager::add(Modules name, ModularData opening, bool up) {
    if (const BaseContext* open = get(name)) {
        if (up && open->contextView()) {
            open->contextView()->raise();
        }
        return false;
    }
    const ModulesMapper::Entry* module = ModulesMapper::find(name);
    // An unknown name is refused, and so is a module marked onlyShows when there is no display.
    if (!module || (module->onlyShows && !_root.display())) {
        return false;
    }
    _modules.emplace(name, make<BaseContext>(name, module->configClass, _root, _config, std::move(opening)));
    return true;
}

bool ModuleManager::remove(Modules name) {
    // Extracting first means that get already answers null while destroy runs, and the handle
    // keeps its reference to the context until then.
    const auto entry = _modules.extract(name);
    if (entry) {
        entry.mapped()->destroy();
    }
    return !entry.empty();
}

BaseContext* ModuleManager::get(Modules name) const {
    const auto found = _modules.find(name);
    return found == _modules.end() ? nullptr : found->second.get();
}

} // namespace vavar::match3
