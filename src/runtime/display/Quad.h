/*
 * A rectangle that is only a size and a colour. Its bounds start at the origin of its own units
 * and are also the area it fills, so the two always agree.
 */
#pragma once

#include "runtime/display/DisplayObject.h"

namespace vavar {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = WHITE) : _size{width, height}, _color(color) {}

    [[nodiscard]] Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    /// Changes the unscaled size.
    void readjustSize(double width, double height) { _size = {width, height}; }

    [[nodiscard]] Rectangle localBounds() const override { return {0, 0, _size.width, _size.height}; }
    void render(Painter& painter) override;

private:
    Size _size;
    Color _color;
};

} // namespace vavar
