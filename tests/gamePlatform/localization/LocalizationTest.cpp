#include "gamePlatform/controllers/localization/LocalizationController.h"
#include "runtime/base/Errors.h"
#include "runtime/base/VirtualTime.h"
#include "support/ExpectedErrors.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

// The leading three bytes are a UTF-8 byte order mark, so every test that reads these texts also
// shows that the mark is skipped before the JSON is parsed. Markup between equals signs takes a
// numbered argument or picks a plural form by it; markup between exclamation marks picks by
// gender.
constexpr std::string_view TEXTS = "\xEF\xBB\xBF"
                                   R"({"t": {"days": "=1= =1|day|days|days=", "forms": "=1|one|few|many=",
    "twice": "=2= =1= =1=", "digit": "=1|a1|b|c=", "who": "!|He|She|! won, !|his|her|! turn", "empty": "",
    "url": "/a b#é"}})";

Ref<LocalizationController> localeFor(std::string_view requested) {
    auto locale = make<LocalizationController>(std::vector<std::string>{"ru_RU", "en_GB"}, requested);
    locale->readTexts(TEXTS);
    return locale;
}

// Reports its file as loaded only when the url is the one last asked for and a text has been set.
// A test can therefore announce completion before there is anything to read.
struct OneFileLoader final : IFileLoader {
    void loadFile(std::string_view url, bool, bool) override { asked = url; }
    std::optional<std::string> getFileData(std::string_view) const override { return {}; }
    std::optional<std::string> getTextFileDataByUrl(std::string_view) const override { return text; }
    std::optional<std::string> getLoaderContext(std::string_view) const override { return {}; }
    bool isLoaded(std::string_view url) const override { return url == asked && text; }

    std::string asked;
    std::optional<std::string> text;
};

TEST(Localization, ChoosesByLanguage) {
    // A bare or foreign region falls back on the language: "en_AU" takes "en_GB" and "ru" takes
    // "ru_RU". When no language matches, or the request is empty, the result is "en_US", although
    // the list given does not contain it.
    EXPECT_EQ(localeFor("en_AU")->localeIdent(), "en_GB");
    EXPECT_EQ(localeFor("ru")->localeIdent(), "ru_RU");
    EXPECT_EQ(localeFor("de_DE")->localeIdent(), "en_US");
    EXPECT_EQ(localeFor("")->localeIdent(), "en_US");
}

TEST(Localization, FillsInTheMarkup) {
    const auto locale = localeFor("en_US");
    // An argument replaces the first place that names it and is not scanned again: "=2= =1= =1="
    // with "=2=" and 0.5 gives "0.5 =2= =1=", the last mark staying as it was. Markup without an
    // argument, or with a digit inside a form, is left untouched. A missing key comes back as
    // group and key joined by a bar.
    const std::tuple<std::string_view, ValueArray, std::string_view> cases[] = {
        {"days", {1}, "1 day"},
        {"days", {"21"}, "21 days"},
        {"days", {0}, "0 days"},
        {"days", {}, "=1= =1|day|days|days="},
        {"twice", {"=2=", 0.5}, "0.5 =2= =1="},
        {"digit", {1}, "=1|a1|b|c="},
        {"who", {}, "He won, his turn"},
        {"empty", {}, ""},
        {"absent", {}, "t|absent"},
    };
    for (const auto& [key, arguments, text] : cases) {
        EXPECT_EQ(translate("t", key, arguments), text);
    }
    // translate is given no controller, yet follows this change, so it works on the controller
    // that localeFor made.
    locale->setGender("female");
    EXPECT_EQ(translate("t", "who"), "She won, her turn");
    // An empty text translates to an empty string, but hasLocale counts it as absent.
    EXPECT_FALSE(locale->hasLocale("t", "empty"));
    EXPECT_EQ(locale->getLocaleInURLEncode("t", "url"), "/a%20b#%C3%A9");
}

TEST(Localization, OtherLanguagesHaveThreePlurals) {
    const auto locale = localeFor("ru_RU");
    // The last digit decides unless the number ends in 11 to 14: 21 is "one" and 104 is "few",
    // while 112 is "many" in spite of its final 2. A count that is not a number also gets "many".
    const std::pair<Value, std::string_view> cases[] = {{1, "one"},   {21, "one"},   {22, "few"}, {104, "few"},
                                                        {11, "many"}, {112, "many"}, {0, "many"}, {"x", "many"}};
    for (const auto& [count, form] : cases) {
        EXPECT_EQ(locale->getLocale("t", "forms", {count}), form) << count;
    }
}

TEST(Localization, CompletesOnceWhenItsOwnFileHasLoaded) {
    VirtualTime time;
    const auto loader = make<OneFileLoader>();
    const auto locale = make<LocalizationController>(std::vector<std::string>{"en_US"}, "en_US");
    int completions = 0;
    locale->addEventListener(Event::COMPLETE, {locale, [&] { ++completions; }});
    locale->init(loader, false);
    EXPECT_EQ(loader->asked, "/data/locale/locale_en_US.json");

    // No text has been set yet, so this event concerns some other file as far as the controller
    // can tell. It must neither complete nor read anything.
    loader->dispatchEventWith(Event::COMPLETE);
    EXPECT_EQ(locale->getLocale("t", "days"), "t|days");
    loader->text = TEXTS;
    loader->dispatchEventWith(Event::COMPLETE);
    // The repeated event and the minute that follows must not raise the count above one.
    loader->dispatchEventWith(Event::COMPLETE);
    time.run(60);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(locale->hasLocale("t", "days"));
}

TEST(Localization, AFileThatIsDamagedOrNeverComesIsFatal) {
    VirtualTime time;
    const ExpectedErrors errors;
    const auto locale = localeFor("");
    // Damaged text throws at once to the caller, whereas a file that stays away is reported later,
    // through the collected error messages.
    EXPECT_THROW(locale->readTexts("{"), FatalError);
    locale->init(make<OneFileLoader>(), false);
    // One unit short of the deadline nothing may be reported; the next unit reaches it exactly.
    time.pass(Deadline::OUTSIDE_WORLD - 1);
    EXPECT_THAT(errors.messages(), testing::IsEmpty());
    time.pass(1);
    EXPECT_THAT(errors.messages(), testing::ElementsAre(testing::HasSubstr("locale_en_US.json")));
}

} // namespace
} // namespace vavar
