#include "drive/FrameStats.h"

#include "runtime/base/Json.h"
#include "runtime/display/TexturePage.h"

#include <fstream>
#include <unistd.h>

namespace vavar::drive {
namespace {

constexpr double MEBIBYTE = 1 << 20;

double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

double residentBytes() {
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
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(share * static_cast<double>(frames.size())));
    const auto place = frames.begin() + rank - 1;
    std::ranges::nth_element(frames, place, {}, field);
    return rounded((*place).*field);
}

} // namespace

std::string FrameStats::takeReport() {
    std::vector<FrameCost> frames = std::exchange(_frames, {});
    return toJson(Value::object({
        {"frames", frames.size()},
        {"cpuMsP99", percentile(frames, &FrameCost::cpuMs, 0.99)},
        {"frameMsP99", percentile(frames, &FrameCost::frameMs, 0.99)},
        {"frameMsMax", percentile(frames, &FrameCost::frameMs, 1)},
        {"drawCallsMax", percentile(frames, &FrameCost::drawCalls, 1)},
        {"liveObjects", Object::liveCount()},
        {"residentMiB", rounded(residentBytes() / MEBIBYTE)},
        {"textureMiB", rounded(static_cast<double>(TexturePage::totalBytes()) / MEBIBYTE)},
    }));
}

} // namespace vavar::drive
