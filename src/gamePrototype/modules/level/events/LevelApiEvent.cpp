/*
 * Builds the reports that carry a payload; each factory fills just the fields its type needs and
 * leaves the others at their defaults.
 */
#include "gamePrototype/modules/level/events/LevelApiEvent.h"

namespace vavar::match3 {

LevelApiEvent LevelApiEvent::score(int points, int color) {
    LevelApiEvent event(SCORE);
    event.value = points;
    event.id = color;
    return event;
}

LevelApiEvent LevelApiEvent::task(TasksType type, int id, int amount) {
    LevelApiEvent event(TASK);
    event.typeTask = type;
    event.id = id;
    event.value = amount;
    return event;
}

LevelApiEvent LevelApiEvent::taskMonster(LogItemStore removed) {
    LevelApiEvent event(TASK_MONSTER);
    // The list is moved in, so the event owns it.
    event.data = std::move(removed);
    return event;
}

} // namespace vavar::match3
