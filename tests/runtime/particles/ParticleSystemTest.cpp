/*
 * Runs particle systems on a test stage and checks counts, pixels and completion after set
 * stretches of time. The tests describe an emitter as XML attributes, which the fixture turns into
 * a definition and starts at (10, 10).
 */
#include "runtime/particles/ParticleSystem.h"

#include "runtime/io/Xml.h"
#include "support/display/TestStage.h"

namespace vavar {
namespace {

class ParticleSystemTest : public testing::Test, public Owner {
protected:
    static Result<ParticleDefinition> read(std::string_view attributes) {
        return ParticleDefinition::read(*Xml::parse(fmt::format("<emitter {}/>", attributes)));
    }

    Ref<ParticleSystem> start(std::string_view attributes) {
        auto system = stage.add<ParticleSystem>(*read(attributes), solidTexture(4, 4));
        system->addEventListener(Event::COMPLETE, {this, [this] { ++completions; }});
        system->setEmitter({10, 10});
        system->start();
        return system;
    }

    TestStage stage{{120, 60}};
    int completions = 0;
};

TEST_F(ParticleSystemTest, EmitsForItsDurationAndCompletesOnceWhenTheLastParticleHasGone) {
    const auto system = start(R"(duration="0.52" burst="3" rate="20" life="1")");
    stage.run(0.9);
    // 3 in the burst and 0.52 * 20 = 10.4, so 10 more; at 0.9 none has reached its life of 1.
    EXPECT_EQ(system->numParticles(), 13U);
    stage.run(0.5);
    // At 1.4 the last particle, emitted near 0.5, still lives.
    EXPECT_EQ(completions, 0);
    stage.run(1);
    system->stop();
    stage.run(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(ParticleSystemTest, AParticleFliesGrowsAndChangesColour) {
    start(R"(burst="1" life="2" angle="0" speed="60" gravity="0 40" startSize="4" endSize="20"
             startColor="#ff0000" endColor="#0000ff" alpha="0 1 0")");
    stage.run(1);
    // Halfway through its life the particle is centred at x 10 + 60 = 70, y 10 + 40 / 2 = 30 with
    // size 12, so it reaches from 64 to 76 across. Its colour is midway between red and blue, its
    // alpha at the peak of 1.
    const Bitmap shot = stage.screenshot();
    EXPECT_THAT(shot.at(74, 34).color(), isColor(0x800080, 8));
    EXPECT_THAT(shot.at(78, 30).color(), isColor(0));
}

TEST_F(ParticleSystemTest, AMovedEmitterLeavesAnEvenTrailAndMayBeDisposedOnCompletion) {
    // A Ref held here would keep the system alive, and watch would not empty.
    ParticleSystem* system = start(R"(rate="3000" life="0.5")");
    const Weak<ParticleSystem> watch(system);
    system->addEventListener(Event::COMPLETE, {this, [system] { system->dispose(); }});
    system->setEmitterX(110);
    stage.runFrames(1);
    // Halfway along the jump from 10 to 110 made within one frame: particles must be spread over
    // the path.
    EXPECT_THAT(stage.colorAt(60, 10), isColor(WHITE));
    system->stop();
    stage.run(1);
    EXPECT_FALSE(watch);
}

TEST_F(ParticleSystemTest, SurvivesBadDefinitions) {
    EXPECT_FALSE(read(R"(life="long")"));
    EXPECT_FALSE(read(R"(startColor="red")"));
    const auto flood = start(R"(burst="99999" rate="99999" life="9")");
    stage.runFrames(2);
    EXPECT_EQ(flood->numParticles(), ParticleSystem::MAX_PARTICLES);
    ParticleSystem::disposeAll();
    EXPECT_EQ(stage.stage().numChildren(), 0);
}

} // namespace
} // namespace vavar
