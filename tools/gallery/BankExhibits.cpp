/*
 * Supplies the gallery with the bank, the offer and the sandbox's purchase sheet. Each entry pairs
 * a function that opens something with one that changes the boot settings beforehand, and the two
 * must fit: showHugeNumbers() casts the purchase controller to the SampleShop that useSampleShop()
 * installs.
 */
#include "gallery/Exhibits.h"
#include "gamePlatform/controllers/SystemController.h"
#include "gamePlatform/data/money/ProductPage.h"
#include "harness/SampleShop.h"
#include "runtime/io/Xml.h"

namespace vavar {

namespace {

void useSampleShop(BootSettings& settings) {
    // Only stores the hook; the shop is made when the hook is called.
    settings.adjustServices = [](auto& services) { services.purchaseController = make<SampleShop>(); };
}

void showBank(BootedGame& /*game*/) {
    DialogManager::open(DialogBindings::BANK_DIALOG);
}

void showCoins(BootedGame& /*game*/) {
    DialogManager::open(DialogBindings::BANK_DIALOG, false, "coin");
}

/// Rows whose amounts, bonus, days of endless lives and price are the largest that a page can give.
void showHugeNumbers(BootedGame& game) {
    // 2147483647 is the largest signed 32-bit integer. The third sample gives two types and, in
    // the same order, two quantities.
    const struct {
        const char* types;
        const char* quantities;
        const char* free;
        const char* dollars;
    } samples[]{
        {"cash", "2147483647", "2147483647", "99999999.99"},
        {"cash", "2147483647", "1", "0.01"},
        {"cash,godminute", "2147483647,2147483647", "0", "1234567.89"},
        {"cash", "2147483647", "0", "2147483647"},
    };
    IPurchaseController::Products products;
    for (const auto& [types, quantities, free, dollars] : samples) {
        ProductPage page;
        // The size before the push_back below numbers the rows 0 to 3.
        page.add("custom:order", std::to_string(products.size()))
            .add("custom:type", types)
            .add("custom:quantity", quantities)
            .add("custom:free", free)
            .add("product:price:currency", "USD")
            .add("product:price:amount", dollars);
        products.push_back(make<BankProductData>());
        // The sample goes through XML text and readExternal(), so parsing meets the large values
        // too.
        products.back()->readExternal(*Xml::parse(page.text()));
    }
    // Stocked before the dialog opens, so that it finds these rows.
    as<SampleShop>(SystemController::current()->purchaseController())->stock(products);
    showBank(game);
}

void showConfirmation(BootedGame& game) {
    showBank(game);
    // The button must be on the screen before it can be tapped.
    game.run(1);
    game.tap("buy_cash_52");
}

constexpr Exhibit EXHIBITS[]{
    {"bankDialog", showBank, goOnline},
    {"bankDialog_nothingOnSale", showCoins, goOnline},
    {"bankDialog_everyKindOfRow", showBank, useSampleShop},
    {"bankDialog_coins", showCoins, useSampleShop},
    {"bankDialog_hugeNumbers", showHugeNumbers, useSampleShop},
    {"offerDialog", [](BootedGame&) { DialogManager::open(DialogBindings::OFFER_DIALOG); }, useSampleShop},
    {"sandboxSheet", showConfirmation, goOnline},
};

} // namespace

std::span<const Exhibit> bankExhibits() {
    // The table is static, so the span stays valid.
    return EXHIBITS;
}

} // namespace vavar
