#pragma once

#include "gamePlatform/display/windows/presents/DailyDialogBase.h"

namespace vavar {

/// The daily bonus with each day's amount and picture. Only a web host's server ever makes one due.
class DailyDialog final : public DailyDialogBase {
public:
    DailyDialog() : DailyDialogBase("layout^dailyBonusWindow") {}

private:
    void fillDay(LayoutController& field, const DailyBonusPrototype& bonus, When when) override;
};

} // namespace vavar
