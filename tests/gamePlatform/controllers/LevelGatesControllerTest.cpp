/*
 * Follows a gate from the dialog that starts its wait to the ways it opens: by time, by three
 * helpers or by purchase. Levels are tapped by sending the map's events to the application, and
 * help arrives as mail that counts only once it is accepted. The outlines' notes show which
 * dialogs opened and which level buttons were refreshed.
 */
#include "ControllerTest.h"
#include "gamePlatform/display/components/MapComponentEvent.h"

namespace vavar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Gates : public ControllerTest {
protected:
    // Ten minutes, in milliseconds.
    static constexpr Milliseconds WAIT = 600'000;

    void tapLevel(int number) {
        UserLevelData* level = player().levels()->getLevelByIdent(std::to_string(number));
        Application::current()->dispatchEvent(MapComponentEvent(level));
    }

    // Sender and mail id come from the same number, so different numbers make different helpers.
    static std::string helpFrom(int id, int sendBack = 0) {
        return fmt::format(R"({{"mid": "m{0}", "from": "{0}", "unlockKey": true, "sendBack": {1}}})", id, sendBack);
    }
};

TEST_F(Gates, TheWaitBeginsWithTheFirstDialogAndEndsByTime) {
    start(41);
    EXPECT_THAT(happened, ElementsAre("show map", "lockDialog 600000 10"));
    const Milliseconds began = server->saves.back()["levelLockTimes"]["41"].toInt64();
    happened.clear();

    // Stops one second before the end, counted from the saved start of the wait, so the next tap
    // must report 1000 left.
    pass(began + WAIT - 1000 - server->serverTime());
    tapLevel(40);
    tapLevel(41);
    // One millisecond past the end. The first tap then opens the gate, and the second must not
    // announce it again.
    pass(1001);
    tapLevel(41);
    tapLevel(41);
    EXPECT_THAT(happened, ElementsAre("lockDialog 1000 10", StartsWith("unlockDialog location orchard"), "refresh 40",
                                      "refresh 41"));
    EXPECT_THAT(network->events, ElementsAre("time 41 0 unlock open"));
    // Gives the save its turn before the record is read.
    pass(1);
    EXPECT_EQ(server->saves.back()["levelLockTimes"]["41"], Value(0));
}

TEST_F(Gates, ThreeHelpersOpenItAndAKnownRegionIsNotAnnounced) {
    startQuietly(41, R"({"familiarLocations": ["orchard"]})");
    receiveMail(fmt::format("[{}, {}, {}]", helpFrom(11), helpFrom(12), helpFrom(13)));
    // Mail that only lies in the box does not count yet.
    EXPECT_THAT(player().unlockHelpers(), IsEmpty());
    game().mailController()->acceptAll();

    // The gate opens when the map is shown. No unlock dialog appears, as the region is already
    // familiar, and the helpers are used up.
    Application::current()->dispatchEvent(MapComponentEvent(MapComponentEvent::SHOW));
    EXPECT_THAT(happened, ElementsAre("refresh 40", "refresh 41"));
    EXPECT_THAT(network->events, ElementsAre("friends 41 0 unlock open"));
    EXPECT_THAT(player().unlockHelpers(), IsEmpty());
}

TEST_F(Gates, HelpWaitsInTheMailboxWhileTheGateWaitsAlsoOnAClockBefore1970) {
    // One day before 1970, so the start of the wait is a negative time, which must not be taken
    // for a gate without a wait.
    phone.time().clock().setNow(-86'400'000);
    start(41);
    ASSERT_THAT(happened, ElementsAre("show map", "lockDialog 600000 10"));
    receiveMail(fmt::format("[{}]", helpFrom(11)));
    EXPECT_EQ(player().gifts()->numChildren(), 1);
    game().mailController()->acceptAll();
    EXPECT_THAT(player().unlockHelpers(), ElementsAre("11"));
}

TEST_F(Gates, AGateOnTheFirstLevelRefreshesFromThatLevelOn) {
    startQuietly(3);
    game().levelGatesController()->unlockCurrentGate(player().levels()->getLevelByIdent("1"),
                                                     UserLevelGateStatus::OPENED_BY_BUY);
    // Elsewhere the refresh begins one level before the gate, as with 40 for 41. The first level
    // has none before it, so it begins there and runs on to the last.
    EXPECT_THAT(happened, ElementsAre("refresh 1", "refresh 2", "refresh 3"));
}

TEST_F(Gates, HelpThatIsLeftOverDoesNotCountForTheNextGate) {
    startQuietly(41);
    addFriend("11");
    // Only the first helper asks for something in return, so that mail is settled through the
    // network's answer below.
    receiveMail(fmt::format("[{}, {}]", helpFrom(11, 1), helpFrom(12)));
    // Bought open while the help is still on its way through the mailbox; both letters must then
    // vanish without leaving a helper for the next gate.
    game().levelGatesController()->unlockCurrentGate(player().levels()->last(), UserLevelGateStatus::OPENED_BY_BUY);
    network->answer({.to = {"11"}});
    EXPECT_EQ(player().gifts()->numChildren(), 0);
    EXPECT_THAT(player().unlockHelpers(), IsEmpty());
}

} // namespace
} // namespace vavar
