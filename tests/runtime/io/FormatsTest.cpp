/*
 * Checks the gzip, zip, XML, digest and URL helpers by feeding them literal or freshly packed
 * input and comparing what comes back. The tests share no state beyond one constant text. Refusals
 * show as an empty result, so a plain dereference marks input that must be accepted.
 */
#include "runtime/io/Digests.h"
#include "runtime/io/Gzip.h"
#include "runtime/io/Url.h"
#include "runtime/io/Xml.h"
#include "support/io/Packing.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

const std::string LONG_TEXT(100'000, 'x');

TEST(Gzip, InflatesWholeMembersWithinTheLimit) {
    const std::string packed = gzipOf(LONG_TEXT);
    EXPECT_EQ(*gunzip(packed), LONG_TEXT);
    // The limit counts unpacked bytes: 99,999 is one too few for this text.
    EXPECT_FALSE(gunzip(packed, LONG_TEXT.size() - 1));
    for (std::size_t length = 0; length < packed.size(); ++length) {
        EXPECT_FALSE(gunzip(packed.substr(0, length))) << length;
    }
}

TEST(Zip, UnpacksInOrderWithinTheLimit) {
    const std::string packed = zipOf({{"b.jiv", LONG_TEXT}, {"a/empty", ""}, {"c", "cc"}});
    EXPECT_THAT(*ZipArchive::listNames(packed), testing::ElementsAre("b.jiv", "a/empty", "c"));
    EXPECT_EQ(ZipArchive::unpack(packed)->find("b.jiv")->bytes, LONG_TEXT);
    // The sizes add up to 100,002, so a limit of 100,001 fails although each entry alone would
    // fit.
    EXPECT_FALSE(ZipArchive::unpack(packed, LONG_TEXT.size() + 1));
}

TEST(Zip, DamageNeverGivesWrongBytes) {
    const std::string text = "the quick brown fox, the quick brown fox, the quick brown fox";
    const std::string packed = zipOf({{"a", text}});
    for (std::size_t at = 0; at < packed.size(); ++at) {
        EXPECT_FALSE(ZipArchive::unpack(packed.substr(0, at))) << at;
        std::string damaged = packed;
        damaged[at] ^= 0x55;
        // A flipped byte may make the archive unreadable, hide the name or hit a field that does
        // not matter; bytes that do come out must be the right ones.
        if (const auto archive = ZipArchive::unpack(damaged); archive && archive->find("a")) {
            EXPECT_EQ(archive->find("a")->bytes, text) << at;
        }
    }
}

TEST(Xml, ElementsOutliveTheirRootAndMissingOnesAreEmpty) {
    // The parsed root is a temporary that is gone after this statement, so the elements must keep
    // what they need alive.
    const auto prices =
        Xml::parse(R"(<page><p v="1.5"/>text<b><p v="nan" c="a&amp;b">hi</p></b></page>)")->descendants("p");
    ASSERT_EQ(prices.size(), 2);
    EXPECT_EQ(prices[0].number("v"), 1.5);
    EXPECT_EQ(prices[1].number("v", -1), -1);
    EXPECT_EQ(prices[1].attribute("c"), "a&b");
    EXPECT_EQ(prices[1].text(), "hi");
    EXPECT_TRUE(prices[1].children().empty());
    EXPECT_FALSE(prices[0].child("none"));
    EXPECT_EQ(prices[0].child("none").child("deeper").attribute("v", "fallback"), "fallback");
}

TEST(Xml, CopesWithHostileDocuments) {
    for (const auto text : {"", "plain", "<a>", "<a></b>", "<a v=1/>"}) {
        EXPECT_FALSE(Xml::parse(text)) << text;
    }
    EXPECT_EQ(Xml::parse(R"(<!DOCTYPE a [<!ENTITY e SYSTEM "file:///etc/passwd">]><a>&e;</a>)")->text(), "&e;");

    constexpr int DEPTH = 200'000;
    std::string deep;
    for (int tag = 0; tag < 2 * DEPTH; ++tag) {
        deep += tag < DEPTH ? "<a>" : "</a>";
    }
    // 200,000 nested elements less the root; code that recursed once per level could exhaust the
    // stack here.
    EXPECT_EQ(Xml::parse(deep)->descendants("a").size(), DEPTH - 1);
}

TEST(Digests, MatchThePublishedVectors) {
    EXPECT_EQ(md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(*decodeBase64(text), bytes);
    }
    // Missing padding, padding alone, data after padding, a foreign character and blanks.
    for (const auto text : {"Zg", "====", "Zg=a", "Z!8=", "    "}) {
        EXPECT_FALSE(decodeBase64(text)) << text;
    }
}

TEST(Url, EncodesAndNames) {
    EXPECT_EQ(encodeUri("a b/é?x=1#%"), "a%20b/%C3%A9?x=1#%25");
    EXPECT_EQ(encodeForm({{"to", "[1,2]"}, {"a&b", "c=d+e"}}), "to=%5B1%2C2%5D&a%26b=c%3Dd%2Be");
    // A plus is a space, an empty piece is dropped and a malformed escape stays as written.
    EXPECT_EQ(decodeForm("a=b+c%2B&flag&&bad=%4%"), (FormFields{{"a", "b c+"}, {"flag", ""}, {"bad", "%4%"}}));
    EXPECT_EQ(fileNameOf("http://host/img/3.atf?dummy=a/b.c"), "3");
    EXPECT_EQ(extensionOf("/img/3.PNG?v=1.5"), "png");
}

} // namespace
} // namespace vavar
