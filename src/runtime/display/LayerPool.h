#pragma once

#include "runtime/display/TexturePage.h"

namespace vavar {

/// A page on loan from a `LayerPool`. It goes back when the last copy of this handle does.
using Layer = std::shared_ptr<const Ref<TexturePage>>;

/// Lends the pages that masks and filters draw on, so that a steady frame makes none.
class LayerPool {
public:
    /// A page of at least that size. Equal requests get pages of equal size.
    [[nodiscard]] Layer borrow(int width, int height);
    /// Ends a frame, and frees the pages that have not been wanted for a while.
    void age();

private:
    struct Entry {
        Layer layer;
        int idleFrames = 0;
    };

    std::vector<Entry> _entries;
};

} // namespace vavar
