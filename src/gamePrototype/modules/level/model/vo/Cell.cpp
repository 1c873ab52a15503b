/*
 * Lists a cell's fields by name for code that handles it as a `Unit`, and wears down the ice or
 * obstacle on it. The layer count and the cell's type change together here.
 */
#include "gamePrototype/modules/level/model/vo/Cell.h"

namespace vavar::match3 {

// The table is built on the first call and shared by all cells, since it refers to members and not
// to one cell's values.
const FieldTable& Cell::fields() const {
    static const FieldTable TABLE{
        field<&Cell::type>("type"),
        field<&Cell::itemId>("itemId"),
        field<&Cell::indexX>("indexX"),
        field<&Cell::indexY>("indexY"),
        field<&Cell::value>("value"),
        field<&Cell::dustLevel>("dustLevel"),
        field<&Cell::grayed>("grayed"),
        field<&Cell::blockChanged>("blockChanged"),
        field<&Cell::source>("source"),
        field<&Cell::monster>("monster"),
        field<&Cell::ingredient>("ingredient"),
        field<&Cell::prevItemIsArtifact>("prevItemIsArtifact"),
        field<&Cell::exit>("exit"),
        field<&Cell::blockGraphicId>("blockGraphicId"),
        field<&Cell::existParentBlock>("existParentBlock"),
        field<&Cell::parentBlockX>("parentBlockX"),
        field<&Cell::parentBlockY>("parentBlockY"),
        field<&Cell::blockCounter>("blockCounter"),
        field<&Cell::counter>("counter"),
        field<&Cell::treeColors>("treeColors"),
    };
    return TABLE;
}

// A value of 2 drops to 1 and the type stays; 1 drops to 0 and the cell becomes `ITEM`. The value
// never ends below 0.
void Cell::loseLayer() {
    value = std::max(value - 1, 0);
    if (value == 0) {
        type = CellType::ITEM;
    }
}

} // namespace vavar::match3
