/*
 * Checks that the module's resources report a missing file, and that they can be unloaded in the
 * middle of loading and loaded again. Two short tests cover delayed calls on a disposed sprite and
 * the grouping of digits.
 */
#include "gamePrototype/display/ModuleResources.h"
#include "gamePrototype/display/AnimationsController.h"
#include "gamePrototype/display/ModuleDisplay.h"
#include "gamePrototype/display/StringUtils.h"
#include "support/ExpectedErrors.h"
#include "support/board/TestBoard.h"

namespace vavar::match3 {
namespace {

TEST(ModuleResources, AMissingFileIsAnErrorThatNamesIt) {
    for (const char* file : {"atlas/game.atf", "font/game_counter.png", "configs/config.json",
                             "animations/monsters.zip", "particle/leaftrace.pex"}) {
        const TemporaryFolder package;
        // Each pass damages its own copy, so the built package stays whole and exactly one file is
        // missing.
        std::filesystem::copy(builtPackage() / "proto", package.path() / "proto",
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove(package.path() / "proto" / file);

        VirtualTime time;
        const FileSystem files(package.path(), package.path());
        const ExpectedErrors errors;
        const auto root = make<ProjectRoot>();
        root->addEventListener(Event::COMPLETE, {root, [] { ADD_FAILURE() << "it claims to have loaded"; }});
        root->init({make<ModuleResources>()});
        time.pass(1000 / FrameClock::FRAME_RATE);
        // ElementsAre with one matcher allows exactly one message, so follow-up errors fail too.
        EXPECT_THAT(errors.messages(), testing::ElementsAre(testing::HasSubstr(file)));
    }
}

TEST(ModuleResources, CanBeUnloadedAtAnyTimeAndLoadedAgain) {
    TestBoard board;
    const auto start = [&] { board.root().init({make<ModuleResources>(), make<ModuleDisplay>(board.frame)}); };
    board.open("shapes");
    board.root().unLoad();
    EXPECT_FALSE(AnimationsController::hasBundle(AnimationsController::MONSTERS));

    start();
    // No time passes after start(), so this unloads while loading is under way. The second after
    // it gives late callbacks a chance to show up.
    board.root().unLoad();
    board.stage.run(1);

    start();
    board.stage.time().pass(1000 / FrameClock::FRAME_RATE);
    board.open("shapes");
    EXPECT_EQ(board.view().numItems(), 63);
}

TEST(BaseSprite, CancelsOnlyTheCallsThatAreStillWaiting) {
    VirtualTime time;
    Owner owner;
    std::string heard;
    const auto sprite = make<BaseSprite>();
    sprite->delayCall({&owner, [&] { heard += "early"; }}, 0.1);
    sprite->delayCall({&owner, [&] { heard += "late"; }}, 1);
    time.run(0.5);
    // The early call ran at 0.1 and the late one is due at 1. Disposal at 0.5 must drop the
    // latter, though the clock runs on to 1.5.
    sprite->dispose();
    time.run(1);
    EXPECT_EQ(heard, "early");
}

TEST(StringUtils, GroupsThousands) {
    const std::pair<int, const char*> cases[]{
        {0, "0"}, {999, "999"}, {300000, "300 000"}, {15770534, "15 770 534"}, {-123456, "-123 456"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(StringUtils::formatInt(number), text);
    }
}

} // namespace
} // namespace vavar::match3
