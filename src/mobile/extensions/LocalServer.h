#pragma once

#include "runtime/io/Service.h"

#include <string>

namespace vavar {

/// A game and analytics server on this device. If one is installed, it serves whatever the
/// settings name no other server for.
class LocalServer : public Service<LocalServer> {
public:
    virtual ~LocalServer() = default;

    /// Such as "127.0.0.1:40123". It speaks plain HTTP.
    [[nodiscard]] virtual std::string host() const = 0;
    [[nodiscard]] std::string address() const { return "http://" + host(); }
};

} // namespace vavar
