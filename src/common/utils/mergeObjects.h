#pragma once

#include "runtime/base/Value.h"

namespace vavar {

/// Lays the appendant over the source. Objects merge key by key to any depth and are never
/// replaced; anything else, lists included, is replaced whole. A list laid over an object gives
/// its indexes as keys.
[[nodiscard]] Value mergeObjects(const Value& source, const Value& appendant);

[[nodiscard]] inline bool isObject(const Value& value) {
    return value.isObject();
}

} // namespace vavar
