/*
 * Fills a pack's record from the `meta` elements of a page and answers questions about its amounts
 * and prices. A page is first gathered into lists by property, and the private readers then copy
 * out what they need. Several pages can be read into one record: a missing property leaves the
 * earlier value, while the flags are set anew by each page. `_types` and `_internalValues` run in
 * parallel, so one index serves both.
 */
#include "gamePlatform/data/money/BankProductData.h"

#include "gamePlatform/data/Fields.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Strings.h"
#include "runtime/io/Xml.h"

#include <fmt/core.h>

#include <algorithm>

namespace vavar {

BankProductData::Page::Page(const Xml& document) {
    for (const Xml& meta : document.descendants("meta")) {
        _contents[meta.attribute("property")].push_back(meta.attribute("content"));
    }
}

// The span views the page's own list, so it must not outlive the page.
std::span<const std::string> BankProductData::Page::all(const std::string& property) const {
    const auto found = _contents.find(property);
    return found == _contents.end() ? std::span<const std::string>() : found->second;
}

const std::string* BankProductData::Page::first(const std::string& property) const {
    return all(property).empty() ? nullptr : &all(property).front();
}

void BankProductData::Page::readFirst(const std::string& property, std::string& field) const {
    if (const std::string* content = first(property)) {
        field = *content;
    }
}

void BankProductData::Page::readJoined(const std::string& property, std::string& field) const {
    if (first(property)) {
        // Repeated elements are glued together in page order with nothing between them: "9.99" and
        // " USD" give "9.99 USD".
        field = join(all(property), "");
    }
}

void BankProductData::readExternal(const Xml& document) {
    readExternal(Page(document));
}

void BankProductData::readExternal(const Page& page) {
    page.readFirst("og:title", _title);
    page.readFirst("og:url", _url);
    page.readFirst("custom:order", _order);
    page.readFirst("custom:pricepoint", _pricepoint);
    readContents(page);
    readFlags(page);
    readPrices(page);
}

std::optional<int> BankProductData::quantityOf(std::string_view type) const {
    const auto found = std::ranges::find(_types, type);
    if (found == _types.end()) {
        return std::nullopt;
    }
    // The index is in range because `readContents` never leaves fewer amounts than types.
    return _internalValues[found - _types.begin()];
}

BankProductData::Shown BankProductData::shownAmount(std::string_view type) const {
    const int amount = quantityOf(type).value_or(0);
    // The cap keeps the base from going below zero. With 20 free, an amount of 100 shows as 80 +
    // 20, and an amount of 15 as 0 + 15.
    const int bonus = std::min(_free, amount);
    return {.base = amount - bonus, .bonus = bonus};
}

double BankProductData::getPriceByCurrency(std::string_view currency, double usdExchange) const {
    // An empty price counts as none and falls through to the dollar price.
    if (const auto own = _pricesByCurrency.find(currency); own != _pricesByCurrency.end() && !own->second.empty()) {
        return parseNumber(own->second);
    }
    const auto dollars = _pricesByCurrency.find("USD");
    if (dollars == _pricesByCurrency.end()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // The rate is dollars per unit of the wanted currency, hence the division. Going through text
    // rounds to two decimals: 5 dollars at 0.03 give 166.67.
    return parseNumber(fmt::format("{:.2f}", parseNumber(dollars->second) / usdExchange));
}

void BankProductData::readContents(const Page& page) {
    if (const std::string* types = page.first("custom:type")) {
        _types = split(*types, ",");
    }
    if (const std::string* quantities = page.first("custom:quantity")) {
        // Amounts are appended below, so without this a second page would add its amounts after
        // those of the first.
        _internalValues.clear();
        for (const std::string& quantity : split(*quantities, ",")) {
            _internalValues.push_back(parseAmount(quantity));
        }
    }
    // Pads with zeros and never cuts: types "cash,coin" with the quantity "100" give 100 and 0.
    // `hasAmounts` relies on this when it takes the front amount after checking only the types.
    _internalValues.resize(std::max(_internalValues.size(), _types.size()));

    if (const std::string* free = page.first("custom:free")) {
        _free = parseAmount(*free);
    }
    if (const std::string* discount = page.first("custom:discount")) {
        _discount = parseLeadingNumber(*discount);
    }
}

void BankProductData::readFlags(const Page& page) {
    // Only the presence of the element counts, so even the content "false" sets a flag, and a page
    // without the element clears it.
    _isPopular = page.first("custom:isPopular");
    _isBest = page.first("custom:isBest");
    _isVip = page.first("custom:vip");
    _isVip2 = page.first("custom:vip2");
    _isStarter = page.first("custom:starter");
    _isDeprecated = page.first("custom:deprecated");
}

void BankProductData::readPrices(const Page& page) {
    const auto currencies = page.all("product:price:currency");
    const auto amounts = page.all("product:price:amount");
    // Currencies and amounts are matched by position. A surplus on either side is ignored, and a
    // currency that occurs twice keeps its last amount.
    for (std::size_t pair = 0; pair < std::min(currencies.size(), amounts.size()); ++pair) {
        _pricesByCurrency[currencies[pair]] = amounts[pair];
    }
    page.readJoined("mobile:localizedPrice", _localePrice);
    page.readJoined("mobile:currency", _currencyID);
    if (const std::string* price = page.first("mobile:intPrice")) {
        _intPrice = parseLeadingNumber(*price);
    }
}

} // namespace vavar
