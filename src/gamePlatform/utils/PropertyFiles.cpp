/*
 * Holds the parsed files in one table for the whole program, created on first use.
 */
#include "gamePlatform/utils/PropertyFiles.h"

namespace vavar {

namespace {

auto& files() {
    static std::map<std::string, Properties, std::less<>> table;
    return table;
}

} // namespace

void PropertyFiles::add(std::string_view name, std::string_view bytes) {
    // Assigns in place, so a pointer from `find` stays valid and then shows the new contents.
    files().insert_or_assign(std::string(name), Properties::fromBytes(bytes));
}

const Properties* PropertyFiles::find(std::string_view name) {
    const auto found = files().find(name);
    return found == files().end() ? nullptr : &found->second;
}

} // namespace vavar
