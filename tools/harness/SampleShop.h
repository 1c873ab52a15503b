#pragma once

#include "mobile/purchases/BasePurchaseController.h"

namespace vavar {

/// A shop with all that the phone's own never lists: coins, unlimited lives, a starter's sticker and
/// the sale pack. It is loaded a moment after `init`; whoever holds it announces how a purchase ends.
class SampleShop final : public BasePurchaseController {
public:
    SampleShop();

    void init() override;
    void reset() override {}
    [[nodiscard]] const Products& coursesHASH() const override { return _products; }
    [[nodiscard]] BankProductData* salePackData() const override { return _salePack; }
    void purchase(BankProductData* product) override;
    void purchaseSalePack() override { purchase(_salePack); }

    using BasePurchaseController::announce;
    /// Puts these on sale instead of the samples.
    void stock(Products products) { _products = std::move(products); }

    /// What was asked for, in order.
    Products asked;

private:
    Products _products;
    Ref<BankProductData> _salePack;
};

} // namespace vavar
