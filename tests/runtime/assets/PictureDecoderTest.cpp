/*
 * Gives PNG files to PictureDecoders and checks when, and in what numbers, the pictures come back
 * through their completions. Decoding goes on away from the loop, but a completion runs only in a
 * later turn of it, which the tests bring about with settle() or runDue(). The decoders are kept
 * in a vector because destroying one cancels its completion.
 */
#include "runtime/assets/PictureDecoder.h"

#include "runtime/base/VirtualTime.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

namespace vavar {
namespace {

TEST(PictureDecoderTest, HandsEachOfManyPicturesOverInALaterTurnUnlessDestroyedFirst) {
    VirtualTime time;
    Owner owner;
    constexpr int PICTURES = 24;
    std::vector<int> sides(PICTURES, 0);
    std::vector<std::unique_ptr<PictureDecoder>> decoders;
    decoders.reserve(PICTURES);
    for (int i = 0; i < PICTURES; ++i) {
        // Each picture has a width of its own, i + 1, so a result handed to the wrong completion
        // would show. The sixth cannot be decoded and gives -1.
        const std::string file = i == 5 ? "not a picture" : Bitmap(i + 1, 2, Pixel::of(0x336699)).encodePng();
        decoders.push_back(std::make_unique<PictureDecoder>(
            file, PictureDecoder::Completion(
                      &owner, [&sides, i](Result<Bitmap>& picture) { sides[i] = picture ? picture->width() : -1; })));
    }
    // Its side stays 0, the sign that its completion was never called.
    decoders[7].reset();
    EXPECT_THAT(sides, testing::Each(0));

    time.settle();
    for (int i = 0; i < PICTURES; ++i) {
        EXPECT_EQ(sides[i], i == 5 ? -1 : i == 7 ? 0 : i + 1) << i;
    }
}

std::size_t threadsOfTheProcess() {
    // Linux keeps one entry here for each thread of the process.
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

TEST(PictureDecoderTest, PicturesWaitingTheirTurnHoldNoThreads) {
    VirtualTime time;
    Owner owner;
    const std::string file = Bitmap(64, 64, Pixel::of(0x336699)).encodePng();
    // Counts whatever threads earlier tests have left running, so that only new ones weigh against
    // the limit.
    const std::size_t before = threadsOfTheProcess();
    int handedOver = 0;
    std::vector<std::unique_ptr<PictureDecoder>> decoders;
    for (int i = 0; i < 48; ++i) {
        decoders.push_back(std::make_unique<PictureDecoder>(
            file, PictureDecoder::Completion(&owner, [&](Result<Bitmap>& picture) { handedOver += picture ? 1 : 0; })));
    }
    EXPECT_LE(threadsOfTheProcess(), before + OffFramePool::MOST_THREADS);
    time.settle();
    EXPECT_EQ(handedOver, 48);
}

TEST(PictureDecoderTest, OnARealClockATurnOfTheLoopTakesFewDecodedPicturesAtOnce) {
    const SystemClock clock;
    // With a real clock nothing moves by itself: each runDue() is one turn of the loop.
    Scheduler scheduler(clock);
    Owner owner;
    constexpr int PICTURES = 4;
    int handedOver = 0;
    std::vector<std::unique_ptr<PictureDecoder>> decoders;
    decoders.reserve(PICTURES);
    for (int i = 0; i < PICTURES; ++i) {
        decoders.push_back(std::make_unique<PictureDecoder>(
            Bitmap(2, 2).encodePng(), PictureDecoder::Completion(&owner, [&](Result<Bitmap>&) { ++handedOver; })));
    }
    // Time enough for all of them to be decoded, however slow the machine.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // A turn takes far less than a millisecond, so it can span at most one tick of the clock.
    scheduler.runDue();
    EXPECT_LE(handedOver, 2);

    // The rest arrive over further turns. The limit of 1000 makes a lost picture fail the test
    // instead of hanging it.
    for (int turn = 0; turn < 1000 && handedOver < PICTURES; ++turn) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        scheduler.runDue();
    }
    EXPECT_EQ(handedOver, PICTURES);
}

} // namespace
} // namespace vavar
