#pragma once

#include "runtime/text/Font.h"
#include "runtime/text/FontFile.h"

#include <functional>

namespace vavar {

/// Fonts for the scripts and emoji that the game's own fonts lack. Each is read the first time
/// that a text needs a character of its ranges, and only once for all the fonts that share it.
class FallbackFonts {
public:
    struct Range {
        char32_t first;
        char32_t last;
    };

    struct Entry {
        std::string file;
        std::vector<Range> ranges;
        /// For a face larger or lighter than the game's own, as `FontFile::adjust` takes them.
        double scale = 1;
        double emboldening = 0;
    };

    using Reader = std::function<Result<std::shared_ptr<FontFile>>(const Entry& entry)>;

    FallbackFonts(std::vector<Entry> entries, Reader reader);

    /// The first whose ranges hold the character and which has it; null if there is none.
    [[nodiscard]] const FontFile* fileWith(char32_t character);
    /// How many files have been read so far.
    [[nodiscard]] std::size_t loaded() const;

private:
    struct Slot {
        Entry entry;
        std::shared_ptr<FontFile> file;
        bool tried = false;
    };

    std::vector<Slot> _slots;
    Reader _reader;
};

/// A font file, and others behind it for the characters that it lacks. A visible character that
/// none of them has, such as one of private use or one not yet assigned, is drawn as the box that
/// the last resort draws for what it lacks, so that no letter of a name goes missing unseen.
class OutlineFont final : public Font {
public:
    /// There must be at least one file.
    explicit OutlineFont(std::vector<std::shared_ptr<FontFile>> files, std::shared_ptr<FallbackFonts> fallbacks = {},
                         std::shared_ptr<FontFile> lastResort = {})
        : _files(std::move(files)), _fallbacks(std::move(fallbacks)), _lastResort(std::move(lastResort)) {}

    [[nodiscard]] double ascent() const override { return _files.front()->ascent(); }
    [[nodiscard]] double lineHeight() const override { return _files.front()->lineHeight(); }
    [[nodiscard]] double advance(char32_t character) const override;
    [[nodiscard]] double kerning(char32_t left, char32_t right) const override;
    [[nodiscard]] const OutlineFont* shaper() const override { return this; }

    [[nodiscard]] std::optional<double> nativeSize() const override { return std::nullopt; }
    [[nodiscard]] Glyph glyph(char32_t character, GlyphSize size, GlyphPages& pages) const override;
    /// A glyph of one of its files, as shaping chose it.
    [[nodiscard]] Glyph glyphAt(const FontFile& file, std::uint32_t index, GlyphSize size, GlyphPages& pages) const;

    /// The file that draws the character: the first of its own that has it, else a fallback, else
    /// the last resort. Null for a control character and for one that is never seen, such as a
    /// joiner: those are left out.
    [[nodiscard]] const FontFile* fileWith(char32_t character) const;

private:
    std::vector<std::shared_ptr<FontFile>> _files;
    std::shared_ptr<FallbackFonts> _fallbacks;
    std::shared_ptr<FontFile> _lastResort;
};

} // namespace vavar
