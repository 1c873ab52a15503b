/*
 * Pins down how a Value turns into other types, how JSON text becomes a Value and is written back,
 * and how Values count their memory. The JSON tests cover what is accepted, what is mended, what
 * is refused and what a filter leaves out. Long inputs are built by replaceAll, which turns a run
 * of zeros into as many list items.
 */
#include "runtime/base/Json.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Strings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vavar {
namespace {

TEST(Value, Coercions) {
    struct Case {
        Value value;
        bool truth;
        int integer;
        std::string text;
    };
    // Integers wrap at 32 bits: 4294967298 is 2^32 + 2 and gives 2, while 2^31 gives INT32_MIN.
    // Text counts as a number only as a whole, blanks around it aside, so "12px" gives 0.
    const std::vector<Case> cases{
        {{}, false, 0, ""},
        {nullptr, false, 0, ""},
        {true, true, 1, "true"},
        {-2.9, true, -2, "-2.9"},
        {4294967298.0, true, 2, "4294967298"},
        {2147483648.0, true, INT32_MIN, "2147483648"},
        {std::nan(""), false, 0, "NaN"},
        {1e21, true, -559939584, "1e+21"},
        {1e-7, true, 0, "1e-7"},
        {"", false, 0, ""},
        {"0", true, 0, "0"},
        {" 12 ", true, 12, " 12 "},
        {"12px", true, 0, "12px"},
        {"0xa9350a", true, 0xa9350a, "0xa9350a"},
        {Value::array({1, "a"}), true, 0, "1,a"},
    };
    for (const auto& [value, truth, integer, text] : cases) {
        EXPECT_EQ(value.toBool(), truth) << value;
        EXPECT_EQ(value.toInt(), integer) << value;
        EXPECT_EQ(value.toString(), text) << value;
    }
}

TEST(Value, LeadingNumbers) {
    // Unlike toInt, these read as far as the number goes and ignore the rest: -1.5e2 is -150
    // although "px" follows. With no number at the start the result is NaN, not 0.
    EXPECT_EQ(parseLeadingNumber(" -1.5e2px"), -150);
    EXPECT_EQ(parseLeadingInteger("+12.9px"), 12);
    EXPECT_EQ(parseLeadingInteger("0x1Fz"), 31);
    for (const char* text : {"", "px", "nan", "inf", "--1", "."}) {
        EXPECT_TRUE(std::isnan(parseLeadingNumber(text))) << text;
    }
}

TEST(Json, KeepsOrderWithNumericKeysFirstAndWritesWholeNumbersPlainly) {
    Value value = *parseJson(R"({"b":1,"10":[null,0.5],"a":1800000000000,"9":{},"b":"é"})");
    value.set("2", false);
    value.set("gone", {});
    // Numeric keys come first in rising order, whether parsed or set later, and the others keep
    // the order they arrived in. The absent value under "gone" is not written, while the null in
    // the list is.
    EXPECT_EQ(toJson(value), R"({"2":false,"9":{},"10":[null,0.5],"b":"é","a":1800000000000})");
    EXPECT_TRUE(value["10"][0].isNull());
    // The list has two items, so index 2 gives an absent value, and looking up a member of that
    // gives an absent one again instead of failing.
    EXPECT_TRUE(value["10"][2]["deeper"].isAbsent());
}

TEST(Json, KeepsTheDigitsOfAWholeNumberThatADoubleCannotHold) {
    const Value value = *parseJson(R"([9007199254740992, 9007199254740993, -9223372036854775808,
                                       184467440737095516150, 1e300, 2.5])");
    // 2^53 is still read as a number, while the whole numbers beyond it become text. Size decides,
    // not exactness: -2^63 would fit a double, yet it stays text. 1e300, written with an exponent,
    // stays a number.
    EXPECT_EQ(value[0], Value(9007199254740992.0));
    EXPECT_EQ(value[1], Value("9007199254740993"));
    EXPECT_EQ(value[2], Value("-9223372036854775808"));
    EXPECT_EQ(value[3], Value("184467440737095516150"));
    EXPECT_EQ(value[3].toNumber(), 184467440737095516150.0);
    EXPECT_EQ(value[4], Value(1e300));
    EXPECT_EQ(value[5], Value(2.5));
}

TEST(Json, RefusesBadText) {
    for (const std::string& text :
         std::vector<std::string>{"", "{\"a\":", "[1,]", "1 2", "\xff", "[\"\xff", std::string(100000, '[')}) {
        EXPECT_FALSE(parseJson(text)) << text.substr(0, 20);
    }
    // This is well-formed JSON of 1,000,001 items, refused for its size alone.
    EXPECT_FALSE(parseJson("[" + replaceAll(std::string(1'000'000, '0'), "0", "0,") + "0]"));
}

TEST(Json, ReadsABrokenCharacterInAStringAsAReplacementAndKeepsTheRest) {
    // A surrogate without its partner gives one replacement, and a pair after it is still joined.
    // An escaped backslash before "ud800" is plain text and must not be mended. In raw bytes, a
    // cut-off or forbidden sequence gives one replacement, not one for each byte. The literal is
    // split before "b" because \x80b would be read as a single escape.
    const struct {
        std::string text;
        std::string read;
    } cases[] = {
        {R"("\ud83d")", "\uFFFD"},
        {R"("a\ud800b")", "a\uFFFDb"},
        {R"("\udc00\ude00")", "\uFFFD\uFFFD"},
        {R"("\ud83d\u0041")", "\uFFFDA"},
        {R"("\ud83d\ud83d\ude00")", "\uFFFD😀"},
        {R"("\ud83d\ude00 \\ud800 \udc00")", "😀 \\ud800 \uFFFD"},
        {"\"a\xff\xC0\x80"
         "b\"",
         "a\uFFFD\uFFFDb"},
        {"\"\xE2\x82\"", "\uFFFD"},
        {"\"\xED\xA0\x80\"", "\uFFFD"},
    };
    for (const auto& [text, read] : cases) {
        const Result<Value> value = parseJson(R"([1,{"name":)" + text + R"(,"score":7}])");
        ASSERT_TRUE(value) << text;
        EXPECT_EQ((*value)[1]["name"].toString(), read) << text;
        EXPECT_EQ((*value)[1]["score"], Value(7)) << text;
    }
    EXPECT_EQ((*parseJson(R"({"\udbff":1})"))["\uFFFD"], Value(1));

    // The mended text is held to the same rules.
    const std::string bad = R"("\ud800")";
    for (const std::string& text :
         {"[" + bad + ",]", "[" + bad + ",1e400]", std::string(200, '[') + bad + std::string(200, ']'),
          "[" + bad + "," + replaceAll(std::string(1'000'000, '0'), "0", "0,") + "0]"}) {
        EXPECT_FALSE(parseJson(text)) << text.substr(0, 20);
    }
}

TEST(Json, BuildsOnlyTheMembersThatAreKeptAndMakesThemCompact) {
    // Asked as a record would be, whether it stands alone or in a list; the rest is read past.
    const JsonKeep keep = [](std::span<const std::string_view> keys) {
        // The keys are the path down to a member, and list positions are not part of it. So "id"
        // inside "spent" is dropped, as its path starts with "spent", and "x" below "points" is
        // dropped too, which leaves {}.
        return keys[0] == "id" ||
               (keys[0] == "scores" && (keys.size() == 1 || (keys.size() == 2 && keys[1] == "points")));
    };
    const std::string flood = "[" + replaceAll(std::string(600'000, '0'), "0", "[0],") + "0]";
    const std::string records = R"([{"id": 1, "spent": {"id": 2}, "scores": [{"points": 5, "attempts": {"id": 3}}]},)"
                                R"( {"flood": )" +
                                flood + R"(, "id": "2", "scores": {"points": [1, {"x": 1}]}}])";
    EXPECT_EQ(toJson(*parseJson(records, keep)),
              R"([{"id":1,"scores":[{"points":5}]},{"id":"2","scores":{"points":[1,{}]}}])");
    EXPECT_EQ(toJson(*parseJson(R"({"spent": [1, 2], "id": 7})", keep)), R"({"id":7})");
    // What is read past still has to be JSON.
    EXPECT_FALSE(parseJson(R"({"spent": [1, 2}, "id": 7})", keep));
    // The same text passes above, where the filter reads past it, and fails when all of it has to
    // be built.
    EXPECT_FALSE(parseJson(flood));

    // A list or an object has no more places than it fills, so that what it is counted at is what it
    // takes.
    Value read = *parseJson("[" + replaceAll(std::string(1'000, '0'), "0", R"({"a":0,"b":1,"c":2},)") + "{}]");
    EXPECT_EQ(read.items().capacity(), 1'001U);
    EXPECT_EQ(read.items().front().members().capacity(), 3U);
}

TEST(Value, FootprintCountsThePlacesThatAreNotFilled) {
    ValueArray roomy;
    roomy.reserve(1'000);
    roomy.emplace_back(1);
    // The 1,001 are the 1,000 reserved places and the Value itself. The array is moved in because
    // a copy need not keep its spare room.
    EXPECT_GE(Value(std::move(roomy)).footprint(), 1'001 * sizeof(Value));
    Value object = Value::object();
    for (int key = 0; key < 33; ++key) {
        object.set("key" + std::to_string(key), key);
    }
    EXPECT_GE(object.footprint(), object.members().capacity() * sizeof(Member));
    std::string text(100, 'x');
    text.reserve(10'000);
    EXPECT_GE(Value(std::move(text)).footprint(), 10'000U);
}

TEST(Strings, CaseAndMalformedUtf8) {
    // The multiplication sign sits among the accented capitals of Latin-1 but has no lower case,
    // so a plain shift of that range would spoil it.
    EXPECT_EQ(toLower("ÉCOLE Ёжик ×"), "école ёжик ×");
    EXPECT_EQ(toUpper("twig я 🍒"), "TWIG Я 🍒");
    EXPECT_TRUE(decodeUtf8("a\xC0\x80\xE2\x82z") == U"a\uFFFD\uFFFDz");
}

} // namespace
} // namespace vavar
