#include "runtime/io/FileSystem.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/TextField.h"
#include "support/display/TestStage.h"

namespace vavar {
namespace {

constexpr Color RED = 0xFF0000;
constexpr Color BLUE = 0x0000FF;

struct Ink {
    int lit = 0;
    int outline = 0;
    /// Pixels whose colour neither the text's nor the outline's tint could make.
    int ownColours = 0;
};

Ink inkOf(const Bitmap& picture) {
    Ink ink;
    for (const Pixel pixel : picture.pixels()) {
        ink.lit += pixel.r > 200 && pixel.g < 60 && pixel.b < 60;
        ink.outline += pixel.b > 200 && pixel.r < 60 && pixel.g < 60;
        ink.ownColours += pixel.g > 120;
    }
    return ink;
}

TEST(Scripts, NamesInEveryScriptDrawInkAndEmojiKeepTheirColours) {
    const struct {
        std::string_view name;
        bool coloured;
    } cases[] = {
        {"李小龙", false}, {"さくら", false}, {"김민준", false}, {"محمد", false},
        {"שרה", false},    {"สมชาย", false},  {"🌳", true},       {"👩‍🚀", true},
    };
    for (const auto& [name, coloured] : cases) {
        SCOPED_TRACE(name);
        TestStage stage({200, 100});
        stage.add<TextField>(200, 100, std::string(name), TextFormat{.size = 40, .color = RED, .outline = {3, BLUE}});
        const Ink ink = inkOf(stage.screenshot());
        EXPECT_GT(coloured ? ink.ownColours : ink.lit, 100);
        EXPECT_GT(ink.outline, 100);
        EXPECT_EQ(ink.ownColours > 0, coloured);
    }
}

/// The letters' left ends, from the first character to the last.
std::vector<double> lefts(const TextLayout& layout) {
    std::vector<double> found;
    for (const auto& letter : layout.letters) {
        found.push_back(letter.origin.x);
    }
    return found;
}

TEST(Scripts, RightToLeftRunsAreShownInTheirReadingOrderAndJoined) {
    const Ref<Font> font = Fonts::current().find("Arial");
    const TextFormat format{.size = 20, .hAlign = HAlign::left};
    const auto layOut = [&](std::u32string_view text) { return layOutText(text, *font, format, {}); };

    // A name in Arabic reads from the right, its letters joined; Latin keeps its own order.
    const TextLayout arabic = layOut(U"محمد");
    const std::vector<double> arabicLefts = lefts(arabic);
    EXPECT_TRUE(std::ranges::is_sorted(arabicLefts, std::greater<>()));
    EXPECT_EQ(arabic.shapes.size(), 4U);
    const TextLayout alone = layOut(U"م");
    ASSERT_EQ(alone.shapes.size(), 1U);
    // The last glyph shown, at the left, is the first letter in its initial form.
    EXPECT_NE(arabic.shapes.back().glyph, alone.shapes.front().glyph);
    EXPECT_NEAR(arabic.textBounds.width, arabic.box.width, 1e-9);

    // In a line that starts in Latin, the Hebrew word comes after it and reads from its right.
    const std::vector<double> mixed = lefts(layOut(U"Ana שרה"));
    EXPECT_LT(mixed[0], mixed[1]);
    EXPECT_LT(mixed[2], mixed[4]);
    EXPECT_GT(mixed[4], mixed[5]);
    EXPECT_GT(mixed[5], mixed[6]);

    // An emoji of several characters is one glyph; a text of the game's scripts is set letter by letter.
    EXPECT_EQ(layOut(U"👩‍🚀").shapes.size(), 1U);
    EXPECT_TRUE(layOut(U"Vasilisa Василиса 李小龙").shapes.empty());
}

TEST(Scripts, AFallbackFontIsReadOnlyWhenATextNeedsIt) {
    const Directory package(FileSystem::defaultPackage());
    int reads = 0;
    FallbackFonts fallbacks({{"NotoSansHebrew-Bold.ttf", {{0x0590, 0x05FF}}}, {"missing.ttf", {{0x0600, 0x06FF}}}},
                            [&](const FallbackFonts::Entry& entry) -> Result<std::shared_ptr<FontFile>> {
                                ++reads;
                                auto bytes = package.read("/fonts/" + entry.file);
                                if (!bytes) {
                                    return Failure{bytes.error()};
                                }
                                return FontFile::open(*std::move(bytes));
                            });
    EXPECT_EQ(fallbacks.fileWith(U'a'), nullptr);
    EXPECT_EQ(reads, 0);
    const FontFile* hebrew = fallbacks.fileWith(U'ש');
    ASSERT_NE(hebrew, nullptr);
    EXPECT_EQ(fallbacks.fileWith(U'ה'), hebrew);
    EXPECT_EQ(fallbacks.fileWith(U'\u05FF'), nullptr);
    EXPECT_EQ(reads, 1);
    // A file that cannot be read is tried once, and its characters are left out.
    EXPECT_EQ(fallbacks.fileWith(U'م'), nullptr);
    EXPECT_EQ(fallbacks.fileWith(U'م'), nullptr);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(fallbacks.loaded(), 1U);
}

} // namespace
} // namespace vavar
