/*
 * Keeps the figure moving by chaining sequences that play once: each EVENT_STOP picks the next,
 * while setPushed() cuts in at once. _performing holds the current one for both to consult.
 */
#include "gamePlatform/display/map/elements/MapLevelCharacter.h"

#include "gamePlatform/display/map/MapEvents.h"
#include "runtime/base/Random.h"

namespace vavar {
namespace {

constexpr std::string_view APPEARANCE = "Appearance_1";
constexpr std::string_view IDLE = "Idle_1";
constexpr std::string_view WAVE = "Idle_2";
constexpr std::string_view PUSHED = "Pushed";

constexpr double SCALE = 2;
constexpr double IDLE_CHANCE = 0.7;

} // namespace

void MapLevelCharacter::onCreate() {
    JivClip::onCreate();
    setScale(SCALE);
    setLoop(false);
    setTouchable(false);
    addEventListener(EVENT_STOP, {this, &MapLevelCharacter::onStop});
    perform(APPEARANCE);
}

void MapLevelCharacter::setPushed(bool pushed) {
    // Repeated calls with the same value don't restart a sequence that is already playing.
    if (const std::string_view wanted = pushed ? PUSHED : IDLE; wanted != _performing) {
        perform(wanted);
    }
}

void MapLevelCharacter::advanceTime(Seconds elapsed) {
    JivClip::advanceTime(elapsed);
    dispatchEventWith(MapElementEvent::BOUNDS_CHANGE);
}

void MapLevelCharacter::onStop() {
    if (_performing != PUSHED) {
        // After an idle, a wave follows in about 30% of cases; after a wave, always an idle, so
        // two waves never come in a row.
        perform(Random::shared().next() < IDLE_CHANCE || _performing == WAVE ? IDLE : WAVE);
    }
}

void MapLevelCharacter::perform(std::string_view sequence) {
    _performing = sequence;
    play(sequence);
}

} // namespace vavar
