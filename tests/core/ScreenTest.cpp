/*
 * Checks code that depends on the stage around it: a controller that follows its container, keys
 * held when the game goes away, addresses passed to the system, and the visible part of a scaled
 * stage. Each test builds its own TestStage. The controller tests read a history of plus and minus
 * signs, so a missing, doubled or misplaced step shows up at once.
 */
#include "core/controllers/DisplayObjectController.h"
#include "gamePlatform/utils/KeyPoll.h"
#include "gamePlatform/utils/SystemUtils.h"
#include "gamePlatform/utils/VellumScreenUtil.h"
#include "runtime/base/Log.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/KeyboardEvent.h"
#include "support/display/TestStage.h"

namespace vavar {

namespace {

/// Notes "+" for each construction and "-" for each destruction.
class Witness final : public DisplayObjectController {
public:
    explicit Witness(DisplayObjectContainer* container) : DisplayObjectController(nullptr, container) {}

    std::string history;

private:
    void construct() override { history += '+'; }
    void destruct() override {
        history += '-';
        cancelCallbacks();
    }
};

TEST(DisplayObjectController, FollowsItsContainerOntoAndOffTheStageUntilDestroyed) {
    TestStage screen;
    const auto layer = make<Sprite>();
    // The container sits inside the layer, so the controller has to notice that an ancestor joins
    // or leaves the stage.
    const auto controller = make<Witness>(layer->addNew<Sprite>());
    EXPECT_EQ(controller->history, "");

    screen.stage().addChild(layer);
    screen.stage().removeChild(layer);
    screen.stage().addChild(layer);
    EXPECT_EQ(controller->history, "+-+");

    // Destroying it while on the stage adds the last minus. The changes to the stage after that
    // must not bring it back.
    controller->destroy();
    screen.stage().removeChild(layer);
    screen.stage().addChild(layer);
    EXPECT_EQ(controller->history, "+-+-");
}

TEST(DisplayObjectController, WaitsAFrameForAContainerThatIsAlreadyOnTheStage) {
    TestStage screen;
    const auto staying = make<Witness>(screen.add<Sprite>());
    const auto leaving = make<Witness>(screen.add<Sprite>());
    const auto destroyed = make<Witness>(screen.add<Sprite>());
    // The sole reference is dropped at once, so nothing may be called on this controller when the
    // frame comes.
    make<Witness>(screen.add<Sprite>()).reset();
    screen.stage().removeChild(leaving->container());
    destroyed->destroy();
    // A virtual call from the base constructor would not reach Witness::construct(), and waiting
    // for a frame lets the object be complete first.
    EXPECT_EQ(staying->history, "");

    screen.runFrames(2);
    // Two frames have passed, but the start happens once.
    EXPECT_EQ(staying->history, "+");
    // One lost its container and the other was destroyed before the frame, so neither was
    // constructed and neither has anything to destruct.
    EXPECT_EQ(leaving->history + destroyed->history, "");
}

TEST(KeyPoll, ForgetsKeysThatWereHeldWhenTheGameWentAway) {
    TestStage screen;
    const auto keys = make<KeyPoll>(screen.host().nativeStage());
    for (const int code : {KeyCode::SPACE, KeyCode::BACK}) {
        screen.host().nativeStage().dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, code));
    }
    EXPECT_TRUE(keys->isDown(KeyCode::SPACE));
    // BACK got the same event as SPACE but is not reported as held.
    EXPECT_TRUE(keys->isUp(KeyCode::BACK));

    // No key-up event is sent for SPACE, so without being forgotten it would count as held after
    // the return.
    screen.away(1);
    EXPECT_TRUE(keys->isUp(KeyCode::SPACE));
}

TEST(SystemUtils, OpensOnlyWebAndStoreAddresses) {
    TestStage screen;
    const LogCapture quiet;
    EXPECT_TRUE(SystemUtils::navigateTo("https://games.invalid/other"));
    EXPECT_TRUE(SystemUtils::navigateTo("market://details?id=other"));
    EXPECT_TRUE(SystemUtils::navigateTo("itms://store.invalid/other"));
    // Local files, mail, scripts, something shaped like a command-line option and an empty address
    // are all turned down.
    for (const char* address : {"file:///etc/passwd", "mailto:a@b.invalid", "javascript:run()", "--help", ""}) {
        EXPECT_FALSE(SystemUtils::navigateTo(address)) << address;
    }
}

TEST(VellumScreenUtil, MeasuresTheVisiblePartOfTheStage) {
    // There is no stage yet at this point, so there is nothing to measure.
    EXPECT_THROW(VellumScreenUtil::setVellumInfo(), Error);
    TestStage screen({800, 500});
    screen.stage().setStageSize({2000, 1000});
    // The stage of 2000 by 1000 is drawn at half size and starts 100 pixels left of the screen.
    // The left edge is therefore at 100 / 0.5 = 200 and the right one at (100 + 800) / 0.5 = 1800.
    screen.stage().setViewPort({-100, 0, 1000, 500});
    VellumScreenUtil::setVellumInfo();

    EXPECT_DOUBLE_EQ(VellumScreenUtil::screenLeft(), 200);
    EXPECT_DOUBLE_EQ(VellumScreenUtil::screenRight(), 1800);
    EXPECT_EQ(VellumScreenUtil::orientation(), "horisontal");
    EXPECT_DOUBLE_EQ(VellumScreenUtil::getCorrectionRate(1.25, 2, 1, 10), 7.5);
}

} // namespace

} // namespace vavar
