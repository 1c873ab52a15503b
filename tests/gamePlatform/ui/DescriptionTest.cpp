/*
 * Checks how descriptions are read and filed before anything is laid out. Sizes and alignments are
 * parsed from loose values, prototypes and their variants are merged in the registry, and the
 * factory builds elements and filters from the result. The registry is shared, so the tests that
 * add to it use the fixture, which sets it up and clears it again.
 */
#include "ElementFixture.h"

#include "gamePlatform/controllers/localization/LocalizationController.h"
#include "gamePlatform/ui/BitmapFilters.h"
#include "gamePlatform/ui/UIFactoriesAdapter.h"
#include "runtime/base/Log.h"

namespace vavar {
namespace {

using Descriptions = ElementFixture;

TEST(UISizeData, ReadsUnitsPercentagesAndOffsets) {
    const std::pair<Value, double> cases[] = {{120, 120},  {"0", 0},         {"-20", -20},
                                              {"auto", 0}, {"100%-20", 180}, {"50%+4", 104}};
    // Resolved against 200: "100%-20" is 200 - 20 = 180 and "50%+4" is 100 + 4 = 104.
    for (const auto& [source, size] : cases) {
        EXPECT_EQ(UISizeData::read(source).value().resolve(200), size) << source;
    }
    // The number 0 means no size at all, unlike the text "0" above, which is a size of 0. A word
    // that cannot be read still gives a size, but one that resolves to NaN.
    EXPECT_FALSE(UISizeData::read(0));
    EXPECT_TRUE(std::isnan(UISizeData::read("wide")->resolve(200)));
}

TEST(UIAlignData, ReadsLettersAndOffsets) {
    const auto both = [](HAlign across, int x, VAlign down, int y) { return UIAlignData{{{across, x}}, {{down, y}}}; };
    // A lone part sets one axis and leaves the other unset, while an object fills the absent axis
    // with left. Offsets lose their fraction, a sign before the letter is ignored, and small
    // letters are not recognized, so "c,m" falls back to left and top.
    const std::pair<Value, UIAlignData> cases[] = {
        {"C", {.horizontal = {{HAlign::center}}}},
        {",B", {.vertical = {{VAlign::bottom}}}},
        {"10", {.horizontal = {{HAlign::left, 10}}}},
        {"R2.7, T-40", both(HAlign::right, 2, VAlign::top, -40)},
        {"-C10,M+5", both(HAlign::center, 10, VAlign::center, 5)},
        {"c,m", both(HAlign::left, 0, VAlign::top, 0)},
        {Value::object({{"vertical", "B"}}), both(HAlign::left, 0, VAlign::bottom, 0)},
    };
    for (const auto& [source, align] : cases) {
        EXPECT_EQ(UIAlignData::read(source), align) << source;
    }
}

TEST_F(Descriptions, AVariantIsMergedOverItsPrototypeAndBuiltByItsKind) {
    const LogCapture log;
    UIManager& registry = UIManager::inst();
    registry.addPrototype(json(R"([
        {"PROTOTYPE": {"ident": "filterGlow", "properties": {"color": "0xFF0000", "strength": 2, "blurX": 5}},
         "OVERRIDERS": [{"ident": "dark", "properties": {"blurX": 1}}, {},
                        {"ident": "dark", "properties": {"color": "0x666666"}}, {"ident": "other^name"}]},
        {"PROTOTYPE": {"ident": "kindless"}}])"));
    EXPECT_TRUE(log.contains("CHILD ERROR: no ident!"));
    // A variant can be found by its bare name as well as by prototype^name.
    EXPECT_EQ(registry.getDataByKey("dark"), registry.getDataByKey("filterGlow^dark"));
    EXPECT_TRUE(registry.getDataByKey("other^name"));

    const Ref glow = as<BitmapGlowFilter>(
        UIFactory::inst().createUiElementByKey("dark", UIFactory::properties({{"inner", "true"}})));
    // The colour comes from the later "dark", strength 2 and blurX 5 from the prototype, blurY 6
    // from the filter itself and inner from the call. A blurX of 1 would mean that the earlier
    // "dark" had been merged in instead of replaced.
    EXPECT_EQ(std::tuple(glow->color, glow->strength, glow->blurX, glow->blurY, glow->inner),
              std::tuple(0x666666U, 2, 5, 6, true));
    EXPECT_FALSE(UIFactory::inst().createViewElement("kindless"));
    EXPECT_FALSE(UIFactory::inst().hasKey("unknown"));
    EXPECT_TRUE(log.contains("UIManager: WARNING! Can't find data by key 'unknown'!"));
}

TEST_F(Descriptions, MisuseOfTheRegistryThrowsAndFilesNothing) {
    // The second entry has no prototype, and the whole list is refused: the valid "first" before
    // it is not filed either.
    EXPECT_THROW(UIManager::inst().addPrototype(json(R"([{"PROTOTYPE": {"ident": "first"}}, {}])")), Error);
    EXPECT_FALSE(UIFactory::inst().hasKey("first"));
    EXPECT_THROW(UIManager::inst().registerConstructor<UIComponent>("layout"), Error);
}

TEST_F(Descriptions, AnElementChangesOnlyItsOwnCopy) {
    UIManager::inst().addPrototype(json(R"({"PROTOTYPE": {"ident": "layout", "properties": {"scaleX": 2}}})"));
    const auto changed = UIFactory::inst().createViewElement("layout");
    changed->config()->setProperty("scaleX", 3);
    // The resize event makes the element read its scale from the changed config.
    changed->dispatchEvent(UIResizeEvent());
    EXPECT_EQ(changed->scaleX(), 3);
    EXPECT_EQ(UIFactory::inst().createViewElement("layout")->scaleX(), 2);
}

TEST(UIFactoriesAdapter, TranslatesOnlyASectionAndAKey) {
    const auto locale = make<LocalizationController>(std::vector<std::string>(), "");
    locale->readTexts(R"({"main": {"title": "Hello"}})");
    // Section and key are looked up in small letters; a missing text gives both joined by a bar,
    // and three parts are no key and come back untouched.
    EXPECT_EQ(UIFactoriesAdapter::current().translate("Main::Title"), "Hello");
    EXPECT_EQ(UIFactoriesAdapter::current().translate("Main::Gone"), "main|gone");
    EXPECT_EQ(UIFactoriesAdapter::current().translate("A::B::C"), "A::B::C");
}

} // namespace
} // namespace vavar
