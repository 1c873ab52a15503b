/*
 * Adds the bare price, the goal counter and two rows of markers to the offer that the base class
 * sets up.
 */
#include "gamePlatform/display/windows/level/BuyBubblesDialog.h"

#include "runtime/base/Numbers.h"

#include <algorithm>

namespace vavar {

void BuyBubblesDialog::initLayoutContent() {
    BuyBubblesDialogBase::initLayoutContent();
    layout()->setLabelText("buyBtn", std::to_string(_cost->value()));
    layout()->setLabelText("tfGoalCounter", fmt::format("{}/{}", _data.goalCount, _data.goalTotal));

    // The two loops complement each other: with 2 goals reached, the first two "goal" markers
    // show, and the "empty" ones show from the third on.
    for (int index = 0; const Ref<UIComponent>& marker : markers("goal")) {
        marker->setVisible(index++ < _data.goalCount);
    }
    for (int index = 0; const Ref<UIComponent>& marker : markers("empty")) {
        marker->setVisible(index++ >= _data.goalCount);
    }
}

UIComponent::List BuyBubblesDialog::markers(const std::string& prefix) const {
    UIComponent::List found = layout()->children(NamePattern("^" + prefix + "[0-9]+$"));
    // Sorted by number, since by text "goal10" would come before "goal2".
    std::ranges::sort(
        found, {}, [&](const Ref<UIComponent>& marker) { return parseNumber(marker->ident().substr(prefix.size())); });
    return found;
}

} // namespace vavar
