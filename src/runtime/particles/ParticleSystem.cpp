/*
 * Simulates an emitter's particles and draws them. Starting sets the emission time, releases the
 * burst and puts advanceTime on a frame clock; each frame then moves the living particles, removes
 * the expired ones and emits those that are due. Random values are drawn once, at birth, while
 * size, color and alpha are worked out from age divided by life when they are needed. Once
 * emission is over and no particle is left, the ticker is cancelled and the completion event goes
 * out.
 */
#include "runtime/particles/ParticleSystem.h"

#include "runtime/base/Scheduler.h"
#include "runtime/display/Painter.h"

#include <limits>
#include <numbers>

namespace vavar {

namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

// These pointers own nothing: the constructor adds each system and the destructor takes it out.
thread_local std::vector<ParticleSystem*> allSystems;

// Mixes each 8-bit channel on its own, so that none spills into its neighbour. Halfway from
// 0xFFFFFF to 0 each channel is 127.5, which rounds to 128 and gives 0x808080.
Color blend(Color from, Color to, double share) {
    Color color = 0;
    for (const int shift : {16, 8, 0}) {
        const double channel = std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, share);
        color |= static_cast<Color>(std::lround(channel)) << shift;
    }
    return color;
}

// Needs at least one stop and a share from 0 to 1. With stops 0, 1, 0 and a share of 0.75 the
// place is 1.5, halfway between the last two, which gives 0.5. At a share of 1 the upper index is
// held at the last stop.
double sample(const std::vector<double>& stops, double share) {
    const double place = share * static_cast<double>(stops.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const std::size_t after = std::min(before + 1, stops.size() - 1);
    return std::lerp(stops[before], stops[after], place - static_cast<double>(before));
}

} // namespace

void ParticleSystem::disposeAll() {
    // Loops over a copy, since a system destroyed along the way erases itself from allSystems.
    for (const auto& system : std::vector<Ref<ParticleSystem>>(allSystems.begin(), allSystems.end())) {
        system->dispose();
    }
}

ParticleSystem::ParticleSystem(ParticleDefinition definition, Texture* texture)
    : _definition(std::move(definition)), _texture(texture), _random(Random::shared().nextBits()) {
    if (!texture) {
        throw Error("A particle system needs a texture");
    }
    setTouchable(false);
    // Comes after the texture check: a constructor that throws gets no destructor call, so the
    // pointer would stay in the list.
    allSystems.push_back(this);
}

ParticleSystem::~ParticleSystem() {
    std::erase(allSystems, this);
}

void ParticleSystem::onDispose() {
    stop(true);
    _ticker.cancel();
    DisplayObject::onDispose();
}

void ParticleSystem::start() {
    start(Scheduler::current().frames());
}

// Particles still in the air from an earlier run are kept; only the emission time, the start of
// the trail and the owed share are reset.
void ParticleSystem::start(FrameClock& clock) {
    if (isDisposed()) {
        return;
    }
    // Infinity stays infinite however many frames are subtracted from it, so emission without a
    // duration needs no case of its own.
    _emissionLeft = _definition.duration.value_or(std::numeric_limits<Seconds>::infinity());
    _previousEmitter = _emitter;
    _owed = 0;
    for (int count = 0; count < _definition.burst; ++count) {
        emit(_emitter, 0);
    }
    _ticker = clock.everyFrame({this, &ParticleSystem::advanceTime});
}

// The ticker is left alone, so that advanceTime can see the last particles out and send the
// completion event.
void ParticleSystem::stop(bool clearParticles) {
    _emissionLeft = 0;
    if (clearParticles) {
        _particles.clear();
    }
}

void ParticleSystem::advanceTime(Seconds elapsed) {
    for (Particle& particle : _particles) {
        move(particle, elapsed);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // Comes after the loop above, because emit already moves a newborn by its age within this
    // frame; emitting first would move it twice.
    emitDue(elapsed);
    if (!isEmitting() && _particles.empty()) {
        // Cancelled before the event, so that a listener which starts the system again keeps its
        // new ticker.
        _ticker.cancel();
        dispatchEventWith(Event::COMPLETE);
    }
}

// Each particle is born where the emitter was at its moment within the frame, so that a fast
// emitter leaves an even trail rather than clumps.
void ParticleSystem::emitDue(Seconds elapsed) {
    // Emission may end partway through the frame. With 0.1 s elapsed and 0.04 s left, particles
    // are born only in the first 0.04 s and are at least 0.06 s old at its end.
    const Seconds emitting = std::min(elapsed, _emissionLeft);
    _emissionLeft -= emitting;
    // The cap bounds the loop below after a very long frame.
    _owed = std::min(_owed + emitting * _definition.rate, static_cast<double>(MAX_PARTICLES));
    while (_owed >= 1) {
        _owed -= 1;
        // At 8 particles a second, a frame of 0.5 s owes 4, with ages 0.375, 0.25, 0.125 and 0.
        // Neither division meets a zero: without a rate or elapsed time nothing is added, and the
        // loop always leaves less than one owed.
        const Seconds age = _owed / _definition.rate + (elapsed - emitting);
        emit(_emitter + (_previousEmitter - _emitter) * (age / elapsed), age);
    }
    _previousEmitter = _emitter;
}

void ParticleSystem::emit(Point origin, Seconds age) {
    const Seconds life = draw(_definition.life);
    // Also turns away a life of zero or less, which keeps the divisions by life elsewhere valid.
    if (age >= life || _particles.size() >= MAX_PARTICLES) {
        return;
    }
    const Point area = _definition.area;
    const double heading = draw(_definition.angle) * RADIANS_PER_DEGREE;

    Particle& particle = _particles.emplace_back();
    particle.life = life;
    particle.position = origin + Point{draw({-area.x, area.x}), draw({-area.y, area.y})};
    particle.velocity = Point{std::cos(heading), std::sin(heading)} * draw(_definition.speed);
    particle.rotation = draw(_definition.rotation) * RADIANS_PER_DEGREE;
    particle.spin = draw(_definition.spin) * RADIANS_PER_DEGREE;
    particle.startSize = _definition.startSize ? draw(*_definition.startSize) : _texture->width();
    particle.endSize = _definition.endSize ? draw(*_definition.endSize) : particle.startSize;
    move(particle, age);
}

void ParticleSystem::move(Particle& particle, Seconds elapsed) const {
    const Point before = particle.velocity;
    // Drag shrinks the velocity exponentially, and the position then advances by the mean of the
    // old and new velocities. From rest, with gravity 100 and no drag, 0.5 s gives a velocity of
    // 50 and a shift of 12.5.
    particle.velocity = before * std::exp(-_definition.drag * elapsed) + _definition.gravity * elapsed;
    particle.position = particle.position + (before + particle.velocity) * (elapsed / 2);
    particle.rotation += particle.spin * elapsed;
    particle.age += elapsed;
}

Matrix ParticleSystem::placement(const Particle& particle) const {
    const double size = std::lerp(particle.startSize, particle.endSize, particle.age / particle.life);
    // The size is a width, and the height follows in proportion: a size of 32 on a texture 64 wide
    // halves both. The pivot at the texture's middle puts the particle's center at its position.
    const double scale = size / _texture->width();
    const Pose pose{
        .x = particle.position.x,
        .y = particle.position.y,
        .pivotX = _texture->width() / 2,
        .pivotY = _texture->height() / 2,
        .scaleX = scale,
        .scaleY = scale,
        .rotation = particle.rotation,
    };
    return pose.toMatrix();
}

Rectangle ParticleSystem::drawnBoundsUnder(const Matrix& matrix) const {
    Rectangle covered;
    for (const Particle& particle : _particles) {
        covered =
            covered.united(placement(particle).then(matrix).mapBounds({0, 0, _texture->width(), _texture->height()}));
    }
    return covered;
}

void ParticleSystem::render(Painter& painter) {
    for (const Particle& particle : _particles) {
        const double share = particle.age / particle.life;
        // The definition accepts alphas outside 0 to 1, so they are clamped here, after the
        // interpolation.
        const Paint paint{
            .color = blend(_definition.startColor, _definition.endColor, share),
            .alpha = std::clamp(sample(_definition.alphas, share), 0.0, 1.0),
            .blendMode = _definition.blendMode,
        };
        painter.drawTexture(*_texture, placement(particle), paint);
    }
}

} // namespace vavar
