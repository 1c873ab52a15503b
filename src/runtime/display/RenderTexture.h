#pragma once

#include "runtime/display/Matrix.h"
#include "runtime/display/Texture.h"

namespace vavar {

class DisplayObject;

/// A texture that display objects are drawn into, by the current display engine. It starts
/// transparent and keeps what it is given.
class RenderTexture final : public Texture {
public:
    /// The size is in units.
    explicit RenderTexture(Size size, double scale = 1);

    /// Draws the object where it stands in its parent, and then maps it by the matrix.
    void draw(DisplayObject& object, const Matrix& matrix = {});
    void clear();
    [[nodiscard]] Bitmap toBitmap() const;
};

} // namespace vavar
