/*
 * Holds a fixed table that ties a module name to the function that makes its configuration and to
 * a flag for modules that only show something. Both lookups scan this table, and a name without a
 * row gives null.
 */
#include "gamePrototype/modules/ModulesMapper.h"

#include "gamePrototype/modules/background/BackgroundConfig.h"
#include "gamePrototype/modules/level/LevelConfig.h"
#include "gamePrototype/modules/level_gui/LevelGuiConfig.h"
#include "gamePrototype/modules/main/MainConfig.h"

namespace vavar::match3 {
namespace {

// Gives each configuration type a function of the same signature, so that they all fit one table.
template <class ModuleConfig>
std::unique_ptr<BaseConfig> create(BaseContext& context) {
    return std::make_unique<ModuleConfig>(context);
}

constexpr ModulesMapper::Entry ENTRIES[] = {
    {Modules::MAIN, &create<MainConfig>, false},
    {Modules::LEVEL, &create<LevelConfig>, false},
    {Modules::LEVEL_GUI, &create<LevelGuiConfig>, true},
    {Modules::BACKGROUND, &create<BackgroundConfig>, true},
};

} // namespace

std::span<const ModulesMapper::Entry> ModulesMapper::entries() {
    return ENTRIES;
}

const ModulesMapper::Entry* ModulesMapper::find(Modules name) {
    const Entry* found = std::ranges::find(ENTRIES, name, &Entry::name);
    // The search reports a miss as the end of the table, which must not be dereferenced, so it is
    // turned into null.
    return found == std::end(ENTRIES) ? nullptr : found;
}

BaseContext::ConfigClass ModulesMapper::getClass(Modules name) {
    const Entry* entry = find(name);
    return entry ? entry->configClass : nullptr;
}

} // namespace vavar::match3
