/*
 * Builds running particle systems from effect definitions. startTrail takes its system from
 * startParticles and moves the emitter with a tween. Neither puts the system on the display, so
 * the caller must add it to the container whose units the points are in.
 */
#include "gamePrototype/modules/level/view/fx/Particles.h"

#include "gamePrototype/display/Assets.h"
#include "gamePrototype/display/BaseSprite.h"
#include "runtime/motion/Tween.h"

namespace vavar::match3 {

namespace {
/// Disposing ends the other listeners, so it comes after them.
constexpr int LAST_TO_HEAR = -1;
} // namespace

Ref<ParticleSystem> startParticles(const EffectVO& effect, std::string_view texture, Point position) {
    auto particles = make<ParticleSystem>(*ParticleDefinition::read(Assets::instance().getXml(effect.pathShort)),
                                          BaseSprite::getTexture(texture));
    particles->addEventListener(Event::COMPLETE, {particles, &ParticleSystem::dispose}, LAST_TO_HEAR);
    particles->setEmitter(position);
    particles->start();
    return particles;
}

Ref<ParticleSystem> startTrail(std::string_view event, const Flight& flight, std::string_view texture) {
    const std::span<const EffectVO> effects = EffectVO::forEvent(event);
    if (effects.empty() || effects.front().path.empty()) {
        return nullptr;
    }
    const EffectVO& effect = effects.front();
    Ref<ParticleSystem> trail = startParticles(effect, texture.empty() ? effect.name : texture, flight.start);
    // The tween moves the emitter and not the system, so particles already thrown are not carried
    // along and form the trail. Stopping the emitter at the end lets them die out, after which
    // COMPLETE disposes the system.
    tween(trail, flight.time)
        .to(&ParticleSystem::emitterX, &ParticleSystem::setEmitterX, flight.end.x)
        .to(&ParticleSystem::emitterY, &ParticleSystem::setEmitterY, flight.end.y)
        .ease(flight.easing)
        .onComplete({trail, [emitter = trail.get()] { emitter->stop(); }});
    return trail;
}

} // namespace vavar::match3
