#pragma once

#include "runtime/base/Value.h"

namespace vavar {

/// The texts of the player's language. The localisation controller is one.
class ITranslator {
public:
    /// The one that `translate` asks; null before the localisation has started.
    [[nodiscard]] static const ITranslator* current();
    static void setCurrent(const ITranslator* translator);

    /// Stops being the current one.
    virtual ~ITranslator();

    [[nodiscard]] virtual std::string getLocale(std::string_view section, std::string_view key,
                                                const ValueArray& values = {}) const = 0;
    [[nodiscard]] virtual bool hasLocale(std::string_view section, std::string_view key) const = 0;
    /// "en_US"
    [[nodiscard]] virtual const std::string& localeIdent() const = 0;
};

/// The text with the values in its placeholders; "section|key" if there is no such text.
[[nodiscard]] std::string translate(std::string_view section, std::string_view key, const ValueArray& values = {});

} // namespace vavar
