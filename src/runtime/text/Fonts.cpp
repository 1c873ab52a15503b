#include "runtime/text/Fonts.h"

#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/io/FileSystem.h"

namespace vavar {

namespace {

constexpr std::string_view FOLDER = "/fonts/";
constexpr std::string_view LIST = "fonts.json";

/// Opens each file once, however many names it goes by. It throws if one cannot be read.
class FontFolder {
public:
    explicit FontFolder(const Directory& package) : _package(package), _list(*parseJson(read(LIST))) {}

    [[nodiscard]] const Value& list() const { return _list; }

    Ref<OutlineFont> fontOf(const Value& fileName) {
        std::vector files{open(fileName.toString())};
        for (const Value& fallback : _list["fallbacks"].items()) {
            files.push_back(open(fallback.toString()));
        }
        return make<OutlineFont>(std::move(files));
    }

private:
    [[nodiscard]] std::string read(std::string_view name) const {
        return *_package.read(fmt::format("{}{}", FOLDER, name));
    }

    std::shared_ptr<FontFile> open(const std::string& name) {
        auto& file = _files[name];
        if (!file) {
            file = *FontFile::open(read(name));
        }
        return file;
    }

    const Directory& _package;
    Value _list;
    std::map<std::string, std::shared_ptr<FontFile>> _files;
};

} // namespace

Fonts& Fonts::current() {
    thread_local Fonts fonts;
    return fonts;
}

void Fonts::registerBitmapFont(std::string_view name, BitmapFont* font) {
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
    if (BitmapFont* font = getBitmapFont(name)) {
        return font;
    }
    loadOutlineFonts();
    if (const auto found = _outlineFonts.find(name); found != _outlineFonts.end()) {
        return found->second;
    }
    return _default ? Ref<Font>(_default) : Ref<Font>(make<BitmapFont>());
}

bool Fonts::has(std::string_view name) {
    loadOutlineFonts();
    return _bitmapFonts.contains(name) || _outlineFonts.contains(name);
}

void Fonts::loadOutlineFonts() {
    if (_default) {
        return;
    }
    const FileSystem* files = FileSystem::installed();
    const Directory package = files ? files->package() : Directory(FileSystem::defaultPackage());
    try {
        FontFolder folder(package);
        for (const auto& [name, fileName] : folder.list()["fonts"].members()) {
            _outlineFonts[name] = folder.fontOf(fileName);
        }
        _default = folder.fontOf(folder.list()["default"]);
    } catch (const Error& error) {
        if (!std::exchange(_complained, true)) {
            logError("Fonts: ERROR! Cannot load {}{}: {}", FOLDER, LIST, error.what());
        }
    }
}

} // namespace vavar
