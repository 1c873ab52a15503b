#include "models/IModel.h"

#include "models/Cache.h"

namespace vavar::match3 {

std::string IModel::toString() const {
    const std::string name = Cache::getClassName(*this);
    return "[object " + name.substr(name.rfind(':') + 1) + "]";
}

} // namespace vavar::match3
