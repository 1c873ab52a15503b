/*
 * Boots a whole game up to its start screen, opens the bank and the sale through DialogManager,
 * and compares what is on the screen with what a tap asks the shop for. Tests on the fixture put a
 * SampleShop in place of the purchase controller: it keeps the requests in `asked`, and the test
 * itself announces how each one ends. The Sale and Bank tests boot with the online option and no
 * SampleShop. Dialogs and counters are read only after the game has run for a while or until
 * something appears. The last two tests leave the dialogs aside and look at the money counters,
 * which follow UIVariablesManager.
 */
#include "gamePlatform/data/money/ProductPage.h"
#include "gamePlatform/display/ui/managers/UIVariablesManager.h"
#include "gamePlatform/display/ui/view/UITextField.h"
#include "gamePlatform/display/windows/bank/BankDialog.h"
#include "harness/BootedGame.h"
#include "harness/SampleShop.h"
#include "jiv/JivClip.h"
#include "runtime/io/Xml.h"
#include "runtime/text/TextField.h"
#include "support/EventCounter.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

using testing::ElementsAre;

class Shop : public testing::Test {
protected:
    // The services hold the shop; the fixture keeps only a plain pointer to it, so that a test can
    // stock it and announce results.
    void useShop(SystemController::Services& services) { services.purchaseController = shop = make<SampleShop>(); }

    /// For each row: its picture's number, and what it shows of these.
    static std::vector<std::string> rowsOf(const Ref<Dialog>& bank) {
        // Both functions walk the same list in the same order, so an index means the same row here
        // and there. The text already starts with a space: "#2" and " 52 +10 4.9" make "#2 52 +10
        // 4.9".
        std::vector<std::string> rows = rowsOf(bank, {"diamondsAmountTf", "diamondsBonusTf", "unlimTf", "label_price"});
        UIComponent* list = as<LayoutDialog>(bank)->layout()->child("itemsPlaceholder");
        for (int index = 0; index < list->numChildren(); ++index) {
            const auto* row = as<UIComponent>(list->getChildAt(index));
            rows[index] = "#" + as<JivClip>(row->child("iconPlaceholder")->getChildAt(0))->sequence() + rows[index];
        }
        return rows;
    }

    /// For each row, what it shows of these.
    static std::vector<std::string> rowsOf(const Ref<Dialog>& bank, std::initializer_list<const char*> names) {
        std::vector<std::string> rows;
        UIComponent* list = as<LayoutDialog>(bank)->layout()->child("itemsPlaceholder");
        for (int index = 0; index < list->numChildren(); ++index) {
            const auto* row = as<UIComponent>(list->getChildAt(index));
            std::string text;
            // The order of the names, not of the layout, decides the order of the text. A row may
            // hold several fields of one name, and hidden ones add nothing. A row that shows none
            // of them still gets an empty string, which keeps the indexes in step.
            for (const char* name : names) {
                for (const auto& field : row->childrenByName(name)) {
                    text += isShown(field) ? " " + as<UITextField>(field)->text() : "";
                }
            }
            rows.push_back(text);
        }
        return rows;
    }

    // The values travel as text through the XML parser, so "20px" or "99999999999" meets the
    // product's own reading of numbers.
    static Ref<BankProductData> productOf(const ProductPage& page) {
        auto product = make<BankProductData>();
        product->readExternal(*Xml::parse(page.text()));
        return product;
    }

    // A field counts as hidden when anything above it is hidden, whatever its own flag says. The
    // climb ends at null above the topmost parent, so null itself counts as shown.
    static bool isShown(const DisplayObject* object) {
        return !object || (object->visible() && isShown(object->parent()));
    }

    // Has to stay above `game`, whose service callback writes to it: members are initialised in
    // the order of declaration, and further down this nullptr would wipe out a pointer stored
    // while the game was being built.
    SampleShop* shop = nullptr;
    BootedGame game{
        {.stop = BootSettings::Stop::atStartScreen, .adjustServices = [this](auto& services) { useShop(services); }}};
};

TEST_F(Shop, TheBankListsEachCurrencyInOrder) {
    const Ref bank = DialogManager::open(DialogBindings::BANK_DIALOG);
    // What a product lacks is simply absent from its text: "#1 20 2" is picture 1, an amount of 20
    // and a price of 2, with neither bonus nor endless lives.
    game.run(1);
    EXPECT_THAT(rowsOf(bank), ElementsAre("#1 20 2", "#2 52 +10 4.9", "#3 110 2h of endless lives 9.99",
                                          "#4 300 2d of endless lives 24.99"));
    EXPECT_FALSE(game.shows("tabCoinOn"));

    // The "Off" half of a tab is the one to tap, and its "On" half shows only once that tab is
    // open.
    game.tap("tabCoinOff");
    EXPECT_THAT(rowsOf(bank), ElementsAre("#1 5000 +500 0.99", "#2 12000 45m of endless lives 1.99"));
    EXPECT_EQ(game.textOf("tfTitle"), "Get more coins");
    EXPECT_TRUE(game.shows("tabCoinOn"));
}

TEST_F(Shop, WhatARowShowsIsWhatItsPurchasePays) {
    // The bonus is a part of the quantity, not an addition to it: 62 with 10 free shows 52 +10 and
    // pays 62. A bonus above the quantity is cut to it (21 gives 0 +21), a negative or unreadable
    // one counts as none, and "20px" counts as 20. A quantity too large for an int becomes
    // 2147483647, hence 2147483646 +1.
    const struct {
        const char* quantity;
        const char* free;
        const char* shown;
        int paid;
    } cases[]{
        {"62", "10", "52 +10", 62},
        {"20", "-5", "20", 20},
        {"21", "2147483648", "0 +21", 21},
        {"22", "99999999999", "0 +22", 22},
        {"52", "20px", "32 +20", 52},
        {"23", "none", "23", 23},
        {"99999999999", "1", "2147483646 +1", 2147483647},
    };
    IPurchaseController::Products products;
    for (const auto& sample : cases) {
        ProductPage page;
        // Numbering the products by their place keeps the rows in the order of the cases, which
        // the loop below relies on.
        page.add("custom:order", std::to_string(products.size()))
            .add("custom:type", "cash")
            .add("custom:quantity", sample.quantity)
            .add("custom:free", sample.free);
        products.push_back(productOf(page));
    }
    // Stocked before the bank opens, so that its rows are made from these products.
    shop->stock(products);
    const Ref bank = DialogManager::open(DialogBindings::BANK_DIALOG);
    game.run(1);

    const std::vector<std::string> rows = rowsOf(bank, {"diamondsAmountTf", "diamondsBonusTf"});
    // Stops the test here, as a surplus row would make the loop read past the end of `cases`.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(rows[index], std::string(" ") + cases[index].shown) << cases[index].free;
        // The button is named after the whole amount paid, not the one shown: the row "52 +10" has
        // "buy_cash_62". The paid amounts therefore have to differ between the cases.
        game.tap(fmt::format("buy_cash_{}", cases[index].paid));
        EXPECT_EQ(shop->asked.back()->internalValues().front(), cases[index].paid) << cases[index].free;
        // Ends the purchase, since the rows take no further tap while one is pending.
        shop->announce(PurchaseControllerEvent::PURCHASE_CANCEL);
    }
}

TEST_F(Shop, ARowKeepsHugeNumbersBetweenItsPictureAndWithinItsButton) {
    // Types and quantities are lists that match place by place. The last case pays 2147483647
    // minutes, which at 1440 a day is 1491308 days; the 127 minutes left over are not shown.
    const struct {
        const char* types;
        const char* quantities;
        const char* free;
        const char* dollars;
    } cases[]{
        {"cash", "20", "0", "2.00"},
        {"cash", "2147483647", "2147483647", "99999999.99"},
        {"cash", "2147483647", "1", "0.01"},
        {"cash,godminute", "2147483647,2147483647", "0", "2147483647"},
    };
    IPurchaseController::Products products;
    for (const auto& [types, quantities, free, dollars] : cases) {
        ProductPage page;
        page.add("custom:order", std::to_string(products.size()))
            .add("custom:type", types)
            .add("custom:quantity", quantities)
            .add("custom:free", free)
            .add("product:price:currency", "USD")
            .add("product:price:amount", dollars);
        products.push_back(productOf(page));
    }
    shop->stock(products);
    const Ref bank = DialogManager::open(DialogBindings::BANK_DIALOG);
    game.run(1);

    // Nothing is cut: the numbers shrink instead.
    EXPECT_THAT(rowsOf(bank), ElementsAre("#1 20 2", "#2 0 +2147483647 99999999.99", "#2 2147483646 +1 0.01",
                                          "#2 2147483647 1491308d of endless lives 2147483647"));
    UIComponent* list = as<LayoutDialog>(bank)->layout()->child("itemsPlaceholder");
    for (int index = 0; index < list->numChildren(); ++index) {
        SCOPED_TRACE(index);
        const auto* row = as<UIComponent>(list->getChildAt(index));
        // Text, picture and button have different parents, so all of them are measured in the
        // window's coordinates before they are compared.
        const Rectangle picture = Simulator::windowBounds(row->child("iconPlaceholder"));
        const Rectangle button = Simulator::windowBounds(row->child("button_buy"));
        for (const char* name : {"diamondsAmountTf", "diamondsBonusTf", "unlimTf", "label_price", "label_currency"}) {
            for (const auto& field : row->childrenByName(name)) {
                if (!isShown(field)) {
                    continue;
                }
                const Rectangle text = Simulator::windowBounds(field);
                // The price and its currency are written on the button and must stay within it;
                // the other fields must fit between the picture's right edge and the button's left
                // one.
                const bool onTheButton = std::string_view(name).starts_with("label_");
                EXPECT_GE(text.x, onTheButton ? button.x : picture.right()) << name;
                EXPECT_LE(text.right(), button.right()) << name;
                EXPECT_TRUE(onTheButton || text.right() <= button.x) << name;
            }
        }
    }
    // A small amount keeps its size.
    const auto* first = as<UIComponent>(list->getChildAt(0));
    // These are the full sizes: shrinking every row alike would pass the checks above but fail
    // here.
    EXPECT_EQ(first->child<UITextField>("diamondsAmountTf")->textField()->format().size, 72);
    EXPECT_EQ(first->child<UITextField>("label_price")->textField()->format().size, 56);
}

TEST_F(Shop, TheRowsAreLockedUntilAPurchaseEnds) {
    const Ref bank = DialogManager::open(DialogBindings::BANK_DIALOG);
    EventCounter bought(bank, BankDialogEvent::CLOSE_WITH_PURCHASE);
    game.run(1);
    // Taken before the first purchase, so that the second tap goes to a place on the screen and
    // does not depend on finding a button by name while the rows are locked.
    const Point otherButton = Simulator::windowBounds(as<LayoutDialog>(bank)->layout()->child("button_buy")).center();
    game.tap("buy_cash_62");
    game.phone().tap(otherButton);
    // Still one: the second tap has asked for nothing.
    EXPECT_EQ(shop->asked.size(), 1);

    // A cancelled purchase unlocks the rows and leaves the bank open, while a successful one
    // closes it and sends CLOSE_WITH_PURCHASE once.
    shop->announce(PurchaseControllerEvent::PURCHASE_CANCEL);
    game.tap("buy_cash_20");
    ASSERT_EQ(shop->asked.size(), 2);
    EXPECT_EQ(shop->asked[1]->internalValues().front(), 20);

    shop->announce(PurchaseControllerEvent::PURCHASE_SUCCESS);
    EXPECT_EQ(bought.take(), 1);
    EXPECT_FALSE(game.shows("bankDialog"));
}

TEST_F(Shop, TheSaleShowsBothPricesAndIsBoughtOnce) {
    DialogManager::open(DialogBindings::OFFER_DIALOG);
    game.run(1);
    EXPECT_EQ(game.textOf("tfCash") + " " + game.textOf("tfOldPrice") + " " + game.textOf("tfNewPrice"),
              "200 19.90 1.99 USD!");

    game.tap("buy");
    // Cancelling must keep the offer on the screen, or the second tap would find no button. Both
    // requests stay in `asked`, hence two.
    shop->announce(PurchaseControllerEvent::PURCHASE_CANCEL);
    game.tap("buy");
    EXPECT_EQ(shop->asked.size(), 2);
    shop->announce(PurchaseControllerEvent::PURCHASE_SUCCESS);
    game.run(1);
    EXPECT_FALSE(game.shows("offerDialog"));
    // The purchase has to reach the saved record, not just close the dialog.
    EXPECT_EQ(game.saved()["lastPurchasedSalePack"], Value(1));
}

TEST(Sale, ClosesByItselfOnThePhoneAndLeavesTheBankWorking) {
    BootedGame game({.stop = BootSettings::Stop::atStartScreen, .online = true});
    DialogManager::open(DialogBindings::OFFER_DIALOG);
    game.run(1);
    // Here the offer does not stay open, and it must not leave a preloader behind that would cover
    // the game. The bank then has to get as far as the purchase sheet.
    EXPECT_FALSE(DialogManager::isDialogOpen("offerDialog"));
    EXPECT_FALSE(game.shows("preloader"));

    DialogManager::open(DialogBindings::BANK_DIALOG);
    game.run(1);
    game.tap("buy_cash_20");
    game.until("sandboxSheet");
}

TEST(Bank, BothTabsStayWhenEverythingOnSaleIsOfOneCurrency) {
    BootedGame game({.stop = BootSettings::Stop::atStartScreen, .online = true});
    // Lists the visible tab halves in a fixed order, then whether the notice or the rows are
    // shown, so that one string describes the whole state.
    const auto tabsShown = [&] {
        std::string shown;
        for (const char* tab : {"tabCashOn", "tabCashOff", "tabCoinOn", "tabCoinOff"}) {
            shown += game.shows(tab) ? std::string(tab) + " " : "";
        }
        return shown + (game.shows("tfNothingOnSale") ? "nothing on sale" : "rows");
    };
    DialogManager::open(DialogBindings::BANK_DIALOG);
    // Waits for the row itself instead of a fixed time, as the products need not be there when the
    // dialog opens.
    game.until("buy_cash_20");
    EXPECT_EQ(tabsShown(), "tabCashOn tabCoinOff rows");

    game.tap("tabCoinOff");
    // The empty tab shows a notice, and both tabs remain, so there is a way back to the rows.
    EXPECT_EQ(tabsShown(), "tabCashOff tabCoinOn nothing on sale");
    EXPECT_EQ(game.textOf("tfTitle"), "Get more coins");
    game.tap("tabCashOff");
    EXPECT_EQ(tabsShown(), "tabCashOn tabCoinOff rows");
    EXPECT_TRUE(game.shows("buy_cash_20"));
}

TEST_F(Shop, ACountersTenDigitsKeepBetweenItsPictureAndItsButton) {
    // The largest 32-bit int has ten digits. Both kinds of money get it before any counter is
    // made, so each key must show it whichever of the two it reads.
    UIVariablesManager::current().setVariable("cash", 2147483647);
    UIVariablesManager::current().setVariable("coin", 2147483647);
    for (const char* key : {"cacheBigWindow", "cacheWindowVert", "coinWindow", "coinWindowVert"}) {
        SCOPED_TRACE(key);
        const auto counter = make<LayoutController>()->initByKey(key);
        game.phone().stage().addChild(counter->view());
        game.run(1);
        const Rectangle text = Simulator::windowBounds(counter->child("tfValueAmount"));
        EXPECT_EQ(counter->child<UITextField>("tfValueAmount")->text(), "2147483647");
        // The tolerance allows for rounding where the edges touch exactly.
        EXPECT_GE(text.x, Simulator::windowBounds(counter->child("counterIcon")).right() - 1e-6);
        EXPECT_LE(text.right(), Simulator::windowBounds(counter->child("buttonPlus")).x + 1e-6);
        // Removes this counter before the next key puts its own on the same stage.
        counter->destroy();
    }
}

TEST_F(Shop, ACounterHopsAndComesToRestWhereItWas) {
    const auto counter = make<LayoutController>()->initByKey("cacheBigWindow");
    game.phone().stage().addChild(counter->view());
    game.run(1);
    const auto* figure = counter->child<UITextField>("tfValueAmount");
    const auto look = [&] { return std::pair(figure->y(), figure->color()); };
    // Taken after a second, once the counter has settled, as the state to which it must return.
    const auto atRest = look();

    // The second change comes 0.15 seconds after the first, while the figure is still raised. A
    // hop that took its current place as the place of rest would leave the figure too high in the
    // end.
    for (const int cash : {7, 8}) {
        UIVariablesManager::current().setVariable("cash", cash);
        game.run(0.15);
        // The y axis points down, so a smaller y is higher up.
        EXPECT_LT(figure->y(), atRest.first);
        EXPECT_NE(figure->color(), atRest.second);
    }
    game.run(1);
    EXPECT_EQ(look(), atRest);
    counter->destroy();
}

} // namespace
} // namespace vavar
