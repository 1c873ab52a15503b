/*
 * Gives a data node its printed path and its place in event bubbling, both of which follow the
 * parent link upwards.
 */
#include "core/data/Data.h"

#include "core/data/DataContainer.h"
#include "core/utils/ClassUtils.h"
#include "runtime/base/Errors.h"

#include <fmt/core.h>

namespace vavar {

std::string Data::toLocaleString() const {
    const std::string className = ClassUtils::getClassName(*this);
    return name().empty() ? fmt::format("[{}]", className) : fmt::format("[{} name=\"{}\"]", className, name());
}

std::string Data::toString() const {
    // The recursion prints the ancestors first, so the root leads.
    return _parent ? _parent->toString() + "." + toLocaleString() : toLocaleString();
}

void Data::dispatchChange() {
    dispatchEvent(DataBaseEvent(DataBaseEvent::CHANGE, true));
}

EventDispatcher* Data::eventParent() const {
    return _parent;
}

bool Data::dispatch(Event& event) {
    // Another kind of event passes only if it does not bubble; otherwise it is refused before any
    // listener hears it.
    if (event.bubbles() && !as<DataBaseEvent>(&event)) {
        throw Error("bubbling поддерживается только у событий наследованных от DataBaseEvent");
    }
    return EventDispatcher::dispatch(event);
}

} // namespace vavar
