#pragma once

#include "gamePlatform/controllers/core/ComponentInfo.h"
#include "runtime/display/Sprite.h"

namespace vavar {

/// Base of every screen. `ComponentManager` makes, shows and destroys screens; a screen owns its
/// controller.
class AbstractComponent : public Sprite {
public:
    [[nodiscard]] const ComponentInfo& info() const { return _info; }
    /// Null before the first stage entry.
    [[nodiscard]] ComponentController* controller() const { return _controller; }
    [[nodiscard]] const ComponentControllerInfo& args() const { return _args; }
    void setArgs(const ComponentControllerInfo& args) { _args = args; }

    virtual void show() {}
    virtual void freeze() {}
    /// Asks the manager to take the screen away. An override may put that off until it has animated.
    virtual void hide();

    /// While this is set, showing the screen again leaves it where it is.
    bool preloaded = false;

protected:
    AbstractComponent(ComponentInfo info, ComponentControllerInfo args);

    [[nodiscard]] bool initialized() const { return _initialized; }

    /// Runs at every stage entry.
    virtual void initialize() {}
    virtual void resize() {}
    virtual void clear(Event& /*event*/) {}

    void onDispose() override;

private:
    void onStageEntry();
    void onStageExit();

    ComponentInfo _info;
    ComponentControllerInfo _args;
    Ref<ComponentController> _controller;
    Weak<Stage> _watchedStage;
    bool _initialized = false;
};

} // namespace vavar
