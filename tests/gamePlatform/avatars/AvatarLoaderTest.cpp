/*
 * Loads avatars from a local package and from a test server, and checks the size shown, the
 * requests made and how often completion is announced. The side of a picture tells where it came
 * from: 128 is the requested photo, 16 the default and 0 no picture at all. Loading goes on as the
 * stage runs its frames, so finishLoads() stands between setting a source and judging the result.
 */
#include "gamePlatform/display/extension/TrimmedImageLoader.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Image.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/curl/CurlHttpClient.h"
#include "support/EventCounter.h"
#include "support/Folders.h"
#include "support/display/TestStage.h"
#include "support/io/TestServer.h"

#include <gtest/gtest.h>

namespace vavar {
namespace {

constexpr int PHOTO_SIDE = 128;
constexpr int DEFAULT_SIDE = 16;
constexpr Color RED = 0xFF0000;

std::string png(int side) {
    return Bitmap(side, side, Pixel::of(RED)).encodePng();
}

class Avatars : public testing::Test {
protected:
    Avatars() {
        const Directory folder(package.path());
        EXPECT_TRUE(folder.write("img/default_avatar.png", png(DEFAULT_SIDE)));
        EXPECT_TRUE(folder.write("photo.png", png(PHOTO_SIDE)));
        server.answer("/photo", png(PHOTO_SIDE));
        server.answer("/empty", "");
        server.answer("/page", "<html>");
    }

    void finishLoads() {
        // Frames have to run before the first check, since an avatar that waits to be drawn makes
        // no request until then. The frames after the loop give an answer that has just arrived
        // time to be shown.
        do {
            stage.runFrames(2);
        } while (http.requestsInFlight() > 0);
        stage.runFrames(2);
    }

    TestStage stage;
    TemporaryFolder package;
    TemporaryFolder storage;
    // Needs both folders, so it is declared after them.
    FileSystem files{package.path(), storage.path()};
    CurlHttpClient http{CurlHttpClient::VIRTUAL_TIME_PATIENCE};
    TestServer server;
};

TEST_F(Avatars, WhatCannotBeFetchedGivesTheDefaultAndWhatIsNoPictureNothing) {
    // An address that yields no data gives the default. Data that arrives but is no picture, such
    // as an empty answer or a page, gives nothing. The file address names a real photo, so it is
    // the kind of address that is refused.
    const std::pair<std::string, int> cases[] = {
        {server.url("/photo"), PHOTO_SIDE},
        {"/photo.png", PHOTO_SIDE},
        {"", DEFAULT_SIDE},
        {server.url("/missing"), DEFAULT_SIDE},
        {"file://" + (package.path() / "photo.png").string(), DEFAULT_SIDE},
        {server.url("/empty"), 0},
        {server.url("/page"), 0},
    };
    for (const auto& [address, side] : cases) {
        const auto avatar = make<AvatarLoader>();
        // Counts from before the source is set, so that no announcement is missed.
        EventCounter shown(avatar, Event::COMPLETE);
        avatar->setSource(address);
        finishLoads();
        EXPECT_EQ(avatar->width(), side) << address;
        // The default picture announces completion like any other; an avatar left without a
        // picture stays silent.
        EXPECT_EQ(shown.take(), side > 0 ? 1 : 0) << address;
    }
}

TEST_F(Avatars, OneThatWaitsToBeDrawnFetchesNothingOutOfViewAndTheLastSourceOnceShown) {
    const auto avatar = make<AvatarLoader>();
    EventCounter shown(avatar, Event::COMPLETE);
    avatar->loadWhenDrawn();
    // There is no such file. It is replaced before the avatar is ever drawn, so it must not lead
    // to a default picture either.
    avatar->setSource("/overtaken.png");
    avatar->setSource(server.url("/photo"));
    finishLoads();
    EXPECT_EQ(shown.take(), 0);
    EXPECT_TRUE(server.requests().empty());

    stage.stage().addChild(avatar);
    // Being on the stage is not enough: an invisible avatar is still not drawn and must not fetch.
    avatar->setVisible(false);
    finishLoads();
    EXPECT_TRUE(server.requests().empty()) << "a hidden one is not drawn";
    avatar->setVisible(true);
    finishLoads();
    EXPECT_EQ(shown.take(), 1);
    EXPECT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(avatar->width(), PHOTO_SIDE);
}

TEST_F(Avatars, ThoseDrawnSmallShareAPageAndGiveBackTheirPlace) {
    // Returns the avatar together with its texture, which belongs to the image that is its last
    // child.
    const auto placed = [&] {
        auto avatar = make<AvatarLoader>();
        avatar->loadWhenDrawn();
        avatar->setSize(40, 40);
        avatar->setSource("/photo.png");
        stage.stage().addChild(avatar);
        finishLoads();
        const auto* image = as<Image>(avatar->getChildAt(avatar->numChildren() - 1));
        EXPECT_TRUE(image);
        return std::pair(avatar, image ? image->texture() : nullptr);
    };
    const auto [first, firstPicture] = placed();
    const auto [second, secondPicture] = placed();
    ASSERT_TRUE(firstPicture && secondPicture);
    // Both pictures lie on one texture page, in different regions, even though they come from the
    // same file.
    EXPECT_EQ(&firstPicture->page(), &secondPicture->page());
    EXPECT_NE(firstPicture->region(), secondPicture->region());
    EXPECT_EQ(first->width(), 40);

    // Copies the region before the avatar is removed, to compare it with the place given out next.
    const Rectangle firstPlace = firstPicture->region();
    // Passing true disposes the avatar as well, which is what frees its place for the third one.
    first->removeFromParent(true);
    const auto [third, thirdPicture] = placed();
    ASSERT_TRUE(thirdPicture);
    EXPECT_EQ(thirdPicture->region(), firstPlace) << "the place of a picture no longer shown";
}

TEST_F(Avatars, ANewSourceOrDisposalEndsTheOldPictureAndItsLoad) {
    const auto avatar = make<AvatarLoader>();
    EventCounter shown(avatar, Event::COMPLETE);
    avatar->setSize(48, 40);
    avatar->setSource("/overtaken.png");
    avatar->setSource(server.url("/photo"));
    // Setting the address that is already being loaded does not start a second request.
    avatar->setSource(server.url("/photo"));
    finishLoads();
    EXPECT_EQ(shown.take(), 1);
    EXPECT_EQ(server.requests().size(), 1U);
    // The bounds follow the size that was set and not the square photo.
    EXPECT_EQ(avatar->localBounds(), (Rectangle{0, 0, 48, 40}));

    avatar->setSource("/photo.png");
    // The old picture goes as soon as the source changes, before the new one has arrived.
    EXPECT_EQ(avatar->numChildren(), 0);
    // The load is still open here; when it ends, it must not add a picture to the disposed avatar.
    avatar->dispose();
    finishLoads();
    EXPECT_EQ(avatar->numChildren(), 0);
}

TEST_F(Avatars, ATrimmedPhotoHasRoundCornersAndAWhiteFrameAndIsTouchedAsOne) {
    const auto photo = stage.add<TrimmedImageLoader>(20);
    photo->setSize(PHOTO_SIDE, PHOTO_SIDE);
    photo->setSource("/photo.png");
    finishLoads();

    const Bitmap screen = stage.screenshot();
    // The corner pixel shows the stage behind the photo, because the rounding cuts it away.
    EXPECT_THAT(screen.at(1, 1).color(), isColor(stage.stage().color()));
    // Halfway down the left side, column 5 still belongs to the white frame and column 6 is
    // already photo.
    EXPECT_THAT(screen.at(5, 64).color(), isColor(WHITE));
    EXPECT_THAT(screen.at(6, 64).color(), isColor(RED));
    // A touch in the middle finds the loader itself and not one of the objects inside it.
    EXPECT_EQ(stage.objectAt({64, 64}), photo.get());
}

} // namespace
} // namespace vavar
