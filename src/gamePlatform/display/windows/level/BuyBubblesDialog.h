#pragma once

#include "gamePlatform/display/windows/level/BuyBubblesDialogBase.h"

namespace vavar {

/// The platform's own offer of moves, for games that only count their goals: it shows a marker for
/// each, filled or empty.
class BuyBubblesDialog final : public BuyBubblesDialogBase {
public:
    using BuyBubblesDialogBase::BuyBubblesDialogBase;

private:
    void initLayoutContent() override;
    /// The elements that are named by the prefix and a number, lowest first.
    [[nodiscard]] UIComponent::List markers(const std::string& prefix) const;
};

} // namespace vavar
