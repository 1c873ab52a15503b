#pragma once

#include "gamePrototype/ModuleServices.h"
#include "gamePrototype/base/ModularData.h"
#include "runtime/base/EventDispatcher.h"

namespace vavar::match3 {

class BaseConfig;
class ProjectRoot;

/// The settings that every module is given.
struct Config {
    std::string host;
    int port = 0;
    std::string uid;
    Value data = Value::object();
};

/// One running module: its event bus, its configuration (which owns its models) and its view.
/// It starts as it is made. A module may be destroyed from inside one of its own commands; from
/// then on it neither hears nor sends anything.
class BaseContext final : public Object {
public:
    using ConfigClass = std::unique_ptr<BaseConfig> (*)(BaseContext&);

    BaseContext(Modules name, ConfigClass configClass, ProjectRoot& root, Config settings, ModularData opening = {});
    ~BaseContext() override;

    void destroy();
    [[nodiscard]] bool destroyed() const { return _destroyed; }

    [[nodiscard]] Modules name() const { return _name; }
    [[nodiscard]] ProjectRoot& root() const { return _root; }
    [[nodiscard]] const Config& settings() const { return _settings; }
    /// The message that opened the module.
    [[nodiscard]] const ModularData& opening() const { return _opening; }
    /// The module's own bus: an event dispatched here runs the command mapped to its type.
    [[nodiscard]] EventDispatcher& eventDispatcher() { return *_eventDispatcher; }
    [[nodiscard]] IModuleView* contextView() const { return _contextView; }

    /// `context.config<LevelConfig>().model`
    template <class ModuleConfig>
    [[nodiscard]] ModuleConfig& config() const {
        return dynamic_cast<ModuleConfig&>(*_config);
    }

private:
    void onCreate() override;

    Modules _name;
    ProjectRoot& _root;
    Config _settings;
    ModularData _opening;
    /// Counted apart, because a dispatch may end with the last reference to the context.
    Ref<EventDispatcher> _eventDispatcher = make<EventDispatcher>();
    std::unique_ptr<BaseConfig> _config;
    Ref<IModuleView> _contextView;
    bool _destroyed = false;
};

} // namespace vavar::match3
