#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Texture.h"

namespace vavar {

/// Shows a texture. Its unscaled size is always that of its present texture.
class Image : public DisplayObject {
public:
    /// Throws without a texture.
    explicit Image(Texture* texture);

    [[nodiscard]] Texture* texture() const { return _texture; }
    void setTexture(Texture* texture);

    /// Multiplies the texture's colours.
    [[nodiscard]] Color color() const { return _paint.color; }
    void setColor(Color color) { _paint.color = color; }
    [[nodiscard]] Smoothing smoothing() const { return _paint.smoothing; }
    void setSmoothing(Smoothing smoothing) { _paint.smoothing = smoothing; }

    [[nodiscard]] Rectangle localBounds() const override { return {0, 0, _texture->width(), _texture->height()}; }
    void render(Painter& painter) override;

protected:
    [[nodiscard]] const Paint& paint() const { return _paint; }

private:
    Ref<Texture> _texture;
    Paint _paint;
};

} // namespace vavar
