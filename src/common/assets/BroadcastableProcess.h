#pragma once

#include "common/utils/AbstractMethodError.h"
#include "common/utils/BroadcasterWeak.h"

namespace vavar {

/// Base of work that reports its end to callbacks, each of which is handed the `Process` itself.
template <class Process>
class BroadcastableProcess : public Object {
public:
    [[nodiscard]] virtual bool isFinished() const { throw AbstractMethodError(); }
    [[nodiscard]] virtual bool isSuccess() const { throw AbstractMethodError(); }

protected:
    using Broadcaster = BroadcasterWeak<Process&>;

    const Ref<Broadcaster> ON_FINISH = Broadcaster::add(this);
    const Ref<Broadcaster> ON_FINISH_SUCCESS = Broadcaster::add(this);
    const Ref<Broadcaster> ON_FINISH_FAIL = Broadcaster::add(this);
};

} // namespace vavar
