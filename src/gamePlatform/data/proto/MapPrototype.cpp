/*
 * Reads the maps of the configuration, keeps them sorted by first level, and answers which map
 * holds a level and where a map stands in the order. A collection files its maps one by one, notes
 * their levels, and sorts the list once at the end. A map asks its parent collection for its
 * index, so the number follows the sorted order and not that of the input.
 */
#include "gamePlatform/data/proto/MapPrototype.h"

#include <algorithm>
#include <limits>

namespace vavar {

namespace {

/// A map without levels comes last.
int firstLevelOf(const Ref<MapPrototype>& map) {
    return map->levels().empty() ? std::numeric_limits<int>::max() : parseInteger(map->levels().front());
}

} // namespace

int MapPrototype::index() const {
    const auto* maps = as<MapPrototypeCollection>(parent());
    return maps ? maps->getMapIndex(_ident) : -1;
}

void MapPrototype::deserialize(const Value& input) {
    // An edge that is not a number counts as 0.
    const auto edge = [&](std::size_t index) { return input["bounds"][index].numberOr(0); };
    _bounds = Rectangle::fromEdges(edge(0), edge(1), edge(2), edge(3));
    _ident = input["ident"].toString();
    _elements = input["elements"].items();

    _levels.clear();
    for (const Value& element : _elements) {
        if (element["type"].toString() == "level") {
            _levels.push_back(element["ident"].toString());
        }
    }
    // Sorted as numbers, since as text "10" would come before "9". The collection takes the front
    // one as the map's first level.
    std::ranges::stable_sort(_levels, {}, [](const std::string& ident) { return parseInteger(ident); });
}

MapPrototype* MapPrototypeCollection::getMapWithLevel(std::string_view levelIdent) const {
    const auto found = _byLevel.find(levelIdent);
    return found == _byLevel.end() ? nullptr : found->second.get();
}

std::unordered_set<std::string> MapPrototypeCollection::placedLevels() const {
    std::unordered_set<std::string> idents;
    for (const auto& [ident, map] : _byLevel) {
        idents.insert(ident);
    }
    return idents;
}

int MapPrototypeCollection::getMapIndex(std::string_view ident) const {
    // The ident is first resolved to a map, then that map is sought by pointer.
    const auto found = std::ranges::find(_ordered, find(ident), &Ref<MapPrototype>::get);
    return found == _ordered.end() ? -1 : static_cast<int>(found - _ordered.begin());
}

void MapPrototypeCollection::clear() {
    // Both indexes hold references to the maps, so they are emptied together with the base.
    _ordered.clear();
    _byLevel.clear();
    IndexedCollection::clear();
}

void MapPrototypeCollection::deserialize(const Value& input) {
    // Input without this key leaves the maps as they were; with it, they are replaced as a whole.
    if (!input.has("map_protos")) {
        return;
    }
    clear();
    readEntries(input, "map_protos", [&](const Value& entry) {
        const auto map = make<MapPrototype>();
        map->readExternal(entry);
        _ordered.emplace_back(file(map->ident(), map));
        for (const std::string& level : map->levels()) {
            // If two maps place the same level, the one read later gets it.
            _byLevel[level] = map;
        }
    });
    // Maps that start at 41, at 1 and without levels end up as 1, 41, none. Equal first levels
    // keep the input order.
    std::ranges::stable_sort(_ordered, {}, firstLevelOf);
}

} // namespace vavar
