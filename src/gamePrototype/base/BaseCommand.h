#pragma once

#include "gamePrototype/base/BaseConfig.h"

namespace vavar::match3 {

/// Base of every command of every module.
class BaseCommand {
public:
    explicit BaseCommand(BaseConfig& config) : context(config.context()) {}
    virtual ~BaseCommand() = default;

    virtual void execute() = 0;

protected:
    /// Sends a message to the main module. All that it sets off has run when this returns.
    void action(ModularData message);
    /// Dispatches on a module's channel, or for `NONE` on this module's own bus.
    bool dispatchForChannel(Modules channel, Event&& event);

    BaseContext& context;
};

/// Applies the data that a module is opened or updated with to its `model`.
template <class ModuleConfig>
class ApplyModuleData final : public BaseCommand {
public:
    explicit ApplyModuleData(ModuleConfig& module) : ApplyModuleData(module, module.context().opening()) {}
    ApplyModuleData(ModuleConfig& module, const ModularEvent& event) : ApplyModuleData(module, event.data) {}

    void execute() override { _model.updateData(std::get<Value>(_message.moduleData)); }

private:
    ApplyModuleData(ModuleConfig& module, const ModularData& message)
        : BaseCommand(module), _model(module.model), _message(message) {}

    Unit& _model;
    const ModularData& _message;
};

/// Sends the main module a logic message that carries nothing.
template <Logic Name>
class SendLogic final : public BaseCommand {
public:
    using BaseCommand::BaseCommand;

    void execute() override { action(ModularData::forLogic(Name)); }
};

} // namespace vavar::match3
