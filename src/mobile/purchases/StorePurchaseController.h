#pragma once

#include "mobile/purchases/BasePurchaseController.h"
#include "runtime/base/Deadline.h"
#include "runtime/base/Value.h"

#include <set>

namespace vavar {

/// What the controllers of the two stores share. After the server's pages comes the store step,
/// which gives each product the store's id and price. A purchase that the store confirms is credited
/// exactly once: the credit and the digest of its transaction reach the disk in one save of the
/// player, and only then is the purchase announced, reported to the server and, once the server has
/// accepted the report, finished with the store. Until then the store keeps it and delivers it again.
class StorePurchaseController : public BasePurchaseController {
public:
    static constexpr Milliseconds STORE_STEP_TIMEOUT = Deadline::OUTSIDE_WORLD;
    /// The longest wait for the store to end a purchase.
    static constexpr Milliseconds PURCHASE_TIMEOUT = Deadline::OUTSIDE_WORLD;

    using BasePurchaseController::BasePurchaseController;

    /// Does nothing while the products are ready or loading.
    void init() override;
    void mobileInit(const std::string&) override {}
    void reset() override;
    void settleOwed() override;

    void purchase(BankProductData* product) override;
    void purchaseStarterPack() override;

    /// True if that transaction has been credited, in this run or an earlier one.
    [[nodiscard]] bool isCredited(const std::string& transactionId) const;

protected:
    /// A product as the store describes it.
    struct StoreDetails {
        std::string productId;
        double price = 0;
        std::string localizedPrice;
        std::string currency;
    };

    /// Answers, in a later turn, with the products of the paid purchases that the store still
    /// holds; not at all where there is no store.
    virtual void askWhatIsOwed(Callback<const std::vector<std::string>&> onAnswer) = 0;
    /// Ends in `onDetails` or `abandonStoreStep`. Its callbacks belong to `storeStep()`.
    virtual void beginStoreStep() = 0;
    /// Ends in `onPurchaseSucceeded` or `cancelPurchase`. False if there is no store to ask.
    [[nodiscard]] virtual bool askStoreToBuy(const std::string& productId) = 0;
    /// Tells the store that the purchase has been credited and reported, so it may forget it.
    virtual void finishWithStore(const std::string& productId, const std::string& transactionId) = 0;

    [[nodiscard]] Owner* storeStep() { return &_storeStep; }
    /// Callbacks of the purchase under way, dropped when it ends by its time-out.
    [[nodiscard]] Owner* purchaseUnderWay() { return &_purchaseUnderWay; }
    /// True while a purchase of that product is under way. An answer that names no product may
    /// belong to any; one for another product belongs to an earlier purchase that has ended.
    [[nodiscard]] bool isBuying(std::string_view productId) const {
        return _buying && (productId.empty() || productId == _buyingProductId);
    }
    void onDetails(const std::vector<StoreDetails>& products);
    void onDetailsFailed(std::string_view error);
    void abandonStoreStep();

    /// A paid purchase, whether it answers one under way, comes unasked or is found among what
    /// the player owns.
    void onPurchaseSucceeded(const std::string& productId, const std::string& transactionId);
    /// For a transaction that has been finished with the store without waiting for its report.
    void finishedWithStore(const std::string& transactionId);
    /// The store has confirmed that it will not deliver the transaction again.
    void storeIsDoneWith(const std::string& transactionId);
    /// The system's own dialog that says the purchase did not go through.
    static void tellPurchaseFailed();
    /// Ends the purchase under way, if there is one.
    void cancelPurchase();
    /// False if the product's details are not known in this run, so that it cannot be credited.
    [[nodiscard]] bool canCredit(const std::string& productId) const;
    /// True once every credit of this run is on disk, which a failed write is written again to
    /// get; the store may forget a credited purchase only then.
    [[nodiscard]] bool creditsAreOnDisk();

private:
    struct PaidPurchase {
        std::string productId;
        std::string transactionId;
    };

    /// A report that the server has not accepted yet. It lives in memory only, because the
    /// transaction's id may be a token; the store keeps the transaction until it is accepted.
    struct Report {
        PaidPurchase purchase;
        Value data;
        bool sending = false;
    };

    void load(bool quietly);
    void onOwed(const std::vector<std::string>& productIds);
    void onPagesLoaded(Event& event);
    void endStoreStep();
    void buy(const BankProductData& product);
    void endPurchase();
    void onPurchaseTimedOut();
    void deliverPaidPurchases();
    void deliverKnownPurchases();
    void deliver(const PaidPurchase& purchase, const BankProductData& product);
    void report(const PaidPurchase& purchase, const BankProductData& product);
    void sendReport(const std::string& digest);
    void onReportAnswer(const std::string& digest, const HttpResponse& response);
    void resendReports();

    Owner _storeStep;
    Owner _purchaseUnderWay;
    bool _inStoreStep = false;
    bool _buying = false;
    std::string _buyingProductId;
    Deadline _storeStepDeadline{STORE_STEP_TIMEOUT};
    Deadline _purchaseDeadline{PURCHASE_TIMEOUT};
    std::map<std::string, Ref<BankProductData>> _configByProductID_HASH;
    Ref<BankProductData> _lastPurchaseConfig;
    /// They wait here until the details of their products are known.
    std::vector<PaidPurchase> _paidPurchases;
    /// By the digest of the transaction.
    std::map<std::string, Report> _reports;
    /// Digests of the transactions that have been finished with the store in this run.
    std::set<std::string> _finished;
};

} // namespace vavar
