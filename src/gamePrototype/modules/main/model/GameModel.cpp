/*
 * Lists the fields of the main module's state by name and keeps one last message per sending
 * module.
 */
#include "gamePrototype/modules/main/model/GameModel.h"

namespace vavar::match3 {

const FieldTable& LocalStorage::fields() const {
    static const FieldTable TABLE{
        field<&LocalStorage::music>("music"),
        field<&LocalStorage::sound>("sound"),
    };
    return TABLE;
}

const FieldTable& GameModel::fields() const {
    static const FieldTable TABLE{
        field<&GameModel::session>("session"),
        field<&GameModel::gameState>("gameState"),
        field<&GameModel::lastActions>("lastActions"),
        field<&GameModel::localStorage>("localStorage"),
    };
    return TABLE;
}

// The reference leads into the store itself, so assigning to it, as ScriptManager::update does,
// replaces that sender's previous message.
ModularData& GameModel::lastAction(Modules sender) {
    ModularData* existing = lastActions.get(nameOf(sender));
    return existing ? *existing : *lastActions.add(nameOf(sender));
}

} // namespace vavar::match3
