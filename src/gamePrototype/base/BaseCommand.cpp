/*
 * Sends a command's messages to a channel or to its module's own bus, and drops them once the
 * module is destroyed.
 */
#include "gamePrototype/base/BaseCommand.h"

#include "gamePrototype/ProjectRoot.h"

namespace vavar::match3 {

void BaseCommand::action(ModularData message) {
    const Modules sender = context.name();
    message.ownModule = sender;
    dispatchForChannel(sender == Modules::MAIN ? Modules::NONE : sender,
                       ModularEvent(ModularEvent::ACTION_MODULE, message));
}

bool BaseCommand::dispatchForChannel(Modules channel, Event&& event) {
    // Checked first because a command may still be running after it has closed its own module.
    if (context.destroyed()) {
        return false;
    }
    return (channel == Modules::NONE ? context.eventDispatcher() : context.root().channel(channel))
        .dispatchEvent(event);
}

} // namespace vavar::match3
