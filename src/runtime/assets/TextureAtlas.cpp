/*
 * Cuts a page into named textures from an XML description. read checks each region against the
 * page before making its texture, and getTexture later looks the results up by name.
 */
#include "runtime/assets/TextureAtlas.h"

#include <fmt/core.h>

namespace vavar {
namespace {

std::optional<Rectangle> frameOf(const Xml& entry) {
    const Rectangle frame{entry.number("frameX"), entry.number("frameY"), entry.number("frameWidth"),
                          entry.number("frameHeight")};
    // A frame without a positive width and height counts as none.
    return frame.width > 0 && frame.height > 0 ? std::optional(frame) : std::nullopt;
}

// The far edges may touch the page's but not pass them: on a page 128 wide, x 100 with width 28
// fits, and with width 29 does not.
bool fits(const Rectangle& region, const Rectangle& page) {
    return region.x >= 0 && region.y >= 0 && region.width >= 0 && region.height >= 0 &&
           region.x + region.width <= page.width && region.y + region.height <= page.height;
}

} // namespace

Result<Ref<TextureAtlas>> TextureAtlas::read(const Xml& description, Texture& page) {
    const auto atlas = make<TextureAtlas>(page);
    for (const Xml& entry : description.children("SubTexture")) {
        const std::string name = entry.attribute("name");
        const Rectangle region{entry.number("x"), entry.number("y"), entry.number("width"), entry.number("height")};
        if (!fits(region, page.region())) {
            // One bad region refuses the whole atlas; the textures made so far go with it.
            return Failure{fmt::format("The region '{}' lies outside its page", name)};
        }
        // If a name occurs twice, the later entry replaces the earlier.
        atlas->_textures[name] = page.subTexture(region, frameOf(entry));
    }
    return atlas;
}

Texture* TextureAtlas::getTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second.get();
}

} // namespace vavar
