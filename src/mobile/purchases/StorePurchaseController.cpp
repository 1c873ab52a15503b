#include "mobile/purchases/StorePurchaseController.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/data/money/ProductPage.h"
#include "gamePlatform/data/user/CreditJournal.h"
#include "gamePlatform/data/user/UserData.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/app/Host.h"
#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/OffFrame.h"
#include "runtime/base/Scheduler.h"
#include "runtime/io/Digests.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/HttpClient.h"
#include "runtime/io/Xml.h"
#include "statistic/StatisticManager.h"

namespace vavar {

namespace {

constexpr double CENTS_IN_A_DOLLAR = 100;

/// Only a digest of a transaction is ever stored, because on Android its id is a token.
std::string digestOf(const std::string& transactionId) {
    return md5Hex(transactionId);
}

/// The server has taken the report unless it could not be reached or says it refused it. Read off
/// the frame: why it was not taken, or nothing.
std::optional<std::string> refusalOf(const HttpResponse& response) {
    if (!response.ok()) {
        return response.error;
    }
    const Result<Value> answer = parseJson(response.body);
    if (answer && answer->isObject() && answer->has("error")) {
        return "refused";
    }
    return std::nullopt;
}

void credit(UserData& player, const BankProductData& product) {
    const std::string& type = product.types().front();
    if (type == MoneyData::TYPE_CASH || type == MoneyData::TYPE_COIN) {
        player.getMoneyDataByType(type)->add(product.internalValues().front());
        // An empty read announces the change to whatever shows the player.
        player.readExternal(Value::object());
    }
}

/// This device's own record of what it asked the store for, by product, so that a purchase whose
/// answer a kill cut off is still known as its own in the next run. It never leaves the device.
KeyValueStore& askRecord() {
    return FileSystem::current().store("purchasesAsked");
}

void reportRevenue(const BankProductData& product) {
    // Rounded to the cent: a price of 1.99 times 100 falls just short of 199, and cut off it would
    // count one cent less.
    const double cents = roundHalfUp(product.getPriceByCurrency("USD", 1) * CENTS_IN_A_DOLLAR);
    StatisticManager::trackRevenue("indirect", cents,
                                   fmt::format("{}_{}", product.types().front(), product.internalValues().front()));
}

} // namespace

void StorePurchaseController::init() {
    load(false);
}

void StorePurchaseController::load(bool quietly) {
    if (isInited() || isLoadingPages()) {
        // The player now waits for the pages that the game began to load for itself.
        if (!quietly && isQuiet() && isLoadingPages()) {
            loadQuietly(false);
            context().showPreloader();
        }
        return;
    }
    loadQuietly(quietly);
    endStoreStep();
    BasePurchaseController::init();
    addEventListener(PurchaseControllerEvent::CONFIG_LOADED,
                     {storeStep(), [this](Event& event) { onPagesLoaded(event); }});
}

void StorePurchaseController::reset() {
    // A listener may reset between the last page and the store step, when the list only seems ready.
    if (!std::ranges::all_of(coursesHASH(), [](const auto& product) { return product->intPrice() >= 0; })) {
        resumeLoading();
    }
    if (_storeStepDeadline.isOpen()) {
        hideLoadPreloader();
    }
    endStoreStep();
    BasePurchaseController::reset();
}

void StorePurchaseController::settleOwed() {
    askWhatIsOwed({this, &StorePurchaseController::onOwed});
}

void StorePurchaseController::onOwed(const std::vector<std::string>& productIds) {
    const std::vector<std::string> sold = PRODUCTS();
    const bool owed =
        std::ranges::any_of(productIds, [&](const std::string& id) { return std::ranges::count(sold, id) > 0; });
    // A load that has begun, or is done, settles them with its store step.
    if (owed && !isInited() && !isLoadingPages() && !_storeStepDeadline.isOpen()) {
        load(true);
    }
}

bool StorePurchaseController::isCredited(const std::string& transactionId) const {
    return context().journal().knows(CreditJournal::Ledger::purchases, digestOf(transactionId));
}

bool StorePurchaseController::canCredit(const std::string& productId) const {
    return _configByProductID_HASH.contains(productId);
}

bool StorePurchaseController::creditsAreOnDisk() {
    return context().journal().creditsOnDisk();
}

void StorePurchaseController::onPagesLoaded(Event& event) {
    event.stopImmediatePropagation();
    _storeStep.cancelCallbacks();
    resumeLoading();
    _storeStepDeadline.start({this, [this] { onDetailsFailed("no answer"); }});
    beginStoreStep();
}

void StorePurchaseController::endStoreStep() {
    _storeStepDeadline.close();
    _storeStep.cancelCallbacks();
}

void StorePurchaseController::onDetails(const std::vector<StoreDetails>& products) {
    endStoreStep();
    for (const StoreDetails& details : products) {
        BankProductData* record = recordOf(details.productId);
        if (!record) {
            continue;
        }
        ProductPage page;
        page.add("og:url", details.productId)
            .add("mobile:localizedPrice", details.localizedPrice)
            .add("mobile:intPrice", numberToText(details.price))
            .add("mobile:currency", details.currency)
            .addFlag("custom:isPopular", record->isPopular())
            .addFlag("custom:isBest", record->isBest());
        record->readExternal(*Xml::parse(page.text()));
        _configByProductID_HASH[details.productId] = record;
    }
    finishLoading();
    deliverPaidPurchases();
}

void StorePurchaseController::onDetailsFailed(std::string_view error) {
    logDebug("ERR loading products:{}", error);
    abandonStoreStep();
}

void StorePurchaseController::abandonStoreStep() {
    endStoreStep();
    hideLoadPreloader();
    // A bank opened later loads again, rather than show the rows of a load that nobody waited for
    // and that cannot be bought.
    if (isQuiet()) {
        BasePurchaseController::reset();
    }
}

void StorePurchaseController::purchase(BankProductData* product) {
    _lastPurchaseConfig = product;
    announce(PurchaseControllerEvent::PURCHASE_PROCESS_START);
    buy(*product);
}

void StorePurchaseController::purchaseStarterPack() {
    if (starterPackData()) {
        buy(*starterPackData());
    }
}

void StorePurchaseController::buy(const BankProductData& product) {
    resendReports();
    context().showPreloader();
    _buyingProductId = product.url();
    ++_purchaseNumber;
    _purchaseUnderWay.cancelCallbacks();
    _purchaseDeadline.start({this, &StorePurchaseController::onPurchaseTimedOut});
    // Noted on the disk before the store is asked, so that what it takes money for is this
    // device's own in the next run too.
    noteAsk(product.url());
    if (!askStoreToBuy(product.url())) {
        endAsk(product.url());
        Scheduler::current().post({this, &StorePurchaseController::cancelPurchase});
    }
}

void StorePurchaseController::endPurchase() {
    _purchaseDeadline.close();
}

void StorePurchaseController::releaseRows() {
    context().hidePreloader();
    announce(PurchaseControllerEvent::PURCHASE_CANCEL);
}

void StorePurchaseController::cancelPurchase() {
    if (!_purchaseDeadline.isOpen()) {
        return;
    }
    endPurchase();
    releaseRows();
}

void StorePurchaseController::onPurchaseEnded(const std::string& productId) {
    endAsk(productId);
    if (isBuying(productId)) {
        cancelPurchase();
    }
}

void StorePurchaseController::onSheetOpened(const std::string& productId) {
    if (isBuying(productId)) {
        _purchaseDeadline.hold();
    }
}

void StorePurchaseController::onSheetClosed(const std::string& productId) {
    if (isBuying(productId)) {
        _purchaseDeadline.resume();
    }
}

void StorePurchaseController::onPurchaseTimedOut() {
    logDebug("The store has not answered the purchase");
    // What the store says of it later is credited, announced and reported all the same; only the
    // steps that would follow an answer are dropped.
    _purchaseUnderWay.cancelCallbacks();
    releaseRows();
    tellPurchaseFailed();
}

void StorePurchaseController::tellPurchaseFailed() {
    Host::current().showMessage(translate("messages", "bank_no_connection_title"),
                                translate("messages", "bank_no_connection"), {translate("buttons", "continue")});
}

void StorePurchaseController::onPurchaseSucceeded(const std::string& productId, const std::string& transactionId) {
    logDebug("Successful purchase of '{}'", productId);
    PaidPurchase purchase{productId, transactionId};
    if (!isCredited(transactionId)) {
        purchase.asked = takeAsk(purchase);
    }
    _paidPurchases.push_back(std::move(purchase));
    deliverPaidPurchases();
}

void StorePurchaseController::deliverPaidPurchases() {
    bool waits = false;
    for (const PaidPurchase& purchase : std::exchange(_paidPurchases, {})) {
        const auto known = _configByProductID_HASH.find(purchase.productId);
        if (known == _configByProductID_HASH.end() || waitsForAccountLists(purchase)) {
            _paidPurchases.push_back(purchase);
            waits = waits || known != _configByProductID_HASH.end();
        } else {
            deliver(purchase, known->second);
        }
    }
    if (waits) {
        context().afterEachSynchronisation({this, &StorePurchaseController::deliverPaidPurchases});
    }
}

bool StorePurchaseController::waitsForAccountLists(const PaidPurchase& purchase) const {
    // One that this device did not ask for may be another device's, credited there. A connected
    // player's account has lists that say so, and it waits for a synchronisation of this run to
    // bring them; so it does for the rest of a run in which the player tried to connect. A player
    // who is not connected has no such lists to wait for: it is credited on the store's word, since
    // a paid pack that is never credited is worse than one paid twice.
    return !purchase.asked && !isCredited(purchase.transactionId) && context().mayHaveAccount() &&
           !context().hasAccountLists();
}

bool StorePurchaseController::waitsForAccountLists(const std::string& transactionId) const {
    return std::ranges::any_of(_paidPurchases, [&](const PaidPurchase& purchase) {
        return purchase.transactionId == transactionId && waitsForAccountLists(purchase);
    });
}

void StorePurchaseController::tellPurchaseWaits() {
    Host::current().showMessage(translate("messages", "bank_waits_for_connection_title"),
                                translate("messages", "bank_waits_for_connection"), {translate("buttons", "continue")});
}

void StorePurchaseController::deliver(const PaidPurchase& purchase, const Ref<BankProductData>& product) {
    if (isCredited(purchase.transactionId)) {
        // Credited before: it is reported again, once every credit is on disk.
        context().journal().tell({this, [this, purchase, product] { report(purchase, *product); }});
        return;
    }
    UserData& player = context().god();
    PaidPurchase credited = purchase;
    if (isBuying(purchase.productId)) {
        credited.askedInRun = true;
        credited.answers = _purchaseNumber;
    }
    // The world hears of it once a write that holds the credit has held: in this one, or in a later
    // save of this run. A run that ends first leaves it with the store, and the next one credits it.
    const CreditJournal::Outcome written = context().journal().creditOnce(
        CreditJournal::Ledger::purchases, digestOf(purchase.transactionId), [&] { credit(player, *product); },
        {this, [this, credited, product] { onCreditHeld(credited, *product); }});
    if (written == CreditJournal::Outcome::unsaved && isBuying(purchase.productId)) {
        // It has not gone through yet; if a later write holds, it is announced then.
        cancelPurchase();
        tellPurchaseFailed();
    }
}

void StorePurchaseController::onCreditHeld(const PaidPurchase& purchase, const BankProductData& product) {
    if (purchase.asked) {
        writeAsks();
    }
    // One that comes unasked, for an earlier run's purchase or another device's, only shows in the
    // player's balance. One that the player asked for in this run is announced, after a time-out too.
    if (purchase.askedInRun) {
        if (_purchaseDeadline.isOpen() && purchase.answers == _purchaseNumber) {
            endPurchase();
            context().hidePreloader();
        }
        announce(PurchaseControllerEvent::PURCHASE_SUCCESS);
        if (_lastPurchaseConfig) {
            reportRevenue(product);
        }
    }
    report(purchase, product);
}

void StorePurchaseController::report(const PaidPurchase& purchase, const BankProductData& product) {
    const std::string digest = digestOf(purchase.transactionId);
    if (_endAsked.contains(digest)) {
        return;
    }
    auto [entry, added] = _reports.try_emplace(digest);
    if (added) {
        entry->second.purchase = purchase;
        entry->second.data = Value::object({{"packID", purchase.productId},
                                            {"id", purchase.transactionId},
                                            {"uid", StatisticManager::userId()},
                                            {"price", product.intPrice()},
                                            {"currencyID", product.currencyID()}});
    }
    if (!entry->second.sending) {
        sendReport(digest);
    }
}

void StorePurchaseController::sendReport(const std::string& digest) {
    Report& report = _reports.at(digest);
    report.sending = true;
    HttpClient::current().send(
        {.url = ApplicationProperties::BASE_SERVER_URL + "/money/mobile/realpurchase",
         .method = HttpRequest::Method::post,
         .fields = {{"data", toJson(report.data)}}},
        {this, [this, digest](HttpResponse& response) {
             workOffFrame<std::optional<std::string>>(
                 [response = std::move(response)] { return refusalOf(response); },
                 {this, [this, digest](std::optional<std::string>& refusal) { onReportAnswer(digest, refusal); }});
         }});
}

void StorePurchaseController::onReportAnswer(const std::string& digest, const std::optional<std::string>& refusal) {
    const auto report = _reports.find(digest);
    if (report == _reports.end()) {
        return;
    }
    if (refusal) {
        logDebug("Purchase report: {}", *refusal);
        report->second.sending = false;
        // Another device of the account would credit it if its store delivered it: the server's
        // lists learn of it now rather than at this device's next synchronisation.
        if (!std::exchange(report->second.uploaded, true)) {
            context().uploadCredits();
        }
        return;
    }
    logDebug("Purchase report: accepted");
    const PaidPurchase purchase = report->second.purchase;
    _reports.erase(report);
    if (_endAsked.insert(digest).second) {
        endWithStore(purchase.productId, purchase.transactionId);
    }
}

void StorePurchaseController::noteEndAsked(const std::string& transactionId) {
    _endAsked.insert(digestOf(transactionId));
}

void StorePurchaseController::onStoreEnded(const std::string& transactionId) {
    context().journal().noteStoreEnded(digestOf(transactionId));
}

void StorePurchaseController::noteAsk(const std::string& productId) {
    ++_asksInRun[productId];
    writeAsks();
}

bool StorePurchaseController::takeAsk(PaidPurchase& purchase) {
    if (int& inRun = _asksInRun[purchase.productId]; inRun > 0) {
        --inRun;
        purchase.askedInRun = true;
        return true;
    }
    if (int& earlier = earlierAsks()[purchase.productId]; earlier > 0) {
        --earlier;
        return true;
    }
    return false;
}

void StorePurchaseController::endAsk(const std::string& productId) {
    if (int& inRun = _asksInRun[productId]; inRun > 0) {
        --inRun;
        writeAsks();
    }
}

void StorePurchaseController::onStoreListed() {
    // Read here if no purchase of the list has read it: an ask that nothing answered is dropped
    // all the same, or a later purchase of another device would be taken as its answer.
    if (std::map<std::string, int>& earlier = earlierAsks(); !earlier.empty()) {
        earlier.clear();
        writeAsks();
    }
}

std::map<std::string, int>& StorePurchaseController::earlierAsks() {
    if (!_earlierAsks) {
        // Read once: from here on the record is this run's asks added to these.
        _earlierAsks.emplace();
        for (const std::string& productId : PRODUCTS()) {
            if (const int count = amountOf(askRecord().get(askKey(productId))); count > 0) {
                (*_earlierAsks)[productId] = count;
            }
        }
    }
    return *_earlierAsks;
}

std::string StorePurchaseController::askKey(const std::string& productId) const {
    return fmt::format("{} {}", storeName(), productId);
}

void StorePurchaseController::writeAsks() {
    KeyValueStore& record = askRecord();
    const std::map<std::string, int>& earlier = earlierAsks();
    bool changed = false;
    for (const std::string& productId : PRODUCTS()) {
        const auto countOf = [&](const std::map<std::string, int>& asks) {
            const auto found = asks.find(productId);
            return found == asks.end() ? 0 : found->second;
        };
        const int count = amountOf(std::int64_t{countOf(_asksInRun)} + countOf(earlier));
        if (record.get(askKey(productId)) != Value(count)) {
            record.set(askKey(productId), count);
            changed = true;
        }
    }
    if (changed) {
        record.flush();
    }
}

void StorePurchaseController::resendReports() {
    for (auto& [digest, report] : _reports) {
        if (!report.sending) {
            sendReport(digest);
        }
    }
}

} // namespace vavar
