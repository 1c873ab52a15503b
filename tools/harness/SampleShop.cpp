/*
 * Turns a fixed table of samples into products by writing each as a product page and having
 * `BankProductData` read the parsed page. The constructor builds the list and the sale pack at
 * once, so `init` has only the loaded event left to send. `purchase` notes the request and
 * announces its start, and nothing here ends it.
 */
#include "harness/SampleShop.h"

#include "gamePlatform/data/money/ProductPage.h"
#include "gamePlatform/display/Application.h"
#include "runtime/base/Scheduler.h"
#include "runtime/io/Xml.h"

namespace vavar {

namespace {

// `types` and `quantities` are comma lists of equal length: "cash,godminute" goes with "300,2880".
struct Sample {
    const char* order;
    const char* types;
    const char* quantities;
    const char* dollars;
    const char* property = "custom:pricepoint";
    const char* content = "";
};

constexpr Sample SAMPLES[]{
    {"2", "cash", "62", "4.90", "custom:free", "10"},    {"10", "cash,godminute", "300,2880", "24.99", "custom:isBest"},
    {"1", "cash", "20", "2.00", "custom:starter"},       {"3", "godminute,cash", "120,110", "9.99"},
    {"4", "coin", "5500", "0.99", "custom:free", "500"}, {"5", "coin,godminute", "12000,45", "1.99"},
};

constexpr Sample SALE{"0", "cash", "200", "1.99", "custom:discount", "0.9"};

Ref<BankProductData> productOf(const Sample& sample) {
    ProductPage page;
    page.add("custom:order", sample.order)
        .add("custom:type", sample.types)
        .add("custom:quantity", sample.quantities)
        .add("product:price:currency", "USD")
        .add("product:price:amount", sample.dollars)
        .add(sample.property, sample.content);
    auto product = make<BankProductData>();
    product->readExternal(*Xml::parse(page.text()));
    return product;
}

} // namespace

SampleShop::SampleShop() : BasePurchaseController({.needSalePack = true}, nullptr), _salePack(productOf(SALE)) {
    for (const Sample& sample : SAMPLES) {
        _products.push_back(productOf(sample));
    }
}

void SampleShop::init() {
    const auto finish = [this] {
        Application::components()->hidePreloader();
        announce(PurchaseControllerEvent::CONFIG_LOADED);
    };
    // Posted, not called, so that `CONFIG_LOADED` goes out after `init` has returned.
    Scheduler::current().post({this, finish});
}

void SampleShop::purchase(BankProductData* product) {
    // Noted before the announcement, so a listener already finds the product in `asked`.
    asked.emplace_back(product);
    announce(PurchaseControllerEvent::PURCHASE_PROCESS_START);
}

} // namespace vavar
