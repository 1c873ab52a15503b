/*
 * Loads the product pages named in the settings one at a time and sorts each product into the
 * bank's rows or one of three special packs. init fills a queue of page names, loadNextPage
 * requests the front one, and onPage either files the product and moves on or leaves the page to
 * onPageFailed, which queues it again. The chain ends with CONFIG_LOADED when the queue is empty,
 * or with CONFIG_LOADED_ERROR after too many failures in a row.
 */
#include "mobile/purchases/BasePurchaseController.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/data/user/UserData.h"
#include "runtime/base/OffFrame.h"
#include "runtime/base/Scheduler.h"
#include "runtime/base/Strings.h"
#include "runtime/io/HttpClient.h"
#include "runtime/io/Xml.h"

#include <fmt/core.h>

namespace vavar {

namespace {

/// Null for a page that describes no product.
Ref<BankProductData> readProduct(const std::optional<BankProductData::Page>& page) {
    if (!page) {
        return nullptr;
    }
    auto product = make<BankProductData>();
    product->readExternal(*page);
    return product->hasAmounts() ? product : nullptr;
}

} // namespace

/// A product page as read off the frame: absent when the text is no document.
struct BasePurchaseController::ReadPage {
    std::string error;
    // Tells an empty answer, which onPage passes over, from text that yields no product, which it
    // counts as a failure.
    bool empty = false;
    std::optional<BankProductData::Page> page;

    static ReadPage of(const HttpResponse& response) {
        if (!response.ok()) {
            return {.error = response.error};
        }
        ReadPage read{.empty = response.body.empty()};
        if (const auto document = Xml::parse(response.body)) {
            read.page.emplace(*document);
        }
        return read;
    }
};

BasePurchaseController::BasePurchaseController(PurchaseSettings settings, IPurchaseContext* context)
    : _settings(std::move(settings)), _context(context) {}

std::vector<std::string> BasePurchaseController::PRODUCTS() const {
    std::vector<std::string> ids;
    for (const auto& product : _settings.products) {
        ids.push_back(product.storeId);
    }
    return ids;
}

// Goes from the store id to the page name through the settings, then from the page name to the
// record. Neither init nor reset clears the records, so a page filed by an earlier load still
// answers while a new load runs.
BankProductData* BasePurchaseController::recordOf(std::string_view storeId) const {
    const auto product = std::ranges::find(_settings.products, storeId, &PurchaseSettings::Product::storeId);
    if (product == _settings.products.end()) {
        return nullptr;
    }
    const auto record = _configByUrlHASH.find(product->page);
    return record == _configByUrlHASH.end() ? nullptr : record->second.get();
}

void BasePurchaseController::init() {
    // A page still under way from an earlier load would otherwise reach onPage and advance the new
    // queue.
    _urlLoader.cancelCallbacks();
    _coursesHASH.clear();
    _configNames.clear();
    for (const auto& product : _settings.products) {
        _configNames.push_back(product.page);
    }
    // This must come before loadNextPage: with no products that call finishes the load at once,
    // and the flags it raises would be lowered again.
    resumeLoading();
    loadNextPage();
}

void BasePurchaseController::mobileInit(const std::string& country) {
    // reset clears the country, so the new one is stored after it.
    reset();
    _country = country;
    init();
}

void BasePurchaseController::reset() {
    _isInited = false;
    _urlLoader.cancelCallbacks();
    _country.clear();
    // An empty list makes the next bank load again, rather than show rows that cannot be bought.
    if (!_listIsComplete) {
        _coursesHASH.clear();
    }
    // The flag is lowered before the event goes out, so a listener that calls reset again does not
    // cause a second error.
    if (std::exchange(_loadingPages, false)) {
        hideLoadPreloader();
        announce(PurchaseControllerEvent::CONFIG_LOADED_ERROR);
    }
}

void BasePurchaseController::showLoadPreloader() {
    if (!_quiet) {
        _context->showPreloader();
    }
}

void BasePurchaseController::hideLoadPreloader() {
    if (!_quiet) {
        _context->hidePreloader();
    }
}

void BasePurchaseController::resumeLoading() {
    _isInited = _listIsComplete = false;
}

void BasePurchaseController::finishLoading() {
    _isInited = _listIsComplete = true;
    hideLoadPreloader();
    announce(PurchaseControllerEvent::CONFIG_LOADED);
}

void BasePurchaseController::loadNextPage() {
    // Also runs once more after the last page, and finding the queue empty is what finishes the
    // load.
    _loadingPages = !_configNames.empty();
    if (!_loadingPages) {
        finishLoading();
        return;
    }
    showLoadPreloader();
    _currentLoadingConfigURL = std::move(_configNames.front());
    _configNames.pop_front();
    // A page is read off the frame, however large the server made it.
    const auto read = [this](HttpResponse& response) {
        workOffFrame<ReadPage>([response = std::move(response)] { return ReadPage::of(response); },
                               {&_urlLoader, [this](ReadPage& page) { onPage(page); }});
    };
    // The request and the reading that follows it are both bound to _urlLoader, so cancelling its
    // callbacks stops a page at either stage.
    HttpClient::current().send({.url = addressOf(_currentLoadingConfigURL)}, {&_urlLoader, read});
}

// With player 42, country DE, locale en, time 1000 and page a.html, the path is
// /mobilemoney/customizedetails/42/DE/en/1000/a.html. Without a country it is
// /money/customizedetails/42/en/1000/a.html.
std::string BasePurchaseController::addressOf(const std::string& page) const {
    const std::string& id = _context->god().id();
    const std::string player = id.empty() ? "null" : encodeUriComponent(id);
    const std::string folder =
        _country.empty() ? "/money/customizedetails/" + player
                         : fmt::format("/mobilemoney/customizedetails/{}/{}", player, encodeUriComponent(_country));
    return fmt::format("{}{}/{}/{}/{}", ApplicationProperties::BASE_SERVER_URL, folder, _context->localeIdent(),
                       Scheduler::current().now(), page);
}

void BasePurchaseController::onPage(ReadPage& page) {
    // Holds the controller until this method returns, since a listener to the events announced
    // below may let go of it.
    const Ref self(this);
    const auto product = readProduct(page.page);
    if (!page.error.empty() || (!product && !page.empty)) {
        onPageFailed();
        return;
    }
    // An empty page gets here too, so it also restarts the count of failures, which runs across
    // different pages.
    _trys = 0;
    if (product) {
        file(product);
    }
    loadNextPage();
}

void BasePurchaseController::onPageFailed() {
    // Counting from zero, four failures in a row each send their page to the back of the queue,
    // behind those not yet tried, and the fifth ends the load.
    if (++_trys < MAX_TRIES) {
        _configNames.push_back(_currentLoadingConfigURL);
        loadNextPage();
        return;
    }
    _loadingPages = false;
    hideLoadPreloader();
    announce(PurchaseControllerEvent::CONFIG_LOADED_ERROR);
}

void BasePurchaseController::file(BankProductData* product) {
    // The product's own url picks the place, while the record is kept under the page name that was
    // requested, the key recordOf looks up. Special packs are therefore found there too, though
    // they are not among the bank's rows.
    if (contains(product->url(), "starterpack.html")) {
        _startePackData = product;
    } else if (contains(product->url(), "engaged_offer.html")) {
        _offerPackData = product;
    } else if (contains(product->url(), "sale_offer.html")) {
        _salePackData = product;
    } else {
        // Rows stand in order of arrival, so a page that had to be retried comes after those that
        // overtook it.
        _coursesHASH.emplace_back(product);
    }
    _configByUrlHASH[_currentLoadingConfigURL] = product;
}

} // namespace vavar
