#include "runtime/assets/PictureDecoder.h"

#include <map>
#include <mutex>

namespace vavar {

struct PictureDecoder::Turn {
    std::uint64_t number = 0;
    std::string bytes;
    Preparation prepare;
    /// Set once the turn has come and the picture is being decoded.
    std::shared_ptr<OffFramePool::Job> job;
    /// Written by the job, read once it has ended.
    std::optional<Result<Bitmap>> picture;
    bool abandoned = false;
    bool decoded = false;
    bool handedOver = false;

    /// Decodes, unless the decoder went meanwhile.
    void decode();
    void finishDecoding() { count(decoded, &Queue::decoded); }
    void handOver() {
        finishDecoding();
        count(handedOver, &Queue::handedOver);
    }

    /// Lets a decoder start once all but a few of those made before it have decoded, and all but a
    /// few more have been handed over. Turns start on the loop's thread, in the order they were made.
    struct Queue {
        std::mutex mutex;
        std::uint64_t made = 0;
        std::uint64_t decoded = 0;
        std::uint64_t handedOver = 0;
        std::map<std::uint64_t, std::shared_ptr<Turn>> waiting;
    };

    /// It outlives the pool's threads, which may still be decoding at the exit.
    static Queue& queue() {
        static auto* const shared = new Queue;
        return *shared;
    }

    /// Starts the turns that may start.
    static void admit();

private:
    static void count(bool& done, std::uint64_t Queue::*counter) {
        Queue& all = queue();
        const std::lock_guard lock(all.mutex);
        if (!std::exchange(done, true)) {
            ++(all.*counter);
        }
    }
};

namespace {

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

std::future<Result<Bitmap>> decodeInBackground(std::string bytes) {
    return decodeOffFrame([bytes = std::move(bytes)] { return Bitmap::decode(bytes); });
}

void PictureDecoder::Turn::decode() {
    bool gone = false;
    {
        const std::lock_guard lock(queue().mutex);
        gone = abandoned;
    }
    if (!gone) {
        Result<Bitmap> made = Bitmap::decode(bytes);
        if (made && prepare) {
            prepare(*made);
        }
        picture.emplace(std::move(made));
    }
    forgetThreadPictures();
    std::string().swap(bytes);
    prepare = nullptr;
    finishDecoding();
}

void PictureDecoder::Turn::admit() {
    Queue& all = queue();
    std::vector<std::shared_ptr<Turn>> starting;
    {
        const std::lock_guard lock(all.mutex);
        while (!all.waiting.empty()) {
            const auto first = all.waiting.begin();
            const std::uint64_t number = first->first;
            if (number >= all.decoded + MOST_DECODING || number >= all.handedOver + MOST_AT_ONCE) {
                break;
            }
            starting.push_back(std::move(first->second));
            all.waiting.erase(first);
        }
    }
    for (const std::shared_ptr<Turn>& turn : starting) {
        turn->job = OffFramePool::shared().submit([turn] { turn->decode(); });
    }
}

PictureDecoder::PictureDecoder(std::string bytes, Completion completion, Preparation prepare)
    : _turn(std::make_shared<Turn>()), _completion(std::move(completion)) {
    _turn->bytes = std::move(bytes);
    _turn->prepare = std::move(prepare);
    {
        Turn::Queue& all = Turn::queue();
        const std::lock_guard lock(all.mutex);
        _turn->number = all.made++;
        all.waiting.emplace(_turn->number, _turn);
    }
    Turn::admit();
    Scheduler::current().post({this, &PictureDecoder::poll});
}

PictureDecoder::~PictureDecoder() {
    {
        Turn::Queue& all = Turn::queue();
        const std::lock_guard lock(all.mutex);
        _turn->abandoned = true;
        all.waiting.erase(_turn->number);
    }
    // A picture that is being decoded is let go of where it was made; the job holds all it needs.
    _turn->job.reset();
    _turn->handOver();
    Turn::admit();
}

void PictureDecoder::poll() {
    Turn::admit();
    if (!_turn->job || !OffFramePool::shared().hasEnded(*_turn->job) || !takeTurnToHandOver()) {
        lookAgainSoon({this, &PictureDecoder::poll});
        return;
    }
    Result<Bitmap> picture = _turn->picture ? std::move(*_turn->picture) : Failure{"The picture was not decoded"};
    _turn->picture.reset();
    _turn->handOver();
    Turn::admit();
    const Completion completion = std::move(_completion);
    completion(picture);
}

} // namespace vavar
