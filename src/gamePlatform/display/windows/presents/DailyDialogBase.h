#pragma once

#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

class DailyBonusPrototype;

/// The calendar of the daily bonus, in the fields "day1" to "day5". It credits nothing. A subclass
/// says what a field looks like.
class DailyDialogBase : public LayoutDialog {
public:
    static constexpr int DAYS = 5;

protected:
    enum class When { past, today, future };

    using LayoutDialog::LayoutDialog;

    void initLayoutContent() override;
    virtual void fillDay(LayoutController& field, const DailyBonusPrototype& bonus, When when) = 0;
};

} // namespace vavar
