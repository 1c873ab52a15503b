/*
 * Checks the settings menu, the bar used in the browser and the toggle they are built with. The
 * tests change the connection, the window size or the presence of the map component, let the game
 * run, and then look at which buttons are visible. Visibility follows those changes with a delay,
 * so the checks come after a run or a wait.
 */
#include "gamePlatform/display/gui/options/SettingsPanelWeb.h"
#include "gamePlatform/display/gui/options/Toggle.h"
#include "gamePlatform/display/ui/TopPanelComponentEvent.h"
#include "gamePlatform/managers/ComponentRegistry.h"
#include "gamePlatform/ui/UIFactory.h"
#include "harness/BootedGame.h"
#include "mobile/social/FacebookSyncManager.h"
#include "sandbox/Sandbox.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

using testing::ElementsAre;

std::vector<std::string> offeredButtons(BootedGame& game) {
    // The names keep this order after the hidden ones are removed, and the exact lists expected
    // below rely on it.
    std::vector<std::string> names{"fbConnectRoundBtn", "fbConnect", "fbInvitePnPBtn", "exitBtn"};
    std::erase_if(names, [&](const std::string& name) { return !game.shows(name); });
    return names;
}

TEST(SettingsPanel, OffersWhatFitsTheScreenAndTheConnection) {
    BootedGame game({.online = true});
    game.tap("show:mobileOptions");
    EXPECT_THAT(offeredButtons(game), ElementsAre("fbConnectRoundBtn", "fbConnect"));

    game.connect();
    DialogManager::discardAll();
    game.run(1.1);
    EXPECT_THAT(offeredButtons(game), ElementsAre("fbConnect", "fbInvitePnPBtn"));

    const auto mailChecks = [] { return Sandbox::installed()->journal.lines({"/mail/list/"}).size(); };
    const std::size_t checksBefore = mailChecks();
    // Once connected, this button no longer starts a connection but leads to one extra mail check.
    // Counting from before the tap leaves out the checks made earlier.
    game.tap("fbConnect");
    EXPECT_FALSE(FacebookSyncManager::instance().isProcessing());
    game.run(0.2);
    EXPECT_EQ(mailChecks(), checksBefore + 1);

    // The menu stays open while the map goes away, and it must then swap the connection buttons
    // for the exit button.
    Application::components()->destroy(ComponentRegistry::MAP);
    game.run(1.1);
    EXPECT_THAT(offeredButtons(game), ElementsAre("exitBtn"));
    game.tap("exitBtn");
    EXPECT_FALSE(game.shows("optionsMenu"));
}

TEST(SettingsPanel, ClosesOnItsShadeAndOnTheFullScreenSwitch) {
    BootedGame game;
    // Despite its name, this event from the top panel is what opens the menu.
    game.phone().stage().dispatchEvent(TopPanelComponentEvent(TopPanelComponentEvent::CLOSE_BUTTON_CLICK));
    game.until("optionsMenu");
    game.phone().tap(Point{270, 150});
    EXPECT_FALSE(game.shows("optionsMenu"));

    for (const bool fullScreen : {true, false}) {
        // The switch closes the menu each time, so every round opens it again. The first tap turns
        // full screen on and the second turns it off.
        game.tap("show:mobileOptions");
        game.tap("fullscreenBtn");
        EXPECT_EQ(game.phone().host().isFullScreen(), fullScreen);
        EXPECT_FALSE(game.shows("optionsMenu"));
    }
}

TEST(SettingsPanel, TheBrowsersBarShowsOnlyOnAWideScreenWithoutTheMap) {
    BootedGame game({.size = {960, 540}});
    SettingsPanelWeb& bar = SettingsPanelWeb::current();
    Application::TOOLTIP_LAYER()->addChild(&bar);
    EXPECT_FALSE(game.shows("exitBtn"));

    Application::components()->destroy(ComponentRegistry::MAP);
    game.until("exitBtn");
    bar.hideCloseButton();
    game.gone("exitBtn");
    bar.showCloseButton();
    game.until("exitBtn");
    game.tap("soundSwitch");
    EXPECT_TRUE(game.player().settings()->soundsMuted());

    // The map is still gone and the close button still allowed, so the narrow window alone is what
    // hides the button.
    game.phone().resize({540, 960});
    game.gone("exitBtn");
}

TEST(Toggle, FlipsOnATouchUnlessDisabledOrUnmarked) {
    BootedGame game({.stop = BootSettings::Stop::atStartScreen});
    const auto toggle = UIFactory::inst().createViewElement<Toggle>("toggleButton");
    game.phone().stage().addChild(toggle);
    toggle->setPosition(400, 400);
    toggle->setSelected(false);

    game.phone().tap(toggle);
    EXPECT_TRUE(toggle->selected());
    toggle->setEnabled(false);
    game.phone().tap(toggle);
    EXPECT_TRUE(toggle->selected());
    toggle->setEnabled(true);
    game.phone().tap(toggle);
    EXPECT_FALSE(toggle->selected());

    // Made directly and not from the layout, this toggle has no mark to show, and selecting it has
    // no effect.
    const auto unmarked = make<Toggle>();
    unmarked->setSelected(true);
    EXPECT_FALSE(unmarked->selected());
}

} // namespace
} // namespace vavar
