#pragma once

#include "runtime/base/Object.h"

#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vavar {

class Xml;

/// One pack in the bank, as its product page on the game server describes it. The store's prices
/// come later, from a second page that is read into the same record.
class BankProductData final : public Object {
public:
    /// The contents of a page's `meta` elements by their property. It is plain data, so a page can
    /// be read on any thread and handed to the record's.
    class Page {
    public:
        explicit Page(const Xml& document);

        [[nodiscard]] std::span<const std::string> all(const std::string& property) const;
        [[nodiscard]] const std::string* first(const std::string& property) const;
        void readFirst(const std::string& property, std::string& field) const;
        void readJoined(const std::string& property, std::string& field) const;

    private:
        std::map<std::string, std::vector<std::string>> _contents;
    };

    /// Takes the page's `meta` elements. What the page lacks is kept, except for the flags.
    void readExternal(const Xml& page);
    void readExternal(const Page& page);

    /// The money types of the pack, and one amount for each: 0 where the page gives none.
    [[nodiscard]] const std::vector<std::string>& types() const { return _types; }
    [[nodiscard]] const std::vector<int>& internalValues() const { return _internalValues; }
    /// False if the page names nothing that a buyer could be credited with.
    [[nodiscard]] bool hasAmounts() const { return !_types.empty() && _internalValues.front() > 0; }
    /// The amount of that type, if the pack has it.
    [[nodiscard]] std::optional<int> quantityOf(std::string_view type) const;
    /// The part of each amount that the page calls free, as the page gives it.
    [[nodiscard]] int free() const { return _free; }
    /// What the bank shows of the amount of that type: a base, and the free part as a bonus. The free
    /// part is part of the amount, so the two add up to what the pack credits.
    struct Shown {
        int base = 0;
        int bonus = 0;
    };
    [[nodiscard]] Shown shownAmount(std::string_view type) const;
    /// The fraction taken off the old price.
    [[nodiscard]] double discount() const { return _discount; }

    [[nodiscard]] const std::string& title() const { return _title; }
    [[nodiscard]] const std::string& order() const { return _order; }
    [[nodiscard]] const std::string& pricepoint() const { return _pricepoint; }
    /// The page's address, or the store's product id once the store has answered.
    [[nodiscard]] const std::string& url() const { return _url; }

    [[nodiscard]] bool isPopular() const { return _isPopular; }
    [[nodiscard]] bool isBest() const { return _isBest; }
    [[nodiscard]] bool isVip() const { return _isVip; }
    [[nodiscard]] bool isVip2() const { return _isVip2; }
    [[nodiscard]] bool isStarter() const { return _isStarter; }
    [[nodiscard]] bool isDeprecated() const { return _isDeprecated; }

    /// The page's price in that currency, or else its dollar price converted; NaN with neither.
    [[nodiscard]] double getPriceByCurrency(std::string_view currency, double usdExchange) const;

    /// The store's price. These are empty, and NaN, until the store has answered.
    [[nodiscard]] const std::string& getLocalizedPrice() const { return _localePrice; }
    [[nodiscard]] double intPrice() const { return _intPrice; }
    [[nodiscard]] const std::string& currencyID() const { return _currencyID; }

private:
    void readContents(const Page& page);
    void readFlags(const Page& page);
    void readPrices(const Page& page);

    std::vector<std::string> _types;
    std::vector<int> _internalValues;
    int _free = 0;
    double _discount = 0;
    std::string _title;
    std::string _order;
    std::string _pricepoint;
    std::string _url;
    bool _isPopular = false;
    bool _isBest = false;
    bool _isVip = false;
    bool _isVip2 = false;
    bool _isStarter = false;
    bool _isDeprecated = false;
    double _intPrice = std::numeric_limits<double>::quiet_NaN();
    std::string _currencyID;
    std::string _localePrice;
    std::map<std::string, std::string, std::less<>> _pricesByCurrency;
};

} // namespace vavar
