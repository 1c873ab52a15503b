#pragma once

#include "runtime/simulator/Simulator.h"

namespace vavar::drive {

/// Collects what frames cost.
class FrameStats {
public:
    void add(const FrameCost& cost) { _frames.push_back(cost); }
    /// One line of JSON on the frames since the last report.
    [[nodiscard]] std::string takeReport();

private:
    std::vector<FrameCost> _frames;
};

} // namespace vavar::drive
