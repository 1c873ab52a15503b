/*
 * Sorts loaded files by kind into one table for each, under the file's name, and answers lookups
 * from those tables. `loadQueue` hands the enqueued addresses to an `AssetQueue`, which works on
 * this library. `addFile` stores what is complete in itself and returns the description of an
 * atlas or a font. That goes to `addDescribed` once `addPicture` has stored its picture, because
 * `takePage` takes the picture out of the texture table. Bitmap fonts are registered with `Fonts`,
 * and only their names are kept here.
 */
#include "runtime/assets/AssetLibrary.h"

#include "runtime/assets/AssetQueue.h"
#include "runtime/assets/FileKind.h"
#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/io/Url.h"
#include "runtime/text/BitmapFont.h"
#include "runtime/text/Fonts.h"

namespace vavar {
namespace {

constexpr std::string_view ATLAS_ELEMENT = "TextureAtlas";
constexpr std::string_view FONT_ELEMENT = "font";

// The pointer leads into the table itself: it holds until the entry is erased, and a later asset
// of the same name changes what it shows.
template <class Table>
const typename Table::mapped_type* lookUp(const Table& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

template <class Table>
typename Table::mapped_type copyOrEmpty(const Table& table, std::string_view name) {
    const auto* found = lookUp(table, name);
    return found ? *found : typename Table::mapped_type();
}

// Names that share a prefix stand together in a sorted map. For "gem_" among "axe", "gem_1",
// "gem_2" and "hat", the walk starts at "gem_1" and stops at "hat". `insert` keeps an entry that
// is already there, so the table collected first wins a shared name.
void collect(const TextureAtlas::Textures& from, std::string_view prefix, TextureAtlas::Textures& into) {
    for (auto entry = from.lower_bound(prefix); entry != from.end() && entry->first.starts_with(prefix); ++entry) {
        into.insert(*entry);
    }
}

} // namespace

AssetLibrary::AssetLibrary(TextureOptions textureOptions) : _textureOptions(textureOptions) {}

AssetLibrary::~AssetLibrary() {
    endQueues();
}

void AssetLibrary::loadQueue(Callback<double> onProgress) {
    // Takes the whole list and leaves an empty one, so addresses enqueued from now on belong to
    // the next load.
    _queues.push_back(make<AssetQueue>(*this, std::exchange(_enqueued, {}), std::move(onProgress)));
}

void AssetLibrary::purge() {
    // Loads end first, so that none reports on a library that has just been emptied.
    endQueues();
    // Fonts live outside this library's tables, so clearing those would leave them registered.
    for (const std::string& name : std::exchange(_fontNames, {})) {
        Fonts::current().unregisterBitmapFont(name);
    }
    _enqueued.clear();
    _textures.clear();
    _atlases.clear();
    _sounds.clear();
    _objects.clear();
    _xmls.clear();
    _bytes.clear();
}

Texture* AssetLibrary::getTexture(std::string_view name) const {
    if (const auto* texture = lookUp(_textures, name)) {
        return *texture;
    }
    // Atlases are asked in the order of their names, and the first that knows the texture wins.
    for (const auto& [atlasName, atlas] : _atlases) {
        if (Texture* texture = atlas->getTexture(name)) {
            return texture;
        }
    }
    return nullptr;
}

std::vector<Ref<Texture>> AssetLibrary::getTextures(std::string_view prefix) const {
    // Gathering into a map both sorts the names and drops repeats; the library's own pictures go
    // in first and so hide those of atlases. The order is that of text: "gem_10" comes before
    // "gem_2".
    TextureAtlas::Textures byName;
    collect(_textures, prefix, byName);
    for (const auto& [name, atlas] : _atlases) {
        collect(atlas->textures(), prefix, byName);
    }
    std::vector<Ref<Texture>> textures;
    for (const auto& [name, texture] : byName) {
        textures.push_back(texture);
    }
    return textures;
}

TextureAtlas* AssetLibrary::getTextureAtlas(std::string_view name) const {
    // The copied reference ends with this call, and the table's own keeps the atlas alive. A
    // caller that needs it beyond a purge or a replacement must hold a `Ref`.
    return copyOrEmpty(_atlases, name);
}

Sound* AssetLibrary::getSound(std::string_view name) const {
    return copyOrEmpty(_sounds, name);
}

const Value* AssetLibrary::getObject(std::string_view name) const {
    return lookUp(_objects, name);
}

Xml AssetLibrary::getXml(std::string_view name) const {
    return copyOrEmpty(_xmls, name);
}

const std::string* AssetLibrary::getBytes(std::string_view name) const {
    return lookUp(_bytes, name);
}

void AssetLibrary::addTexture(const std::string& name, Texture* texture) {
    add(_textures, "texture", name, Ref(texture));
}

void AssetLibrary::logAddition(std::string_view kind, std::string_view name, bool replaces) const {
    if (_verbose) {
        logDebug("Adding {} '{}'", kind, name);
        if (replaces) {
            logDebug("Warning: name was already in use; the previous {} will be replaced.", kind);
        }
    }
}

// A queue that is reporting just now outlives its place in the list.
void AssetLibrary::endQueues() {
    // The list is swapped out before the walk, so a change to `_queues` meanwhile cannot disturb
    // it.
    for (const auto& queue : std::exchange(_queues, {})) {
        queue->cancelCallbacks();
    }
}

template <class T>
void AssetLibrary::add(Table<T>& table, std::string_view kind, const std::string& name, T asset) {
    // Asked before the insertion, after which the name would always be present.
    logAddition(kind, name, table.contains(name));
    table.insert_or_assign(name, std::move(asset));
}

Result<Xml> AssetLibrary::addFile(const std::string& address, std::string bytes) {
    const std::string name = fileNameOf(address);
    const FileKind kind = kindOfFile(address, bytes);
    if (kind == FileKind::sound) {
        add(_sounds, "sound", name, make<Sound>(std::move(bytes)));
    } else if (kind == FileKind::json) {
        auto object = parseJson(bytes);
        if (!object) {
            // Nothing has been stored yet, so an earlier object of this name stays.
            return object.failure();
        }
        add(_objects, "object", name, std::move(*object));
    } else if (kind == FileKind::xml) {
        auto xml = Xml::parse(bytes);
        // Returns three cases unstored: a parse failure, an atlas description and a font
        // description. Other XML is an asset in its own right.
        if (!xml || xml->name() == ATLAS_ELEMENT || xml->name() == FONT_ELEMENT) {
            return xml;
        }
        add(_xmls, "XML", name, *xml);
    } else {
        add(_bytes, "bytes", name, std::move(bytes));
    }
    // An empty `Xml` tells the caller that no picture is awaited.
    return Xml();
}

void AssetLibrary::addPicture(const std::string& address, Texture* picture) {
    addTexture(fileNameOf(address), picture);
}

// Whatever is not an atlas is read as a font, so pass only descriptions that `addFile` returned.
// The asset is named after the description, not the picture: "ui.xml" with the image "ui-1.png"
// becomes atlas "ui".
Result<void> AssetLibrary::addDescribed(const std::string& address, const Xml& description) {
    const std::string name = fileNameOf(address);
    return description.name() == ATLAS_ELEMENT ? addAtlas(name, description) : addFont(name, description);
}

Result<void> AssetLibrary::addAtlas(const std::string& name, const Xml& description) {
    const auto page = takePage(description.attribute("imagePath"));
    // A missing picture passes its failure on. The picture has left the texture table by now, so
    // if the description cannot be read, neither is kept.
    const auto atlas = page ? TextureAtlas::read(description, **page) : page.failure();
    if (!atlas) {
        return atlas.failure();
    }
    add(_atlases, "texture atlas", name, *atlas);
    if (_keepAtlasXmls) {
        add(_xmls, "XML", name, description);
    }
    return {};
}

Result<void> AssetLibrary::addFont(const std::string& name, const Xml& description) {
    const auto page = takePage(description.child("pages").child("page").attribute("file"));
    const auto font = page ? BitmapFont::read(description, **page) : page.failure();
    if (!font) {
        return font.failure();
    }
    // Whether the name was in use is not looked up in `Fonts`, so no replacement is ever logged
    // for a font.
    logAddition("bitmap font", name, false);
    Fonts::current().registerBitmapFont(name, *font);
    // Remembered so that `purge` can unregister it.
    _fontNames.push_back(name);
    return {};
}

// From then on the picture is known only through what was cut from it.
Result<Ref<Texture>> AssetLibrary::takePage(const std::string& fileName) {
    // Pictures are stored without folder and extension, so "ui/gems.png" is looked up as "gems".
    // The extracted node keeps the texture alive until the return value has its own reference.
    const auto page = _textures.extract(fileNameOf(fileName));
    if (!page) {
        return Failure{fmt::format("Its picture '{}' is not loaded", fileName)};
    }
    // Its pictures are drawn at their own size.
    page.mapped()->page().expectDrawnAtScale();
    return page.mapped();
}

} // namespace vavar
