/*
 * Draws one day of the calendar, called by the base class for each field it shows: state, day
 * label, reward icons and amounts.
 */
#include "gamePlatform/display/windows/presents/DailyDialog.h"

#include "gamePlatform/data/WorldData.h"
#include "gamePlatform/display/windows/parts/rewardIcons.h"

namespace vavar {

void DailyDialog::fillDay(LayoutController& field, const DailyBonusPrototype& bonus, When when) {
    field.setChildVisible("uiPast", when == When::past);
    field.setChildVisible("uiToday", when == When::today);
    // A past day shows this together with "uiPast"; today shows "uiToday" alone.
    field.setChildVisible("uiFuture", when != When::today);
    field.setLabelTranslation("tfDay", "daily_bonus", when == When::today ? "today" : "day", {bonus.id()});

    const MoneyData* money = bonus.money();
    const BoosterPrototype* booster = bonus.booster();
    showIconsBy(*field.view(), "moneyId", [&](const std::string& type) { return money && money->type() == type; });
    showIconsBy(*field.view(), "perkId", [&](const std::string& id) { return booster && booster->ident() == id; });
    // Runs after both icon calls, since it copies the visibility they set; hidden icons then take
    // no room.
    for (const auto& icon : field.children(NamePattern("^img"))) {
        icon->setIncludeInLayout(icon->visible());
    }

    // Money of 50 with 2 boosters reads "x50  x2", boosters alone "x2", and neither gives an empty
    // text.
    std::string amounts = money ? "x" + std::to_string(money->value()) : "";
    if (booster) {
        amounts += (money ? "  x" : "x") + std::to_string(bonus.boosterAmount());
    }
    field.setPlainLabelText("tfAmount", amounts);
}

} // namespace vavar
