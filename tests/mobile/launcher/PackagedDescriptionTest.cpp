/*
 * Holds the packaged interface description against the game that has to show it. For a key,
 * faultsOf first walks the description and looks up what it names, then builds the element, draws
 * it and turns an error into one more fault. The two passes complement each other: an unknown font
 * is found by the walk, an unknown texture only by building. The lookups go through the managers
 * of a booted game, so the fixture's game has to be running for each of them.
 */
#include "gamePlatform/controllers/localization/LocalizationController.h"
#include "gamePlatform/display/ui/managers/UIManager.h"
#include "gamePlatform/display/ui/view/UIComponent.h"
#include "gamePlatform/managers/SoundManager.h"
#include "gamePlatform/ui/UIFactory.h"
#include "harness/BootedGame.h"
#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"
#include "runtime/text/Fonts.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Checks the description against the running game: its element classes, sounds and texts.
class PackagedDescription : public testing::Test {
protected:
    /// Everything that the key refers to and the package lacks.
    std::vector<std::string> faultsOf(const std::string& key) {
        std::vector<std::string> faults;
        checkReferences(*UIManager::inst().getDataByKey(key), faults);
        // Opened before the element is built, because the error alone may not say which asset was
        // lacking. The lines logged meanwhile are added to the fault.
        const LogCapture log;
        try {
            buildAndDraw(key);
        } catch (const Error& error) {
            faults.push_back(fmt::format("{} {}", error.what(), join(log.lines(), " ")));
        }
        return faults;
    }

    BootedGame game{{.stop = BootSettings::Stop::atStartScreen}};

private:
    void buildAndDraw(const std::string& key) {
        // Checked first, so that a key without a class is reported as such and does not surface as
        // some later failure.
        if (!UIManager::inst().getConstructorByKey(key)) {
            throw Error("no class is registered for it");
        }
        // The factory may give nothing for a key; then there is nothing to draw and no fault.
        if (const auto element = UIFactory::inst().createViewElement(key)) {
            Application::TOOLTIP_LAYER()->addChild(element);
            // Some gaps show only when the element is on a layer and frames are run, so building
            // it would not be enough.
            game.phone().runFrames();
            element->dispose();
        }
    }

    // Adds the faults of this node and of everything below it. Array items and object members are
    // both descended into, so a reference is found at any depth.
    static void checkReferences(const Value& node, std::vector<std::string>& faults) {
        for (const Value& item : node.items()) {
            checkReferences(item, faults);
        }
        for (const auto& [name, value] : node.members()) {
            if (value.isString() && !exists(name, value.toString())) {
                faults.push_back(fmt::format("missing {} {}", name, value.toString()));
            }
            checkReferences(value, faults);
        }
        // The names in "sounds" are states such as "up", which say nothing about the value, so
        // exists lets these strings pass and they are looked up here. A node without sounds gives
        // no members to loop over.
        for (const auto& [state, sound] : node["sounds"].members()) {
            if (!hasSound(sound.toString())) {
                faults.push_back("missing sound " + sound.toString());
            }
        }
    }

    static bool exists(std::string_view property, const std::string& value) {
        // Goes before the checks by property, since a text to translate may stand under any name.
        // What follows the prefix is put in lower case and must split at "::" into exactly two
        // parts, as "wall_posts::title" does.
        if (value.starts_with(UIComponent::UI_TRANSLATE_PREFIX)) {
            const auto parts = split(toLower(value.substr(UIComponent::UI_TRANSLATE_PREFIX.size())), "::");
            return parts.size() == 2 && Application::locale()->hasLocale(parts[0], parts[1]);
        }
        if (property == "target_ident" || property == "fragmentFilter") {
            return UIFactory::inst().hasKey(value);
        }
        // A property that is not known to refer to something counts as present.
        return property != "fontFace" || Fonts::current().has(value);
    }

    static bool hasSound(const std::string& id) {
        // Finds out by playing the sound: an id without a sound behind it does not show up as
        // playing. An empty id means silence and is no fault.
        SoundManager::getInstance().playByKey(id);
        return id.empty() || SoundManager::getInstance().soundIsPlaying(id);
    }
};

TEST_F(PackagedDescription, EveryKeyBuildsFromWhatIsPackaged) {
    // Guards against an empty description, with which the loop below would pass without checking a
    // thing.
    ASSERT_TRUE(UIFactory::inst().hasKey("dialogFrame"));
    for (const std::string& key : UIManager::inst().keys()) {
        EXPECT_THAT(faultsOf(key), IsEmpty()) << key;
    }
}

TEST_F(PackagedDescription, TheCheckNoticesEachKindOfGap) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"target_ident": "noSuchTarget"})", "noSuchTarget"},
        {R"({"target_ident": "image", "properties": {"asset_key": "noSuchTexture"}})", "noSuchTexture"},
        {R"({"target_ident": "animation", "properties": {"asset_key": "noSuchClip"}})", "noSuchClip"},
        {R"({"target_ident": "textBody", "properties": {"fontFace": "noSuchFont"}})", "noSuchFont"},
        {R"({"target_ident": "textBody", "properties": {"text": "T_no::text"}})", "T_no::text"},
        {R"({"target_ident": "buttonGreen", "properties": {"sounds": {"up": "noSuchSound"}}})", "noSuchSound"},
    };
    UIManager::inst().addPrototype(*parseJson(R"({"PROTOTYPE": {"ident": "broken"}})"));
    // The class is registered only after this check, so the first gap seen is the lack of one.
    EXPECT_THAT(faultsOf("broken"), ElementsAre(HasSubstr("no class")));

    UIManager::inst().registerConstructor<UIComponent>("broken");
    for (const auto& [child, culprit] : cases) {
        // Replaces the "broken" of the round before. As exactly one fault is expected, a leftover
        // gap or one reported by both passes would fail the test.
        UIManager::inst().addPrototype(*parseJson(R"({"PROTOTYPE": {"ident": "broken", "content": [)" + child + "]}}"));
        EXPECT_THAT(faultsOf("broken"), ElementsAre(HasSubstr(culprit)));
    }
}

TEST_F(PackagedDescription, EveryMilestoneHasTheTextsOfItsWallPost) {
    const ValueArray milestones = game.world().gameSettings()->readArray("wallpost_after_level");
    ASSERT_FALSE(milestones.empty());
    for (const Value& level : milestones) {
        for (const char* prefix : {"title_", "caption_", "description_", "image_source_url_", "image_target_url_"}) {
            // A milestone at level 10, for example, needs "title_10", "caption_10" and the three
            // others.
            const std::string key = prefix + level.toString();
            EXPECT_TRUE(Application::locale()->hasLocale("wall_posts", key)) << key;
        }
    }
}

} // namespace
} // namespace vavar
