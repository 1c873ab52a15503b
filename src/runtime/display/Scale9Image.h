#pragma once

#include "runtime/display/Image.h"

namespace vavar {

/// An image whose corners keep their size while its edges and its middle stretch. Setting its
/// width or height sets its unscaled size; reading them includes its scale.
class Scale9Image : public Image {
public:
    /// The grid is the middle region, in the texture's units.
    Scale9Image(Texture* texture, const Rectangle& grid);

    [[nodiscard]] const Rectangle& grid() const { return _grid; }

    void setWidth(double width) override { _size.width = width; }
    void setHeight(double height) override { _size.height = height; }

    [[nodiscard]] Rectangle localBounds() const override { return {0, 0, _size.width, _size.height}; }
    void render(Painter& painter) override;

protected:
    /// How much the parts that do not stretch are enlarged.
    [[nodiscard]] virtual double borderScale() const { return 1; }

private:
    Rectangle _grid;
    Size _size;
};

} // namespace vavar
