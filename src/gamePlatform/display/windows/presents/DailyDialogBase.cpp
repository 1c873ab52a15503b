/*
 * Walks the calendar's fields, sorts each day into past, today or future by its position relative
 * to the current bonus, and leaves the drawing to the subclass.
 */
#include "gamePlatform/display/windows/presents/DailyDialogBase.h"

#include "gamePlatform/controllers/Controllers.h"

namespace vavar {

void DailyDialogBase::initLayoutContent() {
    bindCloseAction();
    const DailyBonusData& calendar = *system()->worldData()->dailyBonus();
    const auto days = calendar.prototypes();
    // If no day has the current id, this equals the number of days, and every shown day counts as
    // past.
    const auto today =
        std::ranges::find(days, calendar.bonusID(), [](const auto& day) { return day->id(); }) - days.begin();

    for (int index = 0; index < DAYS; ++index) {
        UIComponent* field = layout()->child("day" + std::to_string(index + 1));
        if (!field) {
            continue;
        }
        // With 3 days, "day4" and "day5" are hidden, and the test below keeps the index within the
        // list.
        field->setVisible(index < std::ssize(days));
        if (field->visible()) {
            const When when = index == today ? When::today : index < today ? When::past : When::future;
            fillDay(*make<LayoutController>()->initByComponent(field), *days[index], when);
        }
    }
}

} // namespace vavar
