#pragma once

#include "runtime/base/Random.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Texture.h"
#include "runtime/particles/ParticleDefinition.h"

namespace vavar {

class FrameClock;

/// An emitter and the particles that it has in the air. Moving the emitter leaves them where they
/// are, which makes a trail. It sends "complete" when it has stopped emitting and the last
/// particle has gone. It has no size and takes no touches.
class ParticleSystem final : public DisplayObject {
public:
    static constexpr std::size_t MAX_PARTICLES = 1000;

    /// Disposes every particle system of this thread.
    static void disposeAll();

    /// Throws without a texture.
    ParticleSystem(ParticleDefinition definition, Texture* texture);
    ~ParticleSystem() override;

    [[nodiscard]] const ParticleDefinition& definition() const { return _definition; }

    [[nodiscard]] double emitterX() const { return _emitter.x; }
    [[nodiscard]] double emitterY() const { return _emitter.y; }
    void setEmitterX(double x) { _emitter.x = x; }
    void setEmitterY(double y) { _emitter.y = y; }
    void setEmitter(Point position) { _emitter = position; }

    /// Emits for the definition's duration, or until stopped if it has none. The system stays on
    /// the clock (by default the shared one) until it completes.
    void start();
    void start(FrameClock& clock);
    /// The particles in the air live out their life unless they are cleared.
    void stop(bool clearParticles = false);

    [[nodiscard]] bool isEmitting() const { return _emissionLeft > 0; }
    [[nodiscard]] std::size_t numParticles() const { return _particles.size(); }

    [[nodiscard]] Rectangle localBounds() const override { return {}; }
    [[nodiscard]] Rectangle drawnBoundsUnder(const Matrix& matrix) const override;
    void render(Painter& painter) override;

private:
    struct Particle {
        Point position;
        Point velocity;
        double rotation = 0;
        double spin = 0;
        double startSize = 0;
        double endSize = 0;
        Seconds age = 0;
        Seconds life = 0;
    };

    void onDispose() override;

    void advanceTime(Seconds elapsed);
    void emitDue(Seconds elapsed);
    void emit(Point origin, Seconds age);
    void move(Particle& particle, Seconds elapsed) const;
    [[nodiscard]] double draw(ParticleDefinition::Range range) { return _random.between(range.low, range.high); }
    /// From the texture's units to the system's.
    [[nodiscard]] Matrix placement(const Particle& particle) const;

    ParticleDefinition _definition;
    Ref<Texture> _texture;
    Random _random;
    std::vector<Particle> _particles;
    Point _emitter;
    Point _previousEmitter;
    Seconds _emissionLeft = 0;
    /// The share of the next particle that the rate has already earned.
    double _owed = 0;
    Timer _ticker;
};

} // namespace vavar
