/*
 * Buys things through the real BuyController and checks the balance, the goods, the saves and the
 * reported events after each purchase. Every test first calls startQuietly, so the lists kept by
 * the fakes and outlines hold only what the test itself has caused. A purchase that goes through a
 * booster dialog is finished by calling `boosterPurchase`, which the dialog's outline has stored.
 */
#include "ControllerTest.h"

namespace vavar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Spending : public ControllerTest {
protected:
    [[nodiscard]] BuyController& shop() const { return *game().buyController(); }
};

TEST_F(Spending, TheWholeBalanceBuysAndOneMoreDoesNot) {
    // With no lives at the start, buyLives has something to refill.
    startQuietly(10, R"({"lives": 0})");
    for (const auto buy : {&BuyController::buyBubbles, &BuyController::buyUnlock, &BuyController::buyRevive,
                           &BuyController::buyAmuletCooldownReset, &BuyController::buyLives,
                           &BuyController::buyUnlimLivesShort, &BuyController::buyUnlimLivesLong}) {
        // Set anew in each round, because the successful purchase below spends all of it.
        player().getMoneyDataByType("cash")->setValue(11);
        // The whole record is compared, so a refused purchase may change nothing at all, not only
        // no money.
        const Value before = player().toExternal();
        EXPECT_FALSE((shop().*buy)(MoneyData("cash", 12)));
        EXPECT_EQ(player().toExternal(), before);
        EXPECT_TRUE((shop().*buy)(MoneyData("cash", 11)));
        EXPECT_EQ(money("cash"), 0);
    }
    EXPECT_EQ(player().lives(), 5);
    // Both periods add up: 120 and 2880 minutes make 3000, or 180000 seconds.
    EXPECT_EQ(player().godModeSeconds(), (120 + 2880) * 60);
    // The player's 100 coins would cover this; it is refused because of the state the loop has
    // left, with five lives and endless ones running.
    EXPECT_FALSE(shop().buyLives(MoneyData("coin", 1)));
}

TEST_F(Spending, AGateIsSavedByTheCallerAndOnlyCoinsCountForQuests) {
    startQuietly();
    shop().buyUnlock(MoneyData("cash", 10));
    pass(2000);
    // Unlocking alone saves nothing even after two seconds, whereas the bubbles bought below are
    // saved without further help.
    EXPECT_THAT(server->saves, IsEmpty());
    EXPECT_THAT(network->events, ElementsAre("Unlock 10 10 InAppPurchases complete cash"));

    shop().buyBubbles(MoneyData("coin", 30));
    pass(2000);
    EXPECT_EQ(server->saves.size(), 1U);
    // Only one call: the 10 cash spent before was not tracked.
    EXPECT_THAT(server->calls, ElementsAre("questTrack 37:0x30"));
}

TEST_F(Spending, ABoosterIsOfferedOnlyWhenItHasRunOut) {
    startQuietly();
    std::string bought;
    shop().buyBoosterByBubbleIdent("no such");
    shop().buyBoosterByBubbleIdent("12", {system, [&](BoosterPrototype* booster) { bought = booster->ident(); }});
    // An unknown ident does nothing, and the dialog alone costs nothing either.
    EXPECT_EQ(money("cash"), 100);
    boosterPurchase();
    // The price of 9 leaves 91, and the callback is told which booster was bought.
    EXPECT_EQ(std::tuple(money("cash"), boosters("12"), bought), std::tuple(91, 3, "12"));

    // Three are in stock by now, so no second dialog appears.
    shop().buyBoosterByBubbleIdent("12");
    EXPECT_THAT(happened, ElementsAre("boosterBuyDialog"));
    EXPECT_THAT(network->events, ElementsAre("remove_one 10 nan InAppPurchases click cash",
                                             "remove_one 10 9 InAppPurchases complete cash"));
}

TEST_F(Spending, AnInstantPurchaseNeedsNoDialogButTheBank) {
    startQuietly(10, R"({"cash": 12})");
    system->worldData()->gameSettings()->readExternal(*parseJson(R"({"settings": {"instantBoosterBuy": true}})"));
    shop().buyBoosterByBubbleIdent("11");
    shop().buyBoosterByBubbleIdent("12");
    // The first purchase takes all 12 and brings three boosters; the second finds nothing left and
    // opens the bank.
    EXPECT_EQ(std::tuple(money("cash"), boosters("11"), boosters("12")), std::tuple(0, 3, 0));
    EXPECT_THAT(happened, ElementsAre("bankDialog cash"));
}

TEST_F(Spending, EachOfferHasItsOwnPriceAndExtra) {
    startQuietly(10, R"({"lives": 1, "cash": 46})");
    const BoosterPrototype& booster = *system->worldData()->boosterPrototypes()->getProtoByIdent("11");
    const auto buy = [&](std::string_view mode) {
        const bool bought = shop().buyBoosterPropose(booster, mode);
        return std::tuple(bought, money("cash"), boosters("11"), player().lives());
    };
    // An unknown mode is refused. The others cost 19, 13 and 14, which takes 46 to 27, 14 and 0;
    // "life" adds a life, and "free" gives four boosters instead of three.
    EXPECT_EQ(buy("other"), std::tuple(false, 46, 0, 1));
    EXPECT_EQ(buy("bubbles"), std::tuple(true, 27, 3, 1));
    EXPECT_EQ(buy("life"), std::tuple(true, 14, 6, 2));
    EXPECT_EQ(buy("free"), std::tuple(true, 0, 10, 2));
    EXPECT_EQ(buy("free"), std::tuple(false, 0, 10, 2));
}

TEST_F(Spending, AShortBalanceOpensTheBankOnlyIfAsked) {
    startQuietly();
    EXPECT_TRUE(game().checkMoney(MoneyData("coin", 100)));
    // The second argument keeps the bank closed, though the answer is still no.
    EXPECT_FALSE(game().checkMoney(MoneyData("cash", 101), false));
    EXPECT_FALSE(game().checkMoney(MoneyData("coin", 101)));
    EXPECT_THAT(happened, ElementsAre("bankDialog coin"));
    EXPECT_EQ(network->events, Lines(2, "lives 10 nan Interface Diary bank"));
}

} // namespace
} // namespace vavar
