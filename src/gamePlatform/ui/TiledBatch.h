#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Texture.h"

namespace vavar {

/// Repeats a texture over a width and a height, in one draw call. The last row and column are cut
/// off, not squeezed.
class TiledBatch final : public DisplayObject {
public:
    /// Throws without a texture.
    explicit TiledBatch(Texture* texture);

    [[nodiscard]] double width() const override { return _size.width; }
    /// That of what was last drawn.
    [[nodiscard]] double height() const override { return _tiles.empty() ? 0 : _tiles.back().bottom(); }
    void setWidth(double width) override { _size.width = width; }
    void setHeight(double height) override { _size.height = height; }

    [[nodiscard]] Rectangle localBounds() const override { return {0, 0, _size.width, _size.height}; }
    void render(Painter& painter) override;

private:
    void rebuild();

    Ref<Texture> _texture;
    Size _size;
    Size _builtSize;
    std::vector<Rectangle> _tiles;
};

} // namespace vavar
