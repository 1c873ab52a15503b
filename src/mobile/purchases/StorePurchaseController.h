#pragma once

#include "mobile/purchases/BasePurchaseController.h"
#include "runtime/base/Deadline.h"
#include "runtime/base/Value.h"

#include <optional>
#include <set>

namespace vavar {

/// What the controllers of the two stores share. After the server's pages comes the store step,
/// which gives each product the store's id and price. A purchase that the store confirms is credited
/// exactly once: the credit and the digest of its transaction reach the disk in one save of the
/// player, and only then is the purchase announced, reported to the server and, once the server has
/// accepted the report, ended with the store. Until then the store keeps it and delivers it again.
/// What this device asked the store for is credited at once; what it did not ask for may be another
/// device's, and waits for a synchronisation of this run to bring the account's lists where the
/// player may have an account. Where they have none, it is credited on the store's word.
class StorePurchaseController : public BasePurchaseController {
public:
    static constexpr Milliseconds STORE_STEP_TIMEOUT = Deadline::OUTSIDE_WORLD;
    /// The longest wait for each of the store's own steps of a purchase: before its sheet opens,
    /// and after it has closed. The sheet itself waits for the player.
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
    /// Names the store in this device's record of what it asked for.
    [[nodiscard]] virtual std::string_view storeName() const = 0;
    /// Ends in `onPurchaseSucceeded` or `cancelPurchase`. False if there is no store to ask.
    [[nodiscard]] virtual bool askStoreToBuy(const std::string& productId) = 0;
    /// Asks the store to forget the purchase (Android's consumption, iOS's finish): it has been
    /// credited and reported.
    virtual void endWithStore(const std::string& productId, const std::string& transactionId) = 0;

    [[nodiscard]] Owner* storeStep() { return &_storeStep; }
    /// Callbacks of the purchase under way, dropped when it ends by its time-out.
    [[nodiscard]] Owner* purchaseUnderWay() { return &_purchaseUnderWay; }
    /// True while a purchase of that product is under way. An answer that names no product may
    /// belong to any; one for another product belongs to an earlier purchase that has ended.
    [[nodiscard]] bool isBuying(std::string_view productId) const {
        return _purchaseDeadline.isOpen() && (productId.empty() || productId == _buyingProductId);
    }
    void onDetails(const std::vector<StoreDetails>& products);
    void onDetailsFailed(std::string_view error);
    void abandonStoreStep();

    /// A paid purchase, whether it answers one under way, comes unasked or is found among what
    /// the player owns.
    void onPurchaseSucceeded(const std::string& productId, const std::string& transactionId);
    /// The store ended what the player asked for that product without a payment: a cancel or a
    /// refusal.
    void onPurchaseEnded(const std::string& productId);
    /// The store refused what the player asked for that product in this run.
    void endAsk(const std::string& productId);
    /// The store's own sheet waits for the player with no end; the wait for the store resumes
    /// when it closes.
    void onSheetOpened(const std::string& productId);
    void onSheetClosed(const std::string& productId);
    /// The store has listed what it holds: whatever this device asked for in an earlier run and
    /// is not among it was never paid for.
    void onStoreListed();
    /// Its end with the store has been asked for without waiting for its report, which then asks
    /// for nothing more.
    void noteEndAsked(const std::string& transactionId);
    /// The store has confirmed that it will not deliver the transaction again.
    void onStoreEnded(const std::string& transactionId);
    /// The system's own dialog that says the purchase did not go through.
    static void tellPurchaseFailed();
    /// The system's own dialog that says a pack that the player paid for reaches the balance once
    /// the progress has been synchronised.
    static void tellPurchaseWaits();
    /// True if the store has delivered that transaction and it waits for the account's lists.
    [[nodiscard]] bool waitsForAccountLists(const std::string& transactionId) const;
    /// Ends the purchase under way, if there is one.
    void cancelPurchase();
    /// False if the product's details are not known in this run, so that it cannot be credited.
    [[nodiscard]] bool canCredit(const std::string& productId) const;
    /// True once every credit of this run is on disk, which a failed write is written again to
    /// get; an owned pack may be consumed to buy it again only then.
    [[nodiscard]] bool creditsAreOnDisk();

private:
    struct PaidPurchase {
        std::string productId;
        std::string transactionId;
        /// This device asked the store for it, in this run or an earlier one.
        bool asked = false;
        /// It answers what the player asked for in this run.
        bool askedInRun = false;
        /// The number of the purchase under way that it answers, or 0.
        int answers = 0;
    };

    /// A report that the server has not accepted yet. It lives in memory only, because the
    /// transaction's id may be a token; the store keeps the transaction until it is accepted.
    struct Report {
        PaidPurchase purchase;
        Value data;
        bool sending = false;
        /// After its first failure the credit goes to the server's lists by an upload of its own.
        bool uploaded = false;
    };

    void load(bool quietly);
    void onOwed(const std::vector<std::string>& productIds);
    void onPagesLoaded(Event& event);
    void endStoreStep();
    void buy(const BankProductData& product);
    void endPurchase();
    void releaseRows();
    void onPurchaseTimedOut();
    void deliverPaidPurchases();
    [[nodiscard]] bool waitsForAccountLists(const PaidPurchase& purchase) const;
    void deliver(const PaidPurchase& purchase, const Ref<BankProductData>& product);
    void onCreditHeld(const PaidPurchase& purchase, const BankProductData& product);
    void noteAsk(const std::string& productId);
    /// Takes one of this device's asks for the product, if one is open.
    [[nodiscard]] bool takeAsk(PaidPurchase& purchase);
    [[nodiscard]] std::map<std::string, int>& earlierAsks();
    [[nodiscard]] std::string askKey(const std::string& productId) const;
    void writeAsks();
    void report(const PaidPurchase& purchase, const BankProductData& product);
    void sendReport(const std::string& digest);
    /// `refusal` says why the server did not take the report, if it did not.
    void onReportAnswer(const std::string& digest, const std::optional<std::string>& refusal);
    void resendReports();

    Owner _storeStep;
    Owner _purchaseUnderWay;
    std::string _buyingProductId;
    /// Counts the purchases of this run.
    int _purchaseNumber = 0;
    Deadline _storeStepDeadline{STORE_STEP_TIMEOUT};
    Deadline _purchaseDeadline{PURCHASE_TIMEOUT};
    std::map<std::string, Ref<BankProductData>> _configByProductID_HASH;
    Ref<BankProductData> _lastPurchaseConfig;
    /// They wait here until the details of their products are known.
    std::vector<PaidPurchase> _paidPurchases;
    /// By the digest of the transaction.
    std::map<std::string, Report> _reports;
    /// Digests of the transactions whose end with the store has been asked for in this run.
    std::set<std::string> _endAsked;
    /// What the player asked the store for and it has not answered, by product: in this run, and
    /// in earlier ones as this device's own record has it, until the store lists what it holds.
    std::map<std::string, int> _asksInRun;
    std::optional<std::map<std::string, int>> _earlierAsks;
};

} // namespace vavar
