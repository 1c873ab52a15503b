#pragma once

#include "runtime/base/Value.h"

#include <map>

// The sections of the configuration that describe kinds of things. Each thread has its own tables;
// an entry is found by its name and by the decimal text of its id, and a later one replaces an earlier.
namespace vavar::match3 {

template <class Entry>
using Catalogue = std::map<std::string, Entry, std::less<>>;

struct GemVO {
    static thread_local Catalogue<GemVO> GEMS;
    static thread_local int amount;
    static void parse(const Value& section);

    int id = 0;
    std::string type;
    int points = 0;
};

struct BlockVO {
    static thread_local Catalogue<BlockVO> BLOCKS;
    static void parse(const Value& section);

    [[nodiscard]] bool isInner() const { return type == "inner"; }
    [[nodiscard]] bool isOuter() const { return type == "outer"; }

    int id = 0;
    std::string name;
    std::string type;
    int layers = 0;
};

struct IngredientVO {
    static thread_local Catalogue<IngredientVO> INGREDIENTS;
    static void parse(const Value& section);

    int id = 0;
    std::string name;
};

struct DecorVO {
    /// By name only.
    static thread_local Catalogue<DecorVO> DECORS;
    static void parse(const Value& section);

    int id = 0;
    std::string name;
    /// The width and the height in cells.
    std::vector<std::string> size;
};

struct MultiplierVO {
    /// By amount.
    static thread_local std::map<int, MultiplierVO> MULTIPLIERS;
    static thread_local int count;
    static void parse(const Value& section);
    /// The entry of that amount; amounts past the number of entries share the last one.
    [[nodiscard]] static const MultiplierVO* getMultiplier(int value);

    int id = 0;
    int amount = 0;
    double multiplier = 0;
};

struct BonusVO {
    static thread_local Catalogue<BonusVO> BONUSES;
    static void parse(const Value& section);

    int id = 0;
    std::string name;
    bool instant = false;
    int counter = 0;
};

} // namespace vavar::match3
