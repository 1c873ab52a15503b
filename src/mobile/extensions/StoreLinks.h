#pragma once

#include "runtime/io/Service.h"

#include <string>

namespace vavar {

/// Opens an address in the device's store application. Android has this; elsewhere the browser does it.
class StoreLinks : public Service<StoreLinks> {
public:
    virtual ~StoreLinks() = default;

    /// False if the store would not.
    virtual bool open(const std::string& address) = 0;
};

} // namespace vavar
