#pragma once

#include "runtime/base/Clock.h"

namespace vavar {

/// Something that moves on the map's own time, which stands still while the map is covered.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void advanceTime(Seconds elapsed) = 0;
};

} // namespace vavar
