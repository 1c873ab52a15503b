/*
 * Puts the module's holder at the bottom of the frame's board area and makes views through a table
 * that maps a module name to a factory function. The goals' sprite lives from `openLevel` to
 * `closeLevel`, which `dispose` also calls in case a level is still open.
 */
#include "gamePrototype/display/ModuleDisplay.h"

#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/base/BaseContext.h"
#include "gamePrototype/modules/level/view/LevelMediator.h"

namespace vavar::match3 {

ModuleDisplay* ModuleDisplay::current() {
    return as<ModuleDisplay>(ProjectRoot::inst().display());
}

ModuleDisplay::ModuleDisplay(ILevelFrame& frame) : _frame(frame) {
    frame.gamePlaceholder()->addChildAt(_holder, 0);
    mapView<LevelMediator>(Modules::LEVEL);
}

Ref<IModuleView> ModuleDisplay::createView(BaseContext& context) {
    const auto mediator = _mediators.find(context.name());
    // A module with no mapped mediator gets null, not an error.
    return mediator == _mediators.end() ? nullptr : mediator->second(*this, context);
}

void ModuleDisplay::openLevel() {
    _targetGUIHolder = make<Sprite>();
}

void ModuleDisplay::closeLevel() {
    // The member is emptied before the sprite is disposed, so a second call finds nothing to do.
    if (const Ref<Sprite> goals = std::exchange(_targetGUIHolder, nullptr)) {
        goals->dispose();
    }
}

void ModuleDisplay::dispose() {
    closeLevel();
    _holder->dispose();
}

Point ModuleDisplay::getGlobalBoostersPoint(int number) const {
    const DisplayObjectContainer* row = _frame.isPortrait() ? getBoostersContainerVer() : getBoostersContainerHor();
    // In a row of 4 buttons, number 4 gives child 3, while 0 or 5 falls back to the row's own
    // origin.
    const bool hasButton = number >= 1 && number <= row->numChildren();
    return hasButton ? row->getChildAt(number - 1)->localToGlobal({}) : row->localToGlobal({});
}

} // namespace vavar::match3
