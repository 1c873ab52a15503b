#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/OffFrame.h"
#include "runtime/base/Scheduler.h"
#include "runtime/display/Bitmap.h"

namespace vavar {

/// Starts a job that decodes pictures, and touches nothing else, off the frame.
template <class Job>
[[nodiscard]] std::future<std::invoke_result_t<Job>> decodeOffFrame(Job job) {
    return startOffFrame([job = std::move(job)] {
        auto result = job();
        forgetThreadPictures();
        return result;
    });
}

/// Starts decoding a picture off the frame.
[[nodiscard]] std::future<Result<Bitmap>> decodeInBackground(std::string bytes);

/// Decodes a picture off the frame and hands it over in a later turn of the loop, unless the decoder
/// is destroyed first. On a virtual clock that takes no time. Only a few pictures are decoded or
/// waiting to be handed over at a time, in the order that their decoders were made, so that a
/// screenful of large pictures is not all in memory at once; the others wait their turn without
/// holding a thread.
class PictureDecoder final : public Owner {
public:
    using Completion = Callback<Result<Bitmap>&>;
    /// Changes the picture on the decoding thread, so that the frame that takes it over does not.
    /// It must touch nothing but the picture and what it holds itself.
    using Preparation = std::function<void(Bitmap&)>;

    static constexpr std::uint64_t MOST_DECODING = 4;
    /// Decoding or waiting to be handed over.
    static constexpr std::uint64_t MOST_AT_ONCE = 8;

    PictureDecoder(std::string bytes, Completion completion, Preparation prepare = {});
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    ~PictureDecoder() override;

private:
    struct Turn;

    void poll();

    std::shared_ptr<Turn> _turn;
    Completion _completion;
};

} // namespace vavar
