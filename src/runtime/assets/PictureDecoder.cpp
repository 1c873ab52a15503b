#include "runtime/assets/PictureDecoder.h"

#include <SDL_thread.h>

#include <condition_variable>
#include <mutex>

namespace vavar {
namespace {

/// Lets a decoder start once all but a few of those made before it have decoded, and all but a
/// few more have been handed over.
struct Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::uint64_t made = 0;
    std::uint64_t decoded = 0;
    std::uint64_t handedOver = 0;
};

Queue& queue() {
    static Queue shared;
    return shared;
}

/// On a real clock a frame hands over at most one picture, however many were decoded meanwhile: at
/// most one in any millisecond.
bool takeTurnToHandOver() {
    thread_local Milliseconds lastHandedOver = -1;
    const Scheduler& scheduler = Scheduler::current();
    if (scheduler.movesByItself() && scheduler.uptime() == lastHandedOver) {
        return false;
    }
    lastHandedOver = scheduler.uptime();
    return true;
}

} // namespace

void forgetThreadPictures() {
    SDL_TLSCleanup();
}

std::future<Result<Bitmap>> decodeInBackground(std::string bytes) {
    return decodeOnOwnThread([bytes = std::move(bytes)] { return Bitmap::decode(bytes); });
}

struct PictureDecoder::Turn {
    std::uint64_t number = 0;
    bool abandoned = false;
    bool decoded = false;
    bool handedOver = false;

    /// False if the decoder went before its turn came.
    bool await() {
        Queue& all = queue();
        std::unique_lock lock(all.mutex);
        all.changed.wait(lock, [&] {
            return abandoned || (number < all.decoded + MOST_DECODING && number < all.handedOver + MOST_AT_ONCE);
        });
        return !abandoned;
    }

    void finishDecoding() { count(decoded, &Queue::decoded); }

    void handOver() {
        finishDecoding();
        count(handedOver, &Queue::handedOver);
    }

    void abandon() {
        Queue& all = queue();
        {
            const std::lock_guard lock(all.mutex);
            abandoned = true;
        }
        all.changed.notify_all();
    }

private:
    static void count(bool& done, std::uint64_t Queue::*counter) {
        Queue& all = queue();
        {
            const std::lock_guard lock(all.mutex);
            if (std::exchange(done, true)) {
                return;
            }
            ++(all.*counter);
        }
        all.changed.notify_all();
    }
};

PictureDecoder::PictureDecoder(std::string bytes, Completion completion, Preparation prepare)
    : _turn(std::make_shared<Turn>()), _completion(std::move(completion)) {
    {
        const std::lock_guard lock(queue().mutex);
        _turn->number = queue().made++;
    }
    _picture =
        decodeOnOwnThread([bytes = std::move(bytes), turn = _turn, prepare = std::move(prepare)]() -> Result<Bitmap> {
            if (!turn->await()) {
                return Failure{"The decoder went first"};
            }
            auto picture = Bitmap::decode(bytes);
            if (picture && prepare) {
                prepare(*picture);
            }
            turn->finishDecoding();
            return picture;
        });
    Scheduler::current().post({this, &PictureDecoder::poll});
}

PictureDecoder::~PictureDecoder() {
    if (_picture.valid()) {
        _turn->abandon();
        _picture.wait();
    }
    _turn->handOver();
}

void PictureDecoder::poll() {
    if (!hasEnded(_picture) || !takeTurnToHandOver()) {
        lookAgainSoon({this, &PictureDecoder::poll});
        return;
    }
    auto picture = _picture.get();
    _turn->handOver();
    const Completion completion = std::move(_completion);
    completion(picture);
}

} // namespace vavar
