#include "gallery/Exhibits.h"
#include "harness/SampleShop.h"

namespace vavar {

namespace {

void useSampleShop(BootSettings& settings) {
    settings.adjustServices = [](auto& services) { services.purchaseController = make<SampleShop>(); };
}

void showBank(BootedGame& /*game*/) {
    DialogManager::open(DialogBindings::BANK_DIALOG);
}

void showCoins(BootedGame& /*game*/) {
    DialogManager::open(DialogBindings::BANK_DIALOG, false, "coin");
}

void showConfirmation(BootedGame& game) {
    showBank(game);
    game.run(1);
    game.tap("buy_cash_52");
}

constexpr Exhibit EXHIBITS[]{
    {"bankDialog", showBank, goOnline},
    {"bankDialog_nothingOnSale", showCoins, goOnline},
    {"bankDialog_everyKindOfRow", showBank, useSampleShop},
    {"bankDialog_coins", showCoins, useSampleShop},
    {"offerDialog", [](BootedGame&) { DialogManager::open(DialogBindings::OFFER_DIALOG); }, useSampleShop},
    {"sandboxSheet", showConfirmation, goOnline},
};

} // namespace

std::span<const Exhibit> bankExhibits() {
    return EXHIBITS;
}

} // namespace vavar
