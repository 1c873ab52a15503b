/*
 * Covers an area with copies of a texture, working out the tiles only when the size has changed
 * since the last drawing.
 */
#include "gamePlatform/ui/TiledBatch.h"

#include "runtime/base/Errors.h"
#include "runtime/display/Painter.h"

namespace vavar {

TiledBatch::TiledBatch(Texture* texture) : _texture(texture) {
    if (!texture) {
        throw Error("Parameter texture must be non-null");
    }
}

void TiledBatch::render(Painter& painter) {
    if (std::exchange(_builtSize, _size) != _size) {
        rebuild();
    }
    for (const Rectangle& tile : _tiles) {
        painter.drawPart(*_texture, {0, 0, tile.width, tile.height}, tile);
    }
}

void TiledBatch::rebuild() {
    // Tiles are whole units apart, since a fraction between them would show as a seam.
    const double tileWidth = std::max(1.0, std::trunc(_texture->width()));
    // The minimum of 1 keeps the loops below finite for a texture smaller than one unit.
    const double tileHeight = std::max(1.0, std::trunc(_texture->height()));
    _tiles.clear();
    for (int column = 0; column * tileWidth < _size.width; ++column) {
        const double x = column * tileWidth;
        for (int row = 0; row * tileHeight < _size.height; ++row) {
            const double y = row * tileHeight;
            // A texture 64 wide over a width of 150 gives tiles at 0, 64 and 128, the last one 22
            // wide.
            _tiles.push_back({x, y, std::trunc(std::min(tileWidth, _size.width - x)),
                              std::trunc(std::min(tileHeight, _size.height - y))});
        }
    }
}

} // namespace vavar
