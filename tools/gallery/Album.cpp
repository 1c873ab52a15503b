/*
 * Writes pictures as PNG files and counts them; save() does not filter, so callers ask wants()
 * first.
 */
#include "gallery/Album.h"

#include "runtime/base/Strings.h"
#include "runtime/io/Files.h"

namespace vavar {

bool Album::wants(std::string_view name) const {
    return contains(name, _only);
}

void Album::save(const std::string& name, const Bitmap& picture) {
    if (const auto written = replaceFile(_folder / (name + ".png"), picture.encodePng()); !written) {
        throw Error(written.error());
    }
    // A failed write has thrown by now.
    ++_size;
}

} // namespace vavar
