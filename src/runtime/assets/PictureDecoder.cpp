#include "runtime/assets/PictureDecoder.h"

#include <SDL_thread.h>

namespace vavar {

void forgetThreadPictures() {
    SDL_TLSCleanup();
}

std::future<Result<Bitmap>> decodeInBackground(std::string bytes) {
    return decodeOnOwnThread([bytes = std::move(bytes)] { return Bitmap::decode(bytes); });
}

PictureDecoder::PictureDecoder(std::string bytes, Completion completion)
    : _picture(decodeInBackground(std::move(bytes))), _completion(std::move(completion)) {
    Scheduler::current().post({this, &PictureDecoder::poll});
}

void PictureDecoder::poll() {
    if (!hasEnded(_picture)) {
        Scheduler::current().post({this, &PictureDecoder::poll});
        return;
    }
    auto picture = _picture.get();
    const Completion completion = std::move(_completion);
    completion(picture);
}

} // namespace vavar
