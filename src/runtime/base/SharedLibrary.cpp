#include "runtime/base/SharedLibrary.h"

#include <fmt/core.h>

#include <dlfcn.h>

namespace vavar {

Result<SharedLibrary> SharedLibrary::load(const std::string& fileName) {
    // Bound at once, so that a missing symbol fails here and not in the middle of a call.
    void* handle = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        return Failure{fmt::format("Cannot load {}: {}", fileName, dlerror())};
    }
    return SharedLibrary(handle, fileName);
}

Result<void*> SharedLibrary::address(const std::string& name) const {
    dlerror();
    void* found = dlsym(_handle, name.c_str());
    if (!found) {
        return Failure{fmt::format("{} has no {}", _fileName, name)};
    }
    return found;
}

} // namespace vavar
