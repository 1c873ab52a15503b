/*
 * Wires the background module to its events: a booster-cancel event is answered with a logic
 * message, and a module update runs the same kind of command as the startup does.
 */
#include "gamePrototype/modules/background/BackgroundConfig.h"

#include "gamePrototype/base/BaseCommand.h"

namespace vavar::match3 {
namespace {

using StartupCommand = ApplyModuleData<BackgroundConfig>;
using UpdateCommand = ApplyModuleData<BackgroundConfig>;
using BoosterCancel = SendLogic<Logic::BOOSTER_CANCEL>;

} // namespace

const FieldTable& BackgroundModel::fields() const {
    // Built once, on the first call, and shared by all models, since it refers to members and not
    // to one model's values.
    static const FieldTable TABLE{
        field<&BackgroundModel::imageName>("imageName"),
    };
    return TABLE;
}

void BackgroundConfig::initialize() {
    mapCommand<BoosterCancel, BackgroundEvent>(*this, BackgroundEvent::BOOSTER_CANCEL);
    mapCommand<UpdateCommand, ModularEvent>(*this, ModularEvent::UPDATE_MODULE);
}

void BackgroundConfig::runStartupCommand() {
    StartupCommand(*this).execute();
}

} // namespace vavar::match3
