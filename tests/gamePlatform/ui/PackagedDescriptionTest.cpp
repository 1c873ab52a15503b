/*
 * Checks that the descriptions in the package refer to nothing that is missing. For a key,
 * faultsOf() first walks the description's data and looks up the names it can judge, then builds
 * the element and draws it to catch what shows only in use. One test runs this over the registered
 * keys, and the other plants gaps to prove that the check can fail.
 */
#include "game/SoundRegistry.h"
#include "gamePlatform/display/ui/managers/UIManager.h"
#include "gamePlatform/display/ui/view/UIButton.h"
#include "gamePlatform/ui/UIFactory.h"
#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"
#include "runtime/io/Url.h"
#include "runtime/text/Fonts.h"
#include "support/ui/TestUI.h"

namespace vavar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PackagedDescription : public testing::Test {
protected:
    /// Everything that the key refers to and the package lacks.
    std::vector<std::string> faultsOf(const std::string& key) {
        std::vector<std::string> faults;
        // The walk comes first and collects its findings without throwing, so they are kept even
        // if building then fails.
        checkReferences(*UIManager::inst().getDataByKey(key), faults);
        const LogCapture log;
        try {
            buildAndDraw(key);
        } catch (const Error& error) {
            // The log lines are added because the error's own words need not name the culprit.
            faults.push_back(fmt::format("{} {}", error.what(), join(log.lines(), " ")));
        }
        return faults;
    }

    TestUI ui;

private:
    void buildAndDraw(const std::string& key) {
        // The game's own kinds are not registered here. A button builds all that any of them describes.
        for (const std::string& known : UIManager::inst().keys()) {
            if (!UIManager::inst().getConstructorByKey(known)) {
                UIManager::inst().registerConstructor<UIButton>(known);
            }
        }
        if (const auto element = UIFactory::inst().createViewElement(key)) {
            ui.screen->addChild(element);
            ui.stage.runFrames();
            // Taken off again so that the next key is drawn without this one.
            element->dispose();
        }
    }

    // Goes down through arrays and objects alike, so a reference in nested content is found at
    // whatever depth it stands.
    void checkReferences(const Value& node, std::vector<std::string>& faults) {
        for (const Value& item : node.items()) {
            checkReferences(item, faults);
        }
        for (const auto& [name, value] : node.members()) {
            if (value.isString() && !exists(name, value.toString())) {
                faults.push_back(fmt::format("missing {} {}", name, value.toString()));
            }
            checkReferences(value, faults);
        }
        // Inside "sounds" the names are button states and the values sound ids, which exists()
        // cannot tell by the property name, so they are looked up here.
        for (const auto& [state, sound] : node["sounds"].members()) {
            if (!hasSound(sound.toString())) {
                faults.push_back("missing sound " + sound.toString());
            }
        }
    }

    // A translation is recognized by its prefix under whatever property it stands: "T_no::text" is
    // looked up as section "no" and key "text". Other values are judged by property, and an
    // unknown property passes; textures and clips are left to the building step.
    bool exists(std::string_view property, const std::string& value) {
        if (value.starts_with(UIComponent::UI_TRANSLATE_PREFIX)) {
            const auto parts = split(toLower(value.substr(UIComponent::UI_TRANSLATE_PREFIX.size())), "::");
            return parts.size() == 2 && ui.locale->hasLocale(parts[0], parts[1]);
        }
        if (property == "target_ident" || property == "fragmentFilter") {
            return UIFactory::inst().hasKey(value);
        }
        return property != "fontFace" || Fonts::current().has(value);
    }

    // An empty id asks for no sound and passes. Otherwise the id must be listed, and its file name
    // must occur exactly once in the sounds folder, so a second file of that name is a fault too.
    bool hasSound(const std::string& id) const {
        const auto file = std::ranges::find(soundEffects(), id, &GameSound::id);
        return id.empty() || (file != soundEffects().end() &&
                              std::ranges::count(ui.files.package().list("/sounds"), file->file, fileNameOf) == 1);
    }
};

TEST_F(PackagedDescription, EveryKeyBuildsFromWhatIsPackaged) {
    // Without this the loop below would pass on an empty registry.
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
    for (const auto& [child, culprit] : cases) {
        // The same ident is filed anew for each case and replaces the one before. Exactly one
        // fault is expected, so a gap that the walk reports must not be reported again by the
        // building.
        UIManager::inst().addPrototype(*parseJson(R"({"PROTOTYPE": {"ident": "broken", "content": [)" + child + "]}}"));
        EXPECT_THAT(faultsOf("broken"), ElementsAre(HasSubstr(culprit)));
    }
}

} // namespace
} // namespace vavar
