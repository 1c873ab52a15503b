/*
 * Builds and shows the console on the first call, separately for each thread.
 */
#include "common/console/ConsoleManagerTMP.h"

namespace vavar {

Console& ConsoleManagerTMP::console() {
    thread_local const Ref<Console> shared = [] {
        auto created = make<Console>();
        created->show();
        return created;
    }();
    return *shared;
}

} // namespace vavar
