/*
 * Defines the message that modules exchange and the event that delivers it. A message is assembled
 * by a factory and chained setters, then wrapped in a ModularEvent whose type separates actions
 * from updates. The event only refers to the message, so delivery must finish while the message is
 * alive.
 */
#pragma once

#include "gamePrototype/base/Modules.h"
#include "gamePrototype/base/Payloads.h"
#include "runtime/base/Event.h"

namespace vavar::match3 {

/// A message between modules: `ModularData::forLogic(Logic::LEVEL_SCORE).setValue(150)`.
struct ModularData final : Unit {
    [[nodiscard]] static ModularData create(Actions action);
    [[nodiscard]] static ModularData forLogic(Logic logic);
    [[nodiscard]] static ModularData open(Modules module);
    [[nodiscard]] static ModularData update(Modules module);
    [[nodiscard]] static ModularData close(Modules module);
    [[nodiscard]] static ModularData withModuleData(Payload payload);

    [[nodiscard]] const FieldTable& fields() const override;

    ModularData& setOwnModule(Modules sender) { return set(ownModule, sender); }
    ModularData& setAction(Actions name) { return set(action, name); }
    ModularData& setModule(Modules target) { return set(module, target); }
    ModularData& setLogic(Logic name) { return set(logic, name); }
    ModularData& setItemId(int id) { return set(itemId, id); }
    ModularData& setValue(double amount) { return set(value, amount); }
    ModularData& setGraphicID(double color) { return set(graphicID, color); }
    ModularData& setType(std::string_view kind) { return set(type, kind); }
    ModularData& setEnabled(bool on) { return set(enabled, on); }
    ModularData& setModuleData(Payload payload) { return set(moduleData, std::move(payload)); }

    /// The sender; none for a request of the platform.
    Modules ownModule = Modules::NONE;
    Actions action = Actions::NONE;
    Modules module = Modules::NONE;
    Logic logic = Logic::NONE;
    int itemId = -1;
    double value = 0;
    double graphicID = 0;
    /// The name of a goal type or of a regime, or a booster's ident.
    std::string type;
    bool enabled = true;
    // Starts as an empty object, so std::get<Value> succeeds on a message that was given no
    // payload.
    Payload moduleData = Value::object();

private:
    // Returns the message itself, so a chain edits one object. When the chain starts from a
    // temporary, the result has to be copied within the same expression, as the factories do by
    // returning by value; a reference kept from it would dangle.
    template <class Member, class Given>
    ModularData& set(Member& member, Given given) {
        member = std::move(given);
        return *this;
    }
};

/// Carries a message from a module to the main one, or back.
class ModularEvent final : public Event {
public:
    static constexpr std::string_view ACTION_MODULE = "actionModule";
    static constexpr std::string_view UPDATE_MODULE = "updateModule";

    ModularEvent(std::string_view type, const ModularData& message) : Event(type), data(message) {}

    // Not a copy: a listener that needs the message after the dispatch has to copy it.
    const ModularData& data;
};

} // namespace vavar::match3
