#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Object.h"

namespace vavar {

class ComponentManager;
class GameController;
class SystemController;

/// The classes that the root controller sets going without knowing them. The launcher supplies them.
class IGameParts : public Object {
public:
    virtual void registerUIConstructors() = 0;
    virtual void registerScreens(ComponentManager& components) = 0;
    [[nodiscard]] virtual Ref<GameController> createGameController(SystemController& system) = 0;

    /// The match-3 module goes on loading in the background after it has called back.
    virtual void startModule(Callback<> onStarted) = 0;
    virtual void unloadModule() = 0;
    virtual void restoreModule() = 0;
};

} // namespace vavar
