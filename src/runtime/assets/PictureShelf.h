#pragma once

#include "runtime/display/Texture.h"

#include <string_view>

namespace vavar {

/// The pictures that were decoded on this thread and are still in use, known by their bytes.
/// Where two libraries load the same file, such as a module that loads what the game has already
/// preloaded, the second gets the pixels of the first instead of a copy of its own.
class PictureShelf {
public:
    struct Key {
        std::size_t hash;
        std::size_t size;
    };

    [[nodiscard]] static Key keyOf(std::string_view bytes);
    /// A texture on the pixels of that picture, if they are still in use and were made with the
    /// same options; otherwise null.
    [[nodiscard]] static Ref<Texture> find(const Key& key, const TextureOptions& options);
    /// The texture of a picture just decoded, whose pixels are then known for as long as they are
    /// in use.
    [[nodiscard]] static Ref<Texture> make(const Key& key, Bitmap picture, const TextureOptions& options);
};

} // namespace vavar
