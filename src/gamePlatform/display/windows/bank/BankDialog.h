#pragma once

#include "gamePlatform/data/money/MoneyData.h"
#include "gamePlatform/display/windows/base/LayoutDialog.h"
#include "runtime/base/Deadline.h"

namespace vavar {

class BankWindowEntry;
class IPurchaseController;

class BankDialogEvent final : public Event {
public:
    static constexpr std::string_view CLOSE_WITH_PURCHASE = "closeWithPurchase";
    static constexpr std::string_view CLOSE_WITHOUT_PURCHASE = "closeWithoutPurchase";

    using Event::Event;
};

/// Where the player buys the game's money for real money. It lists the packs of one currency,
/// loading them first if need be, and closes when one has been bought.
class BankDialog final : public LayoutDialog {
public:
    explicit BankDialog(std::string currency = std::string(MoneyData::TYPE_CASH));

    Dialog* open(bool enqueue = false) override { return LayoutDialog::open(enqueue); }
    void close() override;

private:
    void initLayoutContent() override;
    void destruct() override;

    void listenToPurchases();
    void listenToTabs();
    void showProducts();
    void switchTab(const std::string& currency);
    void buildRows(const std::string& currency);
    void lockRows(bool locked);
    void onPurchaseSuccess();
    void closeForNoConnection();

    std::string _currency;
    Ref<IPurchaseController> _purchases;
    /// For the product pages, when they are not loaded yet.
    Deadline _connection;
    std::vector<Ref<BankWindowEntry>> _productViews;
    bool _paymentWasHeld = false;
};

} // namespace vavar
