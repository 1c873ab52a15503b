/*
 * Advances tweens frame by frame: the time past the delay becomes a round and a ratio within it,
 * then an eased progress written to every track. Callbacks may stop the tween, so running() is
 * asked again after onStart and onUpdate. A per-thread index by target, which does not own the
 * tweens, serves stopAllOf() and anyOf().
 */
#include "runtime/motion/Tween.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace vavar {
namespace {

// Frame times are rounded to microseconds; a tween must not last a frame longer for that.
constexpr double TOLERANCE = 1e-5;

std::unordered_multimap<const Owner*, Tween*>& tweensByTarget() {
    thread_local std::unordered_multimap<const Owner*, Tween*> tweens;
    return tweens;
}

} // namespace

Tween::Tween(const Owner* target, FrameClock& clock, Plan plan) : _target(target), _plan(std::move(plan)) {
    tweensByTarget().emplace(_target, this);
    // The clock holds the tween for as long as it runs.
    _ticker = clock.everyFrame({target, [self = Ref(this)](Seconds elapsed) { self->advance(elapsed); }});
}

Tween::~Tween() {
    const auto [first, last] = tweensByTarget().equal_range(_target);
    // A target may have several tweens, so only this one's entry is erased.
    tweensByTarget().erase(std::find_if(first, last, [this](const auto& entry) { return entry.second == this; }));
}

void Tween::stop() {
    _ticker.cancel();
}

void Tween::stopAllOf(const Owner* target) {
    const auto [first, last] = tweensByTarget().equal_range(target);
    std::for_each(first, last, [](const auto& entry) { entry.second->stop(); });
}

bool Tween::anyOf(const Owner* target) {
    const auto [first, last] = tweensByTarget().equal_range(target);
    return std::any_of(first, last, [](const auto& entry) { return entry.second->running(); });
}

void Tween::advance(Seconds elapsed) {
    _time += _plan.countsFrames ? 1 : elapsed;
    const double time = _time - _plan.delay;
    if (time < 0) {
        return;
    }
    if (!_begun) {
        begin();
    }
    if (!running()) {
        return;
    }

    // Keeps a duration of zero from causing a division by zero below.
    const double duration = std::max(_plan.duration, TOLERANCE / 2);
    const double period = duration + _plan.repeatDelay;
    // No pause follows the last round: 2 repeats of 0.3 s with pauses of 0.1 s end at 2 * 0.4 +
    // 0.3 = 1.1 s.
    if (_plan.repeats != FOREVER && time + TOLERANCE >= _plan.repeats * period + duration) {
        show(_plan.repeats, 1);
        if (running()) {
            stop();
            _plan.onComplete();
        }
        return;
    }
    const double round = std::floor(time / period);
    // During a pause the ratio would exceed 1, so it is capped and the round's end value holds.
    show(round, std::min((time - round * period) / duration, 1.0));
}

void Tween::begin() {
    _begun = true;
    _plan.onStart();
    if (running()) {
        // Read after onStart, so that callback can still set the starting values.
        for (Track& track : _plan.tracks) {
            track.from = track.read();
        }
    }
}

void Tween::show(double round, double ratio) {
    if (_plan.yoyo && std::fmod(round, 2) == 1) {
        ratio = 1 - ratio;
    }
    // The easing is skipped at 0 and 1, so a round ends exactly on its values whatever the curve
    // returns there.
    const double progress = ratio > 0 && ratio < 1 ? _plan.easing(ratio) : ratio;
    for (const Track& track : _plan.tracks) {
        track.write(std::lerp(track.from, track.to, progress));
    }
    _plan.onUpdate(progress);
}

} // namespace vavar
