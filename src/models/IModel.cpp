#include "models/IModel.h"

#include "models/Cache.h"

namespace vavar::match3 {
namespace {

// "a::b::Task" is "Task", and a store of them, "a::Store<a::b::Task>", is "TaskStore".
std::string shortName(std::string_view name) {
    if (const auto open = name.find('<'); open != std::string_view::npos) {
        const std::string_view outer = name.substr(0, open);
        const std::string_view inner = name.substr(open + 1, name.rfind('>') - open - 1);
        return shortName(inner) + shortName(outer);
    }
    return std::string(name.substr(name.rfind(':') + 1));
}

} // namespace

std::string IModel::toString() const {
    return "[object " + shortName(Cache::getClassName(*this)) + "]";
}

} // namespace vavar::match3
