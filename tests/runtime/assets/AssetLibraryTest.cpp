/*
 * Writes files of several kinds into a test package, loads them through an AssetLibrary and looks
 * them up by their bare names. The fixture splits a load in two: startLoading() begins the queue
 * and records its progress, and finishRequests() lets it run to the end. load() does both, while
 * the tests of overlapping or abandoned queues move the time themselves. The library is a counted
 * reference, so a test can replace or drop it while other references or loads are still about.
 */
#include "runtime/assets/AssetLibrary.h"

#include "runtime/base/Log.h"
#include "runtime/text/Fonts.h"
#include "support/io/TestDevice.h"
#include "support/io/TestServer.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

using testing::ElementsAre;

// The regions reach 6 across and 3 down, so the picture has to be at least that large. "gui/b"
// stands before "gui/a" so that a sorted result can be told from the order of the file.
constexpr std::string_view ATLAS = R"(<TextureAtlas imagePath="gui.atf">
    <SubTexture name="gui/b" x="0" y="0" width="4" height="2"/>
    <SubTexture name="gui/a" x="4" y="0" width="2" height="2" frameX="-1" frameY="0" frameWidth="6" frameHeight="3"/>
    <SubTexture name="other" x="0" y="2" width="1" height="1"/></TextureAtlas>)";

constexpr std::string_view FONT = R"(<font><info face="digits" size="8"/><common lineHeight="8" base="6"/>
    <pages><page id="0" file="digits.png"/></pages>
    <chars><char id="48" x="0" y="0" width="4" height="8" xadvance="5"/></chars></font>)";

std::string pictureOf(int side) {
    return Bitmap(side, side).encodePng();
}

class Library : public testing::Test, public TestDevice, public Owner {
protected:
    void enqueue(const std::string& name, std::string_view bytes) {
        package.write(name, bytes);
        // The query has a dot of its own, so the kind and the name of the file must be taken from
        // what precedes the question mark.
        library->enqueue("/" + name + "?dummy=1.2");
    }

    void startLoading(std::vector<double>& ratios) {
        // The callback keeps a reference to `ratios`, which must therefore outlive the load.
        // Nothing is reported before loadQueue() returns, not even for an empty queue.
        library->loadQueue({this, [&ratios](double ratio) { ratios.push_back(ratio); }});
        EXPECT_THAT(ratios, ElementsAre());
    }

    void load() {
        std::vector<double> ratios;
        startLoading(ratios);
        finishRequests();
        // Progress never goes back, and 1 is reported exactly once, as the sign that the queue is
        // complete.
        EXPECT_TRUE(std::ranges::is_sorted(ratios));
        EXPECT_EQ(std::ranges::count(ratios, 1), 1);
    }

    LogCapture log;
    Ref<AssetLibrary> library = make<AssetLibrary>();
};

TEST_F(Library, EachKindHasItsOwnNames) {
    // Five files share the name "pop", which is free of folder and extension. They don't collide
    // because each kind is looked up on its own.
    enqueue("a/pop.png", pictureOf(3));
    enqueue("b/pop.mp3", "sound");
    enqueue("pop.json", R"({"a": 1})");
    enqueue("pop.pex", "<emitter rate='40'/>");
    enqueue("pop.zip", "PK..");
    load();

    EXPECT_EQ(library->getTexture("pop")->width(), 3);
    EXPECT_EQ(library->getSound("pop")->bytes(), "sound");
    EXPECT_EQ((*library->getObject("pop"))["a"], Value(1));
    EXPECT_EQ(library->getXml("pop").number("rate"), 40);
    EXPECT_EQ(*library->getBytes("pop"), "PK..");
    EXPECT_FALSE(library->getTexture("none"));
}

TEST_F(Library, DescriptionsFindTheirPicturesInEitherOrder) {
    // The atlas is queued before its picture, and the font after it.
    enqueue("gui.xml", ATLAS);
    enqueue("gui.atf", pictureOf(8));
    enqueue("digits.png", pictureOf(8));
    enqueue("digits.xml", FONT);
    load();

    const auto textures = library->getTextures("gui");
    ASSERT_THAT(textures,
                ElementsAre(library->getTexture("gui/a"), library->getTextureAtlas("gui")->getTexture("gui/b")));
    // The size is that of the frame, 6, not of the region, 2. A frameX of -1 puts the content 1 to
    // the right within it.
    EXPECT_EQ(textures[0]->width(), 6);
    EXPECT_EQ(textures[0]->content().x, 1);
    // An XML file used as a description is not kept as plain XML too.
    EXPECT_FALSE(library->getXml("gui"));
    EXPECT_TRUE(Fonts::current().getBitmapFont("digits"));

    library->purge();
    EXPECT_FALSE(library->getTexture("gui/a"));
    EXPECT_FALSE(Fonts::current().getBitmapFont("digits"));
}

TEST_F(Library, BadFilesAreSkippedAndTheQueueCompletes) {
    // An empty queue has to complete as well, as load() expects one report of 1.
    load();

    library->enqueue("missing.png");
    library->enqueue("");
    // The signature and the header of a PNG take 33 bytes, so the size can be read here but the
    // pixels are cut short.
    enqueue("cut.png", pictureOf(8).substr(0, 40));
    enqueue("cut.json", "{");
    enqueue("cut.xml", "<a>");
    enqueue("pictureless.xml", FONT);
    enqueue("gui.xml", ATLAS);
    // At 2 by 2 it cannot hold "gui/b", which is 4 wide.
    enqueue("gui.atf", pictureOf(2));
    enqueue("good.json", "1");
    load();

    EXPECT_TRUE(library->getObject("good"));
    EXPECT_FALSE(library->getTextureAtlas("gui"));
    for (const auto name : {"'missing.png", "'/cut.png", "'/cut.json", "'/cut.xml", "'/pictureless.xml", "'/gui.xml"}) {
        EXPECT_TRUE(log.contains(name)) << name;
    }
}

TEST_F(Library, OverlappingQueuesCompleteOnTheirOwnAndKeepTheirOrder) {
    TestServer server;
    server.answer("/tile.png", pictureOf(1));
    std::vector<double> slow;
    std::vector<double> quick;

    // Both files are called "tile". The one from the server arrives last, but the packaged one was
    // queued later and wins, hence the width of 2.
    library->enqueue(server.url("/tile.png"));
    enqueue("tile.png", pictureOf(2));
    startLoading(slow);
    enqueue("other.png", pictureOf(3));
    startLoading(quick);

    time.settle();
    EXPECT_EQ(quick.back(), 1);
    // One of the two files of the first queue is there, and the other still waits for the server.
    EXPECT_EQ(slow.back(), 0.5);
    finishRequests();
    EXPECT_EQ(slow.back(), 1);
    EXPECT_EQ(library->getTexture("tile")->width(), 2);
}

// As when a module loads what the game has preloaded: the pixels are kept once, for as long as
// either library uses them, and only where the textures would be alike.
TEST_F(Library, LibrariesThatLoadTheSameFileShareItsPixels) {
    enqueue("gui.atf", pictureOf(4));
    load();
    // Keeps the first library, and with it the page that `pixels` refers to, once `library` is
    // replaced.
    const Ref first = library;
    TexturePage& pixels = first->getTexture("gui")->page();

    library = make<AssetLibrary>();
    enqueue("elsewhere/gui.atf", pictureOf(4));
    enqueue("larger.png", pictureOf(5));
    load();
    EXPECT_EQ(&library->getTexture("gui")->page(), &pixels);
    EXPECT_EQ(library->getTexture("larger")->width(), 5);

    // The same picture with other texture options gets a page of its own.
    library = make<AssetLibrary>(TextureOptions{.mipmaps = false});
    enqueue("gui.atf", pictureOf(4));
    load();
    EXPECT_NE(&library->getTexture("gui")->page(), &pixels);
    EXPECT_EQ(library->getTexture("gui")->width(), 4);
}

TEST_F(Library, MayBePurgedOrDroppedWhileItLoads) {
    // The order matters, as the second leaves no library to enqueue into. Both act from within the
    // progress callback, after which no further report may come.
    const std::function<void()> ends[] = {[this] { library->purge(); }, [this] { library.reset(); }};
    for (const auto& end : ends) {
        int reports = 0;
        enqueue("a.png", pictureOf(64));
        library->loadQueue({this, [&] {
                                ++reports;
                                end();
                            }});
        time.settle();
        EXPECT_EQ(reports, 1);
    }
}

} // namespace
} // namespace vavar
