#pragma once

#include "runtime/display/Image.h"

namespace vavar {

class FrameClock;

/// An image that runs through a list of textures. It sends "complete" after each last frame.
class MovieClip final : public Image {
public:
    /// Throws without textures.
    MovieClip(std::vector<Ref<Texture>> frames, double framesPerSecond, FrameClock& clock);

    void play();
    void pause() { _ticker.cancel(); }
    /// Pauses and rewinds.
    void stop();
    [[nodiscard]] bool isPlaying() const { return _ticker.pending(); }

    [[nodiscard]] bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    [[nodiscard]] int numFrames() const { return static_cast<int>(_frames.size()); }
    [[nodiscard]] int currentFrame() const;

private:
    void advanceTime(Seconds elapsed);

    std::vector<Ref<Texture>> _frames;
    double _framesPerSecond;
    FrameClock& _clock;
    Timer _ticker;
    /// In frames, with the fraction.
    double _playhead = 0;
    bool _loop = true;
};

} // namespace vavar
