/*
 * Builds steps with their payload: `at` adds a cell to what `about` makes, while `swap` names an
 * item and a direction.
 */
#include "gamePrototype/modules/level/events/LevelEvent.h"

namespace vavar::match3 {

LevelEvent LevelEvent::swap(int itemId, Direction direction) {
    LevelEvent event(SWAP_CELL);
    event.itemId = itemId;
    event.direction = direction;
    return event;
}

LevelEvent LevelEvent::at(std::string_view type, CellPoint cell, LogItemStore objects) {
    // The list is moved at each stage, so the event ends up owning it.
    LevelEvent event = about(type, std::move(objects));
    event.x = cell.x;
    event.y = cell.y;
    return event;
}

LevelEvent LevelEvent::about(std::string_view type, LogItemStore objects) {
    LevelEvent event(type);
    event.objects = std::move(objects);
    return event;
}

} // namespace vavar::match3
