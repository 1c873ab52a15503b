#pragma once

#include "gamePlatform/data/proto/BoosterPrototype.h"
#include "gamePlatform/data/user/UserLevelData.h"
#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

/// Offers a pack of boosters with something on top: one booster more, a life, or moves.
class BoosterProposeDialog final : public LayoutDialog {
public:
    /// Hears the booster, the mode and whether it was bought, once, as the dialog closes.
    using Answer = Callback<BoosterPrototype*, const std::string&, bool>;

    /// The mode is one of `BoosterProposeMode`.
    BoosterProposeDialog(UserLevelData* level, BoosterPrototype* booster, std::string mode, Answer onClose = {});

    void close() override;

private:
    void initLayoutContent() override;
    void addLayoutToContainer() override;
    void buy();
    void track(double value, const std::string& what) const;
    /// Throws for a mode that is no offer.
    [[nodiscard]] const MoneyData& cost() const;

    Ref<UserLevelData> _level;
    Ref<BoosterPrototype> _booster;
    std::string _mode;
    Answer _onClose;
    bool _bought = false;
};

} // namespace vavar
