#pragma once

#include "gamePrototype/display/BaseSprite.h"
#include "gamePrototype/modules/level/view/fx/Particles.h"

namespace vavar::match3 {

/// A trail of one picture that flies from point to point, such as a collected gem's stars on their
/// way to the goal. It disposes itself when its last particle has gone.
class StarFX final : public BaseSprite {
public:
    explicit StarFX(std::string graphicId) : _graphicId(std::move(graphicId)) {}

    void init(const Flight& flight, std::string_view trailEvent = EffectVO::DROP_TRACE) {
        const Ref<ParticleSystem> trail = startTrail(trailEvent, flight, _graphicId);
        if (!trail) {
            dispose();
            return;
        }
        trail->addEventListener(Event::COMPLETE, {this, &StarFX::dispose});
        addChild(trail);
    }

private:
    std::string _graphicId;
};

} // namespace vavar::match3
