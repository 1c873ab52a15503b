/*
 * Defines three kinds of record and one collection template that reads them all. The template
 * takes the list's name from the record's `KEY`, makes a record for each entry, lets it read
 * itself and then files it under the ident it found. Records can afterwards be reached by ident or
 * by index. A further kind of record needs a `KEY`, an `ident()` and a `deserialize` to work with
 * the template.
 */
#pragma once

#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/IndexedCollection.h"
#include "gamePlatform/data/money/MoneyData.h"

namespace vavar {

// Three lists that a main configuration may carry for the platform's other games.

/// A set of items that can be exchanged for a prize.
class CollectionPrototypeData final : public DataValueObjectContainer {
public:
    // `Catalogue` looks for its entries under this name, so it has to match the configuration
    // exactly.
    static constexpr std::string_view KEY = "collection_prototypes";

    [[nodiscard]] const std::string& ident() const { return _ident; }
    [[nodiscard]] const std::string& exchangeIdent() const { return _exchangeIdent; }
    [[nodiscard]] int exchangeNum() const { return _exchangeNum; }
    [[nodiscard]] const Idents& itemIdens() const { return _itemIdens; }

protected:
    void deserialize(const Value& input) override;

private:
    std::string _ident;
    std::string _exchangeIdent;
    int _exchangeNum = 0;
    Idents _itemIdens;
};

/// A comic strip that a level unlocks.
class ComixPrototypeData final : public DataValueObjectContainer {
public:
    static constexpr std::string_view KEY = "comix_prototypes";

    [[nodiscard]] const std::string& ident() const { return _ident; }
    [[nodiscard]] const std::vector<std::string>& urls() const { return _urls; }
    // This is an ident and not a level, so the caller has to look the level up, and nothing here
    // checks that it exists.
    [[nodiscard]] const std::string& lockLevelIdent() const { return _lockLevelIdent; }

protected:
    void deserialize(const Value& input) override;

private:
    std::string _ident;
    std::vector<std::string> _urls;
    std::string _lockLevelIdent;
};

/// A discount on a pack of boosters.
class PromoPrototypeData final : public DataValueObjectContainer {
public:
    static constexpr std::string_view KEY = "promo_prototypes";

    [[nodiscard]] const std::string& ident() const { return _ident; }
    [[nodiscard]] bool openOnStart() const { return _openOnStart; }
    [[nodiscard]] const std::string& openOnStartLevelIdent() const { return _openOnStartLevelIdent; }
    [[nodiscard]] const std::string& openOnEndLevelIdent() const { return _openOnEndLevelIdent; }
    [[nodiscard]] bool isDisposable() const { return _isDisposable; }
    [[nodiscard]] const std::string& icon() const { return _icon; }
    [[nodiscard]] const std::string& boosterID() const { return _boosterID; }
    // Null if the entry has no price. The promo keeps its own reference, so a caller that needs
    // the price for longer should hold one too.
    [[nodiscard]] MoneyData* price() const { return _price; }
    [[nodiscard]] int num() const { return _num; }
    [[nodiscard]] int discount() const { return _discount; }
    [[nodiscard]] int timer() const { return _timer; }

protected:
    void deserialize(const Value& input) override;

private:
    std::string _ident;
    bool _openOnStart = false;
    std::string _openOnStartLevelIdent;
    std::string _openOnEndLevelIdent;
    bool _isDisposable = false;
    std::string _icon;
    std::string _boosterID;
    Ref<MoneyData> _price;
    int _num = 0;
    int _discount = 0;
    int _timer = 0;
};

/// Every entry that is read adds a record; an ident finds the last one read under it.
template <class Record>
class Catalogue final : public IndexedCollection<Record> {
public:
    // Counts repeated idents as well: two entries under one ident give a length of 2, though a
    // search by ident reaches only the second. The `this->` is needed because the base class
    // depends on the template parameter, and a bare name would not be looked up there.
    [[nodiscard]] int length() const { return this->numChildren(); }
    [[nodiscard]] std::vector<Ref<Record>> hash() const { return this->records(); }
    [[nodiscard]] Record* getProtoByIdent(std::string_view ident) const { return this->find(ident); }

    [[nodiscard]] Record* getProtoByIndex(int index) const {
        // With three records, index 2 gives the last one, while 3 and -1 give null without
        // reaching `getChildAt`.
        return index >= 0 && index < length() ? as<Record>(this->getChildAt(index)) : nullptr;
    }

protected:
    void deserialize(const Value& input) override {
        readEntries(input, Record::KEY, [this](const Value& entry) {
            // A new record starts from the default values, so an entry that repeats an ident takes
            // over nothing from the earlier one.
            const auto record = make<Record>();
            record->readExternal(entry);
            // Filing has to follow reading, because `ident()` is still empty before it and every
            // record would land under the same empty key.
            this->file(record->ident(), record);
        });
    }
};

using CollectionPrototypesCollectionData = Catalogue<CollectionPrototypeData>;
using ComixPrototypeCollectionData = Catalogue<ComixPrototypeData>;
using PromoPrototypesCollectionData = Catalogue<PromoPrototypeData>;

} // namespace vavar
