/*
 * Decodes, scales, blurs and inspects Bitmaps made in memory, with small PNG and JPEG files built
 * by the helpers instead of read from disk. The tests fix the pixel arithmetic, above all
 * premultiplied alpha and rounding, and check that opacity is answered from the present pixels.
 * Others cover damaged files and what the picture library keeps for a thread.
 */
#include "runtime/base/OffFrame.h"
#include "runtime/base/Random.h"
#include "support/display/TestStage.h"

#include <SDL.h>
#include <SDL_image.h>

namespace vavar {
namespace {

using namespace std::string_literals;

std::string smallPng() {
    Bitmap bitmap(8, 4, Pixel::of(0xFF8000, 0.5));
    bitmap.at(7, 0) = Pixel::of(0x0000FF);
    return bitmap.encodePng();
}

/// One grey pixel, with the comment "scale=2;".
std::string smallJpeg() {
    const std::string oneCode = "\x01"s + std::string(16, '\0');
    // The s suffix matters: it takes a literal with its full length, where a plain C string would
    // end at the first zero byte.
    return "\xFF\xD8\xFF\xFE\x00\x0Ascale=2;"s + "\xFF\xDB\x00\x43\x00"s + std::string(64, '\x01') +
           "\xFF\xC0\x00\x0B\x08\x00\x01\x00\x01\x01\x01\x11\x00"s + "\xFF\xC4\x00\x14\x00"s + oneCode +
           "\xFF\xC4\x00\x14\x10"s + oneCode + "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x3F\xFF\xD9"s;
}

TEST(BitmapTest, DecodesPngPremultipliedAndJpegWithItsScale) {
    const Bitmap png = *Bitmap::decode(smallPng());
    // Colours are stored multiplied by alpha: with alpha 128, 0xFF becomes 0x80 and 0x80 becomes
    // 0x40. The half alpha itself is 127.5, rounded up.
    EXPECT_THAT(png.at(0, 3).color(), isColor(0x804000));
    EXPECT_EQ(png.at(0, 3).a, 128);
    EXPECT_EQ(png.at(7, 0), Pixel::of(0x0000FF));

    const Ref<Texture> jpeg = *Texture::fromBytes(smallJpeg());
    // One pixel at the scale of 2 from the comment is half a unit wide.
    EXPECT_EQ(jpeg->width(), 0.5);
    EXPECT_TRUE(jpeg->page().isOpaque());
}

TEST(BitmapTest, IsOpaqueOnlyWithoutASinglePixelThatShowsThrough) {
    // Wide enough for the test to read the pixels in more than one stretch.
    constexpr int WIDTH = 1500;
    EXPECT_TRUE(Bitmap(WIDTH, 2, Pixel::of(0x336699)).isOpaque());
    EXPECT_TRUE(Bitmap().isOpaque());
    // Besides the first and last pixel, the places lie on both sides of index 1024, where one
    // stretch may end and the next begin. Alpha 254 is the smallest step away from opaque.
    for (const Point place : {Point{0, 0}, Point{1023, 0}, Point{1024, 0}, Point{WIDTH - 1, 1}}) {
        Bitmap bitmap(WIDTH, 2, Pixel::of(0x336699));
        bitmap.at(static_cast<int>(place.x), static_cast<int>(place.y)).a = 254;
        EXPECT_FALSE(bitmap.isOpaque()) << place.x << ", " << place.y;
    }
}

/// A picture of three bytes a pixel, red at the left and blue at the right, as a PNG or a JPEG.
std::string withoutAlpha(bool jpeg) {
    constexpr int SIDE = 16;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
    const SDL_Rect right{SIDE / 2, 0, SIDE / 2, SIDE};
    SDL_FillRect(surface.get(), &right, SDL_MapRGB(surface->format, 0, 0, 255));
    // SDL writes into this memory and cannot enlarge it, so it has to be big enough for the whole
    // file from the start.
    std::string file(1 << 16, '\0');
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    // The last argument, 0, keeps the stream open after saving. Its position is then the length of
    // the file, and has to be read before the stream is closed.
    EXPECT_EQ(jpeg ? IMG_SaveJPG_RW(surface.get(), stream, 0, 100) : IMG_SavePNG_RW(surface.get(), stream, 0), 0);
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return file;
}

TEST(BitmapTest, TakesPicturesWithoutAlphaAsOpaqueInTheirOwnColoursUntilAPixelChanges) {
    for (const bool jpeg : {false, true}) {
        const Bitmap picture = *Bitmap::decode(withoutAlpha(jpeg));
        EXPECT_TRUE(picture.isOpaque()) << jpeg;
        EXPECT_TRUE(picture.halved().isOpaque()) << jpeg;
        // JPEG loses some precision, so it gets a wider tolerance. Both samples lie well away from
        // the edge between the colours at x = 8.
        EXPECT_THAT(picture.at(1, 8).color(), isColor(0xFF0000, jpeg ? 8 : 2)) << jpeg;
        EXPECT_THAT(picture.at(14, 8).color(), isColor(0x0000FF, jpeg ? 8 : 2)) << jpeg;

        // An answer remembered from decoding must not outlive a write, whether it comes through
        // at(), through pixels() or through copy() with a transparent bitmap.
        Bitmap touched = picture;
        touched.at(3, 3).a = 0;
        EXPECT_FALSE(touched.isOpaque()) << jpeg;
        Bitmap spanned = picture;
        spanned.pixels()[5].a = 10;
        EXPECT_FALSE(spanned.isOpaque()) << jpeg;
        Bitmap drawnOn = picture;
        drawnOn.copy(Bitmap(2, 2), 0, 0);
        EXPECT_FALSE(drawnOn.isOpaque()) << jpeg;
    }
}

TEST(BitmapTest, RefusesCutOffAndOversizedPicturesAndSurvivesGarbledOnes) {
    std::string hugePng = smallPng();
    // Bytes 16 to 19 of a PNG hold its width, highest byte first, so this makes it 0x7F0008 pixels
    // wide with hardly any data behind it.
    hugePng[17] = '\x7F';
    std::string hugeJpeg = smallJpeg();
    // Five bytes past the marker is the high byte of the height, which becomes 0x7F01, or 32,513.
    hugeJpeg[hugeJpeg.find("\xFF\xC0") + 5] = '\x7F';
    EXPECT_THAT(Bitmap::decode(hugePng).error(), testing::HasSubstr("too large"));
    EXPECT_THAT(Bitmap::decode(hugeJpeg).error(), testing::HasSubstr("too large"));

    // A PNG ends with an empty closing chunk of 12 bytes. Cuts inside it lose no picture data, so
    // the loop does not demand that they fail.
    constexpr std::size_t PNG_TRAILER = 12;
    Random random(1);
    testing::internal::CaptureStderr();
    for (const auto& [file, spare] : {std::pair(smallPng(), PNG_TRAILER), std::pair(smallJpeg(), std::size_t{0})}) {
        for (std::size_t length = 0; length < file.size() - spare; ++length) {
            EXPECT_FALSE(Bitmap::decode(file.substr(0, length))) << length;
            std::string garbled = file;
            garbled[length] = static_cast<char>(random.below(256));
            // Changed bytes may still give a picture, so either result will do as long as the call
            // returns. The fixed seed above makes the bytes the same on each run.
            static_cast<void>(Bitmap::decode(garbled));
        }
    }
    testing::internal::GetCapturedStderr();
}

TEST(BitmapTest, WhatTheLibraryKeepsForAThreadIsFreedOnThePoolsButNotOnTheLoops) {
    // Its error stands for the rest: on the loop, that is the window's drawing context.
    const auto keptAfterForgetting = [] {
        SDL_SetError("kept");
        forgetThreadPictures();
        return std::string(SDL_GetError());
    };
    EXPECT_EQ(keptAfterForgetting(), "kept");
    OffFramePool pool;
    const auto onThePool = [&] {
        std::string kept = keptAfterForgetting();
        // Reading the error made it again.
        forgetThreadPictures();
        return kept;
    };
    EXPECT_EQ(startOffFrame(onThePool, pool).get(), "");
}

TEST(BitmapTest, FramesScalesAndBlurs) {
    Bitmap photo(40, 40, Pixel::of(0xFF0000));
    photo.eraseBetween({{0, 0, 40, 40}}, {{4, 4, 32, 32}, 10});
    photo.paintBetween({{0, 0, 40, 40}, 10}, {{4, 4, 32, 32}, 8}, Pixel::of(WHITE));
    EXPECT_EQ(photo.at(0, 0), Pixel{});
    EXPECT_EQ(photo.at(20, 3), Pixel::of(WHITE));
    // The white frame lies between the outer edge and the inner square that starts at 4, so row 3
    // is white and row 4 still red. The corner at (0, 0) is outside the radius of 10 and stays
    // erased.
    EXPECT_EQ(photo.at(20, 4), Pixel::of(0xFF0000));

    // A pixel of the small picture covers 8 by 8 of the large one. This one takes four white rows
    // and four red ones, hence half white.
    EXPECT_THAT(photo.scaled(5, 5).at(2, 0).color(), isColor(0xFF8080));
    // Radius 1 averages rows 3 to 5, one white and two red, so green and blue are 255 / 3 = 85, or
    // 0x55.
    EXPECT_THAT(photo.blurred(1).at(20, 4).color(), isColor(0xFF5555));
}

TEST(BitmapTest, HalvesByAveragingTwoByTwoDownToOnePixel) {
    // Red and blue columns over a green row, which is left out with the odd last column.
    Bitmap stripes(5, 3, Pixel::of(0x00FF00));
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 2; ++y) {
            stripes.at(x, y) = Pixel::of(x % 2 == 0 ? 0xFF0000 : 0x0000FF);
        }
    }
    const Bitmap half = stripes.halved();
    ASSERT_EQ(std::pair(half.width(), half.height()), std::pair(2, 1));
    // Two red and two blue pixels average 127.5 in both channels, rounded up to 128.
    EXPECT_EQ(half.at(0, 0), (Pixel{128, 0, 128, 255}));
    EXPECT_EQ(half.at(1, 0), (Pixel{128, 0, 128, 255}));

    // An odd side is rounded down, 7 to 3, but a side of 1 stays 1 instead of vanishing.
    const std::vector<std::pair<Size, Size>> sizes{{{8, 1}, {4, 1}}, {{1, 7}, {1, 3}}, {{1, 1}, {1, 1}}};
    for (const auto& [from, to] : sizes) {
        const Bitmap halved = Bitmap(static_cast<int>(from.width), static_cast<int>(from.height)).halved();
        EXPECT_EQ((Size{static_cast<double>(halved.width()), static_cast<double>(halved.height())}), to);
    }
}

} // namespace
} // namespace vavar
