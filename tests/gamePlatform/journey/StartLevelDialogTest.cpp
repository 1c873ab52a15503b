/*
 * Checks the dialog that starts a level: what it shows, when it refuses, and which amulets go into
 * the level. `openLevel` brings the dialog up, taps act on it, and `playedLevel` then reads the
 * configuration the started scene was given. The amulet tests share a fixture that sets up one
 * slot in each state and reads the buttons through the `dialog` member, which a test must fill
 * first.
 */
#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/data/DataServices.h"
#include "gamePlatform/data/level/LevelData.h"
#include "gamePlatform/display/filter/AngularProgressTextureFilter.h"
#include "gamePlatform/display/gui/controls/AmuletButton.h"
#include "gamePlatform/display/ui/managers/UIManager.h"
#include "gamePlatform/display/ui/view/UIImage.h"
#include "gamePlatform/display/ui/view/UITextField.h"
#include "gamePlatform/display/windows/base/LayoutDialog.h"
#include "gamePlatform/managers/ComponentRegistry.h"
#include "harness/BootedGame.h"
#include "jiv/JivClip.h"
#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Files.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

using testing::ElementsAre;

constexpr std::string_view DIALOG = "startLevelDialog";

Ref<LayoutDialog> openLevel(BootedGame& game, int number) {
    const auto dialog = DialogManager::open(DialogBindings::START_LEVEL_DIALOG, false, game.level(number));
    // Waits until loading has ended, so callers can read the contents at once. The level may have
    // been refused by then, so a returned dialog does not prove that one is on the screen.
    game.gone("preloader");
    return as<LayoutDialog>(dialog);
}

const LevelData& playedLevel() {
    // The reference belongs to the running scene's arguments, so this can only be called once a
    // level has been started.
    return *Application::components()->take(ComponentRegistry::SCENE)->args().config;
}

TEST(StartLevelDialog, ShowsTheLevelAndPlaysIt) {
    BootedGame game;
    const auto dialog = openLevel(game, 2);
    EXPECT_EQ(game.textOf("headerTextfield"), "Level 2");
    EXPECT_EQ(as<JivClip>(dialog->layout()->child<UIImage>("clip")->view())->sequence(), "Stop_2");

    game.tap("level:play");
    EXPECT_FALSE(DialogManager::isDialogOpen(DIALOG));
    // The scene takes the place of the map, which must be gone and not merely covered.
    EXPECT_EQ(Application::components()->take(ComponentRegistry::MAP), nullptr);
    EXPECT_EQ(playedLevel().levelIdent, "2");
    EXPECT_THAT(playedLevel().amulets, ElementsAre());
}

TEST(StartLevelDialog, NeedsALifeUnlessLivesAreUnlimited) {
    BootedGame game({.player = playerAtLevel(10, Value::object({{"lives", 0}}))});
    openLevel(game, 1);
    EXPECT_FALSE(game.shows(DIALOG));
    game.tap("close:root");
    EXPECT_TRUE(DialogManager::isEmpty()) << "closing the lives dialog must not bring the level back";

    // Server time is in milliseconds, so this allows one minute. The player still has no lives,
    // which leaves the unlimited period as the only reason for the dialog to open.
    game.player().setGodModeUntil(currentServerTime() + 60'000);
    openLevel(game, 1);
    EXPECT_TRUE(game.shows("level:play"));
}

TEST(StartLevelDialog, ALevelWithABadFileOrBehindAGateIsNotStarted) {
    // Level 41 gets the working file of level 1, so that nothing but the gate can be what stops
    // it. Level 1 itself has no file here, and that of level 2 breaks off in the middle.
    const std::string playable = *readFile(FileSystem::defaultPackage() / "data/levels/001.xml");
    BootedGame game({.player = playerAtLevel(41),
                     .files = {{"/data/levels/001.xml", std::nullopt},
                               {"/data/levels/002.xml", "{\"mo"},
                               {"/data/levels/041.xml", playable}}});
    game.tap("close:root");
    const LogCapture log;
    for (const int level : {1, 2}) {
        openLevel(game, level);
        EXPECT_TRUE(DialogManager::isEmpty());
        EXPECT_TRUE(log.contains(fmt::format("Level {} cannot be started", level)));
    }
    openLevel(game, 41);
    EXPECT_FALSE(game.shows(DIALOG));
    EXPECT_TRUE(game.shows("lockDialog"));
    EXPECT_TRUE(game.shows("map"));
    // None of the three attempts may cost a life.
    EXPECT_EQ(game.player().lives(), 5);
}

TEST(StartLevelDialog, ADeveloperCanPlayAFileFromTheDisk) {
    namespace fs = std::filesystem;
    BootedGame game;
    openLevel(game, 1);
    Value file = game.level(1)->proto()->config()->raw_config();
    // The mark tells this file apart from the shipped level it was copied from, and the last check
    // looks for it in the level being played.
    file.set("author", "me");
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path folder = fs::path(testing::TempDir()) / fmt::format("own-level-{}", getpid());
    // The picture must not be offered, while the level has to be found although it lies in a
    // subfolder.
    ASSERT_TRUE(replaceFile(folder / "a.png", "not offered"));
    ASSERT_TRUE(replaceFile(folder / "drafts" / "mine.json", toJson(file)));

    // The simulated window answers every message box with its first button.
    const fs::path before = fs::current_path();
    // The shortcut looks for files below the current directory, so that is changed for the key
    // press alone and put back straight afterwards.
    fs::current_path(folder);
    game.phone().pressKey('O', {.ctrl = true, .shift = true});
    fs::current_path(before);
    game.gone(DIALOG);
    fs::remove_all(folder);
    EXPECT_EQ(playedLevel().levelConfig->raw_config()["author"].toString(), "me");
}

/// Slot 1 is ready, slot 2 half-way through its hour of cooldown, slot 3 locked and slot 4 empty.
class Amulets : public testing::Test {
protected:
    Amulets() {
        // The first level of each range decides the lock: the player has passed 5 but not yet
        // reached 30. No prototype has slot 4, which leaves that one empty.
        game.world().amuletPrototypes()->readExternal(*parseJson(R"({"amulet_prototypes": [
            {"ident": "7", "type": "a", "statisticSlotId": 1, "cooldownMinutes": 60, "price": 50, "levelsRange": [1, 99]},
            {"ident": "8", "type": "b", "statisticSlotId": 2, "cooldownMinutes": 60, "price": 70, "levelsRange": [5, 99]},
            {"ident": "9", "type": "c", "statisticSlotId": 3, "cooldownMinutes": 60, "price": 90, "levelsRange": [30, 99]}]})"));
        UIManager::inst().addPrototype(*parseJson(R"([{"PROTOTYPE": {"ident": "startLevel2",
            "properties": {"arrange": "horizontal", "align": "C,M"}, "content": [
                {"target_ident": "amuletThing", "ident": "amuletThing1", "properties": {"slot": 1}},
                {"target_ident": "amuletThing", "ident": "amuletThing2", "properties": {"slot": 2}},
                {"target_ident": "amuletThing", "ident": "amuletThing3", "properties": {"slot": 3}},
                {"target_ident": "amuletThing", "ident": "amuletThing4", "properties": {"slot": 4}},
                {"target_ident": "buttonRoundGreen", "properties": {"action": "level:play"}}]}, "OVERRIDERS": []}])"));
        UIManager::inst().registerConstructor<UIComponent>("startLevel2");
        openLevel(game, 1)->close();
        // `cooldown` holds the moment the cooldown began, in seconds, while server time is in
        // milliseconds. Begun 1800 seconds ago out of 3600, it has half its time left.
        amulet("8").readExternal(Value::object({{"cooldown", static_cast<double>(currentServerTime()) / 1000 - 1800}}));
    }

    UserAmuletData& amulet(std::string_view ident) { return *game.player().amulets()->getAmuletByIdent(ident); }
    UIComponent& slot(int number) { return *dialog->layout()->child(fmt::format("amuletThing{}", number)); }
    AmuletButton& button(int number) { return *slot(number).child<AmuletButton>("button"); }

    // Members are destroyed in reverse order, so the dialog is released before the game it lives
    // in.
    BootedGame game{{.online = true}};
    Ref<LayoutDialog> dialog;
};

TEST_F(Amulets, OnAPhoneThoseThatWereReadyAtTheOpeningGoIntoTheLevel) {
    dialog = openLevel(game, 1);
    EXPECT_EQ(button(1).getState(), "state_selected");
    EXPECT_EQ(button(2).getState(), "state_cooldown");
    EXPECT_EQ(button(3).getState(), "state_locked");
    EXPECT_EQ(button(4).getState(), "");
    EXPECT_FALSE(button(3).touchable());
    EXPECT_FALSE(button(1).child("reloadPriceTf")->visible());
    EXPECT_EQ(slot(3).child<UITextField>("lockedTf")->text(), "Level 30");

    const auto* cap = slot(2).child<UIImage>("cooldownCap");
    // 1800 of 3600 seconds gives 0.5. The tolerance allows for the little time that passes between
    // the setup and this check.
    EXPECT_NEAR(as<AngularProgressTextureFilter>(cap->view()->filter())->progress(), 0.5, 0.001);
    EXPECT_EQ(slot(2).child("tooltipCooldown")->child<UITextField>("messageTf")->text(), "Ready again in 30:00");
    game.tap("amuletThing2");
    EXPECT_TRUE(slot(2).child("tooltipCooldown")->visible());
    // Showing the tooltip of one slot has to hide that of another.
    game.tap("amuletThing1");
    EXPECT_FALSE(slot(2).child("tooltipCooldown")->visible());
    EXPECT_TRUE(slot(1).child("tooltipSimple")->visible());

    // The second amulet's remaining half hour passes while the dialog is open, and its cap
    // disappears. It still does not go into the level, because the selection was made at the
    // opening.
    game.phone().away(1800);
    game.run(1.1);
    EXPECT_FALSE(cap->visible());
    game.tap("level:play");
    EXPECT_THAT(playedLevel().amulets, ElementsAre("7"));
    // Taking the amulet into a level starts its full cooldown of 60 minutes, or 3600 seconds.
    EXPECT_NEAR(amulet("7").cooldownRemainsInSeconds(), 3600, 1);
}

TEST_F(Amulets, ElsewhereAPressDeselectsOneOrBuysOffItsCooldown) {
    // The flag is off only while the dialog opens, so the behaviour tested below is settled at
    // that moment and not at each press.
    ApplicationProperties::IS_MOBILE = false;
    dialog = openLevel(game, 1);
    ApplicationProperties::IS_MOBILE = true;
    MoneyData& coins = *game.player().getMoneyDataByType(MoneyData::TYPE_COIN);

    game.tap("amuletThing1");
    // One coin less than the price of 70 leads to the bank. Exactly 70 is enough below and leaves
    // 0.
    coins.setValue(69);
    game.tap("amuletThing2");
    EXPECT_TRUE(DialogManager::isDialogOpen("bankDialog"));
    DialogManager::closeAllDialogsByClass("bankDialog");
    game.gone("preloader");

    coins.setValue(70);
    game.tap("amuletThing2");
    EXPECT_EQ(coins.value(), 0);
    game.tap("level:play");
    // The first amulet was ready but deselected by its press, and the second was selected by
    // paying off its cooldown, so only "8" goes in.
    EXPECT_THAT(playedLevel().amulets, ElementsAre("8"));
}

} // namespace
} // namespace vavar
