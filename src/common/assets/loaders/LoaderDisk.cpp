/*
 * Puts the package read into a delayed call, so that `load` returns before its report goes out,
 * while `save` writes at once.
 */
#include "common/assets/loaders/LoaderDisk.h"

#include "common/utils/SmartDelay.h"
#include "runtime/base/Log.h"
#include "runtime/io/FileSystem.h"

namespace vavar {

AbstractLoader& LoaderDisk::load() {
    clear();
    if (url().empty()) {
        // An empty path is only logged; the read still follows, and its outcome is reported.
        logWarning("LoaderDisk: FILE URL NOT SET!");
    }
    ChainDelay(Callback<LoaderDisk&>(this, &LoaderDisk::readFile), this);
    return *this;
}

AbstractLoader& LoaderDisk::save(std::string_view content) {
    if (const auto written = FileSystem::desktop().write(url(), content); !written) {
        logWarning("LoaderDisk: {}", written.error());
    }
    return *this;
}

void LoaderDisk::readFile() {
    auto bytes = FileSystem::current().package().read(url());
    report(bytes);
}

} // namespace vavar
