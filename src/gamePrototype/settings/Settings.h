#pragma once

#include "runtime/base/Value.h"

namespace vavar::match3 {

/// Fills this thread's tables from the module's configuration file. A missing section leaves its
/// table empty, or at its defaults.
void applySettings(const Value& config);

} // namespace vavar::match3
