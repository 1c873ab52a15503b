#pragma once

#include "gallery/Album.h"

namespace vavar {

/// Adds every dialog and screen as "screens/NAME_SHAPE", for four shapes of window.
void addScreens(Album& album);

} // namespace vavar
