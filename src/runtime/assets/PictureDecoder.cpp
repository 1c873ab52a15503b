#include "runtime/assets/PictureDecoder.h"

#include "runtime/base/Scheduler.h"

#include <SDL_thread.h>

namespace vavar {
namespace {

constexpr std::chrono::microseconds WAIT_SLICE{250};

Result<Bitmap> decodeAndCleanUp(const std::string& bytes) {
    auto picture = Bitmap::decode(bytes);
    // SDL frees what it keeps for a thread by itself only on the threads that it started.
    SDL_TLSCleanup();
    return picture;
}

} // namespace

PictureDecoder::PictureDecoder(std::string bytes, Completion completion)
    : _picture(std::async(std::launch::async, decodeAndCleanUp, std::move(bytes))), _completion(std::move(completion)) {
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
