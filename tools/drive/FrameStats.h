#pragma once

#include "runtime/simulator/Simulator.h"

#include <chrono>

namespace vavar::drive {

/// Collects what frames cost, and how long the run has taken on the real clock.
class FrameStats {
public:
    FrameStats();

    void add(const FrameCost& cost);
    /// One line of JSON on the frames since the last report.
    [[nodiscard]] std::string takeReport();

private:
    using Stopwatch = std::chrono::steady_clock;

    std::vector<FrameCost> _frames;
    Stopwatch::time_point _lastReport;
    /// Since the process started, when the first frame that drew anything was shown.
    std::optional<double> _firstPictureMs;
};

} // namespace vavar::drive
