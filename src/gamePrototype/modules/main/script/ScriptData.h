#pragma once

#include "gamePrototype/base/Modules.h"
#include "models/Store.h"
#include "models/Unit.h"

namespace vavar::match3 {

/// A script's trigger, or one of its steps.
struct Check final : Unit {
    using Unit::Unit;
    Check(Actions what, Modules target) : action(what), module(target) {}
    explicit Check(Logic command) : action(Actions::LOGIC), logic(command) {}

    [[nodiscard]] const FieldTable& fields() const override;

    Actions action = Actions::NONE;
    Modules module = Modules::NONE;
    Logic logic = Logic::NONE;
    Value params = Value::object();
};

using ExecuteStore = Store<Check>;

/// The steps that one kind of message stands for.
struct Script final : Unit {
    [[nodiscard]] const FieldTable& fields() const override;

    /// A label for whoever reads the table.
    std::string text;
    Check check{"check"};
    ExecuteStore execute{"execute"};
};

class ScriptStore : public Store<Script> {
public:
    void addScript(std::string_view label, const Check& trigger, std::initializer_list<Check> steps);

    [[nodiscard]] static Check trigger(Actions action, Modules module = Modules::NONE) { return {action, module}; }
    [[nodiscard]] static Check execute(Actions action, Modules module = Modules::NONE) { return {action, module}; }
    [[nodiscard]] static Check execute(Logic logic) { return Check(logic); }
};

/// The scripts of this game.
class ScriptData final : public ScriptStore {
public:
    ScriptData();
};

} // namespace vavar::match3
