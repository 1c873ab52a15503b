#include "runtime/base/Json.h"
#include "runtime/base/Strings.h"
#include "runtime/io/FileSystem.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/Graphemes.h"
#include "runtime/text/TextField.h"
#include "support/display/TestStage.h"

#include <set>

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

/// How many pixels of the text's red or its outline's blue lie outside the area.
int inkOutside(const Bitmap& picture, const Rectangle& area) {
    int outside = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Pixel pixel = picture.at(x, y);
            outside += (pixel.r > 100 || pixel.b > 100) && !area.contains({x + 0.5, y + 0.5});
        }
    }
    return outside;
}

TEST(Scripts, NamesInEveryScriptDrawInkAndEmojiKeepTheirColours) {
    const struct {
        std::string_view name;
        bool coloured;
    } cases[] = {
        {"李小龙", false},
        {"さくら", false},
        {"김민준", false},
        {"محمد", false},
        {"שרה", false},
        {"สมชาย", false},
        {"రామకృష్ణ", false},
        {"ગીતા", false},
        {"សុខា", false},
        {"አበበ", false},
        {"မောင်", false},
        {"ਗੁਰਪ੍ਰੀਤ", false},
        {"ಕಾವ್ಯ", false},
        {"മീര", false},
        {"නිමල්", false},
        {"ສົມພອນ", false},
        {"བཀྲ་ཤིས", false},
        {"Արամ", false},
        {"ସୀତା", false},
        {"ދިވެހި", false},
        {"ᏣᎳᎩ", false},
        {"ꦧꦸꦢꦶ", false},
        {"ᠪᠠᠲᠤ", false},
        {"ߒߞߏ", false},
        {"🌳", true},
        {"👩‍🚀", true},
        // The styles that names on social networks come in, and the scripts that the symbol faces carry.
        {"𝐉𝐨𝐡𝐧", false},
        {"𝔍𝔬𝔥𝔫", false},
        {"𝕁𝕠𝕙𝕟", false},
        {"𝓙𝓸𝓱𝓷", false},
        {"𝒥𝒶𝓃", false},
        {"Ⓙⓞⓗⓝ", false},
        {"🄹🄾🄷🄽", false},
        {"🅹🅷🅽", false},
        {"♛♕☆★♡", false},
        {"◕‿◕", false},
        {"∀∈ℝ", false},
        {"╔═╗║╚╝", false},
        {"⠃⠗⠇", false},
        {"ᚠᚢᚦ", false},
        {"᚛ᚁᚂᚃ᚜", false},
        {"ⲁⲃⲅ", false},
        {"𐌰𐌱𐌲", false},
        {"𠀋𠀍𠀧", false},
        {"𓀀𓁐𓃒", false},
        {"𗀀𗀁𗀂", false},
        // What is left of a broken string.
        {"\xff\xc0\xaf", false},
    };
    const OutlineFont& font = *Fonts::current().find("Arial")->shaper();
    const FontFile* box = font.fileWith(U'\uE000');
    for (const auto& [name, coloured] : cases) {
        SCOPED_TRACE(name);
        // Each is drawn by a face that has it, not as the box of what none has.
        for (const char32_t character : decodeUtf8(name)) {
            const FontFile* file = font.fileWith(character);
            EXPECT_TRUE(file != nullptr && (file != box || box->has(character))) << static_cast<int>(character);
        }
        TestStage stage({200, 100});
        stage.add<TextField>(200, 100, std::string(name), TextFormat{.size = 40, .color = RED, .outline = {3, BLUE}});
        const Ink ink = inkOf(stage.screenshot());
        EXPECT_GT(coloured ? ink.ownColours : ink.lit, 100);
        EXPECT_GT(ink.outline, 100);
        EXPECT_EQ(ink.ownColours > 0, coloured);
    }
}

TEST(Scripts, WhatNoFaceHasIsDrawnAsABox) {
    // Private use, and characters not yet assigned: seen as a box each, not left out.
    for (const std::string_view name : {"\uE000", "\U000F0000", "\u0378", "\U0002FFFD"}) {
        SCOPED_TRACE(name);
        TestStage stage({100, 100});
        stage.add<TextField>(100, 100, std::string(name), TextFormat{.size = 40, .color = RED});
        EXPECT_GT(inkOf(stage.screenshot()).lit, 50);
    }
    // What is never seen stays unseen.
    TestStage stage({100, 100});
    stage.add<TextField>(100, 100, "\u200D\u2060\uFE0F\u00AD", TextFormat{.size = 40, .color = RED});
    EXPECT_EQ(inkOf(stage.screenshot()).lit, 0);
}

TEST(Scripts, ANameOfOneHugeClusterShowsItsStartWithinItsField) {
    const auto repeated = [](std::u32string_view piece, int times) {
        std::u32string text;
        for (int time = 0; time < times; ++time) {
            text += piece;
        }
        return text;
    };
    const std::u32string names[] = {
        repeated(U"👨\u200D", 200),       repeated(U"\u1100", 300),        repeated(U"क्", 200) + U"क",
        U"ก" + repeated(U"\u0E48", 200), U"ཀ" + repeated(U"\u0F90", 200),
    };
    constexpr double SIZE = 30;
    const Rectangle field{50, 130, 200, 40};
    for (const std::u32string& whole : names) {
        // As names come in: cut where read, then fitted to the field.
        const std::u32string name = decodeUtf8(boundedName(encodeUtf8(whole)));
        SCOPED_TRACE(encodeUtf8(name.substr(0, 4)));
        const TextFormat format{
            .size = SIZE, .color = RED, .wordWrap = false, .autoScale = true, .shortestSize = SIZE * 0.75};
        TestStage stage({300, 300});
        const auto text = stage.add<TextField>(field.width, field.height, encodeUtf8(name), format);
        text->setX(field.x);
        text->setY(field.y);
        const std::u32string& shown = text->layout().shortened;
        ASSERT_GT(shown.size(), 1U) << "only \"…\"";
        EXPECT_TRUE(name.starts_with(shown.substr(0, shown.size() - 1)));
        // The ink keeps to the field, give or take the reach of an accent, not across other rows.
        EXPECT_EQ(inkOutside(stage.screenshot(), field.inflated(0, SIZE / 4)), 0);
    }
}

TEST(Scripts, MarksPiledOnALetterStayWithinTheirField) {
    const auto piled = [](char32_t letter, char32_t mark) { return letter + std::u32string(200, mark); };
    const std::u32string texts[] = {
        piled(U'ཀ', U'ྐ'), piled(U'ก', U'่'), piled(U'e', U'́'), piled(U'a', U'̖'), piled(U'ب', U'َ'),
    };
    const Rectangle field{50, 130, 200, 40};
    const struct {
        const char* kind;
        TextFormat format;
    } formats[] = {
        {"plain", {.size = 30, .color = RED, .wordWrap = false}},
        {"outlined at the top",
         {.size = 30, .color = RED, .vAlign = VAlign::top, .wordWrap = false, .outline = {3, BLUE}}},
        {"cut short", {.size = 30, .color = RED, .wordWrap = false, .autoScale = true, .shortestSize = 22}},
    };
    for (const auto& [kind, format] : formats) {
        for (const std::u32string& text : texts) {
            SCOPED_TRACE(kind + (" " + encodeUtf8(text.substr(0, 2))));
            TestStage stage({300, 300});
            const auto shown = stage.add<TextField>(field.width, field.height, encodeUtf8(text), format);
            shown->setX(field.x);
            shown->setY(field.y);
            // As far as an accent reaches, and no further.
            const Rectangle allowed = field.inflated(0, format.size / 4 + format.outline.width);
            EXPECT_GT(inkOf(stage.screenshot()).lit, 20);
            EXPECT_EQ(inkOutside(stage.screenshot(), allowed), 0);
            const Rectangle drawn = shown->drawnBoundsUnder(Matrix::translation(field.x, field.y));
            EXPECT_GE(drawn.y, allowed.y);
            EXPECT_LE(drawn.bottom(), allowed.bottom());
            // What can never show is not kept for drawing.
            EXPECT_LT(shown->layout().shapes.size(), 60U);
        }
    }
}

TEST(Scripts, ANameIsCutOnceWithinItsBoundsAndMended) {
    const std::string flag = "🇯🇵";
    std::string flags;
    for (int count = 0; count < 40; ++count) {
        flags += flag;
    }
    const struct {
        std::string name;
        std::string bounded;
    } cases[] = {
        {"Ana", "Ana"},
        {"bad\xff\xc0\xaf" "end", "bad\uFFFD\uFFFDend"},
        {std::string(32, 'a'), std::string(32, 'a')},
        {std::string(10'000, 'a'), std::string(31, 'a') + "…"},
        {flags, flags.substr(0, 31 * flag.size()) + "…"},
    };
    for (const auto& [name, bounded] : cases) {
        SCOPED_TRACE(name.substr(0, 40));
        EXPECT_EQ(boundedName(name), bounded);
        // Cutting again changes nothing.
        EXPECT_EQ(boundedName(bounded), bounded);
    }
    // One cluster past the bounds is cut inside, as no reader sees it as one character.
    std::string marks = "e";
    for (int count = 0; count < 1000; ++count) {
        marks += "\u0301";
    }
    const std::string cut = boundedName(marks);
    EXPECT_EQ(decodeUtf8(cut), decodeUtf8(marks).substr(0, 255) + U'…');
    EXPECT_EQ(boundedName(cut), cut);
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
    EXPECT_EQ(layOut(U"1️⃣").shapes.size(), 1U);
    EXPECT_TRUE(layOut(U"Vasilisa Василиса 李小龙").shapes.empty());
    // Javanese lies among the ideographs' blocks, but its vowels are marks that shaping places.
    EXPECT_FALSE(layOut(U"ꦧꦸꦢꦶ").shapes.empty());
}

TEST(Scripts, ANameIsCutShortOnlyBetweenWholeClusters) {
    // Each name as the clusters that a reader sees as one character each.
    const std::vector<std::vector<std::u32string>> names = {
        {U"A", U"🇯🇵", U"🇰🇷", U"🇺🇸", U"🇫🇷", U"🇩🇪", U"🇧🇷"},
        // Pairs of regions that have no flag are drawn as two letters, yet stay together.
        {U"A", U"🇽🇽", U"🇶🇶", U"🇽🇶", U"🇶🇽"},
        {U"👨‍👩‍👧", U"👨‍👩‍👧", U"👩‍❤️‍👨", U"👨‍👩‍👧"},
        {U"1️⃣", U"2️⃣", U"3️⃣", U"4️⃣"},
        {U"Z", U"e\u0301", U"a\u0308", U"o\u0302\u0323", U"u\u0301", U"n\u0303"},
        {U"రా", U"మ", U"కృ", U"ష్ణ"},
        {U"क्ष", U"त्रि", U"य", U"क्ष"},
        {U"សុ", U"ខា", U"សុ", U"ខា"},
        {U"မော", U"င်", U"မော", U"င်"},
    };
    const Ref<Font> font = Fonts::current().find("Arial");
    const TextFormat format{.size = 40, .wordWrap = false, .autoScale = true, .shortestSize = 40};
    for (const std::vector<std::u32string>& clusters : names) {
        std::u32string name;
        std::set<std::u32string> allowed;
        for (const std::u32string& cluster : clusters) {
            allowed.insert(name + U'…');
            name += cluster;
        }
        SCOPED_TRACE(encodeUtf8(name));
        std::set<std::u32string> seen;
        for (double width = 20; width < 400; width += 3) {
            const TextLayout layout = layOutText(name, *font, format, {width, 60});
            if (!layout.shortened.empty()) {
                EXPECT_TRUE(allowed.contains(layout.shortened)) << encodeUtf8(layout.shortened) << " at " << width;
                seen.insert(layout.shortened);
            }
        }
        // Not only "…" alone: the names were cut after several of their clusters.
        EXPECT_GE(seen.size(), 3U);
    }
}

TEST(Scripts, TheMarkOfACutStandsWhereTheLettersLeftOutWouldBe) {
    // Cut inside a word that runs against its line, "…" belongs at that word's end as it is read,
    // not at the far end of the line.
    const Ref<Font> font = Fonts::current().find("Arial");
    const TextFormat format{.size = 40, .wordWrap = false, .autoScale = true, .shortestSize = 40};
    const struct {
        std::u32string_view name;
        bool keptLeftOfMark;
    } cases[] = {{U"Ana محمد علي", false}, {U"محمد Ana Lee", true}, {U"Ana Lee Smith", true}, {U"محمد علي حسن", false}};
    for (const auto& [name, keptLeftOfMark] : cases) {
        SCOPED_TRACE(encodeUtf8(name));
        const TextLayout layout = layOutText(name, *font, format, {180, 60});
        ASSERT_FALSE(layout.shortened.empty());
        // The letters are in the order read; the last kept stands just before "…".
        const std::size_t mark = layout.shortened.find(U'…');
        ASSERT_GT(mark, 0U);
        ASSERT_GT(layout.letters.size(), mark);
        EXPECT_EQ(layout.letters[mark - 1].origin.x < layout.letters[mark].origin.x, keptLeftOfMark)
            << encodeUtf8(layout.shortened);
    }
}

TEST(Scripts, ANameShrinksNoFurtherThanItsShortestSizeAndIsCutThere) {
    const Ref<Font> font = Fonts::current().find("Arial");
    const TextFormat format{.size = 40, .wordWrap = false, .autoScale = true, .shortestSize = 30};
    const auto layOut = [&](std::u32string_view name) { return layOutText(name, *font, format, {200, 60}); };
    for (const std::u32string_view wide : {U"ﷺﷺﷺﷺﷺﷺﷺﷺﷺﷺﷺ", U"ＷＷＷＷＷＷＷＷＷＷＷ", U"WWWWWWWWWWWWWWWWW"}) {
        SCOPED_TRACE(encodeUtf8(wide));
        const TextLayout cut = layOut(wide);
        EXPECT_EQ(cut.fontSize, 30);
        ASSERT_GT(cut.shortened.size(), 1U);
        EXPECT_EQ(cut.shortened.back(), U'…');
        EXPECT_TRUE(wide.starts_with(std::u32string_view(cut.shortened).substr(0, cut.shortened.size() - 1)));
        EXPECT_LE(cut.textBounds.width, 200);
    }
    // A name that fits at its own size, or shrunk by less than that, is whole.
    EXPECT_EQ(layOut(U"Ana").fontSize, 40);
    const double natural = layOutText(U"Alexandrina", *font, {.size = 40}, {}).box.width;
    const TextLayout shrunk = layOutText(U"Alexandrina", *font, format, {natural * 0.9, 60});
    EXPECT_TRUE(shrunk.shortened.empty());
    EXPECT_LT(shrunk.fontSize, 40);
    EXPECT_GE(shrunk.fontSize, 30);
}

TEST(Scripts, EveryRangeOfTheFallbackListIsDrawnByItsFace) {
    const Directory package(FileSystem::defaultPackage());
    const Value list = *parseJson(*package.read("/fonts/fonts.json"));
    const Ref<Font> font = Fonts::current().find("Arial");
    for (const Value& entry : list["scriptFallbacks"].items()) {
        for (const Value& range : entry["ranges"].items()) {
            SCOPED_TRACE(fmt::format("{} {}", entry["file"].toString(), range.toString()));
            const std::string text = range.toString();
            const std::size_t dash = text.find('-');
            const auto first = static_cast<char32_t>(std::stoul(text.substr(0, dash), nullptr, 16));
            const auto last = dash == std::string::npos
                                  ? first
                                  : static_cast<char32_t>(std::stoul(text.substr(dash + 1), nullptr, 16));
            bool drawn = false;
            for (char32_t character = first; character <= last && !drawn; ++character) {
                drawn = font->shaper()->fileWith(character) != nullptr;
            }
            EXPECT_TRUE(drawn);
        }
    }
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
