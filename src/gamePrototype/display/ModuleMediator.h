#pragma once

#include "gamePrototype/ModuleServices.h"
#include "gamePrototype/display/BaseSprite.h"

namespace vavar::match3 {

class ModuleDisplay;

/// Joins one open module to what it shows. A subclass builds its view into `contextView` in
/// `initialize`; its listeners and timers end by themselves when the module closes.
class ModuleMediator : public IModuleView {
public:
    ModuleMediator(ModuleDisplay& display, BaseContext& context) : _display(display), _context(context) {}

    void raise() final;
    void dispose() final;

protected:
    /// Runs once the context view is on the display.
    virtual void initialize() = 0;
    /// Runs before the context view is disposed, while the module's models can still be read.
    virtual void destroy() {}

    [[nodiscard]] ModuleDisplay& display() const { return _display; }
    [[nodiscard]] BaseContext& context() const { return _context; }
    [[nodiscard]] BaseSprite& contextView() const { return *_contextView; }

private:
    void onCreate() final;

    ModuleDisplay& _display;
    BaseContext& _context;
    Ref<BaseSprite> _contextView = make<BaseSprite>();
    bool _disposed = false;
};

} // namespace vavar::match3
