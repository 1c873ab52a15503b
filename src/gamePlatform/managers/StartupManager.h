#pragma once

#include "runtime/base/EventDispatcher.h"

#include <string>

namespace vavar {

class GameContainer;

/// Loads the match-3 module in the background, so that a level opens without a wait, and tells
/// whoever wants to open one when it is ready. It also takes the module down for a synchronisation.
class StartupManager final : public EventDispatcher {
public:
    [[nodiscard]] static StartupManager& inst();
    /// Ends the module and the level frame and forgets the manager, when the application ends.
    static void reset();

    /// Starts the load and sends "complete" at once, without waiting for it. The cache breaker goes
    /// into the addresses of the module's files.
    void Init(std::string cacheBreaker = {});

    /// Calls back at once if the module is ready, and otherwise when it is. Only the latest
    /// caller is answered.
    void canStartLevel(Callback<> callback);

    /// Each does nothing if there is nothing to do.
    void unload();
    void restore();

private:
    void onModuleLoaded();

    std::string _cacheBreaker;
    Callback<> _pending;
    /// The module draws into it for as long as it is loaded.
    Ref<GameContainer> _frame;
};

} // namespace vavar
