/*
 * Takes a module from construction through start-up to a single teardown.
 */
#include "gamePrototype/base/BaseContext.h"

#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/base/BaseConfig.h"

namespace vavar::match3 {

BaseContext::BaseContext(Modules name, ConfigClass configClass, ProjectRoot& root, Config settings, ModularData opening)
    : _name(name),
      _root(root),
      _settings(std::move(settings)),
      _opening(std::move(opening)),
      _config(configClass(*this)) {}

// Defined here because unique_ptr needs the complete BaseConfig type to delete it.
BaseContext::~BaseContext() = default;

void BaseContext::onCreate() {
    _config->configure();
    _config->startup();
    if (IModuleDisplay* display = _root.display(); display && _name != Modules::MAIN) {
        _contextView = display->createView(*this);
    }
}

void BaseContext::destroy() {
    // The flag is raised before any teardown, so a nested call to destroy returns at once and
    // nothing is disposed twice.
    if (std::exchange(_destroyed, true)) {
        return;
    }
    cancelCallbacks();
    if (const auto view = std::exchange(_contextView, nullptr)) {
        view->dispose();
    }
    _config->destroy();
}

} // namespace vavar::match3
