/*
 * Drops the fetch under way before starting another, so only the latest reports.
 */
#include "common/assets/loaders/LoaderWeb.h"

#include "runtime/io/Fetch.h"

namespace vavar {

AbstractLoader& LoaderWeb::load() {
    clear();
    fetch(url(), {this, &LoaderWeb::report});
    return *this;
}

} // namespace vavar
