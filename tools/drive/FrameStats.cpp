/*
 * Gathers the cost of frames as they come and turns them into a line of JSON on demand. A report
 * empties the list of frames and moves the mark from which the next one measures real time, so
 * each report covers its own stretch of the run. The time of the first picture is kept for the
 * whole run instead. Memory figures are read from Linux's /proc at the moment of the report.
 */
#include "drive/FrameStats.h"

#include "runtime/base/Json.h"
#include "runtime/display/TexturePage.h"

#include <fstream>
#include <unistd.h>

namespace vavar::drive {
namespace {

constexpr double MEBIBYTE = 1 << 20;

// Keeps three decimals, so 16.66667 becomes 16.667.
double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// As early as the program's own code can tell.
const auto PROCESS_START = std::chrono::steady_clock::now();

double millisecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

/// The most that the process has held in memory so far, in bytes.
double peakResidentBytes() {
    // The kernel gives this figure in units of 1024 bytes, so "VmHWM: 2048 kB" yields 2097152. The
    // text before the first digit is cut off because std::stod cannot read past the label. Without
    // such a line the result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(line.find_first_of("0123456789"))) * 1024;
        }
    }
    return 0;
}

double residentBytes() {
    // The first two numbers in statm are the total and the resident size, both in pages, so the
    // first is read merely to get past it.
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE));
}

/// The value that this share of the frames stays within.
template <class Field>
double percentile(std::vector<FrameCost>& frames, Field FrameCost::*field, double share) {
    if (frames.empty()) {
        return 0;
    }
    // Nearest rank, counted from 1: of 150 frames a share of 0.99 gives ceil(148.5) = 149, which
    // is index 148. A share of 1 gives the maximum. The share must be above 0, or the place would
    // lie before the first frame.
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(share * static_cast<double>(frames.size())));
    const auto place = frames.begin() + rank - 1;
    // This reorders the caller's frames, so nothing may rely on their order afterwards.
    std::ranges::nth_element(frames, place, {}, field);
    return rounded((*place).*field);
}

} // namespace

// The first report therefore measures from the start of the process, not from the making of this
// object.
FrameStats::FrameStats() : _lastReport(PROCESS_START) {}

void FrameStats::add(const FrameCost& cost) {
    _frames.push_back(cost);
    // Frames without draw calls are passed over, and once the time is set it stays.
    if (!_firstPictureMs && cost.drawCalls > 0) {
        _firstPictureMs = millisecondsBetween(PROCESS_START, Stopwatch::now());
    }
}

std::string FrameStats::takeReport() {
    std::vector<FrameCost> frames = std::exchange(_frames, {});
    const auto now = Stopwatch::now();
    const double wallMs = millisecondsBetween(std::exchange(_lastReport, now), now);
    // A live game waits for the screen between frames, so no frame takes less than its share of a second.
    double waitedMs = 0;
    // At 60 frames a second a frame that took 10 ms would add 6.667 ms. One that took longer than
    // its share adds nothing.
    for (const FrameCost& frame : frames) {
        waitedMs += std::max(0.0, 1000.0 / FrameClock::FRAME_RATE - frame.frameMs);
    }
    return toJson(Value::object({
        {"frames", frames.size()},
        {"wallMs", rounded(wallMs)},
        {"liveMs", rounded(wallMs + waitedMs)},
        {"firstPictureMs", _firstPictureMs ? Value(rounded(*_firstPictureMs)) : Value(nullptr)},
        {"cpuMsP99", percentile(frames, &FrameCost::cpuMs, 0.99)},
        {"frameMsP99", percentile(frames, &FrameCost::frameMs, 0.99)},
        {"frameMsMax", percentile(frames, &FrameCost::frameMs, 1)},
        {"drawCallsMax", percentile(frames, &FrameCost::drawCalls, 1)},
        {"liveObjects", Object::liveCount()},
        {"residentMiB", rounded(residentBytes() / MEBIBYTE)},
        {"peakMiB", rounded(peakResidentBytes() / MEBIBYTE)},
        {"textureMiB", rounded(static_cast<double>(TexturePage::totalBytes()) / MEBIBYTE)},
    }));
}

} // namespace vavar::drive
