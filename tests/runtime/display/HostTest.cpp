/*
 * Drives a host through backgrounding, close requests, failing callbacks and web addresses without
 * a real window. Callbacks registered by a test record what they hear, then the test passes time
 * by hand or sends window notices. The order of the recorded entries is checked as strictly as
 * their presence.
 */
#include "support/ExpectedErrors.h"
#include "support/display/TestStage.h"

namespace vavar {
namespace {

using testing::ElementsAre;

class HostTest : public testing::Test, public Owner {
protected:
    TestStage phone{{100, 100}};
    Host& host = phone.host();
    Scheduler& scheduler = phone.time().scheduler();
    std::vector<std::string> heard;

    Callback<> note(std::string what) {
        return {this, [this, what = std::move(what)] { heard.push_back(what); }};
    }
};

TEST_F(HostTest, InTheBackgroundTimersRunAndFramesDoNot) {
    for (const auto type : {Host::ACTIVATE, Host::DEACTIVATE}) {
        host.addEventListener(type, {this, [this](Event& event) { heard.push_back(event.type()); }});
    }
    scheduler.after(5000, note("timer"));
    // This counts frames, not time, so it stays pending through the whole absence and is missing
    // even after "activate".
    scheduler.frames().delay(1, note("delay"));

    phone.away(10);

    EXPECT_THAT(heard, ElementsAre("deactivate", "timer", "activate"));
}

TEST_F(HostTest, AListenerMayHoldBackTheExitForAMomentOnly) {
    bool busy = true;
    int asked = 0;
    host.addEventListener(Host::EXITING, {this, [&](Event& event) {
                                              ++asked;
                                              if (busy) {
                                                  event.preventDefault();
                                              }
                                          }});
    host.handle(WindowNotice::closeRequested);
    EXPECT_TRUE(host.isClosing());
    EXPECT_FALSE(host.hasEnded());

    // The refusal is not remembered: the second request asks the listener again and, unopposed,
    // ends the host without any time passing.
    busy = false;
    host.handle(WindowNotice::closeRequested);
    EXPECT_TRUE(host.hasEnded());
    EXPECT_EQ(asked, 2);
}

TEST_F(HostTest, AnExitThatIsAlwaysHeldBackStillEndsTheGameAfterTheGrace) {
    host.addEventListener(Host::EXITING, {this, [](Event& event) { event.preventDefault(); }});
    host.handle(WindowNotice::closeRequested);
    phone.time().pass(Host::EXIT_GRACE - 1);
    EXPECT_FALSE(host.hasEnded());
    // A second close keeps the first one's end.
    host.handle(WindowNotice::closeRequested);
    // EXIT_GRACE - 1 plus 1 is the grace counted from the first request; a grace restarted by the
    // second one would still be running here.
    phone.time().pass(1);
    EXPECT_TRUE(host.hasEnded());
}

TEST_F(HostTest, TheLoopOutlivesAnErrorButNotAFatalOne) {
    const ExpectedErrors errors;
    scheduler.frames().afterFrames(1, {this, [] { throw Error("slip"); }});
    scheduler.frames().afterFrames(2, {this, [] { throw FatalError("root.json is missing"); }});

    // Nothing here asks for a close, so run() returns only because the second frame's FatalError
    // ends the loop.
    host.run();

    EXPECT_THAT(errors.messages(), ElementsAre("slip", "root.json is missing"));
    EXPECT_EQ(host.fatalError(), "root.json is missing");
}

TEST_F(HostTest, OpensWebAddressesButNoLocalFiles) {
    const LogCapture quiet;
    for (const char* url : {"https://example.org/a", "file:///bin/sh", "/bin/sh", "--help"}) {
        host.openUrl(url);
    }
    EXPECT_THAT(phone.window().openedUrls(), ElementsAre("https://example.org/a"));
}

} // namespace
} // namespace vavar
