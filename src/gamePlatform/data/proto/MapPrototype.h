#pragma once

#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/IndexedCollection.h"
#include "runtime/base/Geometry.h"

#include <unordered_set>

namespace vavar {

/// One long scrolling map and the levels placed on it. The map screen interprets its elements.
class MapPrototype final : public DataValueObjectContainer {
public:
    [[nodiscard]] const std::string& ident() const { return _ident; }
    [[nodiscard]] const Rectangle& bounds() const { return _bounds; }
    [[nodiscard]] const ValueArray& elements() const { return _elements; }
    /// The idents of its levels, lowest first.
    [[nodiscard]] const Idents& levels() const { return _levels; }

    /// Its place among the maps, or -1 outside a collection.
    [[nodiscard]] int index() const;
    [[nodiscard]] int questAreaId() const { return index() + 1; }

protected:
    void deserialize(const Value& input) override;

private:
    std::string _ident;
    Rectangle _bounds;
    ValueArray _elements;
    Idents _levels;
};

/// The maps of "map_protos", ordered by their first level. A level exists if one of them places it.
class MapPrototypeCollection final : public IndexedCollection<MapPrototype> {
public:
    [[nodiscard]] MapPrototype* getMapByIdent(std::string_view ident) const { return find(ident); }
    [[nodiscard]] MapPrototype* getMapWithLevel(std::string_view levelIdent) const;
    /// The idents of the levels that the maps place.
    [[nodiscard]] std::unordered_set<std::string> placedLevels() const;
    /// -1 for an unknown map.
    [[nodiscard]] int getMapIndex(std::string_view ident) const;

    void clear() override;

protected:
    void deserialize(const Value& input) override;

private:
    std::vector<Ref<MapPrototype>> _ordered;
    std::map<std::string, Ref<MapPrototype>, std::less<>> _byLevel;
};

} // namespace vavar
