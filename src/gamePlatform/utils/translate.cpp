/*
 * Routes text lookups to one current translator, held as a plain pointer that is not owned.
 */
#include "gamePlatform/utils/translate.h"

#include <fmt/core.h>

namespace vavar {

namespace {
const ITranslator* currentTranslator = nullptr;
}

const ITranslator* ITranslator::current() {
    return currentTranslator;
}

void ITranslator::setCurrent(const ITranslator* translator) {
    currentTranslator = translator;
}

ITranslator::~ITranslator() {
    // Only the current translator clears the pointer, so destroying an older one leaves its
    // replacement in place.
    if (currentTranslator == this) {
        currentTranslator = nullptr;
    }
}

std::string translate(std::string_view section, std::string_view key, const ValueArray& values) {
    return currentTranslator ? currentTranslator->getLocale(section, key, values) : fmt::format("{}|{}", section, key);
}

} // namespace vavar
