/*
 * Text is put on a test stage and checked by its pixels, its bounds and the draw calls it costs.
 * The drawing tests build a TestStage, add a TextField, and read single pixels of a screenshot, so
 * their coordinates depend on the stage size and the field size chosen at the top. Fonts come from
 * the shared Fonts::current(), by name; the bitmap font test adds one there and takes it away
 * again.
 */
#include "runtime/text/TextField.h"

#include "runtime/io/Xml.h"
#include "runtime/text/Fonts.h"
#include "support/display/TestStage.h"

namespace vavar {
namespace {

constexpr Color RED = 0xFF0000;
constexpr Color BLUE = 0x0000FF;
constexpr Color GREEN = 0x00FF00;

/// The colours met on the way down one column, leaving out blends.
std::vector<Color> bandsDown(const Bitmap& picture, int x) {
    // Only exact matches count, so the mixed colours along smooth edges drop out. A colour is
    // added only when it differs from the last one kept, which makes the result independent of how
    // thick a band is.
    std::vector<Color> bands;
    for (int y = 0; y < picture.height(); ++y) {
        const Color color = picture.at(x, y).color();
        if ((color == RED || color == BLUE || color == GREEN) && (bands.empty() || bands.back() != color)) {
            bands.push_back(color);
        }
    }
    return bands;
}

TEST(TextField, DrawsTheLetterOverItsOutlineAndShadow) {
    TestStage stage({200, 200});
    stage.add<TextField>(200, 200, "I",
                         TextFormat{.size = 100, .color = RED, .outline = {6, BLUE}, .shadow = {{0, 8}, GREEN}});
    // Column 100 runs down through the stem of the centred "I". The shadow lies 8 lower while the
    // outline is 6 thick, so green shows only below the lower outline.
    EXPECT_THAT(bandsDown(stage.screenshot(), 100), testing::ElementsAre(BLUE, RED, BLUE, GREEN));
}

TEST(TextField, StaysSharpWhenItIsEnlarged) {
    TestStage stage({200, 200});
    const auto field = stage.add<TextField>(20, 20, "I", TextFormat{.size = 12, .color = WHITE});
    // These frames draw the letter at its small size first, so the enlargement has to replace what
    // was already drawn. Small glyphs merely stretched tenfold would leave wide grey ramps in the
    // row read below.
    stage.runFrames(2);
    field->setScale(10);
    const Bitmap picture = stage.screenshot();
    int solid = 0;
    int blurred = 0;
    for (int x = 0; x < picture.width(); ++x) {
        const int level = picture.at(x, 100).r;
        solid += level > 240;
        blurred += level > 15 && level <= 240;
    }
    EXPECT_GT(solid, 10);
    // The stem has two edges, which leaves two part-covered pixels for each.
    EXPECT_LE(blurred, 4);
}

TEST(TextField, TextsShareOneDrawCallAndACounterNeedsNoNewTextures) {
    TestStage stage;
    const TextFormat format{.size = 40, .outline = {3, BLUE}};
    stage.add<TextField>("Moves", TextFormat{.size = 25, .color = RED});
    const auto counter = stage.add<TextField>("0123456789", format);
    stage.runFrames(2);
    // The counter starts with all ten digits, so their glyphs are drawn before this count is
    // taken. The 72 scores that follow, 0 to 497, must then leave the number of live objects
    // unchanged.
    const std::size_t objects = Object::liveCount();
    for (int score = 0; score < 500; score += 7) {
        counter->setText(std::to_string(score));
        EXPECT_EQ(stage.host().engine().renderDry(), 1);
    }
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST(Fonts, KernAndBorrowMissingGlyphsAndRefuseWhatIsNoFont) {
    const Ref<Font> font = Fonts::current().find("MavinRound");
    EXPECT_LT(font->kerning('A', 'V'), 0);
    EXPECT_GT(font->advance(U'Ж'), 0);
    EXPECT_GT(font->advance(U'😀'), 0);
    // What no face has is drawn as a box, never as nothing.
    EXPECT_GT(font->advance(U'\U0010FFFD'), 0);
    // U+200D is the zero-width joiner: it takes no room, unlike the unknown character above.
    EXPECT_EQ(font->advance(U'\u200D'), 0);
    // The bytes begin with a genuine OpenType signature, so a matching signature alone must not be
    // enough.
    EXPECT_FALSE(FontFile::open("OTTO but nothing more"));
}

TEST(BitmapFont, IsFoundByNameAndDrawnAtItsOwnSize) {
    TestStage stage({100, 100});
    const Xml description = *Xml::parse(R"(<font scale="2"><info face="blocks" size="40"/>
        <common lineHeight="60" base="50"/>
        <chars><char id="49" x="0" y="0" width="20" height="20" xoffset="4" yoffset="20" xadvance="40"/></chars>
        <kernings><kerning first="49" second="49" amount="-8"/></kernings></font>)");
    Fonts::current().registerBitmapFont("blocks", *BitmapFont::read(description, *solidTexture(32, 32)));
    const auto field =
        stage.add<TextField>("11?", TextFormat{.font = "blocks", .size = TextFormat::NATIVE_SIZE, .color = RED});

    // Scale 2 halves the numbers of the description. The second "1" starts at 40/2 - 8/2 = 16 and
    // advances 20, giving 36, and the line is 60/2 = 30 high. The "?" has no glyph and adds no
    // width.
    EXPECT_EQ(field->bounds(), (Rectangle{0, 0, 36, 30}));
    const Bitmap picture = stage.screenshot();
    EXPECT_EQ(picture.at(7, 15).color(), RED);
    // The squares cover x 2 to 12 and 18 to 28, both from y 10 to 20. Without kerning the second
    // would start at 22, and this pixel would be empty.
    EXPECT_EQ(picture.at(19, 15).color(), RED);
    EXPECT_EQ(picture.at(15, 15).color(), 0U);
    EXPECT_EQ(picture.at(7, 8).color(), 0U);
    EXPECT_FALSE(BitmapFont::read(*Xml::parse("<font/>"), *solidTexture(1, 1)));
    // The registry outlives this test, so the name must be released here or later tests would
    // still find it.
    Fonts::current().unregisterBitmapFont("blocks");
}

} // namespace
} // namespace vavar
