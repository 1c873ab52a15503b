#pragma once

#include "gamePlatform/display/windows/lives/GetMoreLivesDialogBase.h"

namespace vavar {

/// Offers every way of getting lives back, each with its price.
class GetMoreLivesDialog final : public GetMoreLivesDialogBase {
public:
    explicit GetMoreLivesDialog(Callback<> onBuy = {}) : GetMoreLivesDialogBase(std::move(onBuy)) {}

private:
    void initLayoutContent() override;
    void bindActions();
    void showPrice(std::string_view buttonName, const LivesOffer& offer);
};

} // namespace vavar
