#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace vavar {

/// A seeded generator (SplitMix64) that gives the same numbers with every compiler and library.
/// Whatever must be repeatable keeps one of its own.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    /// This thread's generator for everything else, and for seeding the others. The application
    /// seeds it at the start.
    [[nodiscard]] static Random& shared();
    /// A seed that differs from run to run.
    [[nodiscard]] static std::uint64_t freshSeed();

    std::uint64_t nextBits();
    /// From 0 up to, but not including, 1.
    double next();
    double between(double low, double high) { return low + next() * (high - low); }
    /// From 0 to `count` - 1; 0 if there is nothing to choose from.
    int below(int count) { return count > 0 ? static_cast<int>(next() * count) : 0; }

    template <class Range>
    auto& pick(Range& range) {
        return range[static_cast<std::size_t>(below(static_cast<int>(std::size(range))))];
    }

    template <class Range>
    void shuffle(Range& range) {
        for (std::size_t left = std::size(range); left > 1; --left) {
            std::swap(range[left - 1], range[static_cast<std::size_t>(below(static_cast<int>(left)))]);
        }
    }

private:
    std::uint64_t _state;
};

} // namespace vavar
