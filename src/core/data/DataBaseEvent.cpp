/*
 * Prints an event of the data tree as one line with its class, type and flags.
 */
#include "core/data/DataBaseEvent.h"

#include "core/utils/ClassUtils.h"

#include <fmt/core.h>

namespace vavar {

std::string DataBaseNativeEvent::toString() const {
    return fmt::format("[{} type=\"{}\" bubbles={} cancelable={}]", ClassUtils::getClassName(*this), type(), bubbles(),
                       cancelable());
}

} // namespace vavar
