/*
 * Turns a text of mixed scripts and directions into runs of glyphs, and puts the runs of a line in
 * the order they are seen. `shapeText` finds the direction level and the font file of each
 * character, cuts the text wherever one of these or the script changes, and has the file shape
 * each run. `visualOrder` then works on that result for a stretch of the text. `needsShaping`
 * tells beforehand whether a text has characters that call for this. Indices count characters of
 * the whole text throughout.
 */
#include "runtime/text/Shaping.h"

#include "runtime/text/OutlineFont.h"

#include <fribidi.h>
#include <hb.h>

namespace vavar {

namespace {

// Must match the tab width in OutlineFont, or a text would change its width when it is shaped.
constexpr int BLANKS_PER_TAB = 4;

bool isLineBreak(char32_t character) {
    return character == U'\n' || character == U'\r';
}

/// Characters that the game's scripts and the ideographs use, each of which stands alone.
bool standsAlone(char32_t character) {
    if (character < 0x0590) {
        return true;
    }
    // Punctuation, symbols and arrows. U+20E3 is excluded because a keycap needs its digit from
    // the same file, which `enclosingFileAfter` arranges only during shaping.
    if (character >= 0x2000 && character <= 0x2BFF) {
        // Leaving out the invisible marks of direction and joining.
        return !(character >= 0x200B && character <= 0x200F) && !(character >= 0x202A && character <= 0x202E) &&
               !(character >= 0x2066 && character <= 0x2069) && character != 0x20E3;
    }
    // The ideographs, kana and Yi, and the Hangul syllables; the scripts between Yi and Hangul carry marks.
    return (character >= 0x2E80 && character <= 0xA4CF) || (character >= 0xAC00 && character <= 0xD7FF) ||
           (character >= 0xE000 && character <= 0xFAFF) || (character >= 0xFE10 && character <= 0xFE1F) ||
           (character >= 0xFE30 && character <= 0xFE4F) || (character >= 0xFF00 && character <= 0xFFEF) ||
           (character >= 0x20000 && character <= 0x3FFFF);
}

/// What belongs to the character before it: marks, joiners, variation selectors, skin tones and tags.
bool belongsToPrevious(char32_t character) {
    // The category finds the marks of all scripts; the default branch adds joiners, variation
    // selectors and skin tones, which are not all marks by category.
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        return true;
    default:
        return character == 0x200C || character == 0x200D || (character >= 0xFE00 && character <= 0xFE0F) ||
               (character >= 0x1F3FB && character <= 0x1F3FF) || (character >= 0xE0020 && character <= 0xE007F);
    }
}

/// Invisible, so any font may carry it.
bool isInvisible(char32_t character) {
    return character == 0x200C || character == 0x200D || (character >= 0xFE00 && character <= 0xFE0F) ||
           (character >= 0xE0020 && character <= 0xE007F);
}

hb_script_t scriptOf(char32_t character) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    // Blanks, punctuation and marks shared by many scripts count as having no script, so they join
    // the run they stand in instead of splitting it.
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN
               ? HB_SCRIPT_INVALID
               : script;
}

/// Each paragraph takes the direction of its first strong letter; a line break keeps its paragraph's.
std::vector<int> embeddingLevels(std::u32string_view text) {
    // Level 0 is left to right. Odd levels run right to left, and higher ones are nested within
    // lower ones. Characters keep 0 if FriBidi fails.
    std::vector<int> levels(text.size(), 0);
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = begin;
        while (end < text.size() && !isLineBreak(text[end])) {
            ++end;
        }
        const auto length = static_cast<FriBidiStrIndex>(end - begin);
        int baseLevel = 0;
        if (length > 0) {
            // FriBidi's characters are 32 bits wide like char32_t, so the text is passed without a
            // copy.
            const auto* characters = reinterpret_cast<const FriBidiChar*>(text.data() + begin);
            std::vector<FriBidiCharType> types(static_cast<std::size_t>(length));
            std::vector<FriBidiBracketType> brackets(static_cast<std::size_t>(length));
            std::vector<FriBidiLevel> found(static_cast<std::size_t>(length));
            fribidi_get_bidi_types(characters, length, types.data());
            fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
            // Goes in as neutral, to be decided by the letters, and comes back as the direction
            // found, which is read below.
            FriBidiParType direction = FRIBIDI_PAR_ON;
            if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, found.data())) {
                std::copy(found.begin(), found.end(), levels.begin() + static_cast<std::ptrdiff_t>(begin));
                baseLevel = FRIBIDI_IS_RTL(direction) ? 1 : 0;
            }
        }
        if (end < text.size()) {
            // FriBidi never sees the break, so it gets its level here. Two Hebrew letters, a break
            // and "ab" give 1, 1, 1, 0, 0.
            levels[end] = baseLevel;
        }
        begin = end + 1;
    }
    return levels;
}

/// The font of a mark that encloses the character, past any variation selector: a keycap such as
/// "1", U+FE0F, U+20E3 is one picture of the emoji font, which the game's own digits would split.
const FontFile* enclosingFileAfter(std::u32string_view text, std::size_t index, const OutlineFont& font) {
    // Variation selectors are skipped because they may stand between the character and its mark.
    std::size_t next = index + 1;
    while (next < text.size() && text[next] >= 0xFE00 && text[next] <= 0xFE0F) {
        ++next;
    }
    if (next == text.size() || hb_unicode_general_category(hb_unicode_funcs_get_default(), text[next]) !=
                                   HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK) {
        return nullptr;
    }
    const FontFile* file = font.fileWith(text[next]);
    // The mark's file is used only if it also has the character; otherwise the character is looked
    // up as usual.
    return file && file->has(text[index]) ? file : nullptr;
}

std::vector<const FontFile*> filesOf(std::u32string_view text, const OutlineFont& font) {
    std::vector<const FontFile*> files(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char32_t character = text[index];
        const FontFile* previous = index > 0 ? files[index - 1] : nullptr;
        // Keeps a cluster in one file, since shaping cannot join glyphs across two. A visible mark
        // follows only if that file can draw it. In "1", U+FE0F, U+20E3 the digit takes the
        // keycap's file below, the selector follows unasked, and the mark follows because the file
        // has it.
        if (previous && belongsToPrevious(character) && (isInvisible(character) || previous->has(character))) {
            files[index] = previous;
        } else if (const FontFile* enclosing = enclosingFileAfter(text, index, font)) {
            files[index] = enclosing;
        } else {
            files[index] = font.fileWith(character);
        }
    }
    return files;
}

} // namespace

char32_t directionMarkAfter(std::u32string_view text) {
    // 1 stands for left to right, -1 for right to left, and 0 for no letter yet. Digits, blanks
    // and punctuation are passed over.
    int first = 0;
    int last = 0;
    for (const char32_t character : text) {
        if (const FriBidiCharType type = fribidi_get_bidi_type(character); FRIBIDI_IS_LETTER(type)) {
            last = FRIBIDI_IS_RTL(type) ? -1 : 1;
            first = first != 0 ? first : last;
        }
    }
    // No mark is needed if the text has no letters or ends in the direction it began with.
    if (first == last) {
        return 0;
    }
    // The mark repeats the direction of the last letter, so punctuation that ends the text lies
    // between two strong characters and stays beside that letter. Latin followed by Hebrew and "!"
    // gets U+200F.
    return last < 0 ? U'\u200F' : U'\u200E';
}

bool needsShaping(std::u32string_view text) {
    // One character that does not stand alone is enough to shape the whole text. An empty text
    // needs none.
    return !std::ranges::all_of(text, standsAlone);
}

ShapedText shapeText(std::u32string_view text, const OutlineFont& font) {
    const std::vector<int> levels = embeddingLevels(text);
    const std::vector<const FontFile*> files = filesOf(text, font);
    ShapedText shaped{{}, std::vector<double>(text.size(), 0), std::vector<bool>(text.size(), false)};

    hb_script_t script = HB_SCRIPT_INVALID;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const hb_script_t own = scriptOf(text[index]);
        // Asking for an existing run first also guards `text[index - 1]`, since there is none at
        // index 0. Line breaks and tabs always get a run to themselves.
        const bool sameRun = !shaped.runs.empty() && shaped.runs.back().file == files[index] &&
                             shaped.runs.back().level == levels[index] && !isLineBreak(text[index]) &&
                             !isLineBreak(text[index - 1]) && text[index] != U'\t' && text[index - 1] != U'\t' &&
                             (own == HB_SCRIPT_INVALID || script == HB_SCRIPT_INVALID || own == script);
        if (!sameRun) {
            shaped.runs.push_back({index, index, levels[index], files[index]});
            // Stays open until the run meets a character with a script of its own. Hebrew, a blank
            // and then Arabic give two runs even at one level and in one file, with the blank in
            // the first.
            script = HB_SCRIPT_INVALID;
        }
        shaped.runs.back().end = index + 1;
        if (own != HB_SCRIPT_INVALID) {
            script = own;
        }
    }

    for (ShapedRun& run : shaped.runs) {
        // A tab gets a width but no glyphs. A run without a file gets neither, and its advances
        // stay 0.
        if (text[run.begin] == U'\t') {
            shaped.advances[run.begin] = BLANKS_PER_TAB * font.advance(U' ');
            shaped.beginsCluster[run.begin] = true;
        } else if (run.file) {
            run.glyphs = run.file->shape(text, run.begin, run.end, (run.level % 2) != 0);
        }
        for (const ShapedGlyph& glyph : run.glyphs) {
            // Several glyphs of one cluster add up on its first character, and the other
            // characters keep 0 and do not begin a cluster. A ligature of characters 4 and 5 that
            // is 0.6 wide gives 0.6 at 4 and 0 at 5.
            shaped.advances[glyph.cluster] += glyph.advance;
            shaped.beginsCluster[glyph.cluster] = true;
        }
    }
    return shaped;
}

// The pieces point into `shaped`, which must outlive them and keep its runs unchanged. A run that
// only partly lies between `begin` and `end` comes whole, so the caller has to leave out the
// glyphs beyond.
std::vector<VisualPiece> visualOrder(const ShapedText& shaped, std::size_t begin, std::size_t end) {
    std::vector<VisualPiece> pieces;
    for (const ShapedRun& run : shaped.runs) {
        if (run.begin < end && run.end > begin) {
            pieces.push_back({&run, run.level});
        }
    }
    if (pieces.empty()) {
        return pieces;
    }
    // From the highest level down to the lowest odd one, every stretch at that level or above turns around.
    const int highest = std::ranges::max(pieces, {}, &VisualPiece::level).level;
    int lowestOdd = std::ranges::min(pieces, {}, &VisualPiece::level).level;
    // An even minimum moves up by one and an odd one stays: 0 gives 1, 1 gives 1. If all pieces
    // are at level 2 this gives 3, and nothing is turned.
    lowestOdd += 1 - lowestOdd % 2;
    // Runs A to E at levels 0, 1, 2, 1, 0: level 2 turns C alone, then level 1 turns B C D into D
    // C B, which gives A D C B E. Only whole runs move, as the glyphs within each are already in
    // visual order.
    for (int level = highest; level >= lowestOdd; --level) {
        for (auto start = pieces.begin(); start != pieces.end();) {
            if (start->level < level) {
                ++start;
                continue;
            }
            auto stop =
                std::find_if(start, pieces.end(), [&](const VisualPiece& piece) { return piece.level < level; });
            std::reverse(start, stop);
            start = stop;
        }
    }
    return pieces;
}

} // namespace vavar
