/*
 * Sorts a file into a kind by looking up its extension in one table and, if that finds nothing,
 * matching the start of its contents against another.
 */
#include "runtime/assets/FileKind.h"

#include "runtime/base/Strings.h"
#include "runtime/io/Url.h"

namespace vavar {
namespace {

struct Mark {
    std::string_view text;
    FileKind kind;
};

constexpr Mark EXTENSIONS[] = {
    {"png", FileKind::picture}, {"jpg", FileKind::picture}, {"jpeg", FileKind::picture}, {"atf", FileKind::picture},
    {"mp3", FileKind::sound},   {"wav", FileKind::sound},   {"json", FileKind::json},    {"xml", FileKind::xml},
};

constexpr Mark BEGINNINGS[] = {
    {"\x89PNG", FileKind::picture}, {"\xff\xd8\xff", FileKind::picture}, {"{", FileKind::json}, {"[", FileKind::json},
    {"<", FileKind::xml},
};

} // namespace

FileKind kindOfFile(std::string_view address, std::string_view bytes) {
    const std::string extension = extensionOf(address);
    // A listed extension settles it without a look at the bytes, so JSON text under "a.png" is
    // still a picture.
    for (const auto& [text, kind] : EXTENSIONS) {
        if (extension == text) {
            return kind;
        }
    }
    // Blanks in front are skipped, so "  [1]" without a listed extension is json; empty bytes
    // match no mark and give other.
    for (const auto& [text, kind] : BEGINNINGS) {
        if (trim(bytes).starts_with(text)) {
            return kind;
        }
    }
    return FileKind::other;
}

} // namespace vavar
