// A product page of the bank.

#include "Harness.h"
#include "gamePlatform/data/money/BankProductData.h"
#include "runtime/io/Xml.h"

#include <tuple>

void vavar::fuzz(std::string_view input) {
    const Result<Xml> page = Xml::parse(input);
    if (!page) {
        return;
    }
    const auto product = make<BankProductData>();
    product->readExternal(*page);
    require(product->internalValues().size() >= product->types().size(), "each type of money has an amount");
    std::ignore = std::tuple(product->hasAmounts(), product->getPriceByCurrency("USD", 1),
                             product->getPriceByCurrency("EUR", 0.9));
}
