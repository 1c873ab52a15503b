/*
 * Renders small scenes on a 100 by 100 screen and compares single pixels of a screenshot with
 * expected colours, covering batching, scaling, clips, masks, filters and texture pages. Taking
 * the screenshot draws the stage, so it also makes released pages come back. Tests of pages that
 * are decoded or moved over several frames alternate frames with short sleeps, because worker
 * threads need real time, and give up after a fixed number of frames.
 */
#include "runtime/base/OffFrame.h"
#include "runtime/base/Random.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Painter.h"
#include "runtime/display/Quad.h"
#include "runtime/display/RenderTexture.h"
#include "runtime/display/Scale3Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TexturePage.h"
#include "support/display/TestStage.h"

#include <filesystem>
#include <thread>

namespace vavar {
namespace {

constexpr Color BLACK = 0;
constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;

// One pixel to check. The default tolerance absorbs rounding; probes on the slope of a blur widen
// it.
struct Probe {
    int x;
    int y;
    Color color;
    int tolerance = 2;
};

/// A green square of 30 pixels with a red one of 10 in its middle and a blue one at its top left.
Ref<Texture> panelTexture() {
    Bitmap pixels(30, 30, Pixel::of(GREEN));
    // Seen as a grid of three by three cells of 10 pixels, the middle cell is red, the top left
    // one blue and the rest green, so slices cut at 10 and 20 each have one plain colour.
    pixels.copy(Bitmap(10, 10, Pixel::of(RED)), 10, 10);
    pixels.copy(Bitmap(10, 10, Pixel::of(BLUE)), 0, 0);
    return Texture::fromBitmap(std::move(pixels));
}

class PixelsTest : public testing::Test {
protected:
    // Takes a single screenshot for all the probes, so they describe the same frame. Coordinates
    // are pixels of the picture, which differ from window points when the density is not 1.
    void expectPixels(std::initializer_list<Probe> probes) {
        const Bitmap picture = phone.screenshot();
        for (const Probe& probe : probes) {
            EXPECT_THAT(picture.at(probe.x, probe.y).color(), isColor(probe.color, probe.tolerance))
                << "at " << probe.x << ", " << probe.y;
        }
    }

    // The square covers 30 to 70 on both axes, which leaves a margin of 30 pixels where filters
    // can spill over.
    Ref<Quad> addSquare(Color color) {
        auto square = phone.add<Quad>(40, 40, color);
        square->setPosition(30, 30);
        return square;
    }

    TestStage phone{{100, 100}};
};

TEST_F(PixelsTest, SpritesOfOneAtlasAreOneDrawCallWhateverTheirTintAlphaAndAdding) {
    Bitmap pixels(20, 10);
    pixels.copy(Bitmap(10, 10, Pixel::of(WHITE)), 0, 0);
    // White, so that the tint alone decides the colour of each sprite.
    const auto white = Texture::fromBitmap(std::move(pixels))->subTexture({0, 0, 10, 10});
    const auto place = [&](double x, Color color) {
        auto image = phone.add<Image>(white);
        image->setX(x);
        image->setColor(color);
        return image;
    };
    place(0, RED);
    place(20, RED);
    // Half of blue over red gives 0x800080; further on, green added to red gives 0xFFFF00.
    place(20, BLUE)->setAlpha(0.5);
    place(40, RED);
    place(40, GREEN)->setBlendMode(BlendMode::add);
    // Lies wholly off the screen, between sprites that must still share a single draw call.
    phone.add<Quad>(10, 10)->setX(500);
    place(60, BLUE);

    EXPECT_EQ(phone.host().engine().render(), 1);
    EXPECT_EQ(phone.host().engine().renderDry(), 1);
    expectPixels({{5, 5, RED}, {25, 5, 0x800080}, {45, 5, 0xFFFF00}, {65, 5, BLUE}, {5, 15, BLACK}});
}

TEST_F(PixelsTest, QuadsJoinAnEarlierDrawCallOnlyPastWhatTheyDoNotCover) {
    const Ref<Texture> red = solidTexture(10, 10, RED);
    const Ref<Texture> blue = solidTexture(10, 10, BLUE);
    // Each blue image covers part of the red one before it, but the next red starts 5 pixels past
    // that blue's end. It can therefore be drawn earlier, with the other reds, without changing
    // the picture: two calls for six images.
    for (const double x : {0, 20, 40}) {
        phone.add<Image>(red)->setX(x);
        phone.add<Image>(blue)->setX(x + 5);
    }
    EXPECT_EQ(phone.host().engine().render(), 2);

    // This red spans 50 to 60 and covers the last blue, which spans 45 to 55. Joining the red call
    // would put it underneath, so it needs a third one.
    phone.add<Image>(red)->setX(50);
    EXPECT_EQ(phone.host().engine().render(), 3);
    expectPixels({{22, 5, RED}, {27, 5, BLUE}, {47, 5, BLUE}, {52, 5, RED}});
}

TEST_F(PixelsTest, MoreQuadsThanABatchHoldsAreAllDrawnInOrder) {
    // Fills one batch exactly, so the green quad has to open the next and must still land on top.
    for (std::size_t i = 0; i < GraphicsDevice::MAX_QUADS; ++i) {
        phone.add<Quad>(4, 4, RED);
    }
    phone.add<Quad>(2, 2, GREEN);
    expectPixels({{1, 1, GREEN}, {3, 3, RED}});
}

TEST_F(PixelsTest, ATrimmedScaledRegionKeepsItsPlaceInItsFrame) {
    // At scale 0.5 a texture pixel takes two units. The red region of 10 pixels becomes 20 units
    // wide, and its frame offset of 5 and 10 pixels becomes 10 and 20, so red covers x 10 to 30
    // and y 20 to 40 within a frame of 60.
    const auto atlas = make<Texture>(&panelTexture()->page(), 0.5);
    const auto image = phone.add<Image>(atlas->subTexture({10, 10, 10, 10}, Rectangle{-5, -10, 30, 30}));
    EXPECT_EQ(image->width(), 60);
    expectPixels({{8, 30, BLACK}, {12, 22, RED}, {27, 37, RED}, {20, 42, BLACK}});
}

TEST_F(PixelsTest, ShrunkTexturesAreAveragedAndFollowUploads) {
    const auto texture = Texture::empty(64, 64);
    // Every fourth column is white. At an eighth of the size, one screen pixel averages eight
    // columns, two of them white: 255 / 4 is about 0x40. Plain sampling without averaging would
    // give black or white.
    for (int x = 0; x < 64; x += 4) {
        texture->upload(Bitmap(1, 64, Pixel::of(WHITE)), x, 0);
    }
    phone.add<Image>(texture)->setScale(0.125);
    expectPixels({{3, 3, 0x404040}});

    // Uploaded after the texture has been drawn shrunk, so the averages made for that drawing must
    // be renewed. Screen pixel 6 shows columns 48 to 56, now red.
    texture->upload(Bitmap(32, 64, Pixel::of(RED)), 32, 0);
    expectPixels({{1, 3, 0x404040}, {6, 3, RED}});
}

TEST_F(PixelsTest, Scale9KeepsItsCornersAndScale3ItsProportions) {
    // The corners stay 10 pixels, so the middle spans x 10 to 90 and y 10 to 30.
    phone.add<Scale9Image>(panelTexture(), Rectangle{10, 10, 10, 10})->setSize(100, 40);
    const auto bar = phone.add<Scale3Image>(panelTexture(), 10, 10);
    bar->setY(40);
    // Height 60 is twice the texture's 30, and the ends grow with it from 10 to 20 wide. Only the
    // middle, x 20 to 80, is stretched to fill the width.
    bar->setSize(100, 60);

    expectPixels({{8, 8, BLUE}, {20, 5, GREEN}, {20, 20, RED}, {80, 20, RED}, {92, 20, GREEN}, {50, 32, GREEN}});
    expectPixels({{17, 57, BLUE}, {17, 70, GREEN}, {28, 70, RED}, {72, 70, RED}, {83, 70, GREEN}});
}

TEST_F(PixelsTest, ClipsNestFollowTheTransformAndEnd) {
    const auto outer = phone.add<Sprite>();
    outer->setScale(2);
    // Doubled by the scale, this clip covers x 10 to 50 and y 10 to 30. The inner one starts at x
    // 20 and reaches beyond it, so red shows only in x 20 to 50 and y 10 to 30.
    outer->setClipRect(Rectangle{5, 5, 20, 10});
    const auto inner = outer->addNew<Sprite>();
    inner->setClipRect(Rectangle{10, 0, 50, 50});
    inner->addNew<Quad>(100, 100, RED);
    // Added after the clipped sprites and outside both clips: it appears only if the clips end
    // with their owners.
    phone.add<Quad>(5, 5, GREEN);

    expectPixels({{20, 10, RED}, {49, 29, RED}, {19, 10, BLACK}, {50, 20, BLACK}, {30, 30, BLACK}, {2, 2, GREEN}});
}

TEST_F(PixelsTest, MasksCutByShapeAndByAlpha) {
    const auto square = addSquare(RED);
    // The mask lies in the square's own coordinates, so it leaves the top 10 rows, y 30 to 40.
    square->setMask(make<Quad>(40, 10));
    expectPixels({{50, 35, RED}, {50, 45, BLACK}});

    // Three columns of 10 pixels: opaque, half opaque and empty. Moved by 5, they cover screen x
    // 35 to 45, 45 to 55 and 55 to 65. The mask's blue must not show, as only its alpha counts.
    Bitmap shape(30, 20);
    shape.copy(Bitmap(10, 20, Pixel::of(BLUE)), 0, 0);
    shape.copy(Bitmap(10, 20, Pixel::of(BLUE, 0.5)), 10, 0);
    const auto mask = make<Image>(Texture::fromBitmap(std::move(shape)));
    mask->setPosition(5, 5);
    square->setMask(mask);
    expectPixels({{32, 40, BLACK}, {40, 40, RED}, {50, 40, 0x800000}, {60, 40, BLACK}, {40, 60, BLACK}});
}

TEST_F(PixelsTest, ColorMatrixAdjustments) {
    struct Case {
        void (ColorMatrixFilter::*adjust)(double);
        double amount;
        Color expected;
    };
    // The channels are 192, 64 and 64. Brightness -0.2 takes 51 from each: 141 and 13, or 0x8D and
    // 0x0D. Contrast 0.5 stretches the distance from the middle by 1.5: 192 becomes 224 and 64
    // becomes 32. Hue 1 turns red to its opposite, cyan, and hue 0 must change nothing.
    const auto square = addSquare(0xC04040);
    for (const Case& each :
         {Case{&ColorMatrixFilter::adjustSaturation, -1, 0x666666},
          Case{&ColorMatrixFilter::adjustBrightness, -0.2, 0x8D0D0D},
          Case{&ColorMatrixFilter::adjustContrast, 0.5, 0xE02020}, Case{&ColorMatrixFilter::adjustHue, 1, 0x0D8D8D},
          Case{&ColorMatrixFilter::adjustHue, 0, 0xC04040}}) {
        // A new filter each round, so that adjustments do not add up.
        const auto filter = make<ColorMatrixFilter>();
        (*filter.*each.adjust)(each.amount);
        square->setFilter(filter);
        expectPixels({{50, 50, each.expected}, {25, 50, BLACK}});
    }
}

TEST_F(PixelsTest, BlurGlowAndShadowReachBeyondTheObject) {
    const auto square = addSquare(RED);
    // Blurs sideways only: the red fades across the left edge at x 30, about half strength there,
    // while the row just above the square stays black.
    square->setFilter(make<BlurFilter>(Blur{.x = 16, .y = 0}));
    expectPixels({{50, 50, RED}, {30, 50, 0x880000, 20}, {26, 50, 0x480000, 20}, {20, 50, BLACK}, {50, 28, BLACK}});

    // The high strength makes the soft rim nearly solid, so pure green can be expected 3 pixels
    // outside the edge.
    Glow glow{.color = GREEN, .blur = {12, 12}, .strength = 20};
    square->setFilter(make<GlowFilter>(glow));
    expectPixels({{32, 50, RED}, {27, 50, GREEN}, {50, 72, GREEN}, {20, 50, BLACK}});

    // Now the glow runs inwards from the edge and the square itself is cut out, which leaves a
    // green rim around a black middle.
    glow.inner = glow.knockout = true;
    square->setFilter(make<GlowFilter>(glow));
    expectPixels({{32, 50, GREEN}, {27, 50, BLACK}, {50, 50, BLACK}});

    // An angle of 90 points straight down, so the shadow of the square lies at y 40 to 80 and is
    // seen only below 70.
    square->setFilter(make<DropShadowFilter>(Glow{.color = BLUE, .blur = {2, 2}}, 10, 90));
    expectPixels({{50, 68, RED}, {50, 76, BLUE}, {50, 84, BLACK}, {50, 26, BLACK}});
}

// Keeps only the part of an object that lies above and to the left of its centre. The centre
// travels as the first shader constant, and the comparison yields 1 or 0 to multiply the colour
// by.
class TopLeftQuarter final : public FragmentFilter {
    const Shader& shader() const override {
        // Static, because the method returns a reference that must outlive the call.
        static constexpr Shader SHADER{
            "vec4 shade(vec2 uv) { return texture2D(uTexture, uv) * float(all(lessThan(uv, uConstants[0].xy))); }"};
        return SHADER;
    }

    ShaderConstants constants(const FilterCanvas& canvas) const override {
        const Point center = canvas.objectBounds().center();
        return {{{center.x, center.y}}};
    }
};

TEST_F(PixelsTest, ACustomFilterKnowsTheBoundsEvenHalfOffScreenAndInsideAnotherFilter) {
    const auto holder = phone.add<Sprite>();
    const auto square = holder->addNew<Quad>(60, 60, RED);
    // The square spans x -10 to 50 and y 20 to 80, so its centre is (20, 50). Bounds cut off at
    // the screen's edge would put it at x 25, and the probe at 22 would turn out lit.
    square->setPosition(-10, 20);
    square->setFilter(make<TopLeftQuarter>());
    const auto grey = make<ColorMatrixFilter>();
    grey->adjustSaturation(-1);
    holder->setFilter(grey);
    holder->setAlpha(0.5);

    // Red turned grey is about 0x4C, and the holder's alpha halves that to 0x26.
    expectPixels({{18, 48, 0x262626}, {22, 48, BLACK}, {18, 52, BLACK}});
}

/// Fills a texture while it is being drawn, and lets go of it at once.
class Stamp final : public Quad {
public:
    Stamp() : Quad(60, 60) {}

    void render(Painter& painter) override {
        // The only reference held here goes when this method returns, before the frame is
        // finished, so the drawing must not depend on it. The panel is doubled to 60, which makes
        // its cells 20 wide.
        const auto texture = make<RenderTexture>(Size{60, 60}, 2);
        texture->draw(*make<Image>(panelTexture()), Matrix::scaling(2, 2));
        painter.drawTexture(*texture);
    }
};

TEST_F(PixelsTest, ARenderTextureCanBeFilledAndDroppedInTheMiddleOfAFrame) {
    phone.add<Quad>(100, 100, WHITE);
    phone.add<Stamp>();
    expectPixels({{10, 10, BLUE}, {30, 30, RED}, {10, 50, GREEN}, {80, 80, WHITE}});
}

TEST_F(PixelsTest, APreparedPageMovesInBandsAndAReleasedOneComesBackAsItWas) {
    // Green above red, as tall as two frames' uploads.
    constexpr int SIDE = 1024;
    Bitmap pixels(SIDE, SIDE, Pixel::of(GREEN));
    pixels.copy(Bitmap(SIDE, SIDE / 2, Pixel::of(RED)), 0, SIDE / 2);
    // Encoded before the bitmap is moved into the texture. This file later serves as the page's
    // source.
    const std::string file = pixels.encodePng();
    const auto texture = Texture::fromBitmap(std::move(pixels));
    TexturePage& page = texture->page();
    phone.setRasterising(true);
    const auto expectPicture = [&] { expectPixels({{50, 10, GREEN}, {50, 90, RED}}); };
    // Each frame is followed by a short sleep that gives the decoding thread time, and the limit
    // turns a page that never arrives into a failure instead of a hang.
    const auto runUntilStored = [&] {
        for (int frame = 0; frame < 2000 && !page.isStored(); ++frame) {
            phone.runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(page.isStored());
    };

    page.prepare();
    phone.runFrames(1);
    EXPECT_FALSE(page.isStored());
    // Pixels uploaded meanwhile win, whether their rows have moved already or not.
    constexpr int BAND = SIDE / 16;
    texture->upload(Bitmap(SIDE, BAND, Pixel::of(BLUE)), 0, 0);
    texture->upload(Bitmap(SIDE, BAND, Pixel::of(BLUE)), 0, SIDE - BAND);
    runUntilStored();
    // The 1024 rows shrink to 100, so each band of 64 is about 6 pixels high: the probes at 2 and
    // 97 fall inside the bands, those at 10 and 90 outside.
    phone.add<Image>(texture)->setScale(100.0 / SIDE);
    expectPixels({{50, 2, BLUE}, {50, 10, GREEN}, {50, 90, RED}, {50, 97, BLUE}});
    // Puts the first picture back, since a page decoded from its file shows what the file holds,
    // not later uploads.
    texture->upload(Bitmap(SIDE, BAND, Pixel::of(GREEN)), 0, 0);
    texture->upload(Bitmap(SIDE, BAND, Pixel::of(RED)), 0, SIDE - BAND);

    // Only a page that keeps its file can let go, and it decodes that again, on being drawn or ahead.
    page.release();
    EXPECT_FALSE(page.isReleased());
    page.keepEncoded(file);
    page.release();
    EXPECT_TRUE(page.isReleased());
    // No frames are run in between: the drawing itself has to bring the pixels back.
    expectPicture();
    page.release();
    page.prepare();
    runUntilStored();
    EXPECT_FALSE(page.isReleased());
    expectPicture();

    // Another of the same size takes the released one's place on the device.
    const auto other = Texture::fromBitmap(Bitmap(SIDE, SIDE, Pixel::of(BLUE)));
    phone.add<Image>(other)->setScale(50.0 / SIDE);
    // Released first, so that its place is free when the other is prepared. The other still has
    // its pixels in memory, so two frames are enough. The first page, still on the stage, is then
    // decoded again for the screenshot and must show its own red, not the other's blue.
    page.release();
    other->page().prepare();
    phone.runFrames(2);
    EXPECT_TRUE(other->page().isStored());
    expectPixels({{10, 10, BLUE}, {50, 90, RED}});
}

TEST_F(PixelsTest, FramesThatTouchNoPixelStillDecodeAPreparedPage) {
    const std::string file = Bitmap(64, 64, Pixel::of(GREEN)).encodePng();
    const auto texture = Texture::fromBitmap(Bitmap(64, 64, Pixel::of(GREEN)));
    TexturePage& page = texture->page();
    page.keepEncoded(file);
    page.release();
    // The texture is not on the stage and no screenshot is taken, so only this request and the
    // frames can bring the page back.
    page.prepare();
    for (int frame = 0; frame < 2000 && page.isReleased(); ++frame) {
        phone.runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(page.isReleased());
}

/// The threads that the process runs now.
std::size_t runningThreads() {
    // Linux lists one entry here for each thread of the process.
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

TEST_F(PixelsTest, ManyPagesDecodedAgainAtOnceShareTheFewThreadsOfThePool) {
    // A restored window asks again for every page at once; noise takes a while to decode.
    Random random(3);
    Bitmap noise(512, 512, Pixel::of(BLACK));
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            noise.at(x, y) = Pixel::of(static_cast<Color>(random.below(1 << 24)));
        }
    }
    const std::string file = noise.encodePng();
    std::vector<Ref<Texture>> textures;
    for (int page = 0; page < 40; ++page) {
        textures.push_back(Texture::fromBitmap(noise));
        textures.back()->page().keepEncoded(file);
        textures.back()->page().release();
    }
    // Counted before the first request, so threads that exist already are not charged to the pool.
    // The peak is then sampled after each request and each frame, where a thread per page would
    // show up as some 40 more.
    const std::size_t before = runningThreads();
    std::size_t most = before;
    for (const Ref<Texture>& texture : textures) {
        texture->page().prepare();
        most = std::max(most, runningThreads());
    }
    for (int frame = 0;
         frame < 5000 &&
         std::ranges::any_of(textures, [](const Ref<Texture>& texture) { return texture->page().isReleased(); });
         ++frame) {
        phone.runFrames(1);
        most = std::max(most, runningThreads());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(
        std::ranges::none_of(textures, [](const Ref<Texture>& texture) { return texture->page().isReleased(); }));
    EXPECT_LE(most, before + OffFramePool::MOST_THREADS);
}

TEST_F(PixelsTest, APageDrawnAtHalfItsSizeHoldsHalfItsPixelsUntilTheScreenIsFiner) {
    // Two units of the stage to a pixel of the screen.
    phone.stage().setStageSize({200, 200});
    phone.stage().setViewPort({0, 0, 100, 100});
    const auto picture = [](int width) {
        Bitmap pixels(width, 64, Pixel::of(GREEN));
        pixels.copy(Bitmap(width / 2, 64, Pixel::of(RED)), width - width / 2, 0);
        return pixels;
    };
    // The file is kept before the page learns that it will be drawn small, because dividing drops
    // pixels that only the file can bring back.
    const auto loaded = [&](int width) {
        auto texture = Texture::fromBitmap(picture(width));
        texture->page().keepEncoded(picture(width).encodePng());
        texture->page().expectDrawnAtScale();
        return texture;
    };
    const auto runUntil = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < 2000 && !done(); ++frame) {
            phone.runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(done());
    };

    const auto texture = loaded(64);
    TexturePage& page = texture->page();
    EXPECT_EQ(page.divisor(), 2);
    EXPECT_EQ(page.storedWidth(), 32);
    // Pages whose sides do not halve, or that could not decode their pixels again, keep them all.
    EXPECT_EQ(loaded(62)->page().divisor(), 2);
    // An odd width has no whole half, while 62 halves to 31.
    EXPECT_EQ(loaded(63)->page().divisor(), 1);
    EXPECT_EQ(Texture::fromBitmap(picture(64))->page().divisor(), 1);

    phone.add<Image>(texture);
    // The 64 units cover 32 pixels here, so the colours meet at x 16.
    expectPixels({{8, 16, GREEN}, {24, 16, RED}});
    // Decoded again, the pixels are divided on the decoding thread.
    page.release();
    page.prepare();
    runUntil([&] { return page.isStored(); });
    EXPECT_EQ(page.divisor(), 2);

    // One unit to a pixel: the page shows what it has until it has decoded all.
    phone.stage().setStageSize({100, 100});
    // The image now covers 64 pixels and the colours meet at 32. These probes keep clear of that
    // edge, which is still coarse; those at 31 and 33 follow once all pixels are back.
    expectPixels({{16, 16, GREEN}, {48, 16, RED}});
    runUntil([&] { return page.divisor() == 1; });
    expectPixels({{16, 16, GREEN}, {31, 16, GREEN}, {33, 16, RED}, {48, 16, RED}});

    // New pixels go among all the old ones.
    phone.stage().setStageSize({200, 200});
    const auto other = loaded(64);
    EXPECT_EQ(other->page().divisor(), 2);
    // A patch measured in full pixels does not fit among halved ones, so the upload makes the page
    // whole at once, without waiting for frames.
    other->upload(Bitmap(8, 8, Pixel::of(BLUE)));
    EXPECT_EQ(other->page().divisor(), 1);
    phone.add<Image>(other)->setY(100);
    // Moved down 100 units, the image starts at row 50, and the blue patch of 8 units covers 4
    // pixels.
    expectPixels({{1, 51, BLUE}, {8, 60, GREEN}, {24, 60, RED}});
}

// As a picture decoded on a thread for the screen that it covers: drawn as if whole, and whole once
// the screen shows more.
TEST_F(PixelsTest, APageOfDividedPixelsLooksWholeAndDecodesTheRestWhenTheScreenIsFiner) {
    phone.stage().setStageSize({200, 200});
    phone.stage().setViewPort({0, 0, 100, 100});
    Bitmap whole(64, 64, Pixel::of(GREEN));
    // The colours meet at the odd column 33, so one halved pixel mixes columns 32 and 33. Only the
    // whole picture shows plain green at 32, which the last probes rely on.
    whole.copy(Bitmap(31, 64, Pixel::of(RED)), 33, 0);
    const auto page = make<TexturePage>(whole.halved(), 2, 1, whole.encodePng(), false);
    page->expectDrawnAtScale();
    // The page reports its full width, so layout does not depend on how many pixels are stored.
    EXPECT_EQ(page->width(), 64);
    EXPECT_EQ(page->storedWidth(), 32);
    EXPECT_EQ(TexturePage::divisorFor(64, 64, 0.5), 2);

    phone.add<Image>(make<Texture>(page.get(), 1));
    expectPixels({{8, 16, GREEN}, {24, 16, RED}});
    // Drawing at half size must not set off the decoding of the rest.
    EXPECT_EQ(page->divisor(), 2);

    phone.stage().setStageSize({100, 100});
    expectPixels({{16, 16, GREEN}, {48, 16, RED}});
    for (int frame = 0; frame < 2000 && page->divisor() > 1; ++frame) {
        phone.runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(page->divisor(), 1);
    expectPixels({{32, 16, GREEN}, {34, 16, RED}});
}

TEST_F(PixelsTest, TheViewportScalesTheStageAndTheNativeStageLiesAbove) {
    phone.window().setDensity(2);
    phone.resize({100, 50});
    phone.stage().setStageSize({1000, 1000});
    // The stage is scaled to a tenth and starts 25 points above the window. The red quad's 50
    // points thus show as 25 in height, which at density 2 makes 100 by 50 pixels.
    phone.stage().setViewPort({0, -25, 100, 100});
    phone.add<Quad>(500, 500, RED);
    // The native stage ignores that viewport: 10 units are 10 points, or 20 pixels, and they cover
    // the red.
    phone.host().nativeStage().addNew<Quad>(10, 10, GREEN);

    EXPECT_EQ(phone.screenshot().width(), 200);
    expectPixels({{19, 19, GREEN}, {21, 21, RED}, {99, 49, RED}, {101, 49, BLACK}, {99, 51, BLACK}});
}

} // namespace
} // namespace vavar
