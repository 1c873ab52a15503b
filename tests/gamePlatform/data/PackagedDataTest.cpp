/*
 * Checks the data of the built package against itself and against the world that is loaded from
 * it. The fixture holds both that world and the raw configuration, so a test can take a name from
 * the JSON and look it up among the prototypes, texts, pictures or clips. Two further tests pass
 * the default and the developer state through the player's reading and writing.
 */
#include "gamePlatform/data/user/SavedState.h"
#include "runtime/io/Files.h"
#include "runtime/io/ZipArchive.h"
#include "support/Folders.h"
#include "support/data/TestWorld.h"

namespace vavar {

namespace {

struct PackagedData : testing::Test, TestWorld {
    PackagedData() : TestWorld(packaged()) {}

    Value config = json(*readFile(builtPackage() / "data/main_config.json"));
};

TEST_F(PackagedData, TheDefaultStateReadsWritesAndReadsBackEqual) {
    const Value written = god->toExternal();
    EXPECT_EQ(std::tuple(written["lives"], written["coin"], written["cash"]), std::tuple(5, 100, 10));
    EXPECT_EQ(written["levels"], json(R"([{"ident": "1", "points": 0, "starsNum": 0, "attempts": 0}])"));
    EXPECT_EQ(written["boosters"].size(), 12U);
    // The largest unsigned 32-bit value: passed through a signed 32-bit integer it would come back
    // as -1.
    EXPECT_EQ(written["windowsConfig"], 4294967295);

    const TestWorld restarted;
    // Goes through the saved text as well, so a value that the format lost or changed would show
    // in the comparison.
    restarted.god->readExternal(*parseSavedState(formatSavedState(written)));
    EXPECT_EQ(restarted.god->toExternal(), written);
}

TEST_F(PackagedData, TheDeveloperStateHasEveryKeyOfAWrittenOne) {
    const Value state = *parseSavedState(*readFile(builtPackage() / "data/debug_state.json"));
    god->readExternal(state);
    const Value written = god->toExternal();
    // Checks one direction only: a newly written key must be added to the developer state, while a
    // key found only there goes unnoticed.
    for (const auto& [key, value] : written.members()) {
        EXPECT_TRUE(state.has(key)) << key;
    }
    EXPECT_EQ(written["levels"], state["levels"]);
}

TEST_F(PackagedData, EveryLevelThatTheConfigurationNamesIsOnTheMap) {
    EXPECT_EQ(world->levelPrototypes()->totalStars(), 720);
    EXPECT_EQ(world->maps()->getMapWithLevel("1")->bounds(), Rectangle::fromEdges(0, -4928, 3000, 45809));

    // Levels are named in three shapes: plain entries of a list, a field of each object in a list,
    // and the keys of the tutorial object. All are gathered here for one lookup.
    ValueArray named = config["wallpost_after_level"].items();
    for (const auto& [list, key] :
         {std::pair("level_gates", "level"), {"reward_overrides", "level"}, {"booster_prototypes", "unlockOnLevel"}}) {
        for (const Value& entry : config[list].items()) {
            named.push_back(entry[key]);
        }
    }
    for (const auto& [ident, clip] : config["tutorial"]["levels"].members()) {
        named.emplace_back(ident);
    }
    // The lookup takes text, so an ident written as a number is converted first.
    for (const Value& ident : named) {
        EXPECT_TRUE(world->levelPrototypes()->getProtoByIdent(ident.toString())) << ident;
    }
}

TEST_F(PackagedData, EveryRewardRegionAndTutorialThatItNamesExists) {
    const Value texts = json(*readFile(builtPackage() / "data/locale/locale_en_US.json"));
    for (const char* list : {"default_rewards", "reward_overrides"}) {
        for (const Value& entry : config[list].items()) {
            for (const Value& ident : entry["rewards"].items()) {
                EXPECT_TRUE(world->rewardPrototypes()->getProtoByIdent(ident.toString())) << ident;
            }
        }
    }
    for (const Value& gate : config["level_gates"].items()) {
        // One location name leads to both the icon's file name and the key of its title, so a new
        // gate needs the two together.
        const std::string location = gate["location"].toString();
        const std::string picture = fmt::format("img/icons/location_{}.png", location);
        EXPECT_TRUE(std::filesystem::exists(builtPackage() / picture)) << picture;
        EXPECT_TRUE(texts["unlock_window"].has("title_location_" + location)) << location;
    }

    const auto clips = ZipArchive::listNames(*readFile(builtPackage() / "jiv/tutorials.zip"));
    // Stops the test here if the archive can't be listed, since the list is dereferenced below.
    ASSERT_TRUE(clips);
    const std::string prefix = config["tutorial"]["prefix"].toString();
    for (const auto& [level, clip] : config["tutorial"]["levels"].members()) {
        // The archive entry is the common prefix, the clip's name and the extension joined, and
        // must match exactly.
        EXPECT_THAT(*clips, testing::Contains(prefix + clip.toString() + ".jiv")) << level;
        EXPECT_TRUE(texts["tutorial"].has("level_" + level)) << level;
    }
}

TEST_F(PackagedData, OnlyBoostersThatCanBeKeptAreGivenAway) {
    const auto keepable = testing::AnyOf("11", "12", "13");
    for (const auto& reward : world->rewardPrototypes()->childrenOf<RewardPrototype>()) {
        // Looks at the first entry of each reward only.
        for (const auto& booster : reward->reward().front().boosters) {
            EXPECT_THAT(booster->ident(), keepable);
            EXPECT_TRUE(booster->proto() && booster->proto()->price());
        }
    }
    // Runs until the first number without a level, so levels must be numbered from 1 without gaps.
    // A gift must unlock on the following level: one given on level 4 has to unlock on level 5.
    for (int number = 1; level(number); ++number) {
        if (const BoosterPrototype* gift = level(number)->proto()->startRewardBooster()) {
            EXPECT_THAT(gift->ident(), keepable);
            EXPECT_EQ(gift->unlockOnLevel(), number + 1);
        }
    }
    // The opposite direction: a booster that names a reward level must be the gift which that
    // level gives. An entry with no positive level is not given away and is skipped.
    for (const Value& entry : config["booster_prototypes"].items()) {
        if (const int number = entry["rewardOnLevel"].toInt(); number > 0) {
            const BoosterPrototype* given = level(number) ? level(number)->proto()->startRewardBooster() : nullptr;
            EXPECT_TRUE(given && given->ident() == entry["ident"].toString()) << entry["ident"];
        }
    }
    EXPECT_EQ(world->boosterPrototypes()->getProtoByIdent("14")->packSize(), 1);
}

} // namespace

} // namespace vavar
