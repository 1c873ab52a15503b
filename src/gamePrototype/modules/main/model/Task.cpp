/*
 * Lists a goal's fields by name in one table, built on first use and shared by all goals.
 */
#include "gamePrototype/modules/main/model/Task.h"

namespace vavar::match3 {

const FieldTable& Task::fields() const {
    static const FieldTable TABLE{
        field<&Task::type>("type"),
        field<&Task::id>("id"),
        field<&Task::count>("count"),
        field<&Task::current>("current"),
    };
    return TABLE;
}

} // namespace vavar::match3
