#pragma once

#include "runtime/text/Font.h"
#include "runtime/text/FontFile.h"

namespace vavar {

/// A font file, and others behind it for the characters that it lacks.
class OutlineFont final : public Font {
public:
    /// There must be at least one.
    explicit OutlineFont(std::vector<std::shared_ptr<FontFile>> files) : _files(std::move(files)) {}

    [[nodiscard]] double ascent() const override { return _files.front()->ascent(); }
    [[nodiscard]] double lineHeight() const override { return _files.front()->lineHeight(); }
    [[nodiscard]] double advance(char32_t character) const override;
    [[nodiscard]] double kerning(char32_t left, char32_t right) const override;

    [[nodiscard]] std::optional<double> nativeSize() const override { return std::nullopt; }
    [[nodiscard]] Glyph glyph(char32_t character, GlyphSize size, GlyphPages& pages) const override;

private:
    /// Null if none has it; such a character is left out.
    [[nodiscard]] const FontFile* fileWith(char32_t character) const;

    std::vector<std::shared_ptr<FontFile>> _files;
};

} // namespace vavar
