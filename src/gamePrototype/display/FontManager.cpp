/*
 * Asks the font registry for the outline font and only logs a warning if it is missing.
 */
#include "gamePrototype/display/FontManager.h"

#include "runtime/base/Log.h"
#include "runtime/text/Fonts.h"

namespace vavar::match3 {

FontManager::FontManager() {
    if (!Fonts::current().has(FONT_NAME)) {
        logWarning("FontManager: WARNING! The package has no font '{}'", FONT_NAME);
    }
}

} // namespace vavar::match3
