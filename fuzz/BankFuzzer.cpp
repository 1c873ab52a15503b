// A product page of the bank.

#include "Harness.h"
#include "gamePlatform/data/money/BankProductData.h"
#include "runtime/io/Xml.h"

#include <tuple>

void vavar::fuzz(std::string_view input) {
    const Result<Xml> page = Xml::parse(input);
    if (!page) {
        // Malformed XML counts as refused, not as a finding.
        return;
    }
    const auto product = make<BankProductData>();
    product->readExternal(*page);
    // Extra amounts are allowed; only too few fail.
    require(product->internalValues().size() >= product->types().size(), "each type of money has an amount");
    require(product->free() >= 0, "the free part is never negative");
    for (const std::string& type : product->types()) {
        const auto [base, bonus] = product->shownAmount(type);
        require(base >= 0 && bonus >= 0, "a row shows no negative amount");
        // Added in 64 bits, so that 2147483647 and a bonus of 1 give 2147483648 instead of
        // overflowing an int.
        require(std::int64_t{base} + bonus == product->quantityOf(type), "a row shows what its purchase pays");
    }
    // Nothing is promised of these results; the calls only have to come through.
    std::ignore = std::tuple(product->hasAmounts(), product->getPriceByCurrency("USD", 1),
                             product->getPriceByCurrency("EUR", 0.9));
}
