/*
 * Builds messages and lists their fields under string keys. Each factory starts from a default
 * message and changes only what it names, so a logic message still has enabled set and itemId at
 * -1. A payload keeps its content in plain form only if it is a Value.
 */
#include "gamePrototype/base/ModularData.h"

namespace vavar::match3 {

/// A typed payload has no data form; it travels only by copying the record.
template <>
struct PlainData<Payload> {
    static constexpr FieldType TYPE = FieldType::OBJECT;

    static Value write(const Payload& payload) {
        // get_if gives null for a typed payload such as BoughtMoves, which is then written as an
        // empty object.
        const Value* plain = std::get_if<Value>(&payload);
        return plain ? *plain : Value::object();
    }
    // The variant holds a Value after reading, so a typed payload that is written and read back
    // does not regain its type.
    static void read(Payload& payload, const Value& value) { payload = value; }
};

ModularData ModularData::create(Actions action) {
    return ModularData().setAction(action);
}

ModularData ModularData::forLogic(Logic logic) {
    return create(Actions::LOGIC).setLogic(logic);
}

ModularData ModularData::open(Modules module) {
    return create(Actions::OPEN).setModule(module);
}

ModularData ModularData::update(Modules module) {
    return create(Actions::UPDATE).setModule(module);
}

ModularData ModularData::close(Modules module) {
    return create(Actions::CLOSE).setModule(module);
}

ModularData ModularData::withModuleData(Payload payload) {
    return ModularData().setModuleData(std::move(payload));
}

const FieldTable& ModularData::fields() const {
    static const FieldTable TABLE{
        field<&ModularData::ownModule>("ownModule"), field<&ModularData::action>("action"),
        field<&ModularData::module>("module"),       field<&ModularData::logic>("logic"),
        field<&ModularData::itemId>("itemId"),       field<&ModularData::value>("value"),
        field<&ModularData::graphicID>("graphicID"), field<&ModularData::type>("type"),
        field<&ModularData::enabled>("enabled"),     field<&ModularData::moduleData>("moduleData"),
    };
    return TABLE;
}

} // namespace vavar::match3
