#pragma once

#include "gamePlatform/display/map/IAnimatable.h"
#include "jiv/JivClip.h"

namespace vavar {

/// The companions who stand at the current level. They pop up, idle, wave now and then, and duck
/// while their button is held down.
class MapLevelCharacter final : public JivClip, public IAnimatable {
public:
    explicit MapLevelCharacter(Timeline* timeline) : JivClip(timeline, true) {}

    void setPushed(bool pushed);
    void advanceTime(Seconds elapsed) override;

private:
    void onCreate() override;
    void onStop();
    void perform(std::string_view sequence);

    /// The last sequence that was started; one of the constant names.
    std::string_view _performing;
};

} // namespace vavar
