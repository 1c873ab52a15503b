/*
 * Finds a font by name, first among the registered bitmap fonts, then among the outline fonts that
 * a JSON list in the package names. The list is read when a lookup first finds no bitmap font, or
 * when `has` is first asked. A FontFolder lives just for that load and lets the fonts that name
 * the same file share one FontFile. The fallback fonts outlive it and read their files later. An
 * Error thrown while the list or its files are read is caught and logged once, and `find` still
 * returns a font.
 */
#include "runtime/text/Fonts.h"

#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/io/FileSystem.h"

#include <charconv>

namespace vavar {

namespace {

constexpr std::string_view FOLDER = "/fonts/";
constexpr std::string_view LIST = "fonts.json";

/// "0600-06FF", or one character as "FE0F".
FallbackFonts::Range rangeNamed(const std::string& text) {
    // All of `digits` must be hexadecimal. `from_chars` stops at the first other character, so
    // "06G0" and "0x600" leave a rest and throw, as do a value over 32 bits and the empty half of
    // "-06FF".
    const auto number = [&](std::string_view digits) {
        std::uint32_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
            throw Error(fmt::format("{} is no range of characters", text));
        }
        return static_cast<char32_t>(value);
    };
    const std::size_t dash = text.find('-');
    const std::string_view whole(text);
    return dash == std::string::npos
               ? FallbackFonts::Range{number(whole), number(whole)}
               : FallbackFonts::Range{number(whole.substr(0, dash)), number(whole.substr(dash + 1))};
}

/// Opens each file once, however many names it goes by. It throws if one cannot be read.
class FontFolder {
public:
    // Members are initialised in the order of their declarations below: `read` needs `_package`,
    // and the fallbacks need the parsed `_list`. Reordering those declarations would use a member
    // before it exists.
    explicit FontFolder(const Directory& package)
        : _package(package), _list(*parseJson(read(LIST))), _fallbacks(fallbacksOf(package, _list)) {}

    [[nodiscard]] const Value& list() const { return _list; }

    Ref<OutlineFont> fontOf(const Value& fileName) {
        // The order is the order of search. The font's own file comes first and also gives the
        // ascent and line height; starting with it keeps the list from being empty, as OutlineFont
        // requires.
        std::vector files{open(fileName.toString())};
        for (const Value& fallback : _list["fallbacks"].items()) {
            files.push_back(open(fallback.toString()));
        }
        const Value& lastResort = _list["lastResort"];
        return make<OutlineFont>(std::move(files), _fallbacks,
                                 lastResort.hasValue() ? open(lastResort.toString()) : nullptr);
    }

private:
    [[nodiscard]] std::string read(std::string_view name) const {
        return *_package.read(fmt::format("{}{}", FOLDER, name));
    }

    std::shared_ptr<FontFile> open(const std::string& name) {
        // A reference into the map, so that the assignment below fills the entry for the next font
        // that names this file.
        auto& file = _files[name];
        if (!file) {
            file = *FontFile::open(read(name));
        }
        return file;
    }

    /// The fonts for other scripts, which are read when a text first needs them.
    static std::shared_ptr<FallbackFonts> fallbacksOf(const Directory& package, const Value& list) {
        std::vector<FallbackFonts::Entry> entries;
        for (const Value& entry : list["scriptFallbacks"].items()) {
            FallbackFonts::Entry& added = entries.emplace_back(FallbackFonts::Entry{
                entry["file"].toString(), {}, entry["scale"].numberOr(1), entry["emboldening"].numberOr(0)});
            for (const Value& range : entry["ranges"].items()) {
                added.ranges.push_back(rangeNamed(range.toString()));
            }
        }
        // The reader runs long after this folder and the caller's Directory are gone, so it
        // captures a copy of the package, not a reference.
        return std::make_shared<FallbackFonts>(
            std::move(entries), [package](const FallbackFonts::Entry& entry) -> Result<std::shared_ptr<FontFile>> {
                auto bytes = package.read(fmt::format("{}{}", FOLDER, entry.file));
                if (!bytes) {
                    return Failure{bytes.error()};
                }
                auto file = FontFile::open(*std::move(bytes));
                // Adjusted before it is handed out, so no text measures or draws the face at its
                // unscaled size.
                if (file) {
                    (*file)->adjust(entry.scale, entry.emboldening);
                }
                return file;
            });
    }

    const Directory& _package;
    Value _list;
    std::shared_ptr<FallbackFonts> _fallbacks;
    std::map<std::string, std::shared_ptr<FontFile>> _files;
};

} // namespace

Fonts& Fonts::current() {
    // Each thread has its own fonts, so nothing here takes a lock, and a font registered on one
    // thread is unknown on another.
    thread_local Fonts fonts;
    return fonts;
}

void Fonts::registerBitmapFont(std::string_view name, BitmapFont* font) {
    // Replaces a font that already had the name, and holds a reference until the name is
    // unregistered or taken again.
    _bitmapFonts[std::string(name)] = font;
}

void Fonts::unregisterBitmapFont(std::string_view name) {
    _bitmapFonts.erase(std::string(name));
}

BitmapFont* Fonts::getBitmapFont(std::string_view name) const {
    const auto found = _bitmapFonts.find(name);
    return found == _bitmapFonts.end() ? nullptr : found->second.get();
}

Ref<Font> Fonts::find(std::string_view name) {
    // Asked first, so a bitmap font hides an outline font of the same name, and a text that uses
    // one does not cause the outline fonts to be read.
    if (BitmapFont* font = getBitmapFont(name)) {
        return font;
    }
    loadOutlineFonts();
    if (const auto found = _outlineFonts.find(name); found != _outlineFonts.end()) {
        return found->second;
    }
    // Without a default, because the load failed, an empty bitmap font keeps the result from being
    // null.
    return _default ? Ref<Font>(_default) : Ref<Font>(make<BitmapFont>());
}

bool Fonts::has(std::string_view name) {
    // True for real names only: a name for which `find` would give the default is still reported
    // as missing.
    loadOutlineFonts();
    return _bitmapFonts.contains(name) || _outlineFonts.contains(name);
}

void Fonts::loadOutlineFonts() {
    if (_default) {
        return;
    }
    const FileSystem* files = FileSystem::installed();
    // Lets fonts load even where no file system has been installed.
    const Directory package = files ? files->package() : Directory(FileSystem::defaultPackage());
    try {
        FontFolder folder(package);
        for (const auto& [name, fileName] : folder.list()["fonts"].members()) {
            _outlineFonts[name] = folder.fontOf(fileName);
        }
        // Set last, because a default font is what marks the load as done. If anything before it
        // throws, it stays empty and the next lookup tries again.
        _default = folder.fontOf(folder.list()["default"]);
    } catch (const Error& error) {
        // As a failed load is tried again, this flag keeps the log to one line.
        if (!std::exchange(_complained, true)) {
            logError("Fonts: ERROR! Cannot load {}{}: {}", FOLDER, LIST, error.what());
        }
    }
}

} // namespace vavar
