/*
 * Chooses which font file serves a character, and measures, kerns and draws through that choice.
 * `fileWith` asks the font's own files in order, then the shared fallbacks, which read a file when
 * a character first falls in its ranges, then the last resort. Advance, kerning and glyph all go
 * through it, so a character is measured with the same file that draws it.
 */
#include "runtime/text/OutlineFont.h"

#include "runtime/base/Log.h"
#include "runtime/text/GlyphPages.h"

#include <unicode/uchar.h>

namespace vavar {

namespace {

constexpr int BLANKS_PER_TAB = 4;

/// A character that a reader would see, were there a face for it.
bool isVisible(char32_t character) {
    // Default ignorable code points, such as joiners and variation selectors, should leave no
    // trace, so they must not get a box.
    const auto code = static_cast<UChar32>(character);
    return u_charType(code) != U_CONTROL_CHAR && !u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

} // namespace

FallbackFonts::FallbackFonts(std::vector<Entry> entries, Reader reader) : _reader(std::move(reader)) {
    for (Entry& entry : entries) {
        _slots.push_back({std::move(entry)});
    }
}

const FontFile* FallbackFonts::fileWith(char32_t character) {
    for (Slot& slot : _slots) {
        // Ranges are tested before the file is touched, which is what keeps unneeded files unread.
        if (std::ranges::none_of(slot.entry.ranges,
                                 [&](Range range) { return range.first <= character && character <= range.last; })) {
            continue;
        }
        // Marked before reading, so a file that fails is logged once and not read again for every
        // later character.
        if (!std::exchange(slot.tried, true)) {
            if (auto file = _reader(slot.entry)) {
                slot.file = *std::move(file);
            } else {
                logError("Fonts: ERROR! Cannot read {}: {}", slot.entry.file, file.error());
            }
        }
        // Ranges only promise a character. If the file lacks it, or could not be read, the search
        // goes on to later entries whose ranges overlap.
        if (slot.file && slot.file->has(character)) {
            return slot.file.get();
        }
    }
    return nullptr;
}

std::size_t FallbackFonts::loaded() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(_slots, [](const Slot& slot) { return slot.file != nullptr; }));
}

double OutlineFont::advance(char32_t character) const {
    // Handled before the lookup, which yields no file for control characters. With a blank of 0.25
    // a tab is 1.0 wide.
    if (character == U'\t') {
        return BLANKS_PER_TAB * advance(U' ');
    }
    const FontFile* file = fileWith(character);
    return file ? file->advance(character) : 0;
}

double OutlineFont::kerning(char32_t left, char32_t right) const {
    const FontFile* file = fileWith(left);
    // Kerning pairs exist only within one file, so two characters from different files get none.
    return file && file == fileWith(right) ? file->kerning(left, right) : 0;
}

Glyph OutlineFont::glyph(char32_t character, GlyphSize size, GlyphPages& pages) const {
    const FontFile* file = fileWith(character);
    return file ? pages.glyph(*file, character, size) : Glyph{};
}

Glyph OutlineFont::glyphAt(const FontFile& file, std::uint32_t index, GlyphSize size, GlyphPages& pages) const {
    return pages.glyphAt(file, index, size);
}

const FontFile* OutlineFont::fileWith(char32_t character) const {
    // Stops before any file is asked, so a font with a glyph for a control character does not show
    // it.
    if (character < U' ') {
        return nullptr;
    }
    const auto found = std::ranges::find_if(_files, [&](const auto& file) { return file->has(character); });
    if (found != _files.end()) {
        return found->get();
    }
    if (const FontFile* fallback = _fallbacks ? _fallbacks->fileWith(character) : nullptr) {
        return fallback;
    }
    // It is not asked whether it has the character: its box for a missing glyph is just what is
    // wanted.
    return _lastResort && isVisible(character) ? _lastResort.get() : nullptr;
}

} // namespace vavar
