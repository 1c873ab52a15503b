#pragma once

#include "core/data/DataValueObjectContainer.h"

#include <map>

namespace vavar {

/// A collection whose children are records of one class, which it also finds by ident.
template <class Record>
class IndexedCollection : public DataValueObjectContainer {
public:
    void clear() override {
        _byIdent.clear();
        DataValueObjectContainer::clear();
    }

protected:
    /// In the order of the children.
    [[nodiscard]] std::vector<Ref<Record>> records() const { return childrenOf<Record>(); }

    [[nodiscard]] Record* find(std::string_view ident) const {
        const auto found = _byIdent.find(ident);
        return found == _byIdent.end() ? nullptr : found->second.get();
    }

    /// Files the record under the ident and makes it the last child.
    Record* file(std::string_view ident, const Ref<Record>& record) {
        _byIdent.insert_or_assign(std::string(ident), record);
        addChild(record);
        return record;
    }

    /// Has the record of that ident, or a new one, read the entry, and files it.
    Record* readInto(std::string_view ident, const Value& entry) {
        const Ref<Record> record = find(ident) ? find(ident) : make<Record>().get();
        record->readExternal(entry);
        return file(ident, record);
    }

    std::map<std::string, Ref<Record>, std::less<>> _byIdent;
};

} // namespace vavar
