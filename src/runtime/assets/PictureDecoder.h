#pragma once

#include "runtime/base/Callback.h"
#include "runtime/display/Bitmap.h"

#include <future>

namespace vavar {

/// Decodes a picture on a thread of its own and hands it over in a later turn of the loop, unless
/// the decoder is destroyed first. On a virtual clock that takes no time.
class PictureDecoder final : public Owner {
public:
    using Completion = Callback<Result<Bitmap>&>;

    PictureDecoder(std::string bytes, Completion completion);

private:
    void poll();

    std::future<Result<Bitmap>> _picture;
    Completion _completion;
};

} // namespace vavar
