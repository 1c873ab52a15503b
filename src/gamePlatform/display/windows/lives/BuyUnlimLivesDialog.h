#pragma once

#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

struct LivesOffer;

/// Sells one period of unlimited lives.
class BuyUnlimLivesDialog final : public LayoutDialog {
public:
    /// "short" or "long".
    explicit BuyUnlimLivesDialog(std::string unlimType);

private:
    void initLayoutContent() override;
    void buy();

    std::string _unlimType;
    const LivesOffer& _offer;
};

} // namespace vavar
