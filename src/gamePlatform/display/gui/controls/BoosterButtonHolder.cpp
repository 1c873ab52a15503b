/*
 * Shows one of three groups of children according to the booster's amount, without any button
 * behaviour. `construct` binds the counters, sets the first state and subscribes
 * `setCorrectState`, which reads the amount afresh at each change.
 */
#include "gamePlatform/display/gui/controls/BoosterButtonHolder.h"

#include "gamePlatform/display/gui/controls/BoosterFacts.h"
#include "gamePlatform/display/ui/managers/UIVariablesManager.h"
#include "runtime/base/Numbers.h"

namespace vavar {

void BoosterButtonHolder::construct() {
    _boosterId = BoosterFacts::identOf(*this);
    BoosterFacts::bindCounters(*this, _boosterId);
    setCorrectState();
    addStringVariable(BoosterFacts::amountVariable(_boosterId), {this, &BoosterButtonHolder::setCorrectState});
}

void BoosterButtonHolder::setState(std::string_view state) {
    for (const std::string_view group : STATES) {
        // Each state doubles as a name pattern: "^available" finds "availableBack" but not
        // "notavailable". Children that match no state keep their visibility.
        for (const Ref<UIComponent>& member : childrenByReg(NamePattern(group), false)) {
            member->setVisible(group == state);
        }
    }
    setEnabled(state != LOCKED);
}

void BoosterButtonHolder::setCorrectState() {
    const UIVariableText* amount = UIVariablesManager::current().getVariable(BoosterFacts::amountVariable(_boosterId));
    // The variable holds text, so it is parsed first; 0 means not enough.
    setState(toInt32(parseNumber(amount->value())) != 0 ? AVAILABLE : NOT_ENOUGH);
}

} // namespace vavar
