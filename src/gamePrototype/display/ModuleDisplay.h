#pragma once

#include "gamePrototype/base/Modules.h"
#include "gamePrototype/display/ILevelFrame.h"
#include "gamePrototype/display/ModuleMediator.h"

#include <map>

namespace vavar::match3 {

/// The visible half of the module's facade. It lies at the bottom of the level frame's board area,
/// gives each open module its view there, and hands the views the frame's other holders.
class ModuleDisplay final : public IModuleDisplay {
public:
    /// That of the running module; null if it runs unseen or not at all.
    [[nodiscard]] static ModuleDisplay* current();

    /// The frame must last until the module is unloaded.
    explicit ModuleDisplay(ILevelFrame& frame);

    /// Names the `ModuleMediator` that shows a module. That of the board is mapped from the start.
    template <class Mediator>
    void mapView(Modules module) {
        _mediators[module] = [](ModuleDisplay& display, BaseContext& context) -> Ref<IModuleView> {
            return make<Mediator>(display, context);
        };
    }

    Ref<IModuleView> createView(BaseContext& context) override;
    void openLevel() override;
    void closeLevel() override;
    void setProgres(int step) override { _frame.setProgres(step); }
    void closeButtonClick() override { _frame.closeButtonClick(); }
    void dispose() override;

    [[nodiscard]] ILevelFrame& frame() const { return _frame; }
    [[nodiscard]] DisplayObjectContainer& moduleLayer() const { return *_moduleLayer; }

    [[nodiscard]] DisplayObjectContainer* getGamePlaceholder() const { return _frame.gamePlaceholder(); }
    [[nodiscard]] DisplayObjectContainer* getOverholder() const { return _frame.overPlaceholder(); }
    [[nodiscard]] DisplayObjectContainer* getTargetsContainerHor() const { return _frame.targetsHor(); }
    [[nodiscard]] DisplayObjectContainer* getTargetsContainerVer() const { return _frame.targetsVer(); }
    [[nodiscard]] DisplayObjectContainer* getBoostersContainerHor() const { return _frame.boostersPlaceholderHor(); }
    [[nodiscard]] DisplayObjectContainer* getBoostersContainerVer() const { return _frame.boostersPlaceholderVer(); }
    /// A third copy of the open level's goals, which a dialog may show but must not dispose.
    [[nodiscard]] DisplayObjectContainer* getTargetsContainerGUI() const { return _targetGUIHolder; }

    /// These give points on the stage. Booster buttons count from 1.
    [[nodiscard]] Point getStarLocalToGlobal() const { return _frame.getStarLocalToGlobal(); }
    [[nodiscard]] Point getTargetsLocalToGlobal(Point point) const { return _frame.getTargetsLocalToGlobal(point); }
    [[nodiscard]] Point getGlobalBoostersPoint(int number) const;

private:
    using MediatorFactory = Ref<IModuleView> (*)(ModuleDisplay&, BaseContext&);

    ILevelFrame& _frame;
    Ref<BaseSprite> _holder = make<BaseSprite>();
    Ref<Sprite> _moduleLayer = _holder->addNew<Sprite>();
    Ref<Sprite> _targetGUIHolder;
    std::map<Modules, MediatorFactory> _mediators;
};

} // namespace vavar::match3
