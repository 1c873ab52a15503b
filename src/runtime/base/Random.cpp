/*
 * Steps a 64-bit state by a constant and scrambles a copy for each number, so equal seeds give
 * equal sequences.
 */
#include "runtime/base/Random.h"

#include <random>

namespace vavar {

Random& Random::shared() {
    thread_local Random generator;
    return generator;
}

std::uint64_t Random::freshSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32U) | device();
}

std::uint64_t Random::nextBits() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
    return bits ^ (bits >> 31U);
}

double Random::next() {
    // Keeps 53 bits, which a double holds exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(nextBits() >> 11U) * 0x1.0p-53;
}

} // namespace vavar
