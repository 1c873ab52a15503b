#pragma once

#include "runtime/io/HttpClient.h"

namespace vavar {

/// A device with no network: every request fails.
class NullHttpClient final : public HttpClient {
public:
    void send(const HttpRequest&, Completion completion) override { failLater("No network", std::move(completion)); }

    [[nodiscard]] bool isOnline() const override { return false; }
};

} // namespace vavar
