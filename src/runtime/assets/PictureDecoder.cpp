#include "runtime/assets/PictureDecoder.h"

#include "runtime/base/Scheduler.h"

namespace vavar {
namespace {

constexpr std::chrono::microseconds WAIT_SLICE{250};

} // namespace

PictureDecoder::PictureDecoder(std::string bytes, Completion completion)
    : _picture(std::async(
          std::launch::async, [](std::string encoded) { return Bitmap::decode(encoded); }, std::move(bytes))),
      _completion(std::move(completion)) {
    Scheduler::current().post({this, &PictureDecoder::poll});
}

// Waiting ends when the scheduler's clock ticks. A real clock thus gets on with its frame, while
// a virtual one stands still until the picture is there, however busy the machine is.
void PictureDecoder::poll() {
    Scheduler& scheduler = Scheduler::current();
    const Milliseconds start = scheduler.uptime();
    while (_picture.wait_for(WAIT_SLICE) != std::future_status::ready) {
        if (scheduler.uptime() != start) {
            scheduler.post({this, &PictureDecoder::poll});
            return;
        }
    }
    auto picture = _picture.get();
    const Completion completion = std::move(_completion);
    completion(picture);
}

} // namespace vavar
