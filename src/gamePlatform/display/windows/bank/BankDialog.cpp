/*
 * Sells packs of game money by showing the product list of the purchase controller as rows, one
 * currency at a time. If the list is there, the rows are shown at once; otherwise the view stays
 * hidden until the list is loaded, the loading fails or the deadline runs out. The controller's
 * events then lock the rows, unlock them or close the dialog. On closing, the dialog reports
 * whether something was bought, so the flag for it has to be set before close is called.
 */
#include "gamePlatform/display/windows/bank/BankDialog.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/SystemController.h"
#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/money/BankProductData.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/windows/bank/BankWindowEntry.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "runtime/base/Numbers.h"
#include "runtime/input/TouchEvent.h"

#include <set>

namespace vavar {

namespace {

using Products = IPurchaseController::Products;

std::string propertyOf(const UIComponent& tab, const std::string& name) {
    return tab.config()->readString("properties/" + name, "");
}

// Takes the list by value, so that erasing from it leaves the caller's list whole.
Products productsWith(const std::string& currency, Products products) {
    std::erase_if(products, [&](const auto& product) { return std::ranges::count(product->types(), currency) == 0; });
    return products;
}

/// The rank of the product's amount among the different amounts, from 1 for the smallest.
std::size_t iconNumberOf(const BankProductData& product, const Products& products) {
    // The set merges equal amounts: among 100, 500, 500 and 1000 both packs of 500 get 2 and the
    // pack of 1000 gets 3. The product is in the list itself, so the result is at least 1.
    std::set<int> amountsUpToIt;
    for (const auto& other : products) {
        if (other->internalValues().front() <= product.internalValues().front()) {
            amountsUpToIt.insert(other->internalValues().front());
        }
    }
    return amountsUpToIt.size();
}

} // namespace

BankDialog::BankDialog(std::string currency) : LayoutDialog("layout^bankWindow"), _currency(std::move(currency)) {}

void BankDialog::initLayoutContent() {
    bindCloseAction();
    // Comes before the loading, so that an answer given during init() finds its listeners.
    listenToPurchases();
    listenToTabs();
    if (!_purchases->coursesHASH().empty()) {
        showProducts();
        return;
    }
    layout()->view()->setVisible(false);
    // The wait is set before the loading starts, so that a list that comes at once cancels it.
    _connection.start({this, &BankDialog::closeForNoConnection});
    _purchases->init();
}

void BankDialog::listenToPurchases() {
    using Type = PurchaseControllerEvent;
    _purchases = system()->purchaseController();
    _purchases->addEventListener(Type::CONFIG_LOADED, {this, &BankDialog::showProducts});
    _purchases->addEventListener(Type::CONFIG_LOADED_ERROR, {this, &BankDialog::closeForNoConnection});
    _purchases->addEventListener(Type::PURCHASE_PROCESS_START, {this, [this] { lockRows(true); }});
    _purchases->addEventListener(Type::PURCHASE_CANCEL, {this, [this] { lockRows(false); }});
    _purchases->addEventListener(Type::PURCHASE_SUCCESS, {this, &BankDialog::onPurchaseSuccess});
}

void BankDialog::listenToTabs() {
    for (const auto& tab : layout()->children(NamePattern("tab"))) {
        const auto onTouch = [this, currency = propertyOf(*tab, "tabCurrency")](TouchEvent& event) {
            // Switches on release, and not if the touch was cancelled.
            if (event.touch().phase == TouchPhase::ended && !event.touch().cancelled) {
                switchTab(currency);
            }
        };
        tab->setTouchGroup(true);
        tab->setUseHandCursor(true);
        tab->addEventListener(TouchEvent::TOUCH, {this, onTouch});
    }
}

void BankDialog::showProducts() {
    // Ends the wait, or closeForNoConnection would still come and shut a dialog that already has
    // its products.
    _connection.close();
    layout()->view()->setVisible(true);
    if (ApplicationProperties::IS_MOBILE || ApplicationProperties::HIDE_CARD_PAYMENT_METHODS()) {
        for (const char* name : {"cardsVisaMaster", "cardsPayPal", "stickerNY"}) {
            layout()->setChildVisible(name, false);
        }
    }
    switchTab(_currency);
}

void BankDialog::switchTab(const std::string& currency) {
    for (const auto& tab : layout()->children(NamePattern("tab"))) {
        const bool isCurrent = propertyOf(*tab, "tabCurrency") == currency;
        // Tabs of the current currency show in their enabled form and the others in their disabled
        // one. The current tab takes no touches, so pressing it does not build the same rows
        // again.
        tab->setVisible(propertyOf(*tab, "tabState") == (isCurrent ? "enabled" : "disabled"));
        tab->setTouchable(!isCurrent);
    }
    setLabelTranslation("tfTitle", "bank_window", "buy_" + currency);
    buildRows(currency);
}

void BankDialog::buildRows(const std::string& currency) {
    Products products = productsWith(currency, _purchases->coursesHASH());
    // Stable, so that packs of equal order stay as they came in the loaded list.
    std::ranges::stable_sort(products, {}, [](const auto& product) { return wholeNumberOf(Value(product->order())); });

    UIComponent* placeholder = layout()->child("itemsPlaceholder");
    placeholder->removeChildren(true);
    // Cleared along with the placeholder, so that lockRows reaches only the rows on show.
    _productViews.clear();
    for (const auto& product : products) {
        const auto row = make<BankWindowEntry>();
        // The icon's rank is taken among the packs of this currency alone. The number of children
        // before the row is added serves as its index, so the first row gets 0.
        row->setData(product, std::to_string(iconNumberOf(*product, products)), placeholder->numChildren());
        placeholder->addChild(row);
        _productViews.push_back(row);
    }
    layout()->setChildVisible("tfNothingOnSale", products.empty());
}

void BankDialog::lockRows(bool locked) {
    for (const auto& row : _productViews) {
        row->lock(locked);
    }
}

void BankDialog::onPurchaseSuccess() {
    lockRows(false);
    _paymentWasHeld = true;
    close();
}

// Serves both a failed load and a wait that has run out. As close() ends the wait, a failed load
// does not bring the notice a second time through the deadline.
void BankDialog::closeForNoConnection() {
    close();
    Application::components()->hidePreloader();
    DialogManager::open(DialogBindings::INFO_ICON_DIALOG, false, InfoIconDialogConstants::NO_CONNECTION);
}

void BankDialog::close() {
    _connection.close();
    // Sent before the base class closes the dialog. The flag is false unless PURCHASE_SUCCESS
    // came, so a lost connection also reports a close without purchase.
    dispatchEvent(BankDialogEvent(_paymentWasHeld ? BankDialogEvent::CLOSE_WITH_PURCHASE
                                                  : BankDialogEvent::CLOSE_WITHOUT_PURCHASE));
    LayoutDialog::close();
}

void BankDialog::destruct() {
    _productViews.clear();
    // The controller belongs to the system and not to this dialog, so the subscriptions have to be
    // taken back. They go before the reset, so that no event it may send reaches a dialog being
    // torn down.
    _purchases->removeEventListenersOf(this);
    _purchases->reset();
    LayoutDialog::destruct();
}

} // namespace vavar
