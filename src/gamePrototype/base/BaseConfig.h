#pragma once

#include "gamePrototype/base/BaseContext.h"

namespace vavar::match3 {

/// What one kind of module is made of. A subclass holds the module's models as members and maps
/// its events to commands. A command is made for one event, from the configuration and, if it wants
/// it, the event; it runs `execute` and is dropped.
class BaseConfig {
public:
    explicit BaseConfig(BaseContext& context) : _context(context) {}
    BaseConfig(const BaseConfig&) = delete;
    BaseConfig& operator=(const BaseConfig&) = delete;
    virtual ~BaseConfig() = default;

    [[nodiscard]] BaseContext& context() const { return _context; }
    [[nodiscard]] Modules name() const { return _context.name(); }

    /// Relays the module's messages onto its channel, then runs `initialize`.
    void configure();
    /// Runs the start-up command and begins to hear updates.
    void startup();
    /// Stops the module's timers and disposes its models.
    virtual void destroy() {}

protected:
    virtual void initialize() {}
    virtual void runStartupCommand() {}

    template <class Command, class EventClass, class ModuleConfig>
    static void mapCommand(ModuleConfig& module, std::string_view type) {
        const auto run = [&module]([[maybe_unused]] EventClass& event) {
            if constexpr (std::is_constructible_v<Command, ModuleConfig&, EventClass&>) {
                Command(module, event).execute();
            } else {
                Command(module).execute();
            }
        };
        module.context().eventDispatcher().addEventListener(type, {&module.context(), run});
    }

    /// Passes the events of a type on from one dispatcher to another for as long as the module runs.
    void relay(std::string_view type, EventDispatcher& from, EventDispatcher& to);

private:
    BaseContext& _context;
};

} // namespace vavar::match3
