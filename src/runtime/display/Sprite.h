#pragma once

#include "runtime/display/DisplayObjectContainer.h"

namespace vavar {

/// The plain container, and the usual base of a view.
class Sprite : public DisplayObjectContainer {};

} // namespace vavar
