/*
 * Small zip archives are built in memory and decoded into timelines, to check both what comes out
 * and which error text refuses a bad archive. archiveOf wraps fragments of JSON into numbered
 * timelines beside one page and its index, so a test spells out only what it is about. Decoding
 * can run in one go from bytes, or in two steps through readArchiveParts. The last test drives the
 * same decoding through JivDecoder, which reports by event under virtual time.
 */
#include "runtime/timeline/TimelineArchive.h"

#include "jiv/JivDecoder.h"
#include "runtime/base/Log.h"
#include "support/io/Packing.h"
#include "support/io/TestDevice.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

constexpr std::string_view INDEX = R"(<TextureAtlas imagePath="parts.png">
    <SubTexture name="dot" x="0" y="0" width="4" height="4" pivotX="2" pivotY="1"/></TextureAtlas>)";

/// An archive with the part "dot" and the timelines "t0", "t1" and so on.
std::string archiveOf(const std::vector<std::string>& timelines) {
    // The page is a real PNG and the index names it, so the part "dot" can be resolved. Each
    // timeline string is only the inside of a JSON object: the id and the braces are added here,
    // and layers can refer to other timelines by position, as "t1".
    std::vector<ZipArchive::Entry> entries{{"parts.png", Bitmap(4, 4).encodePng()}, {"parts.xml", std::string(INDEX)}};
    for (std::size_t index = 0; index < timelines.size(); ++index) {
        entries.push_back(
            {fmt::format("t{}.jiv", index), fmt::format(R"({{"id": "t{}", {}}})", index, timelines[index])});
    }
    return zipOf(entries);
}

TEST(TimelineArchive, ExpandsKeyframesThroughTheParents) {
    // Tracks are flat lists of frame and value pairs. The child is listed before its parent on
    // purpose: the order of layers must not matter.
    const auto timelines = decodeTimelineArchive(archiveOf({R"("frames": 4, "fps": 24, "layers": [
        {"id": "dot", "part": "dot", "parent": "arm", "tracks": {"x": [0, 0, 2, 10], "green": [0, 0]}},
        {"id": "arm", "tracks": {"rotation": [0, 90], "alpha": [1, 0.5, 3, 0]}}])"}));
    ASSERT_TRUE(timelines) << timelines.error();
    const TimelineConfig& config = timelines->front()->config();
    // "arm" has no part, so it only moves its child and yields no object of its own.
    ASSERT_EQ(config.objects.size(), 1U);
    EXPECT_EQ(std::get<TimelineRegion>(config.objects[0].content).pivot, (Point{2, 1}));
    const TimelineInstance& second = config.frames[1].instances.at(0);
    // At frame 1, x is halfway from 0 to 10, thus 5. The parent's turn of 90 degrees carries (5,
    // 0) to (0, 5). The alpha of 0.5 comes from the parent too, and green 0 takes the middle byte
    // out of white.
    EXPECT_NEAR(second.matrix.tx, 0, 1e-9);
    EXPECT_NEAR(second.matrix.ty, 5, 1e-9);
    EXPECT_EQ(second.alpha, 0.5);
    EXPECT_EQ(second.color, 0xFF00FFU);
    // The parent's alpha reaches 0 at frame 3, and an invisible instance is left out rather than
    // kept with alpha 0.
    EXPECT_TRUE(config.frames[3].instances.empty());
}

TEST(TimelineArchive, ArchivesWithTheSamePageShareItsPixels) {
    const auto pageOf = [](const Result<Timelines>& timelines) {
        return &std::get<TimelineRegion>(timelines->front()->config().objects.at(0).content).texture->page();
    };
    const std::string clip = R"("frames": 1, "layers": [{"id": "dot", "part": "dot"}])";
    const auto first = decodeTimelineArchive(archiveOf({clip}));
    // The second archive holds one timeline more, so its bytes differ and only the page is the
    // same. Both results stay alive until the comparison, since an address could be reused after a
    // page is freed.
    const auto again = decodeTimelineArchive(archiveOf({clip, clip}));
    ASSERT_TRUE(first && again);
    EXPECT_EQ(pageOf(again), pageOf(first));
}

TEST(TimelineArchive, RefusesWhatIsUnsound) {
    const auto layers = [](std::string_view list) { return fmt::format(R"("frames": 2, "layers": [{}])", list); };
    std::vector<std::string> doubling;
    // Timelines t0 to t13 each place the next one twice, and t14 is empty. No timeline contains
    // itself, yet expanding t0 would place t14 2^14 = 16384 times, so a check for cycles alone
    // would not stop it.
    for (int next = 1; next < 15; ++next) {
        doubling.push_back(layers(fmt::format(R"({{"timeline": "t{0}"}}, {{"timeline": "t{0}"}})", next)));
    }
    doubling.push_back(layers(""));

    // The text is looked for inside the error, so an empty one matches anything and such a case
    // only asks for a failure. The track [0, 1, 0] ends with a frame that has no value. The last
    // case cuts off the end of the zip, where its directory of entries stands.
    const std::pair<std::string, std::string_view> cases[] = {
        {archiveOf({layers(R"({"part": "lost"})")}), "region 'lost' is missing"},
        {archiveOf({layers(R"({"part": "dot", "mask": "lost"})")}), "mask 'lost' is missing"},
        {archiveOf({layers(R"({"timeline": "lost"})")}), "timeline 'lost' is missing"},
        {archiveOf({layers(R"({"timeline": "t1"})"), layers(R"({"timeline": "t0"})")}), "nests itself"},
        {archiveOf(doubling), "nests too much"},
        {archiveOf({layers(R"({"id": "a", "parent": "a"})")}), "its own parent"},
        {archiveOf({layers(R"({"tracks": {"x": [0, 1, 0]}})")}), "track is malformed"},
        {archiveOf({R"("frames": 1e9)"}), "frame count"},
        {archiveOf({R"("frames": 2, "sequences": [{"start": 1, "end": 3}])"}), "end of a sequence"},
        {archiveOf({R"("frames": 2, "actions": [{"frame": 0, "kind": 0}])"}), "frame of an action"},
        {archiveOf({}), "no timeline"},
        {archiveOf({"oops"}), ""},
        {archiveOf({layers("")}).substr(0, 90), ""},
    };
    for (const auto& [bytes, reason] : cases) {
        const auto result = decodeTimelineArchive(bytes);
        EXPECT_FALSE(result) << reason;
        EXPECT_THAT(result.error(), testing::HasSubstr(std::string(reason)));
    }
}

TEST(TimelineArchive, TakesThePagesDecodedBeforehand) {
    const std::string bytes = archiveOf({R"("frames": 1, "layers": [{"part": "dot"}])"});
    ArchiveParts parts = readArchiveParts(bytes);
    ASSERT_EQ(parts.pictures.size(), 1U);
    EXPECT_EQ(parts.pictures.at("parts.png").width(), 4);
    // Reading the parts does not report broken bytes itself: it returns no pictures, and the error
    // appears when those parts are decoded.
    EXPECT_TRUE(readArchiveParts("PK").pictures.empty());
    EXPECT_FALSE(decodeTimelineArchive(readArchiveParts("PK")));

    // A page of another size shows which picture is used: a width of 8 below means the prepared
    // one was taken and the PNG was not decoded again.
    parts.pictures.at("parts.png") = Bitmap(8, 8);
    const auto timelines = decodeTimelineArchive(std::move(parts));
    ASSERT_TRUE(timelines) << timelines.error();
    EXPECT_EQ(std::get<TimelineRegion>(timelines->front()->config().objects.at(0).content).texture->page().width(), 8);
}

TEST(TimelineArchive, EveryPackagedArchiveDecodes) {
    const Directory package(builtPackage());
    int archives = 0;
    for (const std::string& address : package.list()) {
        if (address.ends_with(".zip")) {
            ++archives;
            EXPECT_EQ(decodeTimelineArchive(*package.read(address)).error(), "") << address;
        }
    }
    // Without this the test would also pass on a package in which the loop finds no archive.
    EXPECT_GT(archives, 0);
}

TEST(JivDecoder, CompletesLaterWithOrWithoutSuccess) {
    VirtualTime time;
    const LogCapture log;
    const auto decoder = make<JivDecoder>();
    int completions = 0;
    decoder->addEventListener(Event::COMPLETE, {decoder, [&completions] { ++completions; }});

    decoder->decodeBytes(archiveOf({R"("frames": 1)", R"("frames": 1)"}));
    // The refusal comes as an exception at the call and leaves the decoding already started
    // untouched: its two results still arrive.
    EXPECT_THROW(decoder->decodeBytes(""), Error);
    time.settle();
    EXPECT_EQ(completions, 0) << "never in the turn that asked";
    time.pass(1);
    ASSERT_EQ(decoder->results().size(), 2U);
    EXPECT_EQ(decoder->result()->id(), "t0");

    decoder->decodeBytes("PK");
    time.pass(1);
    // A failed decoding sends COMPLETE as well, so a listener has to ask isSuccess() before it
    // uses the results.
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(decoder->isSuccess());
    EXPECT_TRUE(log.contains("Successfully decoding has no results"));
}

} // namespace
} // namespace vavar
