#include "sandbox/Neighbours.h"

#include "runtime/base/Random.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace vavar {

namespace {

struct Creature {
    const char* name;
    const char* kind;
    int level;
};

/// In the order of the avatars, which begin again after the last.
constexpr std::array<Creature, 12> CREATURES{{
    {"Sully", "Snail", 2},
    {"Fern", "Frog", 5},
    {"Hazel", "Hedgehog", 9},
    {"Robin", "Bird", 14},
    {"Moss", "Mole", 23},
    {"Dilly", "Duck", 38},
    {"Pip", "Penguin", 57},
    {"Bumble", "Bee", 92},
    {"Sorrel", "Snail", 0},
    {"Lily", "Frog", 0},
    {"Burr", "Hedgehog", 0},
    {"Wren", "Bird", 0},
}};

constexpr int AVATARS = 8;
constexpr int FIRST_ID = 1001;
/// Where the map ends.
constexpr int LAST_LEVEL = 240;
/// The higher, the more a crowd keeps to the start of the map.
constexpr double CROWD_SKEW = 3;

/// Where the cousin of this number plays: as in a real crowd, most are near the start, fewer and
/// fewer further on, and a few have come to the end. The same number always stands at the same level.
int crowdLevel(std::size_t number) {
    Random luck(number);
    const auto level = 1 + static_cast<int>(std::pow(luck.next(), CROWD_SKEW) * LAST_LEVEL);
    return std::min(level, LAST_LEVEL);
}

} // namespace

Neighbours::Neighbours() {
    for (const Creature& creature : CREATURES) {
        add(creature.name, creature.kind, creature.level);
    }
}

void Neighbours::add(std::string firstName, std::string lastName, int level) {
    const std::scoped_lock lock(_mutex);
    const auto index = static_cast<int>(_neighbours.size());
    _neighbours.push_back(
        {std::to_string(FIRST_ID + index), std::move(firstName), std::move(lastName), index % AVATARS + 1, level});
}

void Neighbours::growTo(std::size_t count, bool playing) {
    for (std::size_t number = all(playing).size() + 1; number <= count; ++number) {
        add("Cousin", std::to_string(number), playing ? crowdLevel(number) : 0);
    }
}

std::vector<Neighbour> Neighbours::all(bool playing) const {
    const std::scoped_lock lock(_mutex);
    std::vector<Neighbour> chosen = _neighbours;
    std::erase_if(chosen, [playing](const Neighbour& neighbour) { return (neighbour.level > 0) != playing; });
    return chosen;
}

std::optional<Neighbour> Neighbours::find(std::string_view id) const {
    // The ids are numbered in the order of the list, so a crowd is not searched one by one.
    int number = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    const std::scoped_lock lock(_mutex);
    const auto index = static_cast<std::size_t>(number - FIRST_ID);
    if (error != std::errc() || end != id.data() + id.size() || number < FIRST_ID || index >= _neighbours.size() ||
        _neighbours[index].id != id) {
        return std::nullopt;
    }
    return _neighbours[index];
}

} // namespace vavar
