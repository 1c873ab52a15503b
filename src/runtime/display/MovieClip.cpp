/*
 * Advances a playhead with the frame clock and shows the texture it has reached. `play` registers
 * `advanceTime` with the clock, and the ticker it gets back is also the record of whether the clip
 * is playing.
 */
#include "runtime/display/MovieClip.h"

#include "runtime/base/FrameClock.h"

namespace vavar {

// The base is built before `_frames`, so `frames` is still whole when its first texture is taken.
// An empty list passes null, which `Image` refuses.
MovieClip::MovieClip(std::vector<Ref<Texture>> frames, double framesPerSecond, FrameClock& clock)
    : Image(frames.empty() ? nullptr : frames.front().get()),
      _frames(std::move(frames)),
      _framesPerSecond(framesPerSecond),
      _clock(clock) {
    if (!(framesPerSecond > 0)) {
        throw Error("The frame rate must be above 0");
    }
}

void MovieClip::play() {
    if (!isPlaying()) {
        _ticker = _clock.everyFrame({this, &MovieClip::advanceTime});
    }
}

void MovieClip::stop() {
    pause();
    _playhead = 0;
    setTexture(_frames.front());
}

int MovieClip::currentFrame() const {
    // Without looping the playhead can stop at or past the end, so it is held to the last frame.
    return std::min(static_cast<int>(_playhead), numFrames() - 1);
}

void MovieClip::advanceTime(Seconds elapsed) {
    _playhead += elapsed * _framesPerSecond;
    const bool reachedEnd = _playhead >= numFrames();
    if (_loop) {
        _playhead = std::fmod(_playhead, numFrames());
    } else if (reachedEnd) {
        pause();
    }
    setTexture(_frames[currentFrame()]);
    if (reachedEnd) {
        // Sent last, so that listeners find the playhead, the ticker and the texture already
        // settled.
        dispatchEventWith(Event::COMPLETE);
    }
}

} // namespace vavar
