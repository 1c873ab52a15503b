#pragma once

#include "gamePlatform/managers/LayoutController.h"

namespace vavar {

class BankProductData;

/// One pack in the bank: its picture, amount, bonus and stickers, and the button that buys it.
class BankWindowEntry final : public UIComponent {
public:
    BankWindowEntry();

    /// `icon` names a sequence of the pack's clip, and `index` is the row's place in the list.
    BankWindowEntry* setData(BankProductData* product, std::string_view icon = {}, int index = 0);
    void lock(bool value = true);

private:
    void construct() override;
    void onDispose() override;

    [[nodiscard]] std::string currency() const;
    void showVariant();
    void showPlainAmount();
    void showPrice();
    /// Keeps what the row shows, however large its numbers, within the row's places for it.
    void fitLines();
    void showIcon(std::string_view icon);
    void onPress();

    Ref<LayoutController> _layout;
    Ref<BankProductData> _product;
};

} // namespace vavar
