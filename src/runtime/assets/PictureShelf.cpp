/*
 * Lets textures share decoded pages through a table for each thread, looked up by the hash and
 * length of the encoded bytes. make enters a page after decoding and find puts a new texture on
 * it; the table holds pages weakly, and both methods first sweep out entries whose page is gone.
 */
#include "runtime/assets/PictureShelf.h"

#include <functional>
#include <unordered_map>

namespace vavar {
namespace {

struct Shelved {
    std::size_t size;
    bool mipmaps;
    /// As the file states it.
    double scale;
    Weak<TexturePage> page;
};

thread_local std::unordered_multimap<std::size_t, Shelved> shelf;

void forgetUnused() {
    std::erase_if(shelf, [](const auto& entry) { return !entry.second.page; });
}

} // namespace

PictureShelf::Key PictureShelf::keyOf(std::string_view bytes) {
    return {std::hash<std::string_view>{}(bytes), bytes.size()};
}

Ref<Texture> PictureShelf::find(const Key& key, const TextureOptions& options) {
    forgetUnused();
    const auto [first, last] = shelf.equal_range(key.hash);
    for (auto entry = first; entry != last; ++entry) {
        const Shelved& shelved = entry->second;
        if (shelved.size == key.size && shelved.mipmaps == options.mipmaps) {
            // A scale in the options wins over the one stored from the file, so textures on one
            // page may differ in scale.
            return vavar::make<Texture>(shelved.page.get(), options.scale.value_or(shelved.scale));
        }
    }
    return nullptr;
}

Ref<Texture> PictureShelf::make(const Key& key, Bitmap picture, const TextureOptions& options) {
    // Read before the picture is moved away on the next line.
    const double scale = picture.scale();
    Ref<Texture> texture = Texture::fromBitmap(std::move(picture), options);
    forgetUnused();
    shelf.emplace(key.hash, Shelved{key.size, options.mipmaps, scale, &texture->page()});
    return texture;
}

} // namespace vavar
