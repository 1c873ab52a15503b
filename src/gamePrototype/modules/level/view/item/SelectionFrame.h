#pragma once

#include "gamePrototype/display/BaseSprite.h"

namespace vavar::match3 {

/// Four corners that breathe in and out around the selected item.
class SelectionFrame final : public BaseSprite {
public:
    /// The corners go back and forth between those of the two squares.
    SelectionFrame(const Rectangle& wide, const Rectangle& narrow) : _wide(wide), _narrow(narrow) {}

    void show();
    void hide();

private:
    void onCreate() override;
    void placeCorners(double narrowness);

    Rectangle _wide;
    Rectangle _narrow;
};

} // namespace vavar::match3
