#pragma once

#include "gallery/Album.h"

namespace vavar {

/// Adds "clips/ARCHIVE/TIMELINE" for every packaged timeline: a strip of frames for each sequence.
void addClipStrips(Album& album);

} // namespace vavar
