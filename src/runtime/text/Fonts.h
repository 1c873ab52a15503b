#pragma once

#include "runtime/text/BitmapFont.h"
#include "runtime/text/OutlineFont.h"

namespace vavar {

/// The fonts by name. Bitmap fonts are registered by whoever loads them; the outline fonts are
/// read from the package when a text first needs one.
class Fonts {
public:
    [[nodiscard]] static Fonts& current();

    /// From now on the name means this font, also for texts that exist once they next change.
    void registerBitmapFont(std::string_view name, BitmapFont* font);
    void unregisterBitmapFont(std::string_view name);
    /// Null if none has that name.
    [[nodiscard]] BitmapFont* getBitmapFont(std::string_view name) const;

    /// The default font stands in for a name that is unknown.
    [[nodiscard]] Ref<Font> find(std::string_view name);
    [[nodiscard]] bool has(std::string_view name);

private:
    void loadOutlineFonts();

    std::map<std::string, Ref<BitmapFont>, std::less<>> _bitmapFonts;
    std::map<std::string, Ref<OutlineFont>, std::less<>> _outlineFonts;
    Ref<OutlineFont> _default;
    bool _complained = false;
};

} // namespace vavar
