/*
 * Checks the panel laid over the map: lives, mail, quests, the sale and the switches. The tests
 * change the player's data or the clock and then read the shown texts and pieces by name. Most go
 * through a booted game, while the countdown formats are checked directly as functions from
 * seconds to text.
 */
#include "MapGame.h"
#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/display/map/overlay/MapInterfaceComponent.h"
#include "gamePlatform/display/map/overlay/MapInterfaceController.h"
#include "support/data/TestWorld.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

MapInterfaceComponent& overlay() {
    return *as<MapInterfaceComponent>(Application::components()->take(ComponentRegistry::MAP_INTERFACE));
}

TEST(MapOverlay, WritesItsCountdowns) {
    // Hours appear only from a full hour on: 3725 seconds are 1 hour, 2 minutes and 5 seconds,
    // "1:02:05", but 65 are just "1:05". Negative time is shown as zero, and two days stay 48
    // hours.
    const std::pair<int, const char*> lives[] = {
        {-1, "0:00"}, {65, "1:05"}, {1800, "30:00"}, {3725, "1:02:05"}, {172'800, "48:00:00"}};
    for (const auto& [seconds, text] : lives) {
        EXPECT_EQ(MapInterfaceController::lifeCountdown(seconds), text);
    }
    // The sale format has hours even when they are zero, drops fractions of a second, and does not
    // turn 26 hours into a day. Infinite time has a word of its own.
    EXPECT_EQ(MapInterfaceComponent::saleCountdown(59.9), "0:00:59");
    EXPECT_EQ(MapInterfaceComponent::saleCountdown(93'784), "26:03:04");
    EXPECT_EQ(MapInterfaceComponent::saleCountdown(HUGE_VAL), "Endless");
}

TEST(MapOverlay, FollowsLivesAndMail) {
    MapGame game;
    EXPECT_EQ(game.textOf("tfTimer"), "MAX");
    EXPECT_FALSE(game.shows("tfMailCounter"));
    EXPECT_TRUE(game.shows("mailIconWithoutCounter"));

    game.player().setLives(4);
    EXPECT_EQ(game.textOf("tfLifeAmount"), "4");
    game.run(2.6);
    // The setting is in milliseconds. After 2.6 seconds a wait of 1800 would have 1797.4 left,
    // shown as 1797, hence the 3 taken off.
    const auto wait = static_cast<int>(game.world().energySettings()->energyRegenerationTime() / 1000);
    EXPECT_EQ(game.textOf("tfTimer"), MapInterfaceController::lifeCountdown(wait - 3));

    // Unlimited lives take over the timer from the regeneration countdown, and the heart icon is
    // exchanged for the unlimited one.
    game.game().userController()->addGodModeSeconds(7200);
    game.run(0.6);
    EXPECT_EQ(game.textOf("tfTimer"), "1:59:59");
    EXPECT_TRUE(game.shows("mapHeartUnlimitedIcon"));
    EXPECT_FALSE(game.shows("mapHeartIcon"));

    overlay().setMailCounter(99);
    EXPECT_EQ(game.textOf("tfMailCounter"), "99");
    // Two digits are the limit; from 100 on the counter stays at "99+".
    overlay().setMailCounter(100);
    EXPECT_EQ(game.textOf("tfMailCounter"), "99+");
    EXPECT_FALSE(game.shows("mailIconWithoutCounter"));
}

TEST(MapOverlay, TheSidebarShowsOnlyWhatThereIsAlsoAfterAResize) {
    MapGame game;
    // The resize comes first, so that laying the panel out again cannot bring back buttons that
    // have nothing to show.
    game.phone().resize({960, 540});
    for (const char* name : {"open:quests", "open:quests_quill", "open:quests_money", "btnSaleOffer"}) {
        EXPECT_FALSE(game.shows(name)) << name;
    }

    UserQuestCollection& quests = *game.player().quests();
    quests.readExternal(json(R"({"quests": [{"id": 1, "state": 1}]})"));
    EXPECT_TRUE(game.shows("open:quests"));
    EXPECT_FALSE(game.shows("open:quests_quill"));
    EXPECT_FALSE(game.shows("sidebarArrow"));

    // Quests read before this switch is set arrive without a mark, which is why the arrow was
    // absent above. Quest 2 arrives after it and is announced as new.
    quests.setMarkAddedQuestsAsNew(true);
    quests.readExternal(json(R"({"quests": [{"id": 2, "state": 1}]})"));
    EXPECT_EQ(game.textOf("sidebarArrow"), "New!");
    quests.readExternal(json(R"({"quests": [{"id": 1, "state": 2}]})"));
    EXPECT_EQ(game.textOf("sidebarArrow"), "Done!");
}

TEST(MapOverlay, TheSaleButtonCountsDownAndGoesWhenTheSaleEnds) {
    MapGame game;
    // Nothing is passed on from this object: creating it is what puts its policy and clock to use.
    // The offset is fixed at creation, so server time starts three seconds before the end of the
    // sale and then moves with the scheduler.
    struct ShopBeforeTheEnd : ISalePolicy, IServerClock {
        Milliseconds offset = UserData::CURRENT_SALE_TIME_END - 3000 - Scheduler::current().now();
        [[nodiscard]] Milliseconds serverTime() const override { return Scheduler::current().now() + offset; }
        [[nodiscard]] bool NEED_SALE_PACK() const override { return true; }
    } shop;

    overlay().refreshSale();
    // 1.6 of the 3 seconds leave 1.4, shown as one. Another 2.1 go past the end, and the button
    // must disappear by itself.
    game.run(1.6);
    EXPECT_EQ(game.textOf("tfSaleTimer"), "0:00:01");
    game.run(2.1);
    EXPECT_FALSE(game.shows("btnSaleOffer"));
}

TEST(MapOverlay, OffThePhoneItHasTheSwitchesItself) {
    MapGame game;
    // The flag has to change before the overlay is made again, so the old one is destroyed instead
    // of hidden.
    ApplicationProperties::IS_MOBILE = false;
    Application::components()->destroy(ComponentRegistry::MAP_INTERFACE);
    Application::components()->show(ComponentRegistry::MAP_INTERFACE, {.baseController = &game.system()});
    GameController::settingPanelMobile()->container()->setVisible(false);

    game.tap("button_fullscreen");
    EXPECT_TRUE(game.phone().host().isFullScreen());
    game.tap("soundSwitch");
    EXPECT_TRUE(game.player().settings()->soundsMuted());
    EXPECT_TRUE(game.shows("open:quests_money"));
}

} // namespace
} // namespace vavar
