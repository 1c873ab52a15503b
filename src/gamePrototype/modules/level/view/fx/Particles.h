#pragma once

#include "gamePrototype/settings/EffectVO.h"
#include "runtime/motion/Easing.h"
#include "runtime/particles/ParticleSystem.h"

namespace vavar::match3 {

/// The way of a trail, in the units of the container that it is shown in.
struct Flight {
    Point start;
    Point end;
    Seconds time = 0;
    Easing easing = ease::linear;
};

/// Starts an effect's particles at a point. They dispose themselves when the last one has gone.
[[nodiscard]] Ref<ParticleSystem> startParticles(const EffectVO& effect, std::string_view texture, Point position);

/// The same for the first effect of an event, with an emitter that makes a flight and then stops.
/// Without a texture it takes the effect's. Null if the event has no effect.
[[nodiscard]] Ref<ParticleSystem> startTrail(std::string_view event, const Flight& flight,
                                             std::string_view texture = {});

} // namespace vavar::match3
