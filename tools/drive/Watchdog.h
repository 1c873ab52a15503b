#pragma once

#include "runtime/simulator/Simulator.h"

namespace vavar::drive {

/// Looks after every frame at what must hold whatever the player does: no balance is negative, and
/// no preloader stays.
class Watchdog final : public Owner {
public:
    explicit Watchdog(Simulator& phone);

    /// Throws the first fault that it has seen.
    void check() const;

private:
    void watchBalances();
    void watchPreloader();
    void report(std::string fault);

    Simulator& _phone;
    int _framesPreloading = 0;
    std::optional<std::string> _fault;
};

} // namespace vavar::drive
