/*
 * Checks the settings reader and a few small utilities: property parsing, the skin settings in the
 * built package, glob matching, a heap and a geometric edge. Tables of inputs and expected results
 * carry most of the parsing and matching rules. The skin tests put the packaged file into the
 * shared property store and read it back through the static getters, so they need a built package.
 * Each of them adds the file itself and can therefore run alone.
 */
#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/utils/BinaryHeap.h"
#include "gamePlatform/utils/Edge.h"
#include "gamePlatform/utils/Glob.h"
#include "gamePlatform/utils/PropertyFiles.h"
#include "runtime/base/Json.h"
#include "runtime/io/Files.h"
#include "support/Folders.h"

namespace vavar {

namespace {

using namespace std::string_literals;

// An absent key gives nullopt, while a key without a separator is present with an empty value. The
// last of two equal keys wins, a tab separates but a space inside a key does not, and a
// continuation skips comments, blank lines and leading blanks. A continuation with nothing after
// it loses the property.
TEST(Properties, ParsesSeparatorsContinuationsAndEscapes) {
    // The byte order marks stand in literals of their own, because a hex escape would otherwise
    // swallow the "a" that follows as one more digit. The s suffix keeps the zero bytes, at which
    // a plain literal would be cut short.
    const std::tuple<std::string, const char*, std::optional<std::string>> cases[] = {
        {"a = 1\r\na:2", "a", "2"},
        {"  # x=1", "# x", std::nullopt},
        {"b", "b", ""},
        {"a b\tc", "a b", "c"},
        {"k'=x=y", "k'=x", "y"},
        {"a=head\\\n! note\n\n  tail", "a", "headtail"},
        {"a=open\\", "a", std::nullopt},
        {R"(a=x\ty\u0041\q)", "a", "x\tyA\\q"},
        {R"(a=\\n)", "a", "\\\n"},
        {R"(a=\ud83d\ude00\u)", "a", "😀\0"s},
        {"\xEF\xBB\xBF"
         "a=я",
         "a", "я"},
        {"\xFF\xFE"
         "a\0=\0\x4F\x04"s,
         "a", "я"},
    };
    for (const auto& [text, key, value] : cases) {
        EXPECT_EQ(Properties::fromBytes(text).getValueOrDefault(key), value) << text;
    }
}

TEST(ApplicationProperties, ReadsThePackagedSkin) {
    using Settings = ApplicationProperties;
    PropertyFiles::add(PropertyFiles::SKIN, *readFile(builtPackage() / "skin.properties"));

    // The defaults differ from the expected values here and in the layer check below, so a setting
    // that was not read would fail the test.
    EXPECT_EQ(Settings::getSkinPropertyNumber("map.limiter.text.width", 0), 1200);
    EXPECT_EQ(Settings::getSkinPropertyNumber("missing", 5), 5);
    EXPECT_TRUE(Settings::getSkinPropertyBool("map.level.friends.frame.top"));
    EXPECT_FALSE(Settings::getSkinPropertyBool("map.level.character.layer", true));
    EXPECT_THAT([] { return Settings::getSkinPropertyNumber("missing"); },
                testing::ThrowsMessage<Error>("Property with key: missing not found"));

    const Value posts = *parseJson(Settings::getSkinProperty("facebook.openGraphPrototypes"));
    EXPECT_EQ(posts.size(), 6U);
    EXPECT_EQ(posts["post_new_booster"]["graphPath"], "me/vavarurira:unlock");
}

// Compares each post with its row: the action path, the object's key, the page with its numbered
// placeholders, and the order of the two members.
TEST(ApplicationProperties, TheOpenGraphPostsPointAtTheObjectPagesOnTheStaticHost) {
    PropertyFiles::add(PropertyFiles::SKIN, *readFile(builtPackage() / "skin.properties"));
    const Value posts = *parseJson(ApplicationProperties::getSkinProperty("facebook.openGraphPrototypes"));
    const std::string pages = "/vavarUrira/social/facebook/opengraph/objects/";
    const std::string titled = "?title={0}&image={1}&description={2}";
    // The parameters go out in the order given, the object first in some posts and last in others.
    const std::tuple<const char*, const char*, const char*, std::string, bool> cases[] = {
        {"post_beat_friend", "me/vavarurira:beat", "friend", "friendOG.php" + titled, true},
        {"post_complete_level", "me/vavarurira:complete", "level",
         "levelOG.php?levelIdent={0}&title={1}&image={2}&description={3}", true},
        {"post_new_location", "me/vavarurira:unlock", "location", "locationOG.php" + titled, false},
        {"post_new_ability", "me/vavarurira:acquire", "new_ability", "abilityOG.php" + titled, false},
        {"post_new_booster", "me/vavarurira:unlock", "zippy_friend", "bubble_friendOG.php" + titled, true},
        {"post_new_obstacle", "me/vavarurira:encounter", "obstacle", "obstacleOG.php" + titled, false},
    };
    for (const auto& [ident, graphPath, object, page, objectFirst] : cases) {
        const Value& post = posts[ident];
        EXPECT_EQ(post["graphPath"], graphPath) << ident;
        EXPECT_EQ(post["sendObject"].size(), 2U) << ident;
        EXPECT_EQ(post["sendObject"]["method"], "POST") << ident;
        // With exactly two members, knowing the first one fixes the whole order.
        EXPECT_EQ(post["sendObject"].members().begin()->key, objectFirst ? object : "method") << ident;
        // Only the host is the deployment's own.
        const std::string address = post["sendObject"][object].toString();
        // The search starts behind the scheme, so it finds the slash that ends the host name and
        // not those of the scheme itself.
        const std::size_t path = address.find('/', std::string_view("https://").size());
        EXPECT_TRUE(address.starts_with("https://")) << address;
        // This has to stop the test, since substr throws when it is given npos as a start.
        ASSERT_NE(path, std::string::npos) << address;
        EXPECT_EQ(address.substr(path), pages + page) << ident;
    }
}

// A pattern may match anywhere in the text, so "*.png" also accepts "a/b.pngx". Dots and brackets
// are literal, "?" needs one character, and neither wildcard crosses a line break. A matching
// negation wins wherever it stands in the list, one that does not match changes nothing, and an
// empty list matches nothing.
TEST(Glob, SearchesAnywhereAndLetsNegationsWin) {
    const std::tuple<const char*, std::vector<Glob>, bool> cases[] = {
        {"a/b.pngx", {"*.png"}, true},
        {"a/bxpng", {"*.png"}, false},
        {"я.json", {"?.json"}, true},
        {".json", {"?.json"}, false},
        {"a\nb", {"a*b", "a?b"}, false},
        {"a/[x]/b", {"a*[x]*b"}, true},
        {"/img/icons/a.png", {"/img/", "!/img/icons/"}, false},
        {"/img/a.png", {"!/img/icons/", "/img/"}, true},
        {"x", {}, false},
    };
    for (const auto& [text, patterns, matches] : cases) {
        EXPECT_EQ(Glob::match(text, patterns), matches) << text;
    }
}

TEST(BinaryHeap, GivesTheSmallestFirst) {
    // A negative result puts the first argument ahead. The subtraction is fine for these small
    // numbers but would overflow for ints far apart.
    BinaryHeap<int> heap([](int a, int b) { return a - b; });
    for (const int number : {5, 3, 8, 1, 9, 2, 3, 7}) {
        heap.addElement(number);
    }
    std::vector<int> taken;
    // An empty heap gives an empty result, which ends the loop. Equal numbers are kept, so 3 comes
    // out twice.
    while (const auto number = heap.shift()) {
        taken.push_back(*number);
    }
    EXPECT_THAT(taken, testing::ElementsAre(1, 2, 3, 3, 5, 7, 8, 9));
}

TEST(Edge, RunsDownwardsAndIsKnownToItsEnd) {
    geom::Point low(0, 5);
    geom::Point high(3, 1);
    const geom::Edge edge(&low, &high);
    EXPECT_EQ(edge.p, &high);
    // The end with the larger y lists the edge by its own address, and so depends on the edge
    // staying where it was built.
    EXPECT_THAT(low.edges, testing::ElementsAre(&edge));
    EXPECT_THROW(geom::Edge(&low, &low), Error);
}

} // namespace

} // namespace vavar
