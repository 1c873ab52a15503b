/*
 * Drives the level buttons on a booted map and checks their state, the character beside the
 * current one, and the fans of friends hung under them. Friends are put into the world as user
 * data, and a button must then be refreshed before its fan is looked for. Pieces of one button lie
 * in several map layers, so the tests look into layers 12 and 13 as well as into the button or fan
 * itself. Input arrives as touches on the simulated phone, followed by enough running time for the
 * animation to finish.
 */
#include "MapGame.h"
#include "gamePlatform/Assets.h"
#include "gamePlatform/display/components/MapComponentEvent.h"
#include "gamePlatform/display/extension/AvatarLoader.h"
#include "gamePlatform/display/map/elements/MapLevelButtonFriends.h"
#include "jiv/JivClip.h"
#include "jiv/JivEvent.h"
#include "mobile/social/FacebookSyncManager.h"
#include "runtime/base/Random.h"
#include "runtime/display/Image.h"
#include "runtime/input/TouchEvent.h"
#include "runtime/motion/Tween.h"
#include "support/EventCounter.h"
#include "support/data/TestWorld.h"

#include "runtime/input/ImageButton.h"
#include "runtime/io/FileSystem.h"
#include <gmock/gmock.h>

namespace vavar {
namespace {

using enum MapLevelButtonState;
using testing::SizeIs;

/// Gives the player friends who are stuck on level 10 and, unless told, have had no gift.
void addFriends(MapGame& game, int count, bool gifted = false) {
    // A friend's id is read before the user joins the world, and the progress only afterwards. Ids
    // and names are the same here, which lets tests find an avatar as "friend1" and so on.
    Value ids = Value::array();
    for (int number = 1; number <= count; ++number) {
        const std::string id = "friend" + std::to_string(number);
        const auto user = make<UserData>();
        user->readExternal(Value::object({{"id", id}, {"name", id}}));
        game.world().addChild(user);
        user->readExternal(playerAtLevel(10));
        ids.push(id);
    }
    // With gifted set, the friends are still listed as friends but the list of those without a
    // gift is empty, which is what takes their hearts away.
    game.player().readExternal(
        Value::object({{"appFriends", ids}, {"nonGiftedFriends", gifted ? Value::array() : ids}}));
    game.button(10).refresh();
    game.run(0.1);
}

TEST(MapLevelButton, ShowsItsLevelsStateAndFollowsASynchronisation) {
    MapGame game({.player = playerAtLevel(40)});
    const auto stateOf = [&](int number) { return MapLevelButton::getMapLevelButtonState(*game.level(number)); };
    EXPECT_EQ(stateOf(39), PASSED_BEST);
    EXPECT_EQ(stateOf(40), CURRENT);
    EXPECT_EQ(stateOf(41), LOCKED_BEFORE_GATE);

    // The second argument is the number of stars, seen below in the "mapStar2" picture. Passing
    // level 40 also moves level 41 from locked before its gate to current at its gate.
    game.level(40)->writePass(100, 2);
    FacebookSyncManager::instance().BROADCASTER_ON_SYNC_END_SUCCESS.broadcast();
    // This refresh comes on top of the broadcast. The counts of one further down show that
    // updating twice leaves no second current button and no second character.
    game.button(41).refresh();
    EXPECT_EQ(stateOf(41), CURRENT_GATE);
    const auto& won = *as<ImageButton>(as<Sprite>(game.button(40).getChildAt(0))->getChildByName("level_40"));
    EXPECT_EQ(won.picture().texture(), Assets::getTexture("mapStar2"));
    EXPECT_EQ(game.textOf("buttonCurrent"), "41");
    EXPECT_THAT(game.map().getElementsByType("buttonCurrent"), SizeIs(1));
    const auto characters = game.map().getElementsByType("level_character");
    ASSERT_THAT(characters, SizeIs(1));
    // The character stands 12 units above the button's own position, as y grows downwards.
    EXPECT_EQ(characters.front()->position(), (game.button(41).position() + Point{0, -12}));

    EventCounter taps(Application::current(), MapComponentEvent::TRIGGER_LEVEL_BEGIN);
    // A locked button sends no event. The button at the gate does send one, but the start dialog
    // must stay closed.
    game.tap("level_42");
    EXPECT_EQ(taps.take(), 0);
    game.tap("level_41");
    EXPECT_EQ(taps.take(), 1);
    EXPECT_FALSE(game.shows("startLevelDialog"));
}

TEST(MapLevelButton, TheCharacterNeverWavesTwiceDucksWhenPushedAndStandsStillUnderADialog) {
    MapGame game;
    const Ref clip = as<JivClip>(game.map().getElementsByType("level_character").front());
    Owner watch;
    std::string performed;
    // The names of the sequences are strung together in the order they start, so a wave that
    // followed another wave would show up as "Idle_2Idle_2".
    clip->addEventListener(JivClip::EVENT_SEQUENCE_START,
                           {&watch, [&](JivEvent& event) { performed += event.data(); }});

    // 3000 steps of 0.05 make 150 seconds, long enough for the idle sequences to alternate many
    // times. Advancing the screen directly avoids running whole frames of the game.
    for (int step = 0; step < 3000; ++step) {
        game.screen().advanceTime(0.05);
    }
    EXPECT_THAT(performed, testing::HasSubstr("Idle_2Idle_1"));
    EXPECT_THAT(performed, testing::Not(testing::HasSubstr("Idle_2Idle_2")));

    // Clearing the record first leaves just what the touch causes. The finger then rests for two
    // seconds, during which "Pushed" must start once and no idle sequence may follow.
    performed.clear();
    const Point finger = Simulator::windowBounds(&game.button(10)).center();
    game.phone().touch(TouchPhase::began, finger);
    game.run(2);
    EXPECT_EQ(performed, "Pushed");
    game.phone().touch(TouchPhase::ended, finger);
    game.until("startLevelDialog");
    // Ten more seconds pass under the open dialog. One "Idle_1" after the release is accepted, but
    // nothing may start after it.
    for (int step = 0; step < 200; ++step) {
        game.screen().advanceTime(0.05);
    }
    EXPECT_EQ(performed, "PushedIdle_1");
}

TEST(MapLevelButton, FourFriendsFanOutUnderThePointerAndLeaveNothingBehind) {
    MapGame game;
    addFriends(game, 6);
    const Ref fan = as<MapLevelButtonFriends>(game.map().getElementsByType("level_friends").front());
    EXPECT_EQ(fan->numChildren(), 1) << "the others are made when the fan first opens";
    EXPECT_FALSE(game.shows("friend2"));

    // Hovering over the first avatar opens the fan, and 0.4 seconds let it spread before positions
    // are measured. Of the six friends, four get an avatar.
    game.phone().touch(TouchPhase::hover, Simulator::windowBounds(fan->getChildByName("friend1")).center());
    game.run(0.4);
    ASSERT_EQ(fan->numChildren(), 4);
    // Children are drawn in order, so the last index is the topmost one.
    EXPECT_EQ(fan->getChildAt(3)->name(), "friend1") << "the first stays on top";
    const DisplayObject& fourth = *fan->getChildByName("friend4");
    EXPECT_NEAR(fourth.x(), 216.5, 0.1);
    EXPECT_NEAR(fourth.y(), 125, 0.1);
    game.phone().touch(TouchPhase::hover, {500, 500});
    game.run(0.4);
    EXPECT_FALSE(game.shows("friend2"));

    // With only its last avatar in view, the open fan must still be drawn.
    game.phone().touch(TouchPhase::hover, Simulator::windowBounds(fan->getChildByName("friend1")).center());
    game.run(0.4);
    EventCounter culled(fan, "elementRollOut");
    // The view starts one unit inside the fan's lower right corner, so just that corner is
    // visible. Were the fan still measured by its closed size, the map would take it for out of
    // view and roll it out.
    game.map().setViewport({fan->bounds().right() - 1, fan->bounds().bottom() - 1, 3000, 5000});
    game.phone().host().engine().renderDry();
    EXPECT_EQ(culled.take(), 0);

    // Without friends, the refresh must take away the fan and also the pieces it had put into
    // other layers, which removing the fan element alone would not show.
    game.player().readExternal(json(R"({"appFriends": []})"));
    game.button(10).refresh();
    EXPECT_THAT(game.map().getElementsByType("level_friends"), SizeIs(0));
    EXPECT_EQ(game.map().getLayer(12)->numChildren(), 1) << "the current button";
    EXPECT_EQ(game.map().getLayer(13)->numChildren(), 0);
}

TEST(MapLevelButton, AnOpenFansHeartIsTouchedWhereverItSwells) {
    MapGame game;
    addFriends(game, 4);
    std::vector<Ref<UserData>> friends;
    for (const char* id : {"friend1", "friend2", "friend3", "friend4"}) {
        friends.emplace_back(game.world().getUserById(id));
    }
    Map& map = game.map();
    // Building the fan by hand, rather than through a button, lets the test choose its exact
    // position relative to the cells of the layer.
    const auto fan = make<MapLevelButtonFriends>(friends, map.getLayer(32, true), map.getLayer(33, true));
    // Unswollen, the last avatar's heart ends half a unit short of the edge of a cell of the layer.
    fan->setPosition(69, std::floor(map.viewport().y / 512) * 512 + 400);
    map.addElement(fan, "level_friends", 31);

    // The seed has to be set before the fan opens, so that the start of the heartbeat is the same
    // on each run.
    Random::shared() = Random(1);
    game.phone().touch(TouchPhase::hover, Simulator::windowBounds(fan->getChildByName("friend1")).center());
    game.run(0.4);
    const DisplayObject& heart = *as<Sprite>(fan->getChildByName("friend4"))->getChildByName("live");
    ASSERT_EQ(heart.scaleX(), 1) << "it beats only some time after it is first drawn";
    // Waits frame by frame for the heart to grow to 1.15, giving up after 600 frames, which is ten
    // seconds.
    for (int frame = 0; frame < 600 && heart.scaleX() < 1.15; ++frame) {
        game.run(1.0 / 60);
    }
    const Rectangle swollen = heart.getBounds(map.getLayer(31));
    // The cell ends at 512, so the swollen heart must reach clearly beyond it. With a right edge
    // at 514, the probe below lies at 513.5, in the neighbouring cell, and it finds the avatar
    // only if the layer has entered it there too.
    ASSERT_GT(swollen.right(), 513);
    EXPECT_EQ(map.getLayer(31)->hitTest({swollen.right() - 0.5, swollen.center().y}), fan->getChildByName("friend4"));
}

TEST(MapLevelButton, ALoneFriendStandsToTheLeftInTheCornerFrameAndAGiftedOneHasNoHeart) {
    MapGame game;
    addFriends(game, 1, true);
    const Ref fan = as<MapLevelButtonFriends>(game.map().getElementsByType("level_friends").front());
    ASSERT_EQ(fan->numChildren(), 1);
    const DisplayObject& alone = *fan->getChildByName("friend1");
    EXPECT_DOUBLE_EQ(alone.x(), -250);
    EXPECT_NEAR(alone.y(), 0, 1e-9);

    // The first avatar's frame and heart lie in this raised layer instead of inside the fan, so
    // they are searched for here.
    const auto& raised = game.map().getLayer(13)->children();
    // Makes a predicate for one texture key. The cast gives null for pieces that are not images,
    // and those are simply not counted.
    const auto isFrame = [](std::string_view key) {
        return [key](DisplayObject* piece) {
            const auto* picture = as<Image>(piece);
            return picture && picture->texture() == Assets::getTexture(key);
        };
    };
    EXPECT_EQ(std::ranges::count_if(raised, isFrame("frame_corner")), 1);
    EXPECT_EQ(std::ranges::count_if(raised, isFrame("frame")), 0);
    // The heart piece exists even for a friend who has had a gift. It must be hidden and have no
    // tween, so that nothing keeps animating out of sight.
    const auto heart = std::ranges::find(raised, "live", &DisplayObject::name);
    ASSERT_NE(heart, raised.end());
    EXPECT_FALSE((*heart)->visible());
    EXPECT_FALSE(Tween::anyOf(*heart));
}

TEST(MapLevelButton, AFriendsPictureIsFetchedOnceItsButtonComesIntoView) {
    MapGame game;
    Value ids = Value::array();
    // One friend sits at a button that is in view from the start and one far up the map. The level
    // number doubles as the id.
    for (const int level : {10, 100}) {
        const auto user = make<UserData>();
        user->readExternal(Value::object({{"id", std::to_string(level)}, {"name", "stuck"}}));
        game.world().addChild(user);
        user->readExternal(playerAtLevel(level));
        ids.push(user->id());
    }
    game.player().readExternal(Value::object({{"appFriends", ids}}));
    game.button(10).refresh();
    game.button(100).refresh();
    // The first avatar of a fan is drawn in a layer of its own, above the buttons.
    const auto hasPicture = [&](int level) {
        // Avatars in this layer carry no link to their button, so the one nearest in height is
        // taken. A loader without children has not received its picture yet.
        const Point button = game.button(level).position();
        const auto distance = [&](DisplayObject* piece) { return std::abs(piece->bounds().center().y - button.y); };
        DisplayObject* nearest = nullptr;
        for (const auto& piece : game.map().getLayer(12)->children()) {
            if (as<AvatarLoader>(piece) && (!nearest || distance(piece) < distance(nearest))) {
                nearest = piece;
            }
        }
        return nearest && as<AvatarLoader>(nearest)->numChildren() > 0;
    };

    game.run(1);
    EXPECT_TRUE(hasPicture(10));
    EXPECT_FALSE(hasPicture(100)) << "out of view";
    // Scrolling there is the trigger; no second refresh is made, so the picture has to be fetched
    // because the button comes into view.
    game.centreOn(100);
    game.run(1);
    EXPECT_TRUE(hasPicture(100));
}

TEST(MapLevelButton, ATapOnAFriendSendsALifeAndTheHeartGoes) {
    MapGame game({.online = true});
    game.connect();
    FacebookSyncManager::instance().BROADCASTER_ON_SYNC_END_SUCCESS.broadcast();
    game.run(1);
    // Dialogs left open after connecting would cover the map and take the tap meant for the
    // friend.
    DialogManager::discardAll();
    UserData& pal = *game.world().getUserById(game.player().appFriendsIDs().front());
    // A friend's avatar hangs at the last level that friend has reached, so the map is moved there
    // first.
    game.centreOn(pal.levels()->last()->proto()->number());
    const auto hearts = [&] {
        // Hearts are hidden rather than removed, so a count of pieces by name alone would not
        // change after the gift.
        return std::ranges::count_if(game.map().getLayer(13)->children(),
                                     [](DisplayObject* piece) { return piece->name() == "live" && piece->visible(); });
    };
    const auto heartsBefore = hearts();

    game.tap(pal.name());
    game.run(1.5);
    EXPECT_THAT(game.player().nonGiftedFriendsIDs(), testing::Not(testing::Contains(pal.id())));
    EXPECT_EQ(hearts(), heartsBefore - 1);
}

TEST(MapLevelButton, ThePlatformsOwnButtonTakesItsLooksFromTheSkin) {
    BootSettings settings;
    // Supplies plain white pictures under the names the skin looks for. They must be in the
    // settings before the game boots from them.
    for (const char* name : {"gold_up", "gold_down", "gray_up", "star_3", "star_crown"}) {
        settings.files[fmt::format("/img/{}.png", name)] = Bitmap(300, 180, Pixel::of(WHITE)).encodePng();
    }
    MapGame game(settings);
    // The skin's properties are read back and one line is appended, so the font changes while the
    // other entries keep their values.
    Assets::addProperties("skin", *FileSystem::current().package().read("skin.properties") +
                                      "\nmap.level.button.font.normal=mapFont1\n");
    // Places a button from a record that holds nothing but its ident, in the middle of the view.
    // In a window of 540 by 960 that is the point (270, 480) touched below.
    const auto place = [&](const char* ident) {
        auto button = make<MapLevelButton>(Value::object({{"ident", ident}}));
        button->setPosition(game.map().viewport().center());
        game.map().addElement(button, "level", 30);
        return button;
    };
    EventCounter taps(Application::current(), MapComponentEvent::TRIGGER_LEVEL_BEGIN);

    const auto locked = place("11");
    // Level 11 lies beyond the default player's progress, so a tap is swallowed and the button has
    // no stars or crown beside it.
    game.phone().tap(locked);
    EXPECT_EQ(taps.take(), 0);
    EXPECT_EQ(locked->numChildren(), 1);

    const auto passed = place("1");
    passed->refresh();
    EXPECT_EQ(passed->numChildren(), 3) << "the button, its stars and the crown";
    auto& button = *as<ImageButton>(passed->getChildAt(0));
    // The passed button was added later at the same spot as the locked one, so it lies on top and
    // receives the touch. The picture changes while the finger is down, and the event follows on
    // release.
    game.phone().touch(TouchPhase::began, {270, 480});
    EXPECT_EQ(button.picture().texture(), Assets::getTexture("gold_down"));
    game.phone().touch(TouchPhase::ended, {270, 480});
    EXPECT_EQ(taps.take(), 1);

    // A record is required and so is its ident: a null value and an empty object both throw.
    EXPECT_THROW(make<MapLevelButton>(Value()), Error);
    EXPECT_THROW(make<MapLevelButton>(Value::object()), Error);
}

} // namespace
} // namespace vavar
