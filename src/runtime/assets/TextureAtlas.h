#pragma once

#include "runtime/display/Texture.h"
#include "runtime/io/Xml.h"

#include <map>

namespace vavar {

/// The named pictures on one page.
class TextureAtlas final : public Object {
public:
    using Textures = std::map<std::string, Ref<Texture>, std::less<>>;

    /// Reads a `<TextureAtlas>` element. Refuses one with a region outside the page.
    static Result<Ref<TextureAtlas>> read(const Xml& description, Texture& page);

    explicit TextureAtlas(Texture& page) : _page(&page) {}

    [[nodiscard]] Texture& texture() const { return *_page; }
    /// Null if there is none of that name.
    [[nodiscard]] Texture* getTexture(std::string_view name) const;
    [[nodiscard]] const Textures& textures() const { return _textures; }

private:
    Ref<Texture> _page;
    Textures _textures;
};

} // namespace vavar
