/*
 * Joins a module's private bus to its channel: actions flow out and updates flow in.
 */
#include "gamePrototype/base/BaseConfig.h"

#include "gamePrototype/ProjectRoot.h"

namespace vavar::match3 {

void BaseConfig::configure() {
    relay(ModularEvent::ACTION_MODULE, _context.eventDispatcher(), _context.root().channel(name()));
    initialize();
}

void BaseConfig::startup() {
    runStartupCommand();
    // The relay is added after the start-up command, so updates sent on the channel during that
    // command do not reach the module's bus.
    relay(ModularEvent::UPDATE_MODULE, _context.root().channel(name()), _context.eventDispatcher());
}

void BaseConfig::relay(std::string_view type, EventDispatcher& from, EventDispatcher& to) {
    from.addEventListener(type, {&_context, [&to](Event& event) { to.dispatchEvent(event); }});
}

} // namespace vavar::match3
