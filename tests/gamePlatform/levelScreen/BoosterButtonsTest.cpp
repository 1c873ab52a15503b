/*
 * Checks how booster buttons and their holder present a booster: its stock, price, charge, lock,
 * tooltip, highlight and idle animation. Each test builds an element from a small JSON
 * description, changes the stock or a UI variable, and then looks at which named parts are
 * visible. Elements react to those variables without being rebuilt, so one button can be taken
 * through several states in a row.
 */
#include "LevelScreenTest.h"
#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/display/ui/view/UIButtonEvent.h"
#include "jiv/JivClip.h"
#include "runtime/base/Log.h"
#include "support/EventCounter.h"

namespace vavar {
namespace {

class BoosterButtons : public LevelScreenTest {
protected:
    // The base constructor has already tied these two keys to their classes; this adds the layouts
    // with the named parts the tests look for. The parts are mostly empty, since visibility and
    // text are what is checked.
    BoosterButtons() {
        UIManager::inst().addPrototype(json(R"([
          {"PROTOTYPE": {"ident": "perkButton", "properties": {"size": {"width": 100, "height": 100}},
            "content": [
              {"target_ident": "layout", "ident": "perkIcon11"}, {"target_ident": "layout", "ident": "perkIcon12"},
              {"target_ident": "layout", "ident": "perkCount"}, {"target_ident": "layout", "ident": "ballPlace"},
              {"target_ident": "layout", "ident": "charger", "content": [
                {"target_ident": "textBody", "ident": "priceTf"}, {"target_ident": "textBody", "ident": "shootTf"}]},
              {"target_ident": "layout", "ident": "tooltipSimple", "content": [
                {"target_ident": "textBody", "ident": "messageTf"}]}]},
           "OVERRIDERS": []},
          {"PROTOTYPE": {"ident": "perkButtonHolder", "content": [
              {"target_ident": "layout", "ident": "availableGlow"}, {"target_ident": "layout", "ident": "notenough"},
              {"target_ident": "textBody", "ident": "counterTf"}]},
           "OVERRIDERS": []}])"));
    }

    // Doubled braces come out of fmt as single ones, so "perkButton" and "12" give
    // {"target_ident": "perkButton", "properties": {"perkId": "12"}}. Element has to match the
    // class registered for the key.
    template <class Element = BoosterButton>
    Ref<Element> show(std::string_view key, std::string_view booster) {
        return as<Element>(
            ui.show(fmt::format(R"({{"target_ident": "{}", "properties": {{"perkId": "{}"}}}})", key, booster)));
    }

    // Expects a booster that has an animation: without one, perkAnimation has no child at index 0.
    static JivClip* clipOf(BoosterButton* button) { return as<JivClip>(button->child("perkAnimation")->getChildAt(0)); }
};

TEST_F(BoosterButtons, FollowTheStockUnlessLocked) {
    const auto button = show("F_btn_booster12", "12");
    EventCounter presses(button, UIButtonEvent::UI_BUTTON_PRESSED);
    EXPECT_TRUE(shown("notenough", button) && !shown("available", button));

    setStock("12", 3);
    EXPECT_TRUE(shown("available", button) && !shown("notenough", button));
    EXPECT_EQ(textOf("counterTf", button), "3");
    ui.stage.tap(button);
    EXPECT_EQ(presses.take(), 1);

    // From here on neither a new stock nor a new layout may bring back the available look, and
    // taps must go unreported.
    button->setState(BoosterButton::LOCKED);
    setStock("12", 2);
    ui.stage.resize({960, 540});
    ui.stage.tap(button);
    EXPECT_TRUE(shown("locked", button) && !shown("available", button));
    EXPECT_EQ(presses.take(), 0);
}

TEST_F(BoosterButtons, LookActiveOnlyWhileTheirOwnIdentIsListed) {
    const auto button = show("F_btn_booster12", "12");
    // "112,121" contains the characters 12 twice but not the ident 12, so a plain substring search
    // would fail here. The final empty list checks that the active look is also taken away again.
    // The first pair sets the element type for the braced entries after it.
    for (const auto& [list, active] : {std::pair("11,12", true), {"112,121", false}, {"12", true}, {"", false}}) {
        setVariable("activeBoosters", list);
        EXPECT_EQ(shown("imgBackActive", button) != nullptr, active) << list;
        EXPECT_EQ(shown("imgBackNormal", button) != nullptr, !active) << list;
    }
}

TEST_F(BoosterButtons, AChargerOffersWhatThePlayerLacks) {
    const auto forSale = show("perkButton", "12");
    EXPECT_TRUE(shown("perkIcon12", forSale) && !shown("perkIcon11", forSale));
    // The price of 3 comes from the prototype of "12" in the base class's world.
    EXPECT_EQ(textOf("priceTf", forSale), "3");
    EXPECT_FALSE(shown("shootTf", forSale) || shown("ballPlace", forSale));
    // With one in stock there is nothing to offer, so the whole charger goes, price included.
    setStock("12", 1);
    EXPECT_FALSE(shown("charger", forSale));

    const auto charged = show("perkButton", "13");
    EXPECT_TRUE(shown("shootTf", charged) && !shown("priceTf", charged));

    const auto locked = show("perkButton", "11");
    EXPECT_FALSE(locked->isEnabled() || shown("charger", locked) || shown("perkCount", locked));
    // Read through child() because textOf() reports visible fields only. Level 8 is the
    // unlockOnLevel of "11".
    EXPECT_EQ(locked->child<UITextField>("messageTf")->text(), "Unlocks at level 8");
}

TEST_F(BoosterButtons, OnlyAMouseGetsATooltip) {
    const auto button = show("perkButton", "12");
    for (const bool mobile : {true, false}) {
        ApplicationProperties::IS_MOBILE = mobile;
        ui.stage.touch(TouchPhase::hover, Simulator::windowBounds(button).center());
        EXPECT_EQ(shown("tooltipSimple", button) != nullptr, !mobile);
        // Moves the pointer off the button, so that the next pass starts without a tooltip.
        ui.stage.touch(TouchPhase::hover, {400, 800});
        EXPECT_FALSE(shown("tooltipSimple", button));
    }
}

TEST_F(BoosterButtons, AHighlightLeavesNoTrace) {
    const auto button = show("F_btn_booster12", "12");
    const int children = button->numChildren();
    // Waits for any motion to end, then compares with the state before the first highlight: same
    // number of children, x at 0 and scaleY at 1.
    const auto expectAtRest = [&] {
        ui.stage.run(3);
        EXPECT_EQ(button->numChildren(), children);
        EXPECT_EQ(button->x(), 0);
        EXPECT_EQ(button->view()->scaleY(), 1);
    };

    button->highlight();
    // A repeated call must not stack a second effect, which is why one extra child is expected and
    // not two.
    button->highlight();
    EXPECT_EQ(button->numChildren(), children + 1);
    // After 6.9 of running the button is away from its place, so the tap has to stop a motion that
    // is under way and still bring everything back.
    ui.stage.run(2 * 2.4 + 2.1);
    EXPECT_GT(button->x(), 0);
    ui.stage.tap(button);
    expectAtRest();

    button->highlight(false);
    expectAtRest();
}

TEST_F(BoosterButtons, AHolderReadsThePlusAsNone) {
    const auto holder = show<BoosterButtonHolder>("perkButtonHolder", "12");
    // "+" is what setStock() writes for an empty stock. It has to count as none, yet the counter
    // shows it unchanged.
    for (const auto& [amount, available] : {std::pair("2", true), {"+", false}, {"1", true}, {"0", false}}) {
        setVariable("boosterAmount_12", amount);
        EXPECT_EQ(shown("availableGlow", holder) != nullptr, available) << amount;
        EXPECT_EQ(shown("notenough", holder) != nullptr, !available) << amount;
        EXPECT_EQ(textOf("counterTf", holder), amount);
    }
}

TEST_F(BoosterButtons, TheBoosterFidgetsOnceAfterEachRestHoweverOftenItStops) {
    const Ref clip = clipOf(show("F_btn_booster12", "12"));
    EXPECT_THAT(clip->sequence(), testing::StartsWith("Idle"));
    ASSERT_TRUE(ui.stage.runUntil([&] { return !clip->isPlaying(); }));

    // Counting begins after the first sequence has stopped, so its own start is not included.
    EventCounter starts(clip, JivClip::EVENT_SEQUENCE_START);
    // Five stops in a row must leave one pending start. If each stop added its own, five would be
    // counted after the rest.
    for (int stop = 0; stop < 5; ++stop) {
        clip->dispatchEventWith(JivClip::EVENT_STOP);
    }
    ui.stage.run(9.9);
    EXPECT_EQ(starts.take(), 0);
    ui.stage.run(10.2);
    EXPECT_EQ(starts.take(), 1);
}

TEST_F(BoosterButtons, ABoosterWithoutAnAnimationShowsNothing) {
    // Has to exist before the button is built, because the message is logged while the button is
    // being shown.
    const LogCapture log;
    const auto button = show("F_btn_booster12", "99");
    EXPECT_EQ(button->child("perkAnimation")->numChildren(), 0);
    EXPECT_TRUE(log.contains("[BoosterAnimation]"));
}

} // namespace
} // namespace vavar
