#pragma once

#include "gamePrototype/base/BaseContext.h"

#include <map>

namespace vavar::match3 {

/// The modules that are open, apart from the main one.
class ModuleManager {
public:
    ModuleManager(ProjectRoot& root, Config config) : _root(root), _config(std::move(config)) {}

    /// Starts a module with its opening message. One that is open already is only brought to the
    /// front, if `up` says so. True if it was started.
    bool add(Modules name, ModularData opening, bool up = true);
    bool remove(Modules name);

    [[nodiscard]] bool has(Modules name) const { return _modules.contains(name); }
    [[nodiscard]] BaseContext* get(Modules name) const;

private:
    ProjectRoot& _root;
    Config _config;
    std::map<Modules, Ref<BaseContext>> _modules;
};

} // namespace vavar::match3
