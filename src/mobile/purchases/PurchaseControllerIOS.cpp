/*
 * Joins the purchase flow of the base class to the iOS store. beginStoreStep subscribes to the
 * store's signals and asks for product details; the handlers then turn what the store reports into
 * the base class's calls for a purchase that succeeded or ended. The store step has to come before
 * any purchase, because askStoreToBuy refuses until the handlers are in place.
 */
#include "mobile/purchases/PurchaseControllerIOS.h"

#include "runtime/base/Log.h"

#include <cctype>

namespace vavar {

namespace {

/// "de_DE@currency=EUR" gives "EUR"; an identifier that names no currency is given back whole.
std::string currencyOf(std::string_view localeIdentifier) {
    constexpr std::string_view MARK = "@currency=";
    const auto mark = localeIdentifier.find(MARK);
    if (mark == std::string_view::npos) {
        return std::string(localeIdentifier);
    }
    const std::string_view rest = localeIdentifier.substr(mark + MARK.size());
    // The code ends at the first character that is not a letter, digit or underscore, so
    // "@currency=USD;x=1" gives "USD". The parameter is unsigned because std::isalnum is undefined
    // for negative values other than EOF.
    const auto isPartOfCode = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    return {rest.begin(), std::ranges::find_if_not(rest, isPartOfCode)};
}

} // namespace

// Without an available store onAnswer is not called at all. A failed query does call it, with an
// empty list, so the caller cannot tell that from nothing being owed.
void PurchaseControllerIOS::askWhatIsOwed(Callback<const std::vector<std::string>&> onAnswer) {
    IosStore* store = IosStore::installed();
    if (!store || !store->isStoreAvailable()) {
        return;
    }
    store->loadPendingTransactions({this, [onAnswer](const Result<std::vector<IosStore::Transaction>>& pending) {
                                        std::vector<std::string> productIds;
                                        if (pending) {
                                            for (const IosStore::Transaction& transaction : *pending) {
                                                productIds.push_back(transaction.productId);
                                            }
                                        }
                                        onAnswer(productIds);
                                    }});
}

void PurchaseControllerIOS::beginStoreStep() {
    IosStore* store = IosStore::installed();
    if (!store || !store->isStoreAvailable()) {
        abandonStoreStep();
        return;
    }
    _listening = true;
    // The handlers go on before the details are requested, because transactions the store still
    // holds arrive ahead of that answer and would find nobody listening.
    store->purchaseSucceeded.add({this, &PurchaseControllerIOS::onSucceeded});
    store->purchaseCancelled.add({this, &PurchaseControllerIOS::onCancelled});
    store->purchaseFailed.add({this, &PurchaseControllerIOS::onFailed});
    store->transactionsRestored.add({this, &PurchaseControllerIOS::onRestored});
    store->sheetOpened.add({this, &PurchaseControllerIOS::onSheetOpened});
    store->sheetClosed.add({this, &PurchaseControllerIOS::onSheetClosed});
    // This answer is tied to the store step, whereas the handlers above are tied to the controller
    // and go on hearing of purchases after the step.
    store->loadProductDetails(PRODUCTS(), {storeStep(), [this](const auto& products) { onProductDetails(products); }});
}

void PurchaseControllerIOS::onProductDetails(const Result<std::vector<IosStore::Product>>& products) {
    if (!products) {
        // A failure leaves before onStoreListed, so the store does not count as listed without its
        // details.
        onDetailsFailed(products.error());
        return;
    }
    std::vector<StoreDetails> details;
    for (const IosStore::Product& product : *products) {
        details.push_back({product.id, product.price, product.localizedPrice, currencyOf(product.localeIdentifier)});
    }
    onDetails(details);
    // The store has delivered what it holds before it answers with the details, and what this
    // device asked for among it has been credited.
    onStoreListed();
}

bool PurchaseControllerIOS::askStoreToBuy(const std::string& productId) {
    // The flag is raised only after a store was found, which is why installed() is used here
    // without a check. False tells the caller that the store was not asked.
    if (_listening) {
        IosStore::installed()->purchase(productId, 1);
    }
    return _listening;
}

// The transaction id alone identifies what to finish, so the product id is unused. No answer is
// awaited: the end is noted as soon as the store has been told.
void PurchaseControllerIOS::endWithStore(const std::string&, const std::string& transactionId) {
    IosStore::installed()->finishTransaction(transactionId);
    onStoreEnded(transactionId);
}

void PurchaseControllerIOS::onSucceeded(const IosStore::Transaction& transaction) {
    onPurchaseSucceeded(transaction.productId, transaction.id);
}

// Ends the purchase without calling tellPurchaseFailed, unlike onFailed, since the player broke it
// off.
void PurchaseControllerIOS::onCancelled(const IosStore::Transaction& transaction) {
    onPurchaseEnded(transaction.productId);
    logDebug("CANCELLED purchase={},{}", transaction.productId, transaction.id);
}

void PurchaseControllerIOS::onFailed(const IosStore::Transaction& transaction) {
    // After the time-out the player has been told already. The purchase ends as a cancelled one, so
    // that the bank's rows unlock rather than stay locked until it is closed.
    const bool wasBuying = isBuying(transaction.productId);
    // isBuying is asked before this call, which ends the purchase and could change its answer.
    onPurchaseEnded(transaction.productId);
    if (wasBuying) {
        tellPurchaseFailed();
    }
    logDebug("FAILED purchase={},t={},o={}", transaction.productId, transaction.id, transaction.originalId);
}

// Only logs how the restore as a whole went; nothing is credited from here.
void PurchaseControllerIOS::onRestored(const Result<void>& outcome) {
    if (outcome) {
        logDebug("All previous transactions restored!");
    } else {
        logDebug("an error occurred in restore purchases:{}", outcome.error());
    }
}

} // namespace vavar
